/*
 * Reads and works a dialog's items through the same Win32 calls a user's actions end in, for steps
 * that run inside the dialog's own loop. Texts go through the A functions, or the W functions when
 * the text may lie outside the code page. It also covers list view cells, check states, clicks,
 * posted keys, and the clipboard as another program would use it.
 */
#include "DialogItems.h"

#include "ModalDriver.h"

#include <commctrl.h>

#include <cstring>
#include <cwchar>

std::string WindowText(HWND window)
{
    // The buffer is one longer than the reported length to hold the null GetWindowText writes.
    // Resizing to the count actually copied drops that null, and any slack when the length asked
    // first was larger than the text.
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::wstring WideWindowText(HWND window)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::string Text(HWND dialog, int id)
{
    return WindowText(::GetDlgItem(dialog, id));
}

void SetText(HWND dialog, int id, const char* text)
{
    ::SetDlgItemTextA(dialog, id, text);
}

std::wstring WideText(HWND dialog, int id)
{
    return WideWindowText(::GetDlgItem(dialog, id));
}

void SetWideText(HWND dialog, int id, const wchar_t* text)
{
    ::SetDlgItemTextW(dialog, id, text);
}

int ListRowCount(HWND list)
{
    return static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

std::vector<std::wstring> ListRowTexts(HWND list, int row, int columns)
{
    std::vector<std::wstring> texts;
    for (int column = 0; column < columns; ++column)
    {
        // The zeroed buffer means a cell the call fills nothing into gives an empty text. A text
        // longer than 255 characters comes back cut to fit.
        wchar_t text[256] = {};
        LVITEMW cell{};
        cell.iSubItem = column;
        cell.pszText = text;
        cell.cchTextMax = 256;
        ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(&cell));
        texts.push_back(text);
    }
    return texts;
}

bool Checked(HWND dialog, int id)
{
    // An indeterminate third state counts as not checked.
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void Click(HWND dialog, int id)
{
    ::SendMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// The key-up lParam sets the previous-state and transition bits with a repeat count of 1, as a
// real release would.
void PostKey(HWND window, WPARAM key)
{
    ::PostMessageA(window, WM_KEYDOWN, key, 1);
    ::PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

void WhenMessageOpens(std::string& told)
{
    // Posting OK rather than sending it lets the box's own loop close it after its text has been
    // read.
    WhenDialogOpens("Tallyvane", [&told](HWND box) {
        told = Text(box, kMessageBoxText);
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
}

std::wstring ReadClipboardText()
{
    std::wstring text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HGLOBAL block = ::GetClipboardData(CF_UNICODETEXT))
    {
        const wchar_t* data = static_cast<const wchar_t*>(::GlobalLock(block));
        // Bounding the length by the block's size keeps a text with no terminating null inside the
        // block.
        text.assign(data, wcsnlen(data, ::GlobalSize(block) / sizeof(wchar_t)));
        ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    return text;
}

bool WriteClipboardText(HWND owner, const std::wstring& text)
{
    if (!::OpenClipboard(owner))
        return false;
    ::EmptyClipboard();
    // The size includes the terminating null, which CF_UNICODETEXT data must end with.
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(::GlobalLock(memory), text.c_str(), size);
    ::GlobalUnlock(memory);
    const bool put = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    ::CloseClipboard();
    return put;
}
