// The colour of the warnings the windows show and the pages print: the dark red the HTML pages
// give them.
#pragma once

#include <windows.h>

constexpr COLORREF kWarningColour = RGB(156, 0, 6);
