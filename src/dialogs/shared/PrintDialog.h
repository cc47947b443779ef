// Printing a document through the system's print dialog: the printer the user chooses, the date
// the pages carry, and the message when the printer fails the document.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Prints the document on the printer's device context, every page headed with `datePrinted`.
// False when the printer failed it, with the reason in GetLastError.
using PrintOnPrinter = std::function<bool(HDC printer, const std::wstring& datePrinted)>;

// Asks for a printer with the system's print dialog over `owner` and prints the document there,
// dated today. Cancel prints nothing, and so does a system without a printer (the dialog says so).
// A print that fails is told in a message box over `owner`: `whatFailed` ("The statement could not
// be printed") and the printer it failed on.
void PrintThroughDialog(HWND owner, const PrintOnPrinter& print, const std::wstring& whatFailed);
