// The disclosure figures printed through the program's own print path: PrintDisclosure over a
// window of the program (the about box, a dialog with nothing of its own to print), the system's
// print dialog over that window, its Print button, and the pages on the printer it offers, the
// default one. The script that runs these tests makes that printer a PDF queue of a CUPS server of
// its own and reads each PDF back. It runs one test at a time, and it makes the queue turn jobs
// away before the test of a failed print.
#include "dialogs/disclosure/DisclosurePrint.h"
#include "dialogs/shared/AboutDlg.h"
#include "DisclosedClosing.h"
#include "PrintSteps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

std::string PrintOverAWindow(const DisclosureFigures& figures)
{
    CAboutDlg window;
    return PrintThroughTheDialog(window, [&] { PrintDisclosure(window.m_hWnd, figures); });
}

// The worked closing's Closing Disclosure: page 1, section G with its aggregate adjustment, and
// page 4, whose long texts wrap in their cells.
TEST(PrintDisclosure, ClosingDisclosure)
{
    EXPECT_EQ(PrintOverAWindow(DisclosedClosing::Figures(DisclosureKind::ClosingDisclosure)), "");
}

// The same figures under two warnings, one beyond ASCII, with section G's lines repeated, numbered
// 01 to 54, so that the block runs on past the first page.
TEST(PrintDisclosure, OverTwoPages)
{
    DisclosureFigures figures = DisclosedClosing::Figures(DisclosureKind::ClosingDisclosure);
    figures.warnings = {
        "The first payment year \"A\xC3\xB1o\" is not a year; the months are shown without one.",
        "The cushion is more than one sixth of the year's disbursements."};
    const std::vector<SectionGLine> lines = figures.sectionG;
    figures.sectionG.clear();
    for (int n = 1; n <= 54; ++n)
    {
        SectionGLine line = lines[(n - 1) % lines.size()];
        char number[8];
        std::snprintf(number, sizeof number, "%02d", n);
        line.number = number;
        figures.sectionG.push_back(line);
    }
    EXPECT_EQ(PrintOverAWindow(figures), "");
}

// Run while the queue turns jobs away: the user is told that the figures did not print, on which
// printer.
TEST(PrintDisclosure, AFailedPrintIsTold)
{
    EXPECT_EQ(PrintOverAWindow(DisclosedClosing::Figures(DisclosureKind::ClosingDisclosure)),
              "The disclosure figures could not be printed on \"TestPDF\".");
}

} // namespace
