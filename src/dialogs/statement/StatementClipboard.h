// The statement on the clipboard: plain text and the clipboard's HTML format.
#pragma once

#include "core/statement/EscrowStatement.h"
#include "dialogs/shared/TextAndHtmlClipboard.h"

#include <windows.h>

// Puts the statement on the clipboard in both formats at once, in place of whatever it held, with
// `owner` as the clipboard's owner. False when the clipboard could not be had or did not take
// both formats; it then holds neither.
bool CopyStatementToClipboard(HWND owner, const EscrowStatement& statement);
