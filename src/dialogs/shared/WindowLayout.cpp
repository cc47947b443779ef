/*
 * Measures texts as their controls draw them and places controls in pixels, for windows that lay
 * themselves out by hand. The measuring functions give the sizes that the placing functions turn
 * into rectangles. PlaceWrapped measures at ten elevenths of the width it places, which is the
 * inverse of WithRoomToSpare.
 */
#include "dialogs/shared/WindowLayout.h"

#include "framework/TextEncoding.h"

#include <algorithm>

std::wstring Lines(const std::vector<std::string>& texts)
{
    std::wstring lines;
    // CR LF joins the texts, because the controls and TextSize end a line there; none trails the
    // last text.
    for (const std::string& text : texts)
        lines += (lines.empty() ? L"" : L"\r\n") + WideFromUtf8(text);
    return lines;
}

SIZE TextSize(HWND control, const std::wstring& text, int width)
{
    HDC dc = ::GetDC(control);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    // The control's own font is used so the measure matches its drawing; without one, the DC's
    // default font measures.
    const HGDIOBJ previous = font ? ::SelectObject(dc, font) : nullptr;
    // With width 0 and no DT_WORDBREAK, DT_CALCRECT widens the rectangle to the longest line; with
    // a width, it keeps the width and grows only the height.
    RECT rect{0, 0, width, 0};
    ::DrawTextW(dc, text.c_str(), -1, &rect,
                DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (width > 0 ? DT_WORDBREAK : 0));
    if (previous)
        ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring WindowTextOf(HWND window)
{
    // The extra character is room for the null GetWindowTextW writes; the string is then cut to
    // the count it copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

int WithRoomToSpare(int width)
{
    // A tenth more, rounded down, plus one: 200 gives 221.
    return width * 11 / 10 + 1;
}

void Place(HWND control, int left, int top, int right, int bottom)
{
    ::SetWindowPos(control, nullptr, left, top, std::max(0, right - left),
                   std::max(0, bottom - top), SWP_NOZORDER | SWP_NOACTIVATE);
}

int PlaceWrapped(HWND text, int left, int top, int right)
{
    // Measured at ten elevenths of the width, so the text leaves a tenth spare: 220 pixels
    // measures at 200.
    const int height = TextSize(text, WindowTextOf(text), (right - left) * 10 / 11).cy;
    Place(text, left, top, right, top + height);
    return height;
}

int PlaceButtonsFromTheRight(HWND dialog, std::initializer_list<int> ids, int right, int top,
                             SIZE button, int gap)
{
    for (int id : ids)
    {
        Place(::GetDlgItem(dialog, id), right - button.cx, top, right, top + button.cy);
        right -= button.cx + gap;
    }
    // Each button moves the edge left by its width and the gap, so the last step's gap is given
    // back.
    return right + gap;
}
