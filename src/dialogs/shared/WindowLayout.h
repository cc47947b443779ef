// What the program's resizable windows lay out with: texts measured as their controls draw them,
// and controls placed in pixels.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

// The texts (UTF-8) one below the other, as one window text.
std::wstring Lines(const std::vector<std::string>& texts);

// The size of the text as the control draws it, in its own font: lines end at CR LF and, when a
// width is given, break between words to fit it.
SIZE TextSize(HWND control, const std::wstring& text, int width);

// The window's text.
std::wstring WindowTextOf(HWND window);

// A width with a tenth more room than the text measured in it takes, for a face a little wider
// than the one it was measured in.
int WithRoomToSpare(int width);

// Moves and sizes the control to the rectangle, an empty one where right or bottom lies before
// left or top.
void Place(HWND control, int left, int top, int right, int bottom);

// Places the control's text wrapped to all but a tenth of the width from left to right, as tall
// as its lines, its top at `top`; gives its height.
int PlaceWrapped(HWND text, int left, int top, int right);

// Places the dialog's buttons (by id, the rightmost first) side by side, each `button` in size,
// from `right` leftwards with `gap` between, their tops at `top`; gives the left edge of the last.
int PlaceButtonsFromTheRight(HWND dialog, std::initializer_list<int> ids, int right, int top,
                             SIZE button, int gap);
