// The disclosure figures of twenty thousand generated forms, each with and without the whole-cent
// payment: whatever the items, section G adds up to the initial balance the form shows, an
// adjustment above zero never goes without its warning, and page 4's monthly payment is page 1's
// escrow and escrowed mortgage insurance.
#include "core/disclosure/DisclosureFigures.h"

#include "RealisticForms.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr unsigned kSeed = 1026;
constexpr int kForms = 20000;

bool WarnsOfAnAdjustmentAboveZero(const DisclosureFigures& figures)
{
    for (const std::string& warning : figures.warnings)
        if (warning.find("cannot show an aggregate adjustment above zero") != std::string::npos)
            return true;
    return false;
}

TEST(DisclosureFiguresOfGeneratedForms, AddUpToTheFormsFiguresInBothDisclosures)
{
    RealisticForms forms(kSeed);
    const ItemNames names = NamedItems({"", ""});
    int aboveZero = 0;
    for (int n = 0; n < kForms; ++n)
    {
        RealisticForm form = forms.Next();
        form.inputs.wholeCentPayment = n % 2 == 0;
        SCOPED_TRACE("form " + std::to_string(n));
        const EscrowStatement statement =
            BuildStatement(form.schedules, form.inputs, "2026", names);
        const DisclosureFigures cd = BuildDisclosureFigures(
            statement, form.schedules, form.inputs, names, {}, DisclosureKind::ClosingDisclosure);
        const DisclosureFigures le = BuildDisclosureFigures(
            statement, form.schedules, form.inputs, names, {}, DisclosureKind::LoanEstimate);

        ASSERT_TRUE(cd.sectionGTotal.cents && statement.initialDeposit.cents);
        EXPECT_EQ(*cd.sectionGTotal.cents, *statement.initialDeposit.cents);
        long long lines = 0;
        for (const SectionGLine& line : cd.sectionG)
            lines += line.amount ? *line.amount->cents : 0;
        EXPECT_EQ(lines, *cd.sectionGTotal.cents);

        const Money adjustment = *cd.sectionG.back().amount;
        const bool isAboveZero = *adjustment.cents > 0;
        aboveZero += isAboveZero;
        EXPECT_EQ(WarnsOfAnAdjustmentAboveZero(cd), isAboveZero);
        EXPECT_EQ(WarnsOfAnAdjustmentAboveZero(le), isAboveZero);

        ASSERT_TRUE(cd.page4);
        EXPECT_EQ(*cd.page4->monthlyEscrowPayment.cents,
                  *cd.page1.estimatedEscrow.cents + *cd.page1.mortgageInsurance.cents);
        EXPECT_EQ(*cd.page4->initialEscrowPayment.cents, *statement.initialDeposit.cents);

        long long wholeDollarLines = 0;
        for (const SectionGLine& line : le.sectionG)
        {
            const long long cents = line.amount ? *line.amount->cents : 0;
            EXPECT_EQ(cents % 100, 0) << line.label;
            wholeDollarLines += cents;
        }
        EXPECT_EQ(wholeDollarLines, *le.sectionGTotal.cents);
        if (HasFailure())
            return;
    }
    // Realistic forms with a few reserve months each fall short now and then, not mostly.
    EXPECT_GT(aboveZero, 0);
    EXPECT_LT(aboveZero, kForms);
}

} // namespace
