/*
 * Builds the disclosure figures of the worked closing, for both the Closing Disclosure and the
 * Loan Estimate, and checks page 1's monthly figures, section G's lines and total, page 4 and the
 * warnings against figures worked to the cent. Each test starts from the worked closing's
 * schedules, escrow inputs and details held in one Closing value, changes some of them, and calls
 * Disclose. Disclose builds the escrow statement first and hands it to BuildDisclosureFigures.
 * SectionG, Shown and Warns turn the figures into text, so a whole section can be compared at
 * once.
 */
#include "core/disclosure/DisclosureFigures.h"

#include "core/escrow/EscrowAnalysis.h"
#include "core/escrow/Schedules.h"
#include "DisclosedClosing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace DisclosedClosing;

// A fresh copy of the worked closing; tests change its fields freely, since each Closing holds its
// own schedules, inputs and details.
struct Closing
{
    ItemSchedules schedules = Schedules();
    EscrowInputs inputs = Inputs();
    ClosingDetails details = Details();

    // Builds the statement anew on every call, so a change to schedules, inputs or item names
    // shows in the next disclosure; the statement and the figures get the same names, so their
    // item labels agree.
    DisclosureFigures Disclose(DisclosureKind kind) const
    {
        const ItemNames names = NamedItems(details.otherItemNames);
        const EscrowStatement statement = BuildStatement(schedules, inputs, kYear, names);
        return BuildDisclosureFigures(statement, schedules, inputs, names, details, kind);
    }
};

// An absent amount reads "blank", so a line with no amount compares as "... | blank", as the
// cases' noHazard line does.
std::string Shown(const std::optional<Money>& money)
{
    return money ? MoneyText(*money) : "blank";
}

// Section G a line per line: "01 Homeowner's Insurance | $120.00 per month for 7 mo. | 840.00".
std::vector<std::string> SectionG(const DisclosureFigures& figures)
{
    std::vector<std::string> lines;
    // An empty terms text leaves two spaces between the bars, as the Aggregate Adjustment line
    // shows.
    for (const SectionGLine& line : figures.sectionG)
        lines.push_back(line.number + " " + line.label + " | " + line.terms + " | " +
                        Shown(line.amount));
    return lines;
}

// True when any warning contains the text anywhere in it; the exact wording around it is not
// checked.
bool Warns(const DisclosureFigures& figures, const std::string& part)
{
    for (const std::string& warning : figures.warnings)
        if (warning.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(DisclosureFigures, TheClosingDisclosureOfTheWorkedClosingComesOutToTheCent)
{
    const Closing closing;
    const EscrowFigures analysis =
        AnalyzeEscrow(CombinedSchedule(closing.schedules), closing.inputs);
    // The five collected lines add to $2,545.00 (840 + 130 + 1,200 + 150 + 225), and the initial
    // balance is $2,490.00, so the aggregate adjustment is -$55.00.
    ASSERT_EQ(ResultText(analysis), "-55.00 = $2490.00 - $2545.00");

    const DisclosureFigures cd = closing.Disclose(DisclosureKind::ClosingDisclosure);
    EXPECT_EQ(Shown(cd.page1.principalAndInterest), "1,182.10");
    EXPECT_EQ(MoneyText(cd.page1.mortgageInsurance), "65.00");
    EXPECT_EQ(MoneyText(cd.page1.estimatedEscrow), "445.00");
    // 1,182.10 + 65.00 + 445.00 = 1,692.10: the Closing Disclosure keeps the cents.
    EXPECT_EQ(Shown(cd.page1.totalMonthlyPayment), "1,692.10");
    // The escrow of $445.00 plus $50.00 a month of dues, from the $600.00 a year that page 4 shows
    // outside escrow.
    EXPECT_EQ(MoneyText(cd.page1.taxesInsuranceAndAssessments), "495.00");
    EXPECT_EQ(cd.page1Missing, "");
    std::vector<std::string> includes;
    for (const EstimateIncludes& kind : cd.page1.includes)
        includes.push_back(kind.label + (kind.names.empty() ? "" : ": " + kind.names) + " " +
                           (kind.included ? InEscrowText(kind.inEscrow) : "not included"));
    EXPECT_EQ(includes, (std::vector<std::string>{
                            "Property Taxes YES",
                            "Homeowner's Insurance YES",
                            "Other: Sewer assessment, Homeowner's Association Dues SOME",
                        }));

    EXPECT_EQ(SectionG(cd), (std::vector<std::string>{
                                "01 Homeowner's Insurance | $120.00 per month for 7 mo. | 840.00",
                                "02 Mortgage Insurance | $65.00 per month for 2 mo. | 130.00",
                                "03 Property Taxes | $200.00 per month for 6 mo. | 1,200.00",
                                "04 Flood Insurance | $50.00 per month for 3 mo. | 150.00",
                                "05 Sewer assessment | $75.00 per month for 3 mo. | 225.00",
                                "06 Aggregate Adjustment |  | -55.00",
                            }));
    EXPECT_EQ(MoneyText(cd.sectionGTotal), "2,490.00");
    EXPECT_EQ(cd.sectionGBorrowedLines, "");

    ASSERT_TRUE(cd.page4);
    // Twelve of the $510.00 monthly escrow payment, which is page 1's $445.00 of escrow plus the
    // $65.00 of escrowed mortgage insurance.
    EXPECT_EQ(MoneyText(cd.page4->escrowedCostsOverYear1), "6,120.00");
    EXPECT_EQ(cd.page4->escrowedCosts,
              "Homeowner's Insurance, Mortgage Insurance, Property Taxes, Flood Insurance, Sewer "
              "assessment");
    EXPECT_EQ(Shown(cd.page4->nonEscrowedCostsOverYear1), "600.00");
    EXPECT_EQ(cd.page4->nonEscrowedCosts, "Homeowner's Association Dues");
    EXPECT_EQ(MoneyText(cd.page4->initialEscrowPayment), "2,490.00");
    EXPECT_EQ(MoneyText(cd.page4->monthlyEscrowPayment), "510.00");
    // The message is built only when the expectation fails, so front() is reached only when a
    // warning exists.
    EXPECT_TRUE(cd.warnings.empty()) << cd.warnings.front();
}

TEST(DisclosureFigures, TheLoanEstimateRoundsToWholeDollarsAndHasNoAdjustmentNorPage4)
{
    Closing closing;
    // Cents that round: a mortgage insurance of $65.49 outside escrow, dues of $606.00 a year.
    closing.details.mortgageInsuranceOutsideEscrow = "0.49";
    closing.details.nonEscrowedCosts = "606.00";
    const DisclosureFigures le = closing.Disclose(DisclosureKind::LoanEstimate);
    EXPECT_EQ(Shown(le.page1.principalAndInterest), "1,182.10");
    EXPECT_EQ(MoneyText(le.page1.mortgageInsurance), "65.00");
    EXPECT_EQ(MoneyText(le.page1.estimatedEscrow), "445.00");
    // Principal and interest keeps its cents above, but the Loan Estimate's total comes out in
    // whole dollars.
    EXPECT_EQ(Shown(le.page1.totalMonthlyPayment), "1,692.00");
    // $445.00 + $50.50 a month of dues, rounded once.
    EXPECT_EQ(MoneyText(le.page1.taxesInsuranceAndAssessments), "496.00");
    EXPECT_EQ(SectionG(le), (std::vector<std::string>{
                                "01 Homeowner's Insurance | $120.00 per month for 7 mo. | 840.00",
                                "02 Mortgage Insurance | $65.00 per month for 2 mo. | 130.00",
                                "03 Property Taxes | $200.00 per month for 6 mo. | 1,200.00",
                                "04 Flood Insurance | $50.00 per month for 3 mo. | 150.00",
                                "05 Sewer assessment | $75.00 per month for 3 mo. | 225.00",
                            }));
    // With no adjustment line the total is the plain sum of the collected lines, not the $2,490.00
    // initial balance.
    EXPECT_EQ(MoneyText(le.sectionGTotal), "2,545.00");
    EXPECT_FALSE(le.page4);

    // Each line rounded on its own, the total their sum.
    closing.inputs.monthlyDeposits[kHazard] = "120.07"; // 7 x = 840.49 -> 840
    closing.inputs.monthlyDeposits[kFlood] = "50.17";   // 3 x = 150.51 -> 151
    const DisclosureFigures rounded = closing.Disclose(DisclosureKind::LoanEstimate);
    EXPECT_EQ(SectionG(rounded)[0],
              "01 Homeowner's Insurance | $120.07 per month for 7 mo. | 840.00");
    EXPECT_EQ(SectionG(rounded)[3], "04 Flood Insurance | $50.17 per month for 3 mo. | 151.00");
    // 840 + 130 + 1,200 + 151 + 225 = 2,546: the total adds the lines as rounded, not their
    // unrounded sum.
    EXPECT_EQ(MoneyText(rounded.sectionGTotal), "2,546.00");
}

TEST(DisclosureFigures, WholeDollarsRoundHalfADollarAwayFromZero)
{
    // Cents in, whole-dollar cents out: half a dollar goes up in size on either side of zero, so
    // 50 gives 100, -50 gives -100 and -5,550 gives -5,600.
    const std::pair<long long, long long> cases[] = {
        {0, 0}, {49, 0}, {50, 100}, {149, 100}, {150, 200}, {-49, 0}, {-50, -100}, {-5550, -5600},
    };
    for (const auto& [cents, dollars] : cases)
        EXPECT_EQ(WholeDollars(Money{cents, 0}).cents, dollars) << cents;
    // The product overflows to infinity; the rounded value keeps it as beyond.
    EXPECT_TRUE(std::isinf(WholeDollars(MoneyOf(1e300 * 1e300)).beyond));
}

TEST(DisclosureFigures, ReservesShortOfTheInitialBalanceAreWarnedOfWithWhatIsMissing)
{
    Closing closing;
    // Three reserve months in place of seven take 4 x $120.00 = $480.00 out of the lines, so the
    // adjustment moves from -$55.00 to $425.00 and the total stays at the $2,490.00 initial
    // balance.
    closing.inputs.reserveMonths[kHazard] = "3";
    for (DisclosureKind kind : {DisclosureKind::ClosingDisclosure, DisclosureKind::LoanEstimate})
    {
        const DisclosureFigures figures = closing.Disclose(kind);
        EXPECT_TRUE(Warns(figures, "the reserves must collect $425.00 more"));
        EXPECT_TRUE(Warns(figures, "\"Use suggested months\""));
    }
    const DisclosureFigures cd = closing.Disclose(DisclosureKind::ClosingDisclosure);
    EXPECT_EQ(SectionG(cd).back(), "06 Aggregate Adjustment |  | 425.00");
    EXPECT_EQ(MoneyText(cd.sectionGTotal), "2,490.00");
    // The shortfall is told by the reserves warning, not by one about section G's adjustment.
    EXPECT_FALSE(Warns(closing.Disclose(DisclosureKind::ClosingDisclosure),
                       "Section G's aggregate adjustment"));
}

// Which items fill section G's lines, and what mortgage insurance page 1 shows.
TEST(DisclosureFigures, SectionGAndPage1FollowTheItemsTheClosingHas)
{
    struct Case
    {
        const char* name;
        std::function<void(Closing&)> change;
        std::vector<std::string> sectionG;
        const char* mortgageInsurance;
        const char* estimatedEscrow;
        const char* borrowedLines;
    };
    // Empties the schedule, reserve months and monthly deposit of every item not listed; only({})
    // empties all of them.
    const auto only = [](std::vector<int> items) {
        return [items](Closing& closing) {
            for (int item = 0; item < kEscrowItems; ++item)
                if (std::find(items.begin(), items.end(), item) == items.end())
                {
                    closing.schedules[item] = {};
                    closing.inputs.reserveMonths[item].clear();
                    closing.inputs.monthlyDeposits[item].clear();
                }
        };
    };
    // Puts a single bill in the item's first schedule month and sets its reserve months and
    // deposit.
    const auto collect = [](Closing& closing, int item, double bill, const char* months,
                            const char* deposit) {
        closing.schedules[item][0] = bill;
        closing.inputs.reserveMonths[item] = months;
        closing.inputs.monthlyDeposits[item] = deposit;
    };
    const std::string noHazard = "01 Homeowner's Insurance |  | blank";
    const std::string noMortgageInsurance = "02 Mortgage Insurance |  | blank";
    const std::string noTaxes = "03 Property Taxes |  | blank";
    // In each case the adjustment brings the lines to the initial balance; for the first, 840 +
    // 1,200 = 2,040, less 360 gives 1,680, and the escrow is 120 + 200 = 320.
    const Case cases[] = {
        {"no mortgage insurance",
         only({kHazard, kCounty}),
         {"01 Homeowner's Insurance | $120.00 per month for 7 mo. | 840.00", noMortgageInsurance,
          "03 Property Taxes | $200.00 per month for 6 mo. | 1,200.00",
          "04 Aggregate Adjustment |  | -360.00"},
         "0.00",
         "320.00",
         ""},
        {"mortgage insurance outside escrow only",
         [&](Closing& closing) {
             only({kHazard})(closing);
             closing.details.mortgageInsuranceOutsideEscrow = "$80.00";
         },
         {"01 Homeowner's Insurance | $120.00 per month for 7 mo. | 840.00", noMortgageInsurance,
          noTaxes, "04 Aggregate Adjustment |  | 240.00"},
         "80.00",
         "120.00",
         ""},
        {"mortgage insurance in escrow and outside it",
         [](Closing& closing) { closing.details.mortgageInsuranceOutsideEscrow = "80"; },
         {"01 Homeowner's Insurance | $120.00 per month for 7 mo. | 840.00",
          "02 Mortgage Insurance | $65.00 per month for 2 mo. | 130.00",
          "03 Property Taxes | $200.00 per month for 6 mo. | 1,200.00",
          "04 Flood Insurance | $50.00 per month for 3 mo. | 150.00",
          "05 Sewer assessment | $75.00 per month for 3 mo. | 225.00",
          "06 Aggregate Adjustment |  | -55.00"},
         "145.00",
         "445.00",
         ""},
        {"only city taxes",
         [&](Closing& closing) {
             only({})(closing);
             collect(closing, kCity, 1200, "3", "100");
         },
         {noHazard, noMortgageInsurance, "03 Property Taxes | $100.00 per month for 3 mo. | 300.00",
          "04 Aggregate Adjustment |  | 300.00"},
         "0.00",
         "100.00",
         ""},
        {"all eight collecting",
         [&](Closing& closing) {
             // Three more collecting items make nine lines, one more than the form prints, so the
             // last is marked as borrowed.
             collect(closing, kCity, 240, "2", "20.00");
             collect(closing, kVillage, 360, "2", "30.00");
             collect(closing, kOther, 120, "1", "10.00");
         },
         {"01 Homeowner's Insurance | $120.00 per month for 7 mo. | 840.00",
          "02 Mortgage Insurance | $65.00 per month for 2 mo. | 130.00",
          "03 Property Taxes | $200.00 per month for 6 mo. | 1,200.00",
          "04 City Property Taxes | $20.00 per month for 2 mo. | 40.00",
          "05 Village Property Taxes | $30.00 per month for 2 mo. | 60.00",
          "06 Flood Insurance | $50.00 per month for 3 mo. | 150.00",
          "07 Sewer assessment | $75.00 per month for 3 mo. | 225.00",
          "08 Other | $10.00 per month for 1 mo. | 10.00", "09 Aggregate Adjustment |  | -405.00"},
         "65.00",
         "505.00",
         "Section G needs 9 lines and the Closing Disclosure prints 8: line 09 goes on an unused "
         "line borrowed from another section of page 2."},
        {"nothing escrowed",
         only({}),
         {noHazard, noMortgageInsurance, noTaxes, "04 Aggregate Adjustment |  | 0.00"},
         "0.00",
         "0.00",
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Closing closing;
        c.change(closing);
        const DisclosureFigures cd = closing.Disclose(DisclosureKind::ClosingDisclosure);
        EXPECT_EQ(SectionG(cd), c.sectionG);
        EXPECT_EQ(MoneyText(cd.page1.mortgageInsurance), c.mortgageInsurance);
        EXPECT_EQ(MoneyText(cd.page1.estimatedEscrow), c.estimatedEscrow);
        EXPECT_EQ(cd.sectionGBorrowedLines, c.borrowedLines);
        const EscrowStatement statement = BuildStatement(
            closing.schedules, closing.inputs, kYear, NamedItems(closing.details.otherItemNames));
        // Whatever the case, section G's total is the statement's initial deposit.
        EXPECT_EQ(MoneyText(cd.sectionGTotal), MoneyText(statement.initialDeposit));
    }
}

// At the unrounded twelfth ($3,250.00 a year: $270.8333 a month) every monthly amount shows whole
// cents, and the statement's warning of the payment as collected stands on the disclosure too.
TEST(DisclosureFigures, AMonthlyAmountIsWholeCentsAndTheWholeCentWarningStands)
{
    Closing closing;
    // Starts from nothing: bills of 710 + 540 + 2,000 = $3,250.00 a year, whose twelfth is
    // $270.8333.
    closing.schedules = {};
    closing.inputs = {};
    closing.schedules[kHazard][4] = 710;
    closing.schedules[kCounty][3] = 540;
    closing.schedules[kFlood][7] = 2000;
    closing.inputs.firstPaymentMonth = "6";
    const DisclosureFigures cd = closing.Disclose(DisclosureKind::ClosingDisclosure);
    ASSERT_TRUE(cd.page4);
    // The twelfth cut to whole cents is $270.83, and twelve of it are $3,249.96, not the $3,250.00
    // billed.
    EXPECT_EQ(MoneyText(cd.page4->monthlyEscrowPayment), "270.83");
    EXPECT_EQ(MoneyText(cd.page1.estimatedEscrow), "270.83");
    EXPECT_EQ(MoneyText(cd.page4->escrowedCostsOverYear1), "3,249.96");
    EXPECT_TRUE(Warns(cd, "At $270.83 a month (one twelfth of $3,250.00 is $270.8333)"));
}

TEST(DisclosureFigures, Page1InventsNoFigureForAMissingPrincipalAndInterest)
{
    Closing closing;
    // Spaces alone count as no figure at all.
    closing.details.principalAndInterest = "  ";
    const DisclosureFigures cd = closing.Disclose(DisclosureKind::ClosingDisclosure);
    EXPECT_FALSE(cd.page1.principalAndInterest);
    // The total needs principal and interest, so it is left out rather than summed without it,
    // while the escrow still shows.
    EXPECT_FALSE(cd.page1.totalMonthlyPayment);
    EXPECT_NE(cd.page1Missing.find("no principal and interest"), std::string::npos);
    EXPECT_EQ(MoneyText(cd.page1.estimatedEscrow), "445.00");
}

TEST(DisclosureFigures, EachItemThatCannotStandOnTheDisclosureIsNamedInAWarning)
{
    Closing closing;
    // Flood insurance keeps its bills but collects no reserves.
    closing.inputs.reserveMonths[kFlood].clear(); // bills, collects nothing
    // Sewer collects reserves but has no bill in the year.
    closing.schedules[kSewer] = {};               // collects, no bill
    closing.details.otherItemNames = {"Sewer assessment", ""};
    const DisclosureFigures cd = closing.Disclose(DisclosureKind::ClosingDisclosure);
    EXPECT_TRUE(Warns(cd, "Flood insurance has disbursements in the year but collects no "
                          "reserves at closing."));
    EXPECT_TRUE(Warns(cd, "reserves but no disbursement in the year"));
    // With the second name empty and sewer's bills gone, the Other row names only the dues, and
    // none of it is in escrow.
    EXPECT_EQ(cd.page1.includes[2].names, "Homeowner's Association Dues");
    EXPECT_EQ(cd.page1.includes[2].inEscrow, InEscrow::No);
}

} // namespace
