// A document on the clipboard as the program's windows copy one: plain text, which reads as it is
// and pastes into a spreadsheet, and the clipboard's HTML format, which word processors and mail
// programs paste as tables.
#pragma once

#include <windows.h>

#include <string>

// The clipboard format of HTML, by its registered name.
constexpr wchar_t kHtmlClipboardFormat[] = L"HTML Format";

// Puts the text (UTF-8) and the HTML fragment on the clipboard in both formats at once, in place
// of whatever it held, with `owner` as the clipboard's owner. A clipboard that another program
// has open is tried again for about half a second. False when the clipboard could not be had or
// did not take both formats; it then holds neither.
bool CopyTextAndHtml(HWND owner, const std::string& text, const std::string& htmlFragment);
