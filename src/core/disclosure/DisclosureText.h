// The disclosure figures as plain text, for the clipboard: it reads as it is and pastes into a
// spreadsheet, a block's rows in three columns.
#pragma once

#include "core/disclosure/DisclosureFigures.h"

#include <string>

// The title and the warnings, then each block after an empty line: its title, the column
// headings, its rows as cells separated by tabs (the empty cells at a line's end left off) and its
// notes; every line ends in CR LF.
std::string DisclosureText(const DisclosureFigures& figures);
