// The escrow figures of the integrated disclosures (Regulation Z): what the Closing Disclosure
// shows on page 1 (Projected Payments, the first year's column), in section G of page 2 (Initial
// Escrow Payment at Closing) and on page 4 (Escrow Account), and what the Loan Estimate shows in
// the same places, all from the one statement of the closing's analysis and its details. It holds
// figures and texts only; the window, the clipboard, the saved page and the printed pages render
// this one model.
#pragma once

#include "core/closing/ClosingDetails.h"
#include "core/escrow/ItemHeadings.h"
#include "core/money/Money.h"
#include "core/statement/EscrowStatement.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The disclosure whose figures are shown.
enum class DisclosureKind
{
    // Every amount exact to the cent (12 CFR 1026.38(t)(4)).
    ClosingDisclosure,
    // Page 1's escrow figures and section G's amounts in whole dollars (1026.37(o)(4)), section G
    // without the aggregate adjustment, and no page 4.
    LoanEstimate,
};

// "In escrow?" on page 1 for a kind of property cost.
enum class InEscrow
{
    Yes,
    No,
    Some,
};

// A kind of property cost in the list "This estimate includes".
struct EstimateIncludes
{
    // "Property Taxes", "Homeowner's Insurance" or "Other".
    std::string label;
    // For Other: what the costs are, by their names ("Sewer assessment, Homeowner's Association
    // Dues"); empty for the others.
    std::string names;
    // Whether the closing has costs of this kind; the rest is blank when it has none.
    bool included = false;
    InEscrow inEscrow = InEscrow::No;
};

// Page 1, Projected Payments: the first year's column.
struct ProjectedPayments
{
    // The details' principal and interest; none when the details give none.
    std::optional<Money> principalAndInterest;
    // The escrowed mortgage insurance's twelfth, plus the mortgage insurance paid outside escrow.
    Money mortgageInsurance;
    // The monthly escrow payment less the escrowed mortgage insurance's twelfth.
    Money estimatedEscrow;
    // The sum of the three; none without a principal and interest.
    std::optional<Money> totalMonthlyPayment;
    // The escrowed property costs a month and a twelfth of those not escrowed.
    Money taxesInsuranceAndAssessments;
    // Property Taxes, Homeowner's Insurance, Other.
    std::array<EstimateIncludes, 3> includes;
};

// A line of section G.
struct SectionGLine
{
    // "01", "02", ...
    std::string number;
    // "Homeowner's Insurance", "County Property Taxes", "Aggregate Adjustment", an Other item's
    // name.
    std::string label;
    // "$120.00 per month for 7 mo."; empty on a line that collects nothing and on the adjustment.
    std::string terms;
    // None on a line that stands blank (the first three always stand).
    std::optional<Money> amount;
    // The escrow item (1 to 8) the line is for; 0 for the aggregate adjustment.
    int item = 0;
};

// Page 4, Escrow Account.
struct EscrowAccount
{
    // The monthly escrow payment times 12, and the escrowed costs by their names.
    Money escrowedCostsOverYear1;
    std::string escrowedCosts;
    // The details' property costs not escrowed and their names; none when there are none.
    std::optional<Money> nonEscrowedCostsOverYear1;
    std::string nonEscrowedCosts;
    // Section G's total.
    Money initialEscrowPayment;
    // The monthly escrow payment, the escrowed mortgage insurance included.
    Money monthlyEscrowPayment;
};

struct DisclosureFigures
{
    DisclosureKind kind = DisclosureKind::ClosingDisclosure;
    // The loan number as the statement shows it, which also names the saved file; empty when none.
    std::string loanNumber;

    // The statement's warnings, then those of the disclosure, one sentence each.
    std::vector<std::string> warnings;
    // What page 1 lacks to be whole (the principal and interest); empty when nothing.
    std::string page1Missing;

    ProjectedPayments page1;

    // Section G: the lines in order (on the Closing Disclosure the aggregate adjustment last),
    // their total, and what to say when they are more than the form's eight lines.
    std::vector<SectionGLine> sectionG;
    Money sectionGTotal;
    std::string sectionGBorrowedLines;

    // None on the Loan Estimate.
    std::optional<EscrowAccount> page4;
};

// The disclosure's figures of the statement built from the closing's schedules and inputs, under
// the items' names and with the closing's details.
DisclosureFigures BuildDisclosureFigures(const EscrowStatement& statement,
                                         const ItemSchedules& schedules, const EscrowInputs& inputs,
                                         const ItemNames& names, const ClosingDetails& details,
                                         DisclosureKind kind);

// The figure rounded to the whole dollar, half a dollar away from zero (1026.37(o)(4)).
Money WholeDollars(const Money& money);

// "YES", "NO" or "SOME".
const char* InEscrowText(InEscrow inEscrow);
