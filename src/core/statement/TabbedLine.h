// A table row as a line of plain text, as a spreadsheet pastes it.
#pragma once

#include <string>

// The cells separated by tabs, the empty cells at the line's end left off, and CR LF at its end.
template <typename Cells> std::string TabbedLine(const Cells& cells)
{
    std::size_t count = cells.size();
    while (count > 0 && cells[count - 1].empty())
        --count;
    std::string line;
    for (std::size_t i = 0; i < count; ++i)
        line += (i == 0 ? "" : "\t") + cells[i];
    return line + "\r\n";
}
