// The closing details dialog over an owner window, driven from inside its own loop: the details
// it shows and gives back in any script, the amounts it keeps or refuses, the closing date in its
// picker, and the keys of any dialog.
#include "DialogItems.h"
#include "ModalDriver.h"

#include "dialogs/closing/ClosingDetailsDlg.h"
#include "framework/TextEncoding.h"
#include "res/resource.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The caption expected on the dialog's window.
constexpr char kCaption[] = "Closing details";

// The boxes top to bottom, then the buttons: the tab order.
constexpr int kTabOrder[] = {IDC_DETAILS_LOAN_NUMBER,
                             IDC_DETAILS_BORROWERS,
                             IDC_DETAILS_ADDRESS,
                             IDC_DETAILS_LENDER,
                             IDC_DETAILS_CLOSING_DATE,
                             IDC_DETAILS_PRINCIPAL_AND_INTEREST,
                             IDC_DETAILS_LINE7_NAME,
                             IDC_DETAILS_LINE8_NAME,
                             IDC_DETAILS_MORTGAGE_INSURANCE,
                             IDC_DETAILS_NON_ESCROWED_COSTS,
                             IDC_DETAILS_NON_ESCROWED_COST_NAMES,
                             IDOK,
                             IDCANCEL};

// The boxes of amounts, each with the detail it gives and what the dialog says of a text that is
// no amount.
const struct AmountBox
{
    int id;
    // A pointer to member, so one loop over the boxes can read each box's own field of
    // GetDetails() through .* .
    std::string ClosingDetails::*amount;
    const char* notAnAmount;
} kAmountBoxes[] = {
    {IDC_DETAILS_PRINCIPAL_AND_INTEREST, &ClosingDetails::principalAndInterest,
     "The monthly principal and interest is not an amount."},
    {IDC_DETAILS_MORTGAGE_INSURANCE, &ClosingDetails::mortgageInsuranceOutsideEscrow,
     "The mortgage insurance outside escrow is not an amount."},
    {IDC_DETAILS_NON_ESCROWED_COSTS, &ClosingDetails::nonEscrowedCosts,
     "The property costs not escrowed are not an amount."},
};

// Details with every field given, in scripts outside the code page too.
ClosingDetails Filled()
{
    // Fields in declaration order: loan number, borrowers, address, lender, closing date,
    // principal and interest, the two line names, mortgage insurance, non-escrowed costs and their
    // names. The address is LF-separated here, but the box shows it with CRLF.
    return {"LN-2026-0042",
            u8"Łukasz Wróbel and 王秀英",
            u8"ul. Żółwia 3\n00-001 Warszawa\nPolska",
            u8"Bank Śląski",
            "2026-03-15",
            "$1,182.10",
            {u8"Opłata kanalizacyjna", u8"Water & sewer"},
            "$82.50",
            "1,200.00",
            u8"Wspólnota mieszkaniowa"};
}

HWND Item(HWND dialog, int id)
{
    return ::GetDlgItem(dialog, id);
}

// The picker's day as "YYYY-MM-DD", or "none".
std::string PickerDay(HWND dialog)
{
    // Any result other than valid or none becomes "error", so a failed call never passes as an
    // empty picker.
    SYSTEMTIME day{};
    const LRESULT state = ::SendMessageW(Item(dialog, IDC_DETAILS_CLOSING_DATE), DTM_GETSYSTEMTIME,
                                         0, reinterpret_cast<LPARAM>(&day));
    if (state != GDT_VALID)
        return state == GDT_NONE ? "none" : "error";
    char text[16];
    // Sixteen bytes hold the ten characters and the null; fields are zero-padded, so month 3 shows
    // as "03".
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", day.wYear, day.wMonth, day.wDay);
    return text;
}

// Sets the picker as the user would by its calendar, or by its check box when `year` is 0.
void SetPickerDay(HWND dialog, int year, int month = 0, int day = 0)
{
    // With GDT_NONE the fields are ignored. The call succeeds only if the picker has its check
    // box, and the assertion catches that. Failing inside this void helper ends only the helper,
    // and the test's later steps still run.
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    ASSERT_TRUE(::SendMessageW(Item(dialog, IDC_DETAILS_CLOSING_DATE), DTM_SETSYSTEMTIME,
                               year ? GDT_VALID : GDT_NONE, reinterpret_cast<LPARAM>(&time)));
}

// Moves the focus on with a posted key and waits until it has moved.
HWND MoveFocus(WPARAM key)
{
    // The key is posted, not sent, so the dialog's own message handling turns Tab into a focus
    // move; the wait covers that delay.
    HWND from = ::GetFocus();
    PostKey(from, key);
    PumpUntil([from] { return ::GetFocus() != from; });
    return ::GetFocus();
}

class ClosingDetailsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A visible popup stands as the owner, so the dialog's owner and its placement over a real
        // window can be checked.
        m_owner.m_hWnd =
            ::CreateWindowExA(0, "STATIC", "Escrow adjustment", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                              50, 50, 600, 400, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_owner.m_hWnd, nullptr);
    }

    // Destroyed after each test, so no owner outlives the test that made it.
    void TearDown() override { ::DestroyWindow(m_owner.m_hWnd); }

    // Runs the dialog over the owner; the steps get the dialog's window. Its template is not
    // WS_VISIBLE, so its loop would show it once idle, after the steps have started: it is shown
    // here as the loop would, and a dialog that ends is hidden at once.
    INT_PTR Run(CClosingDetailsDlg& dialog, const std::function<void(HWND)>& steps)
    {
        // Steps run inside the modal loop; RunModal returns the dialog's result once it ends.
        return RunModal(dialog, [&] {
            ::ShowWindow(dialog.m_hWnd, SW_SHOW);
            steps(dialog.m_hWnd);
        });
    }

    // Only its handle is set, from the raw CreateWindowExA call; the CWnd is simply the owner type
    // the dialog takes.
    CWnd m_owner;
};

TEST_F(ClosingDetailsDlgTest, OpensOverItsOwnerWithItsCaptionAndTheFocusOnTheLoanNumber)
{
    CClosingDetailsDlg dialog(Filled(), &m_owner);
    HWND owner = nullptr;
    std::string caption;
    bool focusOnLoanNumber = false;
    // Window facts are read inside the steps while the window exists, and checked after the loop
    // has ended.
    const INT_PTR result = Run(dialog, [&](HWND window) {
        owner = ::GetWindow(window, GW_OWNER);
        caption = WindowText(window);
        focusOnLoanNumber = ::GetFocus() == Item(window, IDC_DETAILS_LOAN_NUMBER);
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(owner, m_owner.m_hWnd);
    EXPECT_EQ(caption, kCaption);
    EXPECT_TRUE(focusOnLoanNumber);
}

TEST_F(ClosingDetailsDlgTest, ShowsEveryTextAsGivenWithTheAddressOnLinesOfItsOwn)
{
    CClosingDetailsDlg dialog(Filled(), &m_owner);
    Run(dialog, [&](HWND window) {
        // Compared as wide text, so characters outside the code page are checked exactly rather
        // than through a lossy conversion.
        EXPECT_EQ(WideText(window, IDC_DETAILS_LOAN_NUMBER), L"LN-2026-0042");
        EXPECT_EQ(WideText(window, IDC_DETAILS_BORROWERS),
                  L"\u0141ukasz Wr\u00F3bel and \u738B\u79C0\u82F1");
        EXPECT_EQ(WideText(window, IDC_DETAILS_ADDRESS),
                  L"ul. \u017B\u00F3\u0142wia 3\r\n00-001 Warszawa\r\nPolska");
        // Three lines prove the LF breaks were shown as real line breaks, not as stray characters.
        EXPECT_EQ(::SendMessageW(Item(window, IDC_DETAILS_ADDRESS), EM_GETLINECOUNT, 0, 0), 3);
        EXPECT_EQ(WideText(window, IDC_DETAILS_LENDER), L"Bank \u015Al\u0105ski");
        EXPECT_EQ(PickerDay(window), "2026-03-15");
        EXPECT_EQ(WideText(window, IDC_DETAILS_PRINCIPAL_AND_INTEREST), L"$1,182.10");
        EXPECT_EQ(WideText(window, IDC_DETAILS_LINE7_NAME), L"Op\u0142ata kanalizacyjna");
        EXPECT_EQ(WideText(window, IDC_DETAILS_LINE8_NAME), L"Water & sewer");
        EXPECT_EQ(WideText(window, IDC_DETAILS_MORTGAGE_INSURANCE), L"$82.50");
        EXPECT_EQ(WideText(window, IDC_DETAILS_NON_ESCROWED_COSTS), L"1,200.00");
        EXPECT_EQ(WideText(window, IDC_DETAILS_NON_ESCROWED_COST_NAMES),
                  L"Wsp\u00F3lnota mieszkaniowa");
        Click(window, IDCANCEL);
    });
}

TEST_F(ClosingDetailsDlgTest, GivesBackTheDetailsUnchangedOnOK)
{
    const struct
    {
        const char* name;
        ClosingDetails details;
    } cases[] = {
        {"empty", {}},
        {"Latin names",
         {"100234", u8"José Núñez", u8"4 Rue de l'Église\nAix", u8"Zoë Ærø", "", "1182.10"}},
        {"names outside the code page", Filled()},
        {"three-line address",
         {"", "Ann Smith", "221 Main Street\nApartment 4B\nSpringfield, IL 62701", "", "", ""}},
        {"a leap day", {"", "", "", "", "2024-02-29", ""}},
        {"an address ending in a new line", {"", "", "1 Elm Row\n", "", "", ""}},
    };
    // A fresh dialog for each case. OK with nothing touched must give back exactly what was given,
    // empty fields and a trailing newline included, and count no date change.
    for (const auto& c : cases)
    {
        CClosingDetailsDlg dialog(c.details, &m_owner);
        const INT_PTR result = Run(dialog, [](HWND window) { Click(window, IDOK); });
        EXPECT_EQ(result, IDOK) << c.name;
        EXPECT_EQ(dialog.GetDetails(), c.details) << c.name;
        EXPECT_FALSE(dialog.ClosingDateChanged()) << c.name;
    }
}

TEST_F(ClosingDetailsDlgTest, GivesBackWhatIsTypedAsUtf8WithTheAddressLinesEndedByLF)
{
    CClosingDetailsDlg dialog(ClosingDetails{}, &m_owner);
    const INT_PTR result = Run(dialog, [](HWND window) {
        SetWideText(window, IDC_DETAILS_LOAN_NUMBER, L"\u2116 7");
        SetWideText(window, IDC_DETAILS_BORROWERS,
                    L"Jos\u00E9 N\u00FA\u00F1ez, Zo\u00EB \u00C6r\u00F8");
        // Typed with CRLF, which GetDetails gives back as LF, as the expected details show.
        SetWideText(window, IDC_DETAILS_ADDRESS, L"\u6771\u4EAC\u90FD\r\n\u6E2F\u533A\r\n1-1");
        // A character outside the Basic Multilingual Plane, two UTF-16 units, which must come back
        // as one UTF-8 sequence.
        SetWideText(window, IDC_DETAILS_LENDER, L"\U0001F3E0 Loans");
        SetPickerDay(window, 2026, 7, 1);
        SetWideText(window, IDC_DETAILS_PRINCIPAL_AND_INTEREST, L"  $1,182.10\t");
        SetWideText(window, IDC_DETAILS_LINE7_NAME, L" \u4E0B\u6C34\u9053\u6599\u91D1 ");
        SetWideText(window, IDC_DETAILS_LINE8_NAME, L"Road dues");
        SetWideText(window, IDC_DETAILS_MORTGAGE_INSURANCE, L" 82.50 ");
        SetWideText(window, IDC_DETAILS_NON_ESCROWED_COSTS, L"\t$1,200");
        SetWideText(window, IDC_DETAILS_NON_ESCROWED_COST_NAMES, L"Homeowner's Association Dues");
        Click(window, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The names as typed, spaces and all; the amounts less the spaces around them.
    const ClosingDetails typed{u8"№ 7",
                               u8"José Núñez, Zoë Ærø",
                               u8"東京都\n港区\n1-1",
                               u8"\U0001F3E0 Loans",
                               "2026-07-01",
                               "$1,182.10",
                               {u8" 下水道料金 ", "Road dues"},
                               "82.50",
                               "$1,200",
                               "Homeowner's Association Dues"};
    EXPECT_EQ(dialog.GetDetails(), typed);
    // The picker went from no date to a day, so this counts as a change.
    EXPECT_TRUE(dialog.ClosingDateChanged());
}

// Every way out but OK, after every field was changed.
TEST_F(ClosingDetailsDlgTest, CancelEscapeAndTheCloseBoxGiveNothingBack)
{
    const struct
    {
        const char* name;
        std::function<void(HWND)> leave;
    } ways[] = {
        {"Cancel", [](HWND window) { Click(window, IDCANCEL); }},
        {"Escape in the address",
         [](HWND window) {
             ::SetFocus(Item(window, IDC_DETAILS_ADDRESS));
             // Escape from a multi-line box must cancel as it does from a single-line one.
             PostKey(Item(window, IDC_DETAILS_ADDRESS), VK_ESCAPE);
         }},
        {"Escape in the loan number",
         [](HWND window) {
             ::SetFocus(Item(window, IDC_DETAILS_LOAN_NUMBER));
             PostKey(Item(window, IDC_DETAILS_LOAN_NUMBER), VK_ESCAPE);
         }},
        {"the close box", [](HWND window) { ::PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& way : ways)
    {
        CClosingDetailsDlg dialog(Filled(), &m_owner);
        const INT_PTR result = Run(dialog, [&](HWND window) {
            // Every text box, names and amounts alike, gets the same text, and the picker moves.
            // Details equal to Filled() afterwards then prove nothing typed was kept.
            for (int id : kTabOrder)
                if (id != IDC_DETAILS_CLOSING_DATE && id != IDOK && id != IDCANCEL)
                    SetText(window, id, "12");
            SetPickerDay(window, 2027, 1, 2);
            way.leave(window);
        });
        EXPECT_EQ(result, IDCANCEL) << way.name;
        EXPECT_EQ(dialog.GetDetails(), Filled()) << way.name;
        EXPECT_FALSE(dialog.ClosingDateChanged()) << way.name;
    }
}

// Each box of an amount: the principal and interest, the mortgage insurance outside escrow and
// the property costs not escrowed.
TEST_F(ClosingDetailsDlgTest, KeepsAnAmountAsTypedLessTheSpacesAround)
{
    // Only surrounding spaces and tabs go: a sign, commas, a currency sign, zero and an empty box
    // are kept as typed, and blanks alone become empty.
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"$1,182.10", "$1,182.10"},
        {"  1182.1\t", "1182.1"},
        {"0", "0"},
        {"-25.00", "-25.00"},
        {"", ""},
        {"   ", ""},
    };
    for (const AmountBox& box : kAmountBoxes)
        for (const auto& c : cases)
        {
            const std::string name = std::to_string(box.id) + " \"" + c.typed + "\"";
            // An empty dialog, so only the box under test holds text and no other box can refuse
            // OK.
            CClosingDetailsDlg dialog(ClosingDetails{}, &m_owner);
            const INT_PTR result = Run(dialog, [&](HWND window) {
                SetText(window, box.id, c.typed);
                Click(window, IDOK);
            });
            EXPECT_EQ(result, IDOK) << name;
            // The box's own field, read through its member pointer.
            EXPECT_EQ(dialog.GetDetails().*box.amount, c.kept) << name;
        }
}

TEST_F(ClosingDetailsDlgTest, RefusesAnAmountThatIsNoAmountAndStaysOpenOnItsBox)
{
    // Texts with no digits at all, with words after the number, or in other scripts; each must be
    // refused.
    const wchar_t* const refused[] = {
        L"abc", L"$", L"1,182.10 USD", L".", L"\u0661\u0662\u0663", L"\u00E9t\u00E9"};
    for (const AmountBox& box : kAmountBoxes)
        for (const wchar_t* typed : refused)
        {
            const std::string name = std::to_string(box.id) + " " + Utf8FromWide(typed);
            CClosingDetailsDlg dialog(Filled(), &m_owner);
            std::string told;
            bool open = false;
            bool focusOnTheBox = false;
            std::wstring shown;
            const INT_PTR result = Run(dialog, [&](HWND window) {
                SetWideText(window, box.id, typed);
                // A valid field is changed too, so details still equal to Filled() after Cancel
                // prove the refused OK kept nothing.
                SetText(window, IDC_DETAILS_BORROWERS, "Someone else");
                // Set up before the click: BM_CLICK is sent, so the message box opens and is
                // answered before Click returns.
                WhenMessageOpens(told);
                Click(window, IDOK);
                // The refusal left the dialog open, with the focus moved to the offending box.
                open = ::IsWindowVisible(window);
                focusOnTheBox = ::GetFocus() == Item(window, box.id);
                shown = WideText(window, box.id);
                Click(window, IDCANCEL);
            });
            EXPECT_EQ(told, box.notAnAmount) << name;
            EXPECT_TRUE(open) << name;
            EXPECT_TRUE(focusOnTheBox) << name;
            EXPECT_EQ(shown, typed) << name << ": the text stays as typed";
            EXPECT_EQ(result, IDCANCEL) << name;
            EXPECT_EQ(dialog.GetDetails(), Filled()) << name;
        }
}

// Of two amounts that are none, the first is told, and the dialog stays on its box.
TEST_F(ClosingDetailsDlgTest, OfAmountsThatAreNoneTheFirstIsTold)
{
    CClosingDetailsDlg dialog(Filled(), &m_owner);
    std::string told;
    int focus = 0;
    Run(dialog, [&](HWND window) {
        // The later box is filled first, so this shows that "first" follows the boxes' order and
        // not the order of typing.
        SetText(window, IDC_DETAILS_NON_ESCROWED_COSTS, "dues");
        SetText(window, IDC_DETAILS_MORTGAGE_INSURANCE, "PMI");
        WhenMessageOpens(told);
        Click(window, IDOK);
        focus = ::GetDlgCtrlID(::GetFocus());
        Click(window, IDCANCEL);
    });
    // Index 1 of the boxes is the mortgage insurance, which comes before the non-escrowed costs.
    EXPECT_EQ(told, kAmountBoxes[1].notAnAmount);
    EXPECT_EQ(focus, IDC_DETAILS_MORTGAGE_INSURANCE);
}

// A picker holds only a real day: a stored date that names none (a hand-edited file) shows as no
// date, and OK gives back none without counting it as a change.
TEST_F(ClosingDetailsDlgTest, ShowsAStoredDateThatNamesNoRealDayAsNoDate)
{
    // Only an exact zero-padded year-month-day naming a real day is shown. Impossible days fail,
    // as does the 29th of February in a year that is not leap (a century year counts as leap only
    // when divisible by 400). Month or day zero, year zero, unpadded parts, other layouts, a
    // trailing space and non-digits all fail too.
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2026-03-15", "2026-03-15"},
        {"2024-02-29", "2024-02-29"},
        {"2000-02-29", "2000-02-29"},
        {"2026-12-31", "2026-12-31"},
        {"", "none"},
        {"2026-02-30", "none"},
        {"2025-02-29", "none"},
        {"1900-02-29", "none"},
        {"2026-04-31", "none"},
        {"2026-13-01", "none"},
        {"2026-00-10", "none"},
        {"2026-03-00", "none"},
        {"0000-01-01", "none"},
        {"2026-3-5", "none"},
        {"03/15/2026", "none"},
        {"2026-03-15 ", "none"},
        {"2026-03-1x", "none"},
        {"tomorrow", "none"},
    };
    for (const auto& c : cases)
    {
        ClosingDetails stored;
        stored.closingDate = c.stored;
        CClosingDetailsDlg dialog(stored, &m_owner);
        std::string shown;
        const INT_PTR result = Run(dialog, [&](HWND window) {
            shown = PickerDay(window);
            Click(window, IDOK);
        });
        EXPECT_EQ(shown, c.shown) << c.stored;
        EXPECT_EQ(result, IDOK) << c.stored;
        // The day shown is what OK gives back, so a stored date that showed as none comes back
        // empty.
        EXPECT_EQ(dialog.GetDetails().closingDate, shown == "none" ? "" : shown) << c.stored;
        // Dropping a date that named no real day is not counted as the user's change.
        EXPECT_FALSE(dialog.ClosingDateChanged()) << c.stored;
    }
}

TEST_F(ClosingDetailsDlgTest, TellsWhetherTheClosingDateChanged)
{
    // A year of kLeft leaves the picker untouched; a year of 0 clears it.
    constexpr int kLeft = -1; // the picker as it opened
    const struct
    {
        const char* given;
        int year, month, day; // 0: set to no date
        const char* back;
        bool changed;
    } cases[] = {
        {"2026-03-15", kLeft, 0, 0, "2026-03-15", false},
        {"2026-03-15", 2026, 3, 15, "2026-03-15", false},
        {"2026-03-15", 2026, 4, 1, "2026-04-01", true},
        {"2026-03-15", 0, 0, 0, "", true},
        {"", kLeft, 0, 0, "", false},
        {"", 0, 0, 0, "", false},
        {"", 2026, 4, 1, "2026-04-01", true},
        {"2026-02-30", 2026, 3, 2, "2026-03-02", true},
    };
    for (const auto& c : cases)
    {
        ClosingDetails given = Filled();
        given.closingDate = c.given;
        CClosingDetailsDlg dialog(given, &m_owner);
        const INT_PTR result = Run(dialog, [&](HWND window) {
            if (c.year != kLeft)
                SetPickerDay(window, c.year, c.month, c.day);
            Click(window, IDOK);
        });
        const std::string name = std::string(c.given) + " to " + c.back;
        EXPECT_EQ(result, IDOK) << name;
        EXPECT_EQ(dialog.GetDetails().closingDate, c.back) << name;
        EXPECT_EQ(dialog.ClosingDateChanged(), c.changed) << name;
    }
}

TEST_F(ClosingDetailsDlgTest, TabGoesTopToBottomThenRoundAgain)
{
    CClosingDetailsDlg dialog(Filled(), &m_owner);
    std::vector<int> visited;
    Run(dialog, [&](HWND window) {
        ::SetFocus(Item(window, IDC_DETAILS_LOAN_NUMBER));
        // One Tab per stop. From the loan number, thirteen presses visit the other twelve stops
        // and wrap round to it.
        for (std::size_t step = 0; step < std::size(kTabOrder); ++step)
            visited.push_back(::GetDlgCtrlID(MoveFocus(VK_TAB)));
        Click(window, IDCANCEL);
    });
    // The order from its second stop, then back to the loan number where the focus began.
    std::vector<int> expected(std::begin(kTabOrder) + 1, std::end(kTabOrder));
    expected.push_back(IDC_DETAILS_LOAN_NUMBER);
    EXPECT_EQ(visited, expected);
}

// Alt and a label's underlined letter go to the box the label names.
TEST_F(ClosingDetailsDlgTest, EachLabelsLetterGoesToItsBox)
{
    const struct
    {
        char letter;
        int box;
    } cases[] = {
        {'l', IDC_DETAILS_LOAN_NUMBER},
        {'b', IDC_DETAILS_BORROWERS},
        {'a', IDC_DETAILS_ADDRESS},
        {'e', IDC_DETAILS_LENDER},
        {'c', IDC_DETAILS_CLOSING_DATE},
        {'p', IDC_DETAILS_PRINCIPAL_AND_INTEREST},
        {'7', IDC_DETAILS_LINE7_NAME},
        {'8', IDC_DETAILS_LINE8_NAME},
        {'m', IDC_DETAILS_MORTGAGE_INSURANCE},
        {'n', IDC_DETAILS_NON_ESCROWED_COSTS},
        {'w', IDC_DETAILS_NON_ESCROWED_COST_NAMES},
    };
    CClosingDetailsDlg dialog(Filled(), &m_owner);
    Run(dialog, [&](HWND window) {
        for (const auto& c : cases)
        {
            ::SetFocus(Item(window, IDOK));
            // The character the system makes of the letter's key with Alt held.
            ::PostMessageA(Item(window, IDOK), WM_SYSCHAR, static_cast<WPARAM>(c.letter),
                           1 | (1 << 29));
            // Focus starts on OK each time, so any move at all shows that the letter was handled.
            PumpUntil([&] { return ::GetFocus() != Item(window, IDOK); });
            EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.box) << c.letter;
        }
        Click(window, IDCANCEL);
    });
}

TEST_F(ClosingDetailsDlgTest, EnterInTheAddressStartsANewLineAndElsewhereIsOK)
{
    ClosingDetails given;
    given.propertyAddress = "12 Elm Street";
    CClosingDetailsDlg dialog(given, &m_owner);
    bool openAfterEnter = false;
    const INT_PTR result = Run(dialog, [&](HWND window) {
        HWND address = Item(window, IDC_DETAILS_ADDRESS);
        ::SetFocus(address);
        ::SendMessageW(address, EM_SETSEL, 13, 13);
        PostKey(address, VK_RETURN);
        // The key is posted, so this waits until the box's text shows the new line.
        PumpUntil([&] { return WideText(window, IDC_DETAILS_ADDRESS) != L"12 Elm Street"; });
        openAfterEnter = ::IsWindowVisible(window);
        // Characters sent straight to the box land on the new line at the caret.
        for (char ch : std::string("Apt 4"))
            ::SendMessageW(address, WM_CHAR, static_cast<WPARAM>(ch), 1);
        HWND loanNumber = Item(window, IDC_DETAILS_LOAN_NUMBER);
        ::SetFocus(loanNumber);
        // Enter in a single-line box goes to the default button, so the dialog ends with IDOK and
        // gives back the two-line address joined by LF.
        PostKey(loanNumber, VK_RETURN);
    });
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetDetails().propertyAddress, "12 Elm Street\nApt 4");
}
} // namespace
