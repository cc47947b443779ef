// The disclosure figures laid out on a printer's pages: the warnings, then each block of the
// disclosure (page 1, section G, page 4) under its title, its rows in three columns under the
// column headings, then its notes. A block's title and headings stay on the page of its first
// row, and a page that goes on with a block's rows repeats the column headings.
#pragma once

#include "core/disclosure/DisclosureCells.h"
#include "dialogs/shared/PrintedDocument.h"

#include <string>
#include <vector>

class DisclosurePages : public PrintedDocument
{
public:
    // Lays the figures out for the printer; the printer's device context stays in use until the
    // object is destroyed.
    DisclosurePages(HDC printer, const DisclosureFigures& figures, std::wstring datePrinted);

private:
    // The three texts of a row in their columns, the amount to the right.
    std::vector<Cell> TableCells(const DisclosureRow& texts) const;

    // The left edge of each of the three columns, and the area's right edge after them.
    std::vector<int> m_columns;
};
