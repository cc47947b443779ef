// Printing the disclosure figures: the system's print dialog, then the figures' pages on the
// printer the user chose.
#pragma once

#include "core/disclosure/DisclosureFigures.h"

#include <windows.h>

#include <string>

// Asks for a printer with the system's print dialog over `owner` and prints the figures there,
// dated today. Cancel prints nothing; a print that fails is told in a message box over `owner`.
void PrintDisclosure(HWND owner, const DisclosureFigures& figures);

// Prints the figures on the printer's device context as one document, every page headed with the
// title and `datePrinted` and numbered at its foot. False when the printer failed it (the
// document is then abandoned), with the reason in GetLastError.
bool PrintDisclosureTo(HDC printer, const DisclosureFigures& figures,
                       const std::wstring& datePrinted);
