#include "core/disclosure/DisclosureFigures.h"

#include "core/money/NumberFormat.h"
#include "core/statement/PrintableText.h"

#include <cmath>

namespace
{

constexpr int kHazardInsurance = 0;
constexpr int kMortgageInsurance = 1;
constexpr int kCityTaxes = 2;
constexpr int kCountyTaxes = 3;
constexpr int kVillageTaxes = 4;
constexpr int kFloodInsurance = 5;
constexpr int kFirstOther = 6;

// The lines the Closing Disclosure prints in section G.
constexpr std::size_t kSectionGLines = 8;

const Money kNone{};

// Each item's line in section G beyond the first three, as the disclosure labels it; the Other
// items are labelled by their names.
constexpr std::array<const char*, kFirstOther> kItemLabels{
    "Homeowner's Insurance", "Mortgage Insurance",     "City Property Taxes",
    "County Property Taxes", "Village Property Taxes", "Flood Insurance",
};

bool IsZero(const Money& money)
{
    return money.cents == 0;
}

// The sum of the item's bills, each rounded to the cent as the statement rounds it.
Money YearOfBills(const MonthAmounts& schedule)
{
    Money year = kNone;
    for (double bill : schedule)
        year = year + MoneyOf(bill);
    return year;
}

// Whether the item pays a bill in the year: it is then paid from the escrow account.
bool IsEscrowed(const MonthAmounts& schedule)
{
    return !IsZero(YearOfBills(schedule));
}

// An amount of the details, as every amount of the form is read; blank is none.
Money DetailAmount(const std::string& typed)
{
    return MoneyOf(ParseMoney(typed));
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The name of an escrowed item in the lists of page 1 and page 4: the kind of cost it is, the
// Other items by their names.
std::string CostName(int item, const ItemNames& names)
{
    switch (item)
    {
    case kHazardInsurance:
        return "Homeowner's Insurance";
    case kMortgageInsurance:
        return "Mortgage Insurance";
    case kCityTaxes:
    case kCountyTaxes:
    case kVillageTaxes:
        return "Property Taxes";
    case kFloodInsurance:
        return "Flood Insurance";
    default:
        return names[item];
    }
}

// Adds the name to the list of names separated by ", ", unless the list has it; the name shows on
// one line, as every typed text the disclosure shows.
void AddName(std::string& list, const std::string& typed)
{
    const std::string line = PrintableText(typed);
    const std::size_t first = line.find_first_not_of(' ');
    const std::string name = first == std::string::npos
                                 ? ""
                                 : line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (name.empty() || (", " + list + ", ").find(", " + name + ", ") != std::string::npos)
        return;
    if (!list.empty())
        list += ", ";
    list += name;
}

std::string LineNumber(std::size_t index)
{
    const std::string number = std::to_string(index + 1);
    return number.size() < 2 ? "0" + number : number;
}

// What each item collects at closing: its reserve line's amount, none when it has no line.
std::array<std::optional<Money>, kEscrowItems> Collected(const EscrowStatement& statement)
{
    std::array<std::optional<Money>, kEscrowItems> collected{};
    for (const StatementLine& line : statement.reserveLines)
        if (!IsZero(line.amount))
            collected[line.item - 1] = line.amount;
    return collected;
}

// "$120.00 per month for 7 mo.": the item's monthly deposit and reserve months as the form has
// them.
std::string Terms(const EscrowInputs& inputs, int item)
{
    return "$" + MoneyText(MoneyOf(ParseMoney(inputs.monthlyDeposits[item]))) + " per month for " +
           MonthsText(ParseMoney(inputs.reserveMonths[item])) + " mo.";
}

// The item on line 03, Property Taxes: the county's taxes, or when the county collects nothing
// the first of the city's and the village's that does; the county's when none does.
int PropertyTaxesItem(const std::array<std::optional<Money>, kEscrowItems>& collected)
{
    for (int item : {kCountyTaxes, kCityTaxes, kVillageTaxes})
        if (collected[item])
            return item;
    return kCountyTaxes;
}

struct SectionG
{
    std::vector<SectionGLine> lines;
    Money total;
    Money reserves;
};

SectionG BuildSectionG(const EscrowStatement& statement, const EscrowInputs& inputs,
                       const ItemNames& names, DisclosureKind kind)
{
    const std::array<std::optional<Money>, kEscrowItems> collected = Collected(statement);
    const bool wholeDollars = kind == DisclosureKind::LoanEstimate;
    SectionG section{{}, kNone, kNone};
    auto add = [&](const std::string& label, int item) {
        SectionGLine line{LineNumber(section.lines.size()), label, "", std::nullopt, item + 1};
        if (collected[item])
        {
            line.terms = Terms(inputs, item);
            line.amount = wholeDollars ? WholeDollars(*collected[item]) : *collected[item];
            section.total = section.total + *line.amount;
            section.reserves = section.reserves + *collected[item];
        }
        section.lines.push_back(line);
    };
    const int propertyTaxes = PropertyTaxesItem(collected);
    add("Homeowner's Insurance", kHazardInsurance);
    add("Mortgage Insurance", kMortgageInsurance);
    add("Property Taxes", propertyTaxes);
    for (int item = kCityTaxes; item < kEscrowItems; ++item)
        if (item != propertyTaxes && collected[item])
            add(item < kFirstOther ? kItemLabels[item] : PrintableText(names[item]), item);
    return section;
}

ProjectedPayments BuildPage1(const EscrowStatement& statement, const ItemSchedules& schedules,
                             const ItemNames& names, const ClosingDetails& details,
                             DisclosureKind kind)
{
    const bool wholeDollars = kind == DisclosureKind::LoanEstimate;
    auto shown = [wholeDollars](const Money& money) {
        return wholeDollars ? WholeDollars(money) : money;
    };
    ProjectedPayments page;
    const Money escrowedMortgageInsurance =
        MoneyOf(Dollars(YearOfBills(schedules[kMortgageInsurance])) / 12);
    const Money escrow = statement.monthlyPayment - escrowedMortgageInsurance;
    page.mortgageInsurance =
        shown(escrowedMortgageInsurance + DetailAmount(details.mortgageInsuranceOutsideEscrow));
    page.estimatedEscrow = shown(escrow);
    const Money nonEscrowedMonthly = MoneyOf(Dollars(DetailAmount(details.nonEscrowedCosts)) / 12);
    page.taxesInsuranceAndAssessments = shown(escrow + nonEscrowedMonthly);
    if (!IsBlank(details.principalAndInterest))
    {
        page.principalAndInterest = DetailAmount(details.principalAndInterest);
        page.totalMonthlyPayment =
            shown(*page.principalAndInterest + page.mortgageInsurance + page.estimatedEscrow);
    }

    EstimateIncludes& taxes = page.includes[0];
    EstimateIncludes& insurance = page.includes[1];
    EstimateIncludes& other = page.includes[2];
    taxes.label = "Property Taxes";
    insurance.label = "Homeowner's Insurance";
    other.label = "Other";
    for (int item : {kCityTaxes, kCountyTaxes, kVillageTaxes})
        taxes.included = taxes.included || IsEscrowed(schedules[item]);
    for (int item : {kHazardInsurance, kFloodInsurance})
        insurance.included = insurance.included || IsEscrowed(schedules[item]);
    taxes.inEscrow = InEscrow::Yes;
    insurance.inEscrow = InEscrow::Yes;

    bool otherEscrowed = false;
    for (int item = kFirstOther; item < kEscrowItems; ++item)
        if (IsEscrowed(schedules[item]))
        {
            otherEscrowed = true;
            AddName(other.names, names[item]);
        }
    const bool otherNotEscrowed =
        !IsZero(DetailAmount(details.nonEscrowedCosts)) || !IsBlank(details.nonEscrowedCostNames);
    if (otherNotEscrowed)
        AddName(other.names, details.nonEscrowedCostNames);
    other.included = otherEscrowed || otherNotEscrowed;
    other.inEscrow = otherEscrowed && otherNotEscrowed ? InEscrow::Some
                     : otherEscrowed                   ? InEscrow::Yes
                                                       : InEscrow::No;
    return page;
}

EscrowAccount BuildPage4(const EscrowStatement& statement, const ItemSchedules& schedules,
                         const ItemNames& names, const ClosingDetails& details,
                         const Money& initialEscrowPayment)
{
    EscrowAccount page;
    page.escrowedCostsOverYear1 = kNone;
    for (int month = 0; month < kMonths; ++month)
        page.escrowedCostsOverYear1 = page.escrowedCostsOverYear1 + statement.monthlyPayment;
    for (int item = 0; item < kEscrowItems; ++item)
        if (IsEscrowed(schedules[item]))
            AddName(page.escrowedCosts, CostName(item, names));
    const Money nonEscrowed = DetailAmount(details.nonEscrowedCosts);
    if (!IsZero(nonEscrowed) || !IsBlank(details.nonEscrowedCostNames))
    {
        page.nonEscrowedCostsOverYear1 = nonEscrowed;
        AddName(page.nonEscrowedCosts, details.nonEscrowedCostNames);
    }
    page.initialEscrowPayment = initialEscrowPayment;
    page.monthlyEscrowPayment = statement.monthlyPayment;
    return page;
}

// What to say when section G has more lines than the Closing Disclosure prints: the lines beyond
// them go on unused lines of another section.
std::string BorrowedLinesText(std::size_t lines)
{
    const std::string needs = "Section G needs " + std::to_string(lines) +
                              " lines and the Closing Disclosure prints " +
                              std::to_string(kSectionGLines) + ": ";
    if (lines == kSectionGLines + 1)
        return needs + "line " + LineNumber(kSectionGLines) +
               " goes on an unused line borrowed from another section of page 2.";
    return needs + "lines " + LineNumber(kSectionGLines) + " to " + LineNumber(lines - 1) +
           " go on unused lines borrowed from another section of page 2.";
}

// One warning per item that pays bills from the account but collects nothing for them at
// closing.
void WarnOfItemsWithoutReserves(std::vector<std::string>& warnings,
                                const EscrowStatement& statement, const ItemSchedules& schedules,
                                const ItemNames& names)
{
    const std::array<std::optional<Money>, kEscrowItems> collected = Collected(statement);
    for (int item = 0; item < kEscrowItems; ++item)
        if (IsEscrowed(schedules[item]) && !collected[item])
            warnings.push_back(PrintableText(names[item]) +
                               " has disbursements in the year but collects no reserves at "
                               "closing.");
}

} // namespace

Money WholeDollars(const Money& money)
{
    if (!money.cents)
        return {std::nullopt, std::round(money.beyond)};
    const long long cents = *money.cents;
    const long long dollars = (cents < 0 ? -cents : cents) + 50;
    const long long rounded = dollars - dollars % 100;
    return {cents < 0 ? -rounded : rounded, 0};
}

const char* InEscrowText(InEscrow inEscrow)
{
    switch (inEscrow)
    {
    case InEscrow::Yes:
        return "YES";
    case InEscrow::Some:
        return "SOME";
    case InEscrow::No:
        break;
    }
    return "NO";
}

DisclosureFigures BuildDisclosureFigures(const EscrowStatement& statement,
                                         const ItemSchedules& schedules, const EscrowInputs& inputs,
                                         const ItemNames& names, const ClosingDetails& details,
                                         DisclosureKind kind)
{
    DisclosureFigures figures;
    figures.kind = kind;
    figures.loanNumber = statement.loanNumber;
    figures.warnings = statement.warnings;
    figures.page1 = BuildPage1(statement, schedules, names, details, kind);
    if (!figures.page1.principalAndInterest)
        figures.page1Missing = "The closing's details give no principal and interest: page 1 has "
                               "no Principal & Interest and no Estimated Total Monthly Payment "
                               "until they do.";

    SectionG section = BuildSectionG(statement, inputs, names, kind);
    // The initial escrow payment is the form's initial balance; the adjustment is what brings the
    // lines to it, each line rounded to the cent on its own.
    const Money adjustment = statement.initialDeposit - section.reserves;
    if (kind == DisclosureKind::ClosingDisclosure)
    {
        section.lines.push_back(
            {LineNumber(section.lines.size()), "Aggregate Adjustment", "", adjustment, 0});
        section.total = section.total + adjustment;
        if (adjustment.cents && statement.aggregateAdjustment.cents &&
            *adjustment.cents != *statement.aggregateAdjustment.cents)
            figures.warnings.push_back("Section G's aggregate adjustment is $" +
                                       MoneyText(adjustment) + ", not the form's $" +
                                       MoneyText(statement.aggregateAdjustment) +
                                       ", so that its lines add up to the initial escrow payment.");
        if (section.lines.size() > kSectionGLines)
            figures.sectionGBorrowedLines = BorrowedLinesText(section.lines.size());
    }
    if (IsBelow(kNone, adjustment))
        figures.warnings.push_back(
            "Section G cannot show an aggregate adjustment above zero: the reserves must collect "
            "$" +
            MoneyText(adjustment) +
            " more. \"Use suggested months\" in the statement gives reserve months that do.");
    WarnOfItemsWithoutReserves(figures.warnings, statement, schedules, names);

    figures.sectionG = std::move(section.lines);
    figures.sectionGTotal = section.total;
    if (kind == DisclosureKind::ClosingDisclosure)
        figures.page4 = BuildPage4(statement, schedules, names, details, figures.sectionGTotal);
    return figures;
}
