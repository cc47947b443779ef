// The boxes of the form whose texts the form file keeps: each item's reserve months and monthly
// deposit with its schedule button, the first payment month and year, and the cushion. Their
// texts go to and come from the form file's lines, and are what the analysis reads.
#pragma once

#include "controls/HotEdit.h"
#include "core/escrow/EscrowAnalysis.h"
#include "core/escrow/MonthAmounts.h"
#include "core/escrow/ReserveMonths.h"
#include "core/files/TextLines.h"
#include "framework/Controls.h"
#include "framework/DataExchange.h"

#include <array>
#include <optional>
#include <string>

class FormBoxes
{
public:
    // The controls of one escrow item's line.
    struct Item
    {
        CHotEdit months;
        CHotEdit deposit;
        CButton button;
    };

    // Ties the boxes to the form's controls.
    void Bind(CDataExchange* pDX);
    // No box takes more than a stored line keeps, so no stored line runs into the next.
    void LimitToStoredLines();
    // Every box and item button to the text of a new closing.
    void Clear();
    // The form file's lines, "two months" among them.
    std::string FormFileBytes(int twoMonths) const;
    // The form file of a new closing: empty boxes, January of the default year.
    static std::string NewFormFileBytes();
    // Fills the boxes from the form file's lines; gives its "two months" state.
    int Load(LineReader& in);
    // The texts the analysis reads, with the two choices the boxes do not hold.
    EscrowInputs Inputs(bool twoMonths, bool wholeCentPayment) const;
    std::string FirstPaymentMonthText() const;
    std::string FirstPaymentYearText() const;
    // The month and year of the first payment, as "MM" and "YYYY".
    void ShowFirstPayment(const std::string& month, const std::string& year);
    // The cushion box's text, and whether it takes typing.
    void ShowCushion(const std::string& text);
    void ShowCushionEditable(bool editable);
    // The item's annual total on its button.
    void ShowItemTotal(int item, const MonthAmounts& schedule);
    // Each suggested item's reserve months and monthly deposit; the other items stay.
    void UseSuggestions(const std::array<std::optional<SuggestedReserve>, kEscrowItems>& suggested);

private:
    std::array<Item, kEscrowItems> m_items; // item 1 first
    CHotEdit m_firstPaymentMonth;
    CHotEdit m_firstPaymentYear;
    CHotEdit m_cushion;
};
