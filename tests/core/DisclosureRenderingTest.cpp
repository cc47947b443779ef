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
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The text a closing agent pastes into a spreadsheet, in the disclosure's own words.
TEST(DisclosureRendering, TheClosingDisclosuresTextReadsAsTheFormIsFilledIn)
{
    EXPECT_EQ(
        DisclosureText(Figures(DisclosureKind::ClosingDisclosure)),
        "Closing Disclosure - escrow figures\r\n"
        "\r\n"
        "Page 1 - Projected Payments, Year 1\r\n"
        "Line\tAs disclosed\tAmount\r\n"
        "Principal & Interest\t\t$1,182.10\r\n"
        "Mortgage Insurance\t\t$65.00\r\n"
        "Estimated Escrow\tAmount can increase over time\t$445.00\r\n"
        "Estimated Total Monthly Payment\t\t$1,692.10\r\n"
        "Estimated Taxes, Insurance & Assessments\ta month\t$495.00\r\n"
        "[x] Property Taxes\tIn escrow? YES\r\n"
        "[x] Homeowner's Insurance\tIn escrow? YES\r\n"
        "[x] Other: Sewer assessment, Homeowner's Association Dues\tIn escrow? SOME\r\n"
        "\r\n"
        "Page 2 - G. Initial Escrow Payment at Closing\r\n"
        "Line\tAs disclosed\tAmount\r\n"
        "01 Homeowner's Insurance\t$120.00 per month for 7 mo.\t$840.00\r\n"
        "02 Mortgage Insurance\t$65.00 per month for 2 mo.\t$130.00\r\n"
        "03 Property Taxes\t$200.00 per month for 6 mo.\t$1,200.00\r\n"
        "04 Flood Insurance\t$50.00 per month for 3 mo.\t$150.00\r\n"
        "05 Sewer assessment\t$75.00 per month for 3 mo.\t$225.00\r\n"
        "06 Aggregate Adjustment\t\t-$55.00\r\n"
        "Total\t\t$2,490.00\r\n"
        "\r\n"
        "Page 4 - Escrow Account\r\n"
        "Line\tAs disclosed\tAmount\r\n"
        "Escrowed Property Costs over Year 1\tEstimated total amount over year 1 for your escrowed "
        "property costs: Homeowner's Insurance, Mortgage Insurance, Property Taxes, Flood "
        "Insurance, Sewer assessment\t$6,120.00\r\n"
        "Non-Escrowed Property Costs over Year 1\tEstimated total amount over year 1 for your "
        "non-escrowed property costs: Homeowner's Association Dues. You may have other property "
        "costs.\t$600.00\r\n"
        "Initial Escrow Payment\tA cushion for the escrow account you pay at closing. See Section "
        "G on page 2.\t$2,490.00\r\n"
        "Monthly Escrow Payment\tThe amount included in your total monthly payment.\t$510.00\r\n");
}

TEST(DisclosureRendering, TheLoanEstimatesTextShowsWholeDollarsWithoutAdjustmentOrPage4)
{
    const std::string text = DisclosureText(Figures(DisclosureKind::LoanEstimate));
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Loan Estimate - escrow figures");
    for (const char* line :
         {"Mortgage Insurance\t\t$65\r\n", "Estimated Total Monthly Payment\t\t$1,692\r\n",
          "01 Homeowner's Insurance\t$120.00 per month for 7 mo.\t$840\r\n", "Total\t\t$2,545\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("Aggregate Adjustment"), std::string::npos);
    EXPECT_EQ(text.find("Page 4"), std::string::npos);
}

TEST(DisclosureRendering, WarningsAndNotesStandInTheTextAndInTheHtml)
{
    ClosingDetails details = Details();
    details.principalAndInterest.clear();
    const DisclosureFigures figures = Figures(DisclosureKind::ClosingDisclosure, details);
    ASSERT_FALSE(figures.page1Missing.empty());
    const std::string text = DisclosureText(figures);
    EXPECT_NE(text.find("Estimated Total Monthly Payment\r\n" /* no amount */), std::string::npos);
    EXPECT_NE(text.find(figures.page1Missing + "\r\n"), std::string::npos);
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
    EXPECT_EQ(Count(html, "<thead>"), 3u);
    // Every amount of the three blocks: 5 on page 1, section G's 5 lines and total, 4 on page 4,
    // and the adjustment below zero.
    EXPECT_EQ(Count(html, "text-align:right\">$"), 15u);
    EXPECT_EQ(Count(html, "text-align:right\">-$"), 1u);

    const std::string document =
        DisclosureHtmlDocument(Figures(DisclosureKind::LoanEstimate, details));
    EXPECT_EQ(document.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(document.find("<title>Loan Estimate - escrow figures</title>"), std::string::npos);
    EXPECT_NE(document.find("size: letter"), std::string::npos);
}

} // namespace
