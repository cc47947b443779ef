// Writes the saved web pages the browser test prints: the statement's, as Save As... writes it,
// for AppendixE.html, Regulation X's example on one page; NamesTheLoan.html, the same with its loan
// named; and EveryMonth.html, every item paying every month, a running balance of 109 rows that
// runs over several pages; and the disclosure figures' document of the worked closing, for
// ClosingDisclosure.html and LoanEstimate.html.
//   write_saved_pages FOLDER
#include "core/disclosure/DisclosureHtml.h"
#include "core/files/SafeSave.h"
#include "core/statement/StatementHtml.h"
#include "DisclosedClosing.h"
#include "PrintedStatements.h"

#include <cstdio>
#include <string>

namespace
{

// Item N pays N x $25.00 every month of 2027, and a twelfth of the year's bills comes in each
// month: the balance stays at the initial deposit, $0.00, a low point from the first month on.
EscrowStatement EveryMonthStatement()
{
    ItemSchedules schedules{};
    for (int item = 0; item < kEscrowItems; ++item)
        schedules[item].fill(25.0 * (item + 1));
    EscrowInputs inputs;
    inputs.firstPaymentMonth = "1";
    inputs.cushion = "0";
    return BuildStatement(schedules, inputs, "2027", NamedItems({}));
}

bool WritePage(const FilePath& folder, const char* name, const std::string& html)
{
    if (SaveFileSafely(folder / name, html) == SaveFailure::None)
        return true;
    std::fprintf(stderr, "%s could not be written in %s\n", name, folder.string().c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: write_saved_pages FOLDER\n");
        return 2;
    }
    const FilePath folder = argv[1];
    using DisclosedClosing::Figures;
    const bool written =
        WritePage(folder, "AppendixE.html",
                  StatementHtmlDocument(PrintedStatements::AppendixEStatement())) &&
        WritePage(folder, "NamesTheLoan.html",
                  StatementHtmlDocument(PrintedStatements::NamedLoanStatement())) &&
        WritePage(folder, "EveryMonth.html", StatementHtmlDocument(EveryMonthStatement())) &&
        WritePage(folder, "ClosingDisclosure.html",
                  DisclosureHtmlDocument(Figures(DisclosureKind::ClosingDisclosure))) &&
        WritePage(folder, "LoanEstimate.html",
                  DisclosureHtmlDocument(Figures(DisclosureKind::LoanEstimate)));
    return written ? 0 : 1;
}
