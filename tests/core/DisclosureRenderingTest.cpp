/*
 * Checks the escrow figures of a Closing Disclosure and a Loan Estimate as rendered to
 * tab-separated text and to HTML. Figures and Details build the figures, and DisclosureText,
 * DisclosureHtmlFragment and DisclosureHtmlDocument render them. The tests pin the exact text,
 * whole-dollar rounding and dropped parts, missing-figure notes, escaping of typed names and
 * right-aligned amounts. Count tallies matches in the rendered output.
 */
#include "core/disclosure/DisclosureHtml.h"
#include "core/disclosure/DisclosureText.h"

#include "core/statement/HtmlEscaped.h"
#include "DisclosedClosing.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace DisclosedClosing;

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search resumes one character after each match rather than after its whole length, so
    // overlapping matches each count: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The text a closing agent pastes into a spreadsheet, in the disclosure's own words.
TEST(DisclosureRendering, TheClosingDisclosuresTextReadsAsTheFormIsFilledIn)
{
    // Each line ends in CRLF and its cells are split by tabs: the line's name, its amount, then
    // the form's own wording, which is left off where a line has none.
    EXPECT_EQ(
        DisclosureText(Figures(DisclosureKind::ClosingDisclosure)),
        "Closing Disclosure - escrow figures\r\n"
        "\r\n"
        "Page 1 - Projected Payments, Year 1\r\n"
        "Line\tAmount\tAs disclosed\r\n"
        "Principal & Interest\t$1,182.10\r\n"
        "Mortgage Insurance\t$65.00\r\n"
        "Estimated Escrow\t$445.00\tAmount can increase over time\r\n"
        "Estimated Total Monthly Payment\t$1,692.10\r\n"
        "Estimated Taxes, Insurance & Assessments\t$495.00\ta month\r\n"
        "[x] Property Taxes\t\tIn escrow? YES\r\n"
        "[x] Homeowner's Insurance\t\tIn escrow? YES\r\n"
        "[x] Other: Sewer assessment, Homeowner's Association Dues\t\tIn escrow? SOME\r\n"
        "\r\n"
        "Page 2 - G. Initial Escrow Payment at Closing\r\n"
        "Line\tAmount\tAs disclosed\r\n"
        "01 Homeowner's Insurance\t$840.00\t$120.00 per month for 7 mo.\r\n"
        "02 Mortgage Insurance\t$130.00\t$65.00 per month for 2 mo.\r\n"
        "03 Property Taxes\t$1,200.00\t$200.00 per month for 6 mo.\r\n"
        "04 Flood Insurance\t$150.00\t$50.00 per month for 3 mo.\r\n"
        "05 Sewer assessment\t$225.00\t$75.00 per month for 3 mo.\r\n"
        "06 Aggregate Adjustment\t-$55.00\r\n"
        "Total\t$2,490.00\r\n"
        "\r\n"
        "Page 4 - Escrow Account\r\n"
        "Line\tAmount\tAs disclosed\r\n"
        "Escrowed Property Costs over Year 1\t$6,120.00\tEstimated total amount over year 1 for "
        "your escrowed property costs: Homeowner's Insurance, Mortgage Insurance, Property Taxes, "
        "Flood Insurance, Sewer assessment\r\n"
        "Non-Escrowed Property Costs over Year 1\t$600.00\tEstimated total amount over year 1 for "
        "your non-escrowed property costs: Homeowner's Association Dues. You may have other "
        "property costs.\r\n"
        "Initial Escrow Payment\t$2,490.00\tA cushion for the escrow account you pay at closing. "
        "See Section G on page 2.\r\n"
        "Monthly Escrow Payment\t$510.00\tThe amount included in your total monthly payment.\r\n");
}

TEST(DisclosureRendering, TheLoanEstimatesTextShowsWholeDollarsWithoutAdjustmentOrPage4)
{
    const std::string text = DisclosureText(Figures(DisclosureKind::LoanEstimate));
    // The title is everything before the first CRLF.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Loan Estimate - escrow figures");
    // Amounts lose their cents but the per-month wording keeps them; the total $2,545 is 840 + 130
    // + 1,200 + 150 + 225, which is the Closing Disclosure's $2,490 without its -$55 adjustment.
    for (const char* line :
         {"Mortgage Insurance\t$65\r\n", "Estimated Total Monthly Payment\t$1,692\r\n",
          "01 Homeowner's Insurance\t$840\t$120.00 per month for 7 mo.\r\n", "Total\t$2,545\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("Aggregate Adjustment"), std::string::npos);
    EXPECT_EQ(text.find("Page 4"), std::string::npos);
}

TEST(DisclosureRendering, WarningsAndNotesStandInTheTextAndInTheHtml)
{
    ClosingDetails details = Details();
    details.principalAndInterest.clear();
    const DisclosureFigures figures = Figures(DisclosureKind::ClosingDisclosure, details);
    // Asserted first: an empty note would be found anywhere and make the checks below pass for
    // nothing.
    ASSERT_FALSE(figures.page1Missing.empty());
    const std::string text = DisclosureText(figures);
    // With no principal and interest, the total line keeps its name but has no tab or amount.
    EXPECT_NE(text.find("\r\nEstimated Total Monthly Payment\r\n"), std::string::npos)
        << "no amount";
    EXPECT_NE(text.find(figures.page1Missing + "\r\n"), std::string::npos);
    // The same note reaches the HTML in its escaped form.
    EXPECT_NE(DisclosureHtmlFragment(figures).find(HtmlEscaped(figures.page1Missing)),
              std::string::npos);
}

// Typed names reach the HTML as text, never as markup, and every amount stands right-aligned.
TEST(DisclosureRendering, TheHtmlEscapesTypedNamesAndAlignsEveryAmount)
{
    ClosingDetails details = Details();
    details.otherItemNames[0] = "<script>alert(1)</script> & \"Sewer\"";
    details.nonEscrowedCostNames = "Dues\tand\r\nfees";
    const std::string html =
        DisclosureHtmlFragment(Figures(DisclosureKind::ClosingDisclosure, details));
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Sewer&quot;"),
              std::string::npos);
    EXPECT_NE(html.find("Dues and  fees"), std::string::npos);
    // One table header for each of the three blocks: pages 1, 2 and 4.
    EXPECT_EQ(Count(html, "<thead>"), 3u);
    // Every amount of the three blocks: 5 on page 1, section G's 5 lines and total, 4 on page 4,
    // and the adjustment below zero.
    EXPECT_EQ(Count(html, "text-align:right\">$"), 15u);
    // Only the aggregate adjustment is below zero; its sign stands before the dollar sign.
    EXPECT_EQ(Count(html, "text-align:right\">-$"), 1u);

    const std::string document =
        DisclosureHtmlDocument(Figures(DisclosureKind::LoanEstimate, details));
    // rfind from position 0 matches only at the start, so this checks that the document begins
    // with the doctype.
    EXPECT_EQ(document.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(document.find("<title>Loan Estimate - escrow figures</title>"), std::string::npos);
    // The document carries a letter-size page setting for printing.
    EXPECT_NE(document.find("size: letter"), std::string::npos);
}

} // namespace
