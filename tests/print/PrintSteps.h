// A document printed the way the user prints it: from a window of the program, through the
// system's print dialog over that window, on the printer it offers (the default one).
#pragma once

#include "framework/Dialog.h"

#include <functional>
#include <string>

// Runs the window and, inside its loop, `print`, which opens the print dialog over the window; the
// dialog's Print button (or `button`) is pressed. Returns what the program told the user in its
// message box, which is closed so that the print goes on; empty when it told nothing.
std::string PrintThroughTheDialog(CDialog& window, const std::function<void()>& print,
                                  int button = IDOK);
