// This program as a closing's lock names it, and whether the program a lock names still runs,
// as Windows tells them.
#pragma once

#include "core/closing/OpenClosing.h"

// The user's and the computer's names and this process; a process of this computer counts as
// running while it is a copy of this program (from any folder), or cannot be asked.
OpenClosing::LockSystem WindowsLockSystem();
