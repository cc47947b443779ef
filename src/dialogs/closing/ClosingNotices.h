// What the open closing says after a step, told in a message box: who holds a closing, a file
// that cannot be opened or was moved, a file that could not be saved.
#pragma once

#include "core/closing/OpenClosing.h"

#include <windows.h>

// Tells the notice over the owner; no notice tells nothing.
void TellClosingNotice(HWND owner, const ClosingNotice& notice);
