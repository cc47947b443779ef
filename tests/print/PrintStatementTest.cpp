// The statement printed through the program's own print path: the statement window's Print
// button, the system's print dialog over it, its Print button, and the pages on the printer it
// offers, the default one. The script that runs these tests makes that printer a PDF queue of a
// CUPS server of its own and reads each PDF back, or counts the queue's jobs. It runs one test at a
// time, since the queue writes every document to the same file, and it makes the queue turn jobs
// away before the test of a failed print.
#include "DialogItems.h"
#include "dialogs/statement/StatementDlg.h"
#include "PrintedStatements.h"
#include "PrintSteps.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Prints the statement through its window's Print button.
std::string PrintFromItsWindow(const EscrowStatement& statement, int button = IDOK)
{
    CStatementDlg window(statement);
    return PrintThroughTheDialog(
        window, [&] { Click(window.m_hWnd, IDC_STATEMENT_PRINT); }, button);
}

TEST(PrintStatement, AppendixE)
{
    EXPECT_EQ(PrintFromItsWindow(PrintedStatements::AppendixEStatement()), "");
}

// Three bills every month: 49 rows of the running balance, more than a page holds. The year is no
// year, so the statement opens with a warning that quotes it, a letter beyond ASCII included.
TEST(PrintStatement, TwoPages)
{
    ItemSchedules schedules{};
    for (int item = 0; item < 3; ++item)
        schedules[item].fill(100.0 * (item + 1));
    EscrowInputs inputs;
    inputs.firstPaymentMonth = "1";
    inputs.cushion = "0";
    EXPECT_EQ(PrintFromItsWindow(BuildStatement(schedules, inputs, "A\xC3\xB1o", NamedItems({}))),
              "");
}

// A closing with its details and its principal and interest: the loan named at the top, names
// beyond ASCII, and the sentence of the monthly mortgage payment.
TEST(PrintStatement, NamesTheLoan)
{
    EXPECT_EQ(PrintFromItsWindow(PrintedStatements::NamedLoanStatement()), "");
}

// Cancel prints nothing and tells nothing.
TEST(PrintStatement, CancelPrintsNothing)
{
    EXPECT_EQ(PrintFromItsWindow(PrintedStatements::AppendixEStatement(), IDCANCEL), "");
}

// Run while the queue turns jobs away: the document fails, the user is told which printer failed,
// and the program goes on.
TEST(PrintStatement, AFailedPrintIsTold)
{
    EXPECT_EQ(PrintFromItsWindow(PrintedStatements::AppendixEStatement()),
              "The statement could not be printed on \"TestPDF\".");
}

} // namespace
