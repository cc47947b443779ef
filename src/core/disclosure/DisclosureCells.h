// The words and cell texts of the disclosure figures, as every rendering shows them: the window,
// the plain text, the HTML and the printed pages lay out these blocks, and none of them formats a
// figure or writes a label of its own.
#pragma once

#include "core/disclosure/DisclosureFigures.h"

#include <array>
#include <string>
#include <vector>

// A row of a block: its label ("01 Homeowner's Insurance"), its amount ("$840.00"), and what the
// disclosure says beside it ("$120.00 per month for 7 mo.", "In escrow? YES"), each possibly
// empty. The amount, next to its label so that a long text never hides it, is the cell a
// rendering aligns right.
using DisclosureRow = std::array<std::string, 3>;
constexpr DisclosureRow::size_type kDisclosureAmountColumn = 1;

// The figures of one place of the disclosure, titled by the page they go on.
struct DisclosureBlock
{
    // "Page 1 - Projected Payments, Year 1"
    std::string title;
    std::vector<DisclosureRow> rows;
    // What the block lacks or needs beyond its rows, a sentence each.
    std::vector<std::string> notes;
};

// "Closing Disclosure - escrow figures" or "Loan Estimate - escrow figures".
std::string DisclosureTitle(DisclosureKind kind);

// The column headings of every block's rows.
DisclosureRow DisclosureHeadings();

// Page 1, section G and, on the Closing Disclosure, page 4.
std::vector<DisclosureBlock> DisclosureBlocks(const DisclosureFigures& figures);

// An amount as the disclosure shows it: "$1,182.10", "-$55.00"; on the Loan Estimate a whole
// dollar figure without cents ("$1,200").
std::string DisclosureAmountText(const Money& money, bool wholeDollars);
