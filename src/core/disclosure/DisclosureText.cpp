/*
 * Lays out the same blocks as the HTML as plain text: the title, the warnings, then for each block
 * an empty line, its title, the headings, its rows as tabbed lines and its notes.
 */
#include "core/disclosure/DisclosureText.h"

#include "core/disclosure/DisclosureCells.h"
#include "core/statement/TabbedLine.h"

std::string DisclosureText(const DisclosureFigures& figures)
{
    std::string text = DisclosureTitle(figures.kind) + "\r\n";
    for (const std::string& warning : figures.warnings)
        text += warning + "\r\n";
    for (const DisclosureBlock& block : DisclosureBlocks(figures))
    {
        // The leading CR LF makes the empty line before each block; TabbedLine ends each row's
        // line.
        text += "\r\n" + block.title + "\r\n" + TabbedLine(DisclosureHeadings());
        for (const DisclosureRow& row : block.rows)
            text += TabbedLine(row);
        for (const std::string& note : block.notes)
            text += note + "\r\n";
    }
    return text;
}
