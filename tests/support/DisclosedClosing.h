// The closing the disclosure figures are checked on: hazard insurance of $1,440.00 in October
// (7 months of $120.00), mortgage insurance of $65.00 every month (2 months), county taxes of
// $1,200.00 in March and again in September (6 months of $200.00), flood insurance of $600.00 in
// July (3 months of $50.00) and a "Sewer assessment" of $900.00 in November on line 1007 (3 months
// of $75.00); the first payment in June 2026 and a cushion of two months; principal and interest of
// $1,182.10, and $600.00 of Homeowner's Association Dues not escrowed. Its monthly escrow payment
// is $510.00, its initial balance $2,490.00 and its reserves $2,545.00.
#pragma once

#include "core/closing/ClosingDetails.h"
#include "core/disclosure/DisclosureFigures.h"
#include "core/escrow/EscrowAnalysis.h"
#include "core/files/WorkingFolder.h"

#include <string>

namespace DisclosedClosing
{
constexpr int kHazard = 0;
constexpr int kMortgageInsurance = 1;
constexpr int kCity = 2;
constexpr int kCounty = 3;
constexpr int kVillage = 4;
constexpr int kFlood = 5;
constexpr int kSewer = 6;
constexpr int kOther = 7;
constexpr char kYear[] = "2026";

ItemSchedules Schedules();
EscrowInputs Inputs();
ClosingDetails Details();

// The disclosure's figures of the closing with these details.
DisclosureFigures Figures(DisclosureKind kind, const ClosingDetails& details = Details());

// Writes the closing into a working folder as the form keeps it: the form file, the schedule
// files, the details and the whole-cent choice.
void Write(const FilePath& folder);
} // namespace DisclosedClosing
