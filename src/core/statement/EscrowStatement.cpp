/*
 * Builds the initial escrow statement model from the items' monthly schedules and the form's
 * inputs. BuildStatement combines the schedules and runs the escrow analysis once. It then walks
 * twelve months from the first payment month, adding a payment row, a row per bill and the month's
 * balance, and keeps track of the lowest balance. Next it adds a reserve line per item with
 * reserve months or a deposit, plus the aggregate adjustment and their total, and appends warnings
 * in the order they are shown. The helpers read the year and month texts, label months, compare a
 * cushion with one sixth of the disbursements in cents, and check that the figures fit in cents.
 */
#include "core/statement/EscrowStatement.h"

#include "core/closing/ClosingDate.h"
#include "core/escrow/Schedules.h"
#include "core/money/NumberFormat.h"
#include "core/statement/PrintableText.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{

// The starting value of the running sums of disbursements and reserves, and the bound the
// aggregate adjustment is compared with.
const Money kZero{};

// Strips spaces and tabs at both ends only; text made of nothing but those gives an empty string.
// Once a first non-blank character is found, find_last_not_of cannot fail, so the length is never
// negative.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsDigits(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The year of the first payment: one to four digits, white space around allowed.
std::optional<int> YearOf(const std::string& text)
{
    const std::string year = Trimmed(text);
    // The length check comes first, so stoi sees at most four digits and cannot overflow; "0000"
    // passes as year 0.
    if (year.size() > 4 || !IsDigits(year))
        return std::nullopt;
    return std::stoi(year);
}

// Whether the first payment month text is a month's number: digits only, 1 to 12.
bool IsMonthNumber(const std::string& text)
{
    const std::string month = Trimmed(text);
    const int number = ParseWholeNumber(month);
    // IsDigits is checked besides the range so that only plain digits count, whatever
    // ParseWholeNumber makes of other text.
    return IsDigits(month) && number >= 1 && number <= kMonths;
}

// The month monthsOn after the first payment's, named, with its year when there is one.
std::string MonthLabel(int firstMonthIndex, int monthsOn, const std::optional<int>& firstYear)
{
    // The remainder picks the calendar month (MonthName takes 1 to kMonths) and the quotient the
    // years passed. Example, with kMonths twelve: index 10 and monthsOn 3 give 13, so month 2 of
    // firstYear plus 1.
    const int month = firstMonthIndex + monthsOn;
    std::string label = MonthName(month % kMonths + 1);
    if (firstYear)
        label += " " + std::to_string(*firstYear + month / kMonths);
    return label;
}

bool IsZero(const Money& money)
{
    // A figure beyond cents has no cents value, so it never counts as zero here.
    return money.cents == 0;
}

// Whether the cushion passes one sixth of the year's disbursements (12 CFR 1024.17(c)(1)(i)): in
// cents, against that sixth rounded to the cent, so that the form's "two months" cushion of the
// same schedules never passes it.
bool CushionAboveCap(const Money& cushion, const Money& disbursed)
{
    // With both in cents, the sixth is rounded to the nearest cent, halves away from zero, by
    // adding 3 before dividing by 6. Example: 3250 cents disbursed gives a cap of 3253 / 6 = 542,
    // so a cushion of 542 cents does not pass it but 543 does.
    if (cushion.cents && disbursed.cents)
    {
        const long long year = *disbursed.cents;
        const long long cap = year >= 0 ? (year + 3) / 6 : -((-year + 3) / 6);
        return *cushion.cents > cap;
    }
    // A figure beyond cents makes the test fall back to the dollar values as the form holds them.
    return Dollars(cushion) > Dollars(disbursed) / 6;
}

// The amount to four decimals with "," between groups of three digits ("270.8333"): the twelfth
// the collected payment was rounded from.
std::string FourDecimalText(double amount)
{
    char buffer[400];
    // %.4f never groups digits, so commas are inserted walking left from the point in steps of
    // three, always leaving a digit before each and skipping a leading minus. Example: 1234567.5
    // prints as 1234567.5000 and becomes 1,234,567.5000. An "inf" or "nan" has no point and is
    // left as it is.
    std::snprintf(buffer, sizeof buffer, "%.4f", amount);
    std::string text = buffer;
    const std::size_t digitsStart = text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    for (std::size_t at = point; at != std::string::npos && at > digitsStart + 3; at -= 3)
        text.insert(at - 3, ",");
    return text;
}

// Where the balance at the payment as collected leaves the cushion it was meant to reach: below
// it, or at its lowest above one sixth of the year's disbursements while the cushion itself is
// within that sixth. Empty when it does neither, or when a figure is beyond cents.
std::string CollectedPaymentShortfall(const EscrowStatement& statement, const Money& disbursed)
{
    // Without cents for the low point, the cushion or the disbursements, no sentence is made.
    if (!statement.lowPoint.cents || !statement.cushion.cents || !disbursed.cents)
        return "";
    // The low balance lies under the cushion: the gap is named.
    if (IsBelow(statement.lowPoint, statement.cushion))
        return "the balance falls $" + MoneyText(statement.cushion - statement.lowPoint) +
               " below the cushion in " + statement.lowPointMonth;
    // The low point passes the rounded sixth while the cushion does not. The sixth is rebuilt with
    // the same rounding as CushionAboveCap, so the amount named matches the test.
    if (CushionAboveCap(statement.lowPoint, disbursed) &&
        !CushionAboveCap(statement.cushion, disbursed))
    {
        const long long year = *disbursed.cents;
        const Money sixth{year >= 0 ? (year + 3) / 6 : -((-year + 3) / 6), 0};
        return "the balance at its low point in " + statement.lowPointMonth + " lies $" +
               MoneyText(statement.lowPoint - sixth) +
               " above one sixth of the year's disbursements";
    }
    return "";
}

bool AllInCents(const EscrowStatement& statement)
{
    // A row amount left out counts as in cents; each of the statement's fixed figures must have
    // cents.
    const auto inCents = [](const std::optional<Money>& money) { return !money || money->cents; };
    for (const Money& money :
         {statement.monthlyPayment, statement.cushion, statement.initialDeposit, statement.lowPoint,
          statement.aggregateAdjustment, statement.initialPaymentTotal})
        if (!money.cents)
            return false;
    for (const StatementRow& row : statement.rows)
        if (!inCents(row.toEscrow) || !inCents(row.fromEscrow) || !inCents(row.balance))
            return false;
    return std::all_of(statement.reserveLines.begin(), statement.reserveLines.end(),
                       [](const StatementLine& line) { return line.amount.cents.has_value(); });
}

} // namespace

EscrowStatement BuildStatement(const ItemSchedules& schedules, const EscrowInputs& inputs,
                               const std::string& firstPaymentYear, const ItemNames& names)
{
    // Every heading figure comes from this one analysis, and the year text is read once for all
    // month labels.
    const MonthAmounts combined = CombinedSchedule(schedules);
    const EscrowFigures figures = AnalyzeEscrow(combined, inputs);
    const int firstMonth = FirstPaymentMonthIndex(inputs.firstPaymentMonth);
    const std::optional<int> year = YearOf(firstPaymentYear);

    EscrowStatement statement;
    for (int item = 0; item < kEscrowItems; ++item)
        statement.itemNames[item] = PrintableText(names[item]);
    statement.monthlyPayment = MoneyOf(figures.monthlyPayment);
    statement.cushion = MoneyOf(figures.cushion);
    statement.initialDeposit = MoneyOf(figures.initialBalance);
    statement.firstPayment = MonthLabel(firstMonth, 0, year);

    // The initial deposit is both the amount into escrow and the first balance.
    statement.rows.push_back({"At closing", "Initial deposit", statement.initialDeposit,
                              std::nullopt, statement.initialDeposit, false});
    Money balance = statement.initialDeposit;
    Money disbursed = kZero;
    // Records which items have a bill in the year, so that reserves without one can be warned
    // about.
    std::array<bool, kEscrowItems> itemDisburses{};
    std::size_t lowRow = 0;
    for (int monthsOn = 0; monthsOn < kMonths; ++monthsOn)
    {
        const std::string label = MonthLabel(firstMonth, monthsOn, year);
        statement.rows.push_back({label, "Monthly escrow payment", statement.monthlyPayment,
                                  std::nullopt, std::nullopt, false});
        balance = balance + statement.monthlyPayment;
        for (int item = 0; item < kEscrowItems; ++item)
        {
            // The calendar index wraps around: with kMonths twelve, index 9 and monthsOn 5 read
            // the schedules at index 2.
            const Money bill = MoneyOf(schedules[item][(firstMonth + monthsOn) % kMonths]);
            // A zero bill makes no row; a bill beyond cents is not zero and gets one.
            if (IsZero(bill))
                continue;
            statement.rows.push_back(
                {"", statement.itemNames[item], std::nullopt, bill, std::nullopt, false});
            balance = balance - bill;
            disbursed = disbursed + bill;
            itemDisburses[item] = true;
        }
        // The balance goes on the month's last row, which is the payment row when the month has no
        // bills.
        statement.rows.back().balance = balance;
        // The first month always sets the low point; later months replace it only when strictly
        // lower, so a tie keeps the earliest month.
        if (monthsOn == 0 || IsBelow(balance, statement.lowPoint))
        {
            statement.lowPoint = balance;
            statement.lowPointMonth = label;
            lowRow = statement.rows.size() - 1;
        }
    }
    statement.rows[lowRow].lowPoint = true;

    Money reserves = kZero;
    std::vector<std::string> itemWarnings;
    for (int item = 0; item < kEscrowItems; ++item)
    {
        const double months = ParseMoney(inputs.reserveMonths[item]);
        const double deposit = ParseMoney(inputs.monthlyDeposits[item]);
        // An item with neither reserve months nor a deposit gets no line.
        if (months == 0 && deposit == 0)
            continue;
        // Each line is rounded to the cent on its own, which is why the total can differ from the
        // initial deposit.
        const Money amount = MoneyOf(months * deposit);
        statement.reserveLines.push_back({statement.itemNames[item] + " $" +
                                              MoneyText(MoneyOf(deposit)) + " per month for " +
                                              MonthsText(months) + " mo.",
                                          amount, item + 1});
        reserves = reserves + amount;
        if (!IsZero(amount) && !itemDisburses[item])
            itemWarnings.push_back(statement.itemNames[item] +
                                   " has reserves but no disbursement in the year.");
    }
    statement.aggregateAdjustment = MoneyOf(figures.adjustment);
    // The total is compared with the initial deposit further down.
    statement.initialPaymentTotal = reserves + statement.aggregateAdjustment;

    std::vector<std::string>& warnings = statement.warnings;
    // At the unrounded twelfth the form's initial balance brings the lowest month to the cushion,
    // but the borrower pays whole cents: say where that leaves the account, and what deposit the
    // whole-cent payment needs.
    const std::string shortfall =
        inputs.wholeCentPayment ? "" : CollectedPaymentShortfall(statement, disbursed);
    if (!shortfall.empty())
    {
        // The analysis is run again on a copy of the inputs, set to whole cents, to name the
        // deposit the collected payment needs.
        EscrowInputs wholeCents = inputs;
        wholeCents.wholeCentPayment = true;
        warnings.push_back(
            "At $" + MoneyText(statement.monthlyPayment) + " a month (one twelfth of $" +
            MoneyText(MoneyOf(AnnualTotal(combined))) + " is $" +
            FourDecimalText(figures.monthlyPayment) + "), " + shortfall +
            "; in whole cents the initial deposit is $" +
            MoneyText(MoneyOf(AnalyzeEscrow(combined, wholeCents).initialBalance)) + ".");
    }
    // Tests whether the adjustment is above zero.
    if (IsBelow(kZero, statement.aggregateAdjustment))
        warnings.push_back("The aggregate adjustment is above zero: the reserves collected are "
                           "less than the account needs.");
    if (CushionAboveCap(statement.cushion, disbursed))
        warnings.push_back("The cushion is more than one sixth of the year's disbursements.");
    // Item warnings come after the cushion warning; the order pushed is the order shown.
    warnings.insert(warnings.end(), itemWarnings.begin(), itemWarnings.end());
    // The projection still uses FirstPaymentMonthIndex's month, so the warning names that month.
    if (!IsMonthNumber(inputs.firstPaymentMonth))
        warnings.push_back("The first payment month is not 1 to 12; the projection starts in " +
                           std::string(MonthName(firstMonth + 1)) + ".");
    // A blank year text is no error; only text that is not blank and not a year warns.
    if (!year && !Trimmed(firstPaymentYear).empty())
        warnings.push_back("The first payment year \"" + PrintableText(firstPaymentYear) +
                           "\" is not a year; the months are shown without one.");
    // The totals are compared only when both are in cents.
    if (statement.initialPaymentTotal.cents && statement.initialDeposit.cents &&
        *statement.initialPaymentTotal.cents != *statement.initialDeposit.cents)
        warnings.push_back("The initial escrow payment lines add up to $" +
                           MoneyText(statement.initialPaymentTotal) +
                           ", not to the initial "
                           "deposit: each reserve line is rounded to the cent on its own.");
    if (!AllInCents(statement))
        warnings.push_back("Some figures are too large to count in cents; they show as on the "
                           "form (\"inf\", \"nan\") and may not add up.");
    return statement;
}
