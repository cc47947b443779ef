/*
 * Prints the statement either straight to a device context or through the print dialog, whose
 * callback hands the chosen printer and date to the same pages.
 */
#include "dialogs/statement/StatementPrint.h"

#include "dialogs/shared/PrintDialog.h"
#include "dialogs/statement/StatementPages.h"

bool PrintStatementTo(HDC printer, const EscrowStatement& statement,
                      const std::wstring& datePrinted)
{
    return StatementPages(printer, statement, datePrinted).Print();
}

void PrintStatement(HWND owner, const EscrowStatement& statement)
{
    PrintThroughDialog(
        owner,
        [&statement](HDC printer, const std::wstring& datePrinted) {
            return PrintStatementTo(printer, statement, datePrinted);
        },
        L"The statement could not be printed");
}
