#include "dialogs/shared/PrintDialog.h"

#include "dialogs/shared/SaveFailedDlg.h"
#include "framework/LateLibrary.h"

// The print dialog's structure holds a COM interface, which the common dialog header declares only
// once the COM basics are.
#include <objbase.h>

#include <commdlg.h>

#include <memory>

namespace
{

// Today's date in the user's long form ("Wednesday, July 1, 2026").
std::wstring Today()
{
    wchar_t text[100] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, text, 100);
    return text;
}

// The name of the printer the print dialog chose.
std::wstring PrinterName(HGLOBAL devNames)
{
    const auto* names = static_cast<const DEVNAMES*>(::GlobalLock(devNames));
    if (!names)
        return {};
    const std::wstring name = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
    ::GlobalUnlock(devNames);
    return name;
}

// Tells the user the document did not print; the system's reason is left out, since what a
// printer driver reports (Wine: "Invalid handle" for a queue that turns jobs away) tells the user
// nothing they can act on, while the printer's name does.
void ShowPrintFailure(HWND owner, const std::wstring& whatFailed, const std::wstring& printer)
{
    const std::wstring message =
        printer.empty() ? whatFailed + L"." : whatFailed + L" on \"" + printer + L"\".";
    ::MessageBoxW(owner, message.c_str(), kMessageCaption, MB_OK | MB_ICONWARNING);
}

} // namespace

void PrintThroughDialog(HWND owner, const PrintOnPrinter& print, const std::wstring& whatFailed)
{
    // The system asks for the structure in memory allocated for it, not on the stack. The printer
    // does the copies and their collation; the document prints whole.
    const auto dialog = std::make_unique<PRINTDLGEXW>();
    dialog->lStructSize = sizeof(PRINTDLGEXW);
    dialog->hwndOwner = owner;
    dialog->Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS | PD_NOSELECTION |
                    PD_NOCURRENTPAGE;
    dialog->nCopies = 1;
    dialog->nStartPage = START_PAGE_GENERAL;
    using PrintDialogFunction = HRESULT(WINAPI*)(PRINTDLGEXW*);
    const auto showDialog = LateFunctionAs<PrintDialogFunction>(L"comdlg32.dll", "PrintDlgExW");
    const HRESULT shown = showDialog ? showDialog(dialog.get()) : E_FAIL;
    const std::wstring printer = PrinterName(dialog->hDevNames);
    ::GlobalFree(dialog->hDevMode);
    ::GlobalFree(dialog->hDevNames);
    if (FAILED(shown))
    {
        ShowPrintFailure(owner, whatFailed, printer);
        return;
    }
    // A port that asks for a file name fails the document when the user cancels that question.
    if (dialog->dwResultAction == PD_RESULT_PRINT && !print(dialog->hDC, Today()) &&
        ::GetLastError() != ERROR_CANCELLED)
        ShowPrintFailure(owner, whatFailed, printer);
    if (dialog->hDC)
        ::DeleteDC(dialog->hDC);
}
