/*
 * PrintDisclosure hands PrintThroughDialog a callback that prints through PrintDisclosureTo, plus
 * the text to show when printing fails.
 */
#include "dialogs/disclosure/DisclosurePrint.h"

#include "dialogs/disclosure/DisclosurePages.h"
#include "dialogs/shared/PrintDialog.h"

bool PrintDisclosureTo(HDC printer, const DisclosureFigures& figures,
                       const std::wstring& datePrinted)
{
    return DisclosurePages(printer, figures, datePrinted).Print();
}

void PrintDisclosure(HWND owner, const DisclosureFigures& figures)
{
    PrintThroughDialog(
        owner,
        [&figures](HDC printer, const std::wstring& datePrinted) {
            // The figures are captured by reference, so they must outlive the PrintThroughDialog
            // call.
            return PrintDisclosureTo(printer, figures, datePrinted);
        },
        L"The disclosure figures could not be printed");
}
