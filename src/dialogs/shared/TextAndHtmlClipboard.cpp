/*
 * Puts one copy on the clipboard both as Unicode text, widened from UTF-8, and in the registered
 * HTML format, the fragment wrapped by ClipboardHtml.
 */
#include "dialogs/shared/TextAndHtmlClipboard.h"

#include "core/statement/ClipboardHtml.h"
#include "framework/Clipboard.h"
#include "framework/TextEncoding.h"

bool CopyTextAndHtml(HWND owner, const std::string& text, const std::string& htmlFragment)
{
    const std::wstring wide = WideFromUtf8(text);
    const std::string html = ClipboardHtml(htmlFragment);
    const UINT htmlFormat = ::RegisterClipboardFormatW(kHtmlClipboardFormat);
    if (htmlFormat == 0 || !OpenClipboardSoon(owner))
        return false;
    // Each text ends in its NUL, as readers of the clipboard expect.
    const bool copied =
        ::EmptyClipboard() &&
        SetClipboardBlock(CF_UNICODETEXT,
                          GlobalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t))) &&
        SetClipboardBlock(htmlFormat, GlobalCopy(html.c_str(), html.size() + 1));
    // When either format fails, the clipboard is emptied so no half-made copy is left behind.
    if (!copied)
        ::EmptyClipboard();
    ::CloseClipboard();
    return copied;
}
