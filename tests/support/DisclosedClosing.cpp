/*
 * Builds the fixed closing that the disclosure tests check: each item's bill schedule, its reserve
 * months and monthly deposit, and the loan details. From these it builds the figures computed
 * through the statement, and the same closing written out as a working folder's files. Each call
 * builds its values afresh, so a test may change what it gets without touching another's.
 */
#include "DisclosedClosing.h"

#include "core/closing/WorkingClosing.h"
#include "core/money/NumberFormat.h"
#include "TempFolder.h"

namespace DisclosedClosing
{

ItemSchedules Schedules()
{
    // Zero-initialized, so every month not set here has no bill; mortgage insurance alone has a
    // bill in every month.
    ItemSchedules schedules{};
    schedules[kHazard][9] = 1440;
    schedules[kMortgageInsurance].fill(65);
    schedules[kCounty][2] = 1200;
    schedules[kCounty][8] = 1200;
    schedules[kFlood][6] = 600;
    schedules[kSewer][10] = 900;
    return schedules;
}

EscrowInputs Inputs()
{
    EscrowInputs inputs;
    inputs.firstPaymentMonth = "6";
    inputs.twoMonths = true;
    inputs.wholeCentPayment = true;
    // Reserves and deposits are paired by position, so the county gets 6 months and "200.00".
    // Items not listed keep the inputs' defaults.
    const std::pair<int, const char*> reserves[] = {
        {kHazard, "7"}, {kMortgageInsurance, "2"}, {kCounty, "6"}, {kFlood, "3"}, {kSewer, "3"}};
    const char* const deposits[] = {"120.00", "65.00", "200.00", "50.00", "75.00"};
    for (std::size_t n = 0; n < std::size(reserves); ++n)
    {
        inputs.reserveMonths[reserves[n].first] = reserves[n].second;
        inputs.monthlyDeposits[reserves[n].first] = deposits[n];
    }
    return inputs;
}

ClosingDetails Details()
{
    ClosingDetails details;
    details.loanNumber = "LN-2026-0612";
    details.principalAndInterest = "1,182.10";
    details.otherItemNames = {"Sewer assessment", ""};
    details.nonEscrowedCosts = "600.00";
    details.nonEscrowedCostNames = "Homeowner's Association Dues";
    return details;
}

DisclosureFigures Figures(DisclosureKind kind, const ClosingDetails& details)
{
    // The names come from the details passed, so a test giving other item names sees them on both
    // the statement and the disclosure.
    const ItemNames names = NamedItems(details.otherItemNames);
    const EscrowStatement statement = BuildStatement(Schedules(), Inputs(), kYear, names);
    return BuildDisclosureFigures(statement, Schedules(), Inputs(), names, details, kind);
}

void Write(const FilePath& folder)
{
    const ItemSchedules schedules = Schedules();
    const EscrowInputs inputs = Inputs();
    std::string form;
    // Each item adds two form lines, reserve months then deposit, each ended by CRLF. It also gets
    // its own file, part1.txt for item 0, with one line per month that is left empty where the
    // bill is zero.
    for (int item = 0; item < kEscrowItems; ++item)
    {
        form += inputs.reserveMonths[item] + "\r\n" + inputs.monthlyDeposits[item] + "\r\n";
        std::string schedule;
        for (double bill : schedules[item])
            schedule += (bill == 0 ? "" : TwoDecimalText(bill)) + "\r\n";
        WriteBytes(folder / ("part" + std::to_string(item + 1) + ".txt"), schedule);
    }
    // The lines after the items are fixed text, not taken from Inputs().
    WriteBytes(folder / "main.txt", form + "06\r\n" + kYear + "\r\n1\r\n\r\n");
    WriteDetailsFile(folder, Details());
    WriteWholeCentFile(folder, inputs.wholeCentPayment);
}

} // namespace DisclosedClosing
