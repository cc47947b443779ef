// The analysis at the payment the borrower pays, whole cents, against the analysis at the
// unrounded twelfth, over twenty thousand generated forms and over the example that shows the
// difference on paper.
#include "core/statement/EscrowStatement.h"

#include "core/escrow/Schedules.h"
#include "core/money/Money.h"
#include "core/money/NumberFormat.h"
#include "core/statement/StatementText.h"
#include "RealisticForms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

constexpr unsigned kSeed = 2026;
constexpr int kForms = 20000;

// The year's disbursements in cents, every bill a whole cent.
long long YearInCents(const ItemSchedules& schedules)
{
    long long year = 0;
    for (const MonthAmounts& schedule : schedules)
        for (double bill : schedule)
            year += *MoneyOf(bill).cents;
    return year;
}

bool WarnsOfTheCollectedPayment(const EscrowStatement& statement)
{
    for (const std::string& warning : statement.warnings)
        if (warning.rfind("At $", 0) == 0)
            return true;
    return false;
}

std::uint64_t Fnv1a(std::uint64_t hash, const std::string& text)
{
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

TEST(WholeCentPayment, BringsTheLowPointToTheCushionInEveryForm)
{
    RealisticForms forms(kSeed);
    int atZero = 0;
    for (int n = 0; n < kForms; ++n)
    {
        RealisticForm form = forms.Next();
        form.inputs.wholeCentPayment = true;
        const EscrowFigures figures = AnalyzeEscrow(CombinedSchedule(form.schedules), form.inputs);
        const EscrowStatement statement =
            BuildStatement(form.schedules, form.inputs, "2026", NamedItems({}));
        SCOPED_TRACE("form " + std::to_string(n) + ": " + ResultText(figures));

        ASSERT_TRUE(statement.lowPoint.cents && statement.cushion.cents);
        if (*statement.initialDeposit.cents > 0)
        {
            EXPECT_EQ(*statement.lowPoint.cents, *statement.cushion.cents);
        }
        else
        {
            // Payments as collected that never let the balance down to the cushion need no
            // deposit at all, and the balance stays above the cushion.
            ++atZero;
            EXPECT_GE(*statement.lowPoint.cents, *statement.cushion.cents);
        }
        const long long sixthRoundedDown = YearInCents(form.schedules) / 6;
        EXPECT_LE(*statement.lowPoint.cents, std::max(sixthRoundedDown, *statement.cushion.cents));
        if (form.inputs.twoMonths)
        {
            EXPECT_LE(*statement.cushion.cents, sixthRoundedDown);
        }
        EXPECT_EQ(*MoneyOf(figures.initialBalance).cents - *MoneyOf(figures.reserves).cents,
                  *MoneyOf(figures.adjustment).cents);
        EXPECT_FALSE(WarnsOfTheCollectedPayment(statement));
        if (HasFailure())
            return;
    }
    // The corner exists but is rare: a zero cushion and the year's bills late in the projection.
    EXPECT_LT(atZero, kForms / 20);
}

// Off, the figures are those the program has always shown: the digest of every form's payment,
// result and statement (its warnings aside) was taken before the whole-cent payment existed.
// Every statement whose balance falls below its cushion, or whose low point passes one sixth of
// the year's disbursements, says so, with the deposit the whole-cent payment needs.
TEST(WholeCentPayment, OffLeavesEveryFigureAsItWasAndWarnsOfEveryShortfall)
{
    RealisticForms forms(kSeed);
    std::uint64_t digest = 14695981039346656037ULL;
    int below = 0;
    for (int n = 0; n < kForms; ++n)
    {
        const RealisticForm form = forms.Next();
        const EscrowFigures figures = AnalyzeEscrow(CombinedSchedule(form.schedules), form.inputs);
        EscrowStatement statement =
            BuildStatement(form.schedules, form.inputs, "2026", NamedItems({}));
        SCOPED_TRACE("form " + std::to_string(n) + ": " + ResultText(figures));

        // The sixth as the statement compares with it: rounded to the cent.
        const long long sixth = (YearInCents(form.schedules) + 3) / 6;
        const bool isBelow = *statement.lowPoint.cents < *statement.cushion.cents;
        const bool isAbove = *statement.lowPoint.cents > sixth && *statement.cushion.cents <= sixth;
        below += isBelow;
        EXPECT_EQ(WarnsOfTheCollectedPayment(statement), isBelow || isAbove);
        if (isBelow || isAbove)
        {
            RealisticForm wholeCents = form;
            wholeCents.inputs.wholeCentPayment = true;
            const EscrowFigures fitting =
                AnalyzeEscrow(CombinedSchedule(wholeCents.schedules), wholeCents.inputs);
            const std::string deposit = "in whole cents the initial deposit is $" +
                                        MoneyText(MoneyOf(fitting.initialBalance));
            EXPECT_NE(statement.warnings.front().find(deposit), std::string::npos)
                << statement.warnings.front();
        }

        statement.warnings.clear();
        digest = Fnv1a(digest, TwoDecimalText(figures.monthlyPayment) + "\n" + ResultText(figures) +
                                   "\n" + StatementText(statement));
        if (HasFailure())
            return;
    }
    EXPECT_EQ(digest, 1533692934356200191ULL);
    // About a third of realistic forms show the shortfall at the unrounded twelfth.
    EXPECT_GT(below, kForms / 5);
}

} // namespace
