/*
 * Builds every printed line once, in the constructor. Column widths are first measured over every
 * block. Then come the warnings and, for each block, a space, its title and the headings kept with
 * the next line, its rows and its notes. Paginate then splits the lines into pages, given the
 * headings line to repeat.
 */
#include "dialogs/disclosure/DisclosurePages.h"

#include "dialogs/shared/WarningColour.h"
#include "framework/TextEncoding.h"

DisclosurePages::DisclosurePages(HDC printer, const DisclosureFigures& figures,
                                 std::wstring datePrinted)
    : PrintedDocument(printer, WideFromUtf8(DisclosureTitle(figures.kind)), std::move(datePrinted))
{
    const std::vector<DisclosureBlock> blocks = DisclosureBlocks(figures);
    // The columns are as wide as the widest texts of every block, so the blocks line up.
    std::vector<int> needed(DisclosureRow().size(), 0);
    Widen(needed, BoldFont(), DisclosureHeadings());
    for (const DisclosureBlock& block : blocks)
        for (const DisclosureRow& row : block.rows)
            Widen(needed, BodyFont(), row);
    m_columns = ColumnEdges(needed);

    for (const std::string& warning : figures.warnings)
    {
        Line line = WideLine(Kind::Text, BoldFont(), warning);
        // Warnings print bold in the same warning colour the window uses.
        line.colour = kWarningColour;
        AddLine(std::move(line));
    }
    const Line headings =
        MakeLine(Kind::KeptWithNext, BoldFont(), TableCells(DisclosureHeadings()));
    for (const DisclosureBlock& block : blocks)
    {
        AddLine(Kind::Space, BodyFont(), {});
        AddLine(WideLine(Kind::KeptWithNext, HeadingFont(), block.title));
        AddLine(headings);
        for (const DisclosureRow& row : block.rows)
            AddLine(Kind::TableRow, BodyFont(), TableCells(row));
        for (const std::string& note : block.notes)
            AddLine(WideLine(Kind::Text, BodyFont(), note));
    }
    Paginate(headings);
}

std::vector<PrintedDocument::Cell> DisclosurePages::TableCells(const DisclosureRow& texts) const
{
    return RowCells(m_columns, texts,
                    [](std::size_t column) { return column == kDisclosureAmountColumn; });
}
