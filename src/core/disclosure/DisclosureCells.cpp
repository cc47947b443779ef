/*
 * Lays out a disclosure's escrow figures as titled blocks of rows, each with a label, an amount
 * and what the disclosure says. Page 1 and Section G always come first, and Page 4 follows only
 * when the figures have one. Amounts go through DisclosureAmountText. On the Loan Estimate, most
 * figures drop a ".00" ending, while principal and interest and the Page 4 amounts keep their
 * cents.
 */
#include "core/disclosure/DisclosureCells.h"

#include <utility>

namespace
{

// A row of its label, what the disclosure says beside it, and its amount, in the columns' order.
DisclosureRow Row(std::string label, std::string says, std::string amount)
{
    // The arguments arrive as label, says, amount and are stored as label, amount, says.
    return {std::move(label), std::move(amount), std::move(says)};
}

bool IsLoanEstimate(const DisclosureFigures& figures)
{
    return figures.kind == DisclosureKind::LoanEstimate;
}

// An amount in cents, as page 1 shows the principal and interest on both disclosures.
std::string CentsText(const std::optional<Money>& money)
{
    // No money gives an empty cell, and cents are always kept.
    return money ? DisclosureAmountText(*money, false) : "";
}

// A figure that the Loan Estimate shows in whole dollars.
std::string FigureText(const DisclosureFigures& figures, const std::optional<Money>& money)
{
    return money ? DisclosureAmountText(*money, IsLoanEstimate(figures)) : "";
}

DisclosureRow IncludesRow(const EstimateIncludes& includes)
{
    // For example, an included item labelled "Taxes" with names "County" gives "[x] Taxes:
    // County". With no names, the colon is left out.
    const std::string label = std::string(includes.included ? "[x] " : "[ ] ") + includes.label +
                              (includes.names.empty() ? "" : ": " + includes.names);
    return Row(
        label,
        includes.included ? std::string("In escrow? ") + InEscrowText(includes.inEscrow) : "", "");
}

DisclosureBlock Page1(const DisclosureFigures& figures)
{
    const ProjectedPayments& page = figures.page1;
    DisclosureBlock block{"Page 1 - Projected Payments, Year 1", {}, {}};
    block.rows = {
        Row("Principal & Interest", "", CentsText(page.principalAndInterest)),
        Row("Mortgage Insurance", "", FigureText(figures, page.mortgageInsurance)),
        Row("Estimated Escrow", "Amount can increase over time",
            FigureText(figures, page.estimatedEscrow)),
        Row("Estimated Total Monthly Payment", "", FigureText(figures, page.totalMonthlyPayment)),
        Row("Estimated Taxes, Insurance & Assessments", "a month",
            FigureText(figures, page.taxesInsuranceAndAssessments)),
    };
    for (const EstimateIncludes& includes : page.includes)
        block.rows.push_back(IncludesRow(includes));
    // The note is added only when there is text in page1Missing.
    if (!figures.page1Missing.empty())
        block.notes.push_back(figures.page1Missing);
    return block;
}

DisclosureBlock SectionG(const DisclosureFigures& figures)
{
    DisclosureBlock block{"Page 2 - G. Initial Escrow Payment at Closing", {}, {}};
    for (const SectionGLine& line : figures.sectionG)
        block.rows.push_back(
            Row(line.number + " " + line.label, line.terms, FigureText(figures, line.amount)));
    // The Total row always comes last, even when Section G has no lines.
    block.rows.push_back(Row("Total", "", FigureText(figures, figures.sectionGTotal)));
    if (!figures.sectionGBorrowedLines.empty())
        block.notes.push_back(figures.sectionGBorrowedLines);
    return block;
}

DisclosureBlock Page4(const EscrowAccount& page)
{
    DisclosureBlock block{"Page 4 - Escrow Account", {}, {}};
    block.rows = {
        Row("Escrowed Property Costs over Year 1",
            "Estimated total amount over year 1 for your escrowed property costs: " +
                page.escrowedCosts,
            DisclosureAmountText(page.escrowedCostsOverYear1, false)),
        Row("Non-Escrowed Property Costs over Year 1",
            page.nonEscrowedCostsOverYear1
                ? "Estimated total amount over year 1 for your non-escrowed property costs: " +
                      page.nonEscrowedCosts + ". You may have other property costs."
                : "",
            CentsText(page.nonEscrowedCostsOverYear1)),
        Row("Initial Escrow Payment",
            "A cushion for the escrow account you pay at closing. See Section G on page 2.",
            DisclosureAmountText(page.initialEscrowPayment, false)),
        Row("Monthly Escrow Payment", "The amount included in your total monthly payment.",
            DisclosureAmountText(page.monthlyEscrowPayment, false)),
    };
    return block;
}

} // namespace

std::string DisclosureTitle(DisclosureKind kind)
{
    return kind == DisclosureKind::LoanEstimate ? "Loan Estimate - escrow figures"
                                                : "Closing Disclosure - escrow figures";
}

DisclosureRow DisclosureHeadings()
{
    return Row("Line", "As disclosed", "Amount");
}

std::vector<DisclosureBlock> DisclosureBlocks(const DisclosureFigures& figures)
{
    std::vector<DisclosureBlock> blocks{Page1(figures), SectionG(figures)};
    if (figures.page4)
        blocks.push_back(Page4(*figures.page4));
    return blocks;
}

std::string DisclosureAmountText(const Money& money, bool wholeDollars)
{
    std::string text = MoneyText(money);
    // The minus sign is taken off so that "$" can be put between it and the digits. For example,
    // if MoneyText gives "-1234.00" and wholeDollars is set, the text becomes "1234", and the
    // result is "-$1234".
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    // The size check keeps ".00" alone from being emptied, and only an exact ".00" ending is
    // dropped.
    if (wholeDollars && text.size() > 3 && text.compare(text.size() - 3, 3, ".00") == 0)
        text.erase(text.size() - 3);
    // When money.cents tests false, the text comes back with its sign but without a dollar sign.
    if (!money.cents)
        return (negative ? "-" : "") + text;
    return (negative ? "-$" : "$") + text;
}
