// The recent closings in the form's File menu, numbered, just before Exit.
#pragma once

#include "core/files/WorkingFolder.h"

#include <windows.h>

#include <vector>

// Puts the list in the File menu of the window in place of the `shown` items the last list took
// there (with its separator); gives how many it takes now. An empty list takes none.
int ShowRecentClosingsMenu(HWND window, const std::vector<FilePath>& recent, int shown);
