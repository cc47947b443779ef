// The disclosure figures window in real windows: the worked closing's figures page by page, the
// switch to the Loan Estimate, the warning of reserves short of the initial balance, the real
// clipboard it fills, what a screen reader hears of it, and the window opened from the form's
// button and its menu over the closing in the working folder.
#include "DialogItems.h"
#include "DisclosedClosing.h"
#include "ModalDriver.h"
#include "ScreenReader.h"
#include "TempFolder.h"
#include "WorkingFolderTest.h"

#include "core/disclosure/DisclosureCells.h"
#include "core/disclosure/DisclosureHtml.h"
#include "core/disclosure/DisclosureText.h"
#include "core/statement/NamedLoan.h"
#include "dialogs/disclosure/DisclosureDlg.h"
#include "dialogs/form/TallyvaneDlg.h"
#include "dialogs/shared/TextAndHtmlClipboard.h"
#include "framework/TextEncoding.h"
#include "res/resource.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace DisclosedClosing;

constexpr char kClosingCaption[] = "Closing Disclosure - escrow figures";
// The file name box of the system's save dialog.
constexpr int kSaveDialogFileName = 0x47C;
constexpr int kListIds[] = {IDC_DISCLOSURE_PAGE1, IDC_DISCLOSURE_SECTION_G, IDC_DISCLOSURE_PAGE4};

struct Disclosed
{
    DisclosureFigures closingDisclosure;
    DisclosureFigures loanEstimate;
};

Disclosed Disclose(const EscrowInputs& inputs)
{
    const ItemNames names = NamedItems(Details().otherItemNames);
    EscrowStatement statement = BuildStatement(Schedules(), inputs, kYear, names);
    NameTheLoan(statement, Details(), {2026, 5, 1});
    return {BuildDisclosureFigures(statement, Schedules(), inputs, names, Details(),
                                   DisclosureKind::ClosingDisclosure),
            BuildDisclosureFigures(statement, Schedules(), inputs, names, Details(),
                                   DisclosureKind::LoanEstimate)};
}

// Every row of a list view, its three columns' texts separated by " | ".
std::vector<std::string> ListRows(HWND list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < ListRowCount(list); ++row)
    {
        const std::vector<std::wstring> cells = ListRowTexts(list, row, 3);
        rows.push_back(Utf8FromWide(cells[0]) + " | " + Utf8FromWide(cells[1]) + " | " +
                       Utf8FromWide(cells[2]));
    }
    return rows;
}

std::vector<std::string> BlockRows(const DisclosureBlock& block)
{
    std::vector<std::string> rows;
    for (const DisclosureRow& row : block.rows)
        rows.push_back(row[0] + " | " + row[1] + " | " + row[2]);
    return rows;
}

// The window shows each block of the figures in its list under its title, and no other list.
void ExpectShows(HWND dialog, const DisclosureFigures& figures)
{
    EXPECT_EQ(WindowText(dialog), DisclosureTitle(figures.kind));
    const std::vector<DisclosureBlock> blocks = DisclosureBlocks(figures);
    for (std::size_t index = 0; index < std::size(kListIds); ++index)
    {
        const HWND list = ::GetDlgItem(dialog, kListIds[index]);
        ASSERT_EQ(::IsWindowVisible(list) != FALSE, index < blocks.size()) << index;
        if (index < blocks.size())
        {
            EXPECT_EQ(ListRows(list), BlockRows(blocks[index])) << blocks[index].title;
        }
    }
}

bool Contains(const std::vector<std::string>& rows, const std::string& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

class DisclosureDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hOwner = ::CreateWindowExA(0, "STATIC", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20,
                                     20, 700, 560, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hOwner, nullptr);
    }

    void TearDown() override { ::DestroyWindow(m_hOwner); }

    INT_PTR Run(const Disclosed& figures, const std::function<void(HWND)>& steps)
    {
        CWnd owner(m_hOwner);
        CDisclosureDlg dialog(figures.closingDisclosure, figures.loanEstimate, &owner);
        return RunModal(dialog, [&] { steps(dialog.m_hWnd); });
    }

    HWND m_hOwner = nullptr;
};

TEST_F(DisclosureDlgTest, ShowsTheWorkedClosingPageByPageAndSwitchesToTheLoanEstimate)
{
    const Disclosed figures = Disclose(Inputs());
    Run(figures, [&](HWND dialog) {
        EXPECT_TRUE(Checked(dialog, IDC_DISCLOSURE_CLOSING));
        ExpectShows(dialog, figures.closingDisclosure);
        const std::vector<std::string> sectionG =
            ListRows(::GetDlgItem(dialog, IDC_DISCLOSURE_SECTION_G));
        EXPECT_TRUE(
            Contains(sectionG, "05 Sewer assessment | $225.00 | $75.00 per month for 3 mo."));
        EXPECT_TRUE(Contains(sectionG, "06 Aggregate Adjustment | -$55.00 | "));
        EXPECT_TRUE(Contains(sectionG, "Total | $2,490.00 | "));
        EXPECT_TRUE(Contains(ListRows(::GetDlgItem(dialog, IDC_DISCLOSURE_PAGE1)),
                             "Estimated Total Monthly Payment | $1,692.10 | "));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDC_DISCLOSURE_WARNINGS)));

        Click(dialog, IDC_DISCLOSURE_ESTIMATE);
        ExpectShows(dialog, figures.loanEstimate);
        EXPECT_TRUE(Contains(ListRows(::GetDlgItem(dialog, IDC_DISCLOSURE_SECTION_G)),
                             "Total | $2,545 | "));
        Click(dialog, IDC_DISCLOSURE_CLOSING);
        ExpectShows(dialog, figures.closingDisclosure);
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
}

// Hazard insurance reserved for 3 months instead of 7 collects $2,065.00 of the $2,490.00 the
// account needs.
TEST_F(DisclosureDlgTest, WarnsOfReservesShortOfTheInitialBalance)
{
    EscrowInputs inputs = Inputs();
    inputs.reserveMonths[kHazard] = "3";
    Run(Disclose(inputs), [](HWND dialog) {
        const HWND warnings = ::GetDlgItem(dialog, IDC_DISCLOSURE_WARNINGS);
        EXPECT_TRUE(::IsWindowVisible(warnings));
        EXPECT_NE(WindowText(warnings).find("the reserves must collect $425.00 more"),
                  std::string::npos)
            << WindowText(warnings);
        RECT text;
        RECT list;
        ::GetWindowRect(warnings, &text);
        ::GetWindowRect(::GetDlgItem(dialog, IDC_DISCLOSURE_PAGE1), &list);
        EXPECT_LE(text.bottom, list.top) << "the warning stands above the figures";
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
}

// Copy puts the disclosure shown, as text and as HTML, on the real clipboard.
TEST_F(DisclosureDlgTest, CopyPutsTheShownDisclosuresTextAndHtmlOnTheClipboard)
{
    const Disclosed figures = Disclose(Inputs());
    Run(figures, [](HWND dialog) {
        Click(dialog, IDC_DISCLOSURE_ESTIMATE);
        Click(dialog, IDC_DISCLOSURE_COPY);
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(ReadClipboardText(), WideFromUtf8(DisclosureText(figures.loanEstimate)));
    std::string html;
    ASSERT_TRUE(::OpenClipboard(nullptr));
    if (HGLOBAL block = ::GetClipboardData(::RegisterClipboardFormatW(kHtmlClipboardFormat)))
    {
        html.assign(static_cast<const char*>(::GlobalLock(block)));
        ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    EXPECT_NE(html.find(DisclosureHtmlFragment(figures.loanEstimate)), std::string::npos);
}

// A screen reader hears each list by the place of the disclosure it shows, and the choice by its
// two buttons.
TEST_F(DisclosureDlgTest, AScreenReaderHearsTheListsAndTheChoiceByName)
{
    Run(Disclose(Inputs()), [](HWND dialog) {
        const std::pair<int, const char*> named[] = {
            {IDC_DISCLOSURE_PAGE1, "Page 1 - Projected Payments, Year 1"},
            {IDC_DISCLOSURE_SECTION_G, "Page 2 - G. Initial Escrow Payment at Closing"},
            {IDC_DISCLOSURE_PAGE4, "Page 4 - Escrow Account"},
            {IDC_DISCLOSURE_CLOSING, "Closing Disclosure"},
            {IDC_DISCLOSURE_ESTIMATE, "Loan Estimate"},
        };
        for (const auto& [id, name] : named)
        {
            const Heard heard = AskLikeAScreenReader(::GetDlgItem(dialog, id));
            EXPECT_TRUE(heard.answered) << name;
            EXPECT_EQ(AsciiText(heard.name), name);
        }
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
}

// Save As offers a name after the disclosure shown and the loan number, and writes that
// disclosure's web page where the user says.
TEST_F(DisclosureDlgTest, SaveAsWritesTheShownDisclosureUnderTheNameOffered)
{
    const Disclosed figures = Disclose(Inputs());
    const struct
    {
        int choice;
        const char* typed;
        const wchar_t* offered;
        const DisclosureFigures& written;
    } cases[] = {
        {IDC_DISCLOSURE_CLOSING, "closing.html",
         L"Closing Disclosure escrow figures - LN-2026-0612.html", figures.closingDisclosure},
        {IDC_DISCLOSURE_ESTIMATE, "estimate.html",
         L"Loan Estimate escrow figures - LN-2026-0612.html", figures.loanEstimate},
    };
    TempFolder folder;
    for (const auto& c : cases)
    {
        std::wstring offered;
        const FilePath file = folder / c.typed;
        Run(figures, [&](HWND dialog) {
            Click(dialog, c.choice);
            WhenDialogOpens("Save As", [&](HWND save) {
                offered = WideText(save, kSaveDialogFileName);
                ::SetWindowTextW(::GetDlgItem(save, kSaveDialogFileName), file.wstring().c_str());
                ::PostMessageA(save, WM_COMMAND, IDOK, 0);
            });
            Click(dialog, IDC_DISCLOSURE_SAVE);
            ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(Utf8FromWide(offered), Utf8FromWide(c.offered));
        EXPECT_EQ(ReadBytes(file), DisclosureHtmlDocument(c.written));
    }
}

class DisclosureFromTheForm : public WorkingFolderTest
{
};

// The button follows Details on the form, and the Closing menu's "Disclosure figures..." opens the
// same window: both over the form, with the closing's figures as the form works them out.
TEST_F(DisclosureFromTheForm, OpensFromTheButtonAndTheMenuWithTheClosingsFigures)
{
    DisclosedClosing::Write(m_folder);
    CTallyvaneDlg form;
    RunModal(form, [&] {
        const HWND window = form.m_hWnd;
        EXPECT_EQ(::GetNextDlgTabItem(window, ::GetDlgItem(window, IDC_DETAILS), FALSE),
                  ::GetDlgItem(window, IDC_SHOW_DISCLOSURE));
        for (const bool fromTheMenu : {false, true})
        {
            SCOPED_TRACE(fromTheMenu ? "menu" : "button");
            HWND owner = nullptr;
            std::vector<std::string> sectionG;
            WhenDialogOpens(kClosingCaption, [&](HWND disclosure) {
                owner = ::GetWindow(disclosure, GW_OWNER);
                sectionG = ListRows(::GetDlgItem(disclosure, IDC_DISCLOSURE_SECTION_G));
                PostKey(::GetFocus(), VK_ESCAPE);
            });
            if (fromTheMenu)
                ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_SHOW_DISCLOSURE, 0), 0);
            else
                Click(window, IDC_SHOW_DISCLOSURE);
            EXPECT_EQ(owner, window);
            EXPECT_TRUE(
                Contains(sectionG, "05 Sewer assessment | $225.00 | $75.00 per month for 3 mo."));
            EXPECT_TRUE(Contains(sectionG, "Total | $2,490.00 | "));
        }
        EXPECT_EQ(Text(window, IDC_ADJUSTMENT), "-55.00 = $2490.00 - $2545.00");
        form.EndDialog(IDOK);
    });
}

} // namespace
