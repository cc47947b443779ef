/*
 * Gives the form's controls the names a screen reader speaks. The controls outside the items take
 * names from a fixed table. Each item takes three names, built from one spoken name with a suffix
 * for each control, and found through kFormItems.
 */
#include "dialogs/form/FormScreenReaderNames.h"

#include "dialogs/form/FormItems.h"
#include "framework/AccessibleControls.h"
#include "framework/TextEncoding.h"
#include "res/resource.h"

#include <string>

void NameFormControls(HWND form)
{
    const struct
    {
        int id;
        const wchar_t* name;
    } named[] = {
        {IDC_FIRST_PAYMENT_MONTH, L"First payment month"},
        {IDC_FIRST_PAYMENT_YEAR, L"First payment year"},
        {IDC_TWO_MONTHS, L"Cushion of two months"},
        {IDC_CUSHION, L"Escrow cushion"},
        {IDC_MONTHLY_PAYMENT, L"Monthly escrow payment"},
        {IDC_ADJUSTMENT, L"Aggregate escrow adjustment"},
    };
    for (const auto& control : named)
        SetAccessibleName(form, control.id, control.name);
}

void NameItemControls(HWND form, const ItemNames& names)
{
    for (int item = 1; item <= kEscrowItems; ++item)
    {
        const FormItem& line = kFormItems[item - 1];
        // The spoken name comes as UTF-8 and is widened once, then shared by the item's three
        // names.
        const std::wstring name = WideFromUtf8(ItemSpokenName(item, names[item - 1]));
        SetAccessibleName(form, line.monthsBox, name + L", months");
        SetAccessibleName(form, line.depositBox, name + L", per month");
        SetAccessibleName(form, line.button, name + L" schedule");
    }
}
