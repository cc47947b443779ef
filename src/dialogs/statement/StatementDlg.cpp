/*
 * Shows an escrow statement in a resizable dialog: details, payment sentence, heading figures,
 * warnings, a balance picture, the running balance and the initial payment with any suggested
 * reserves. ShowStatement fills the controls from m_statement and then lays them out. It runs at
 * start and again whenever a callback given through OfferSuggestions or OfferWholeCentChoice
 * returns a new statement. Those offers must come before DoModal, because OnInitDialog reads them
 * to enable their two controls. Layout converts dialog units to pixels, works top down for the
 * texts and bottom up for the buttons and initial payment, and gives the running balance what is
 * left.
 */
#include "dialogs/statement/StatementDlg.h"

#include "core/statement/BalanceChart.h"
#include "core/statement/StatementCells.h"
#include "dialogs/shared/HtmlFile.h"
#include "dialogs/shared/SaveFailedDlg.h"
#include "dialogs/shared/WarningColour.h"
#include "dialogs/shared/WindowLayout.h"
#include "dialogs/statement/StatementClipboard.h"
#include "dialogs/statement/StatementFile.h"
#include "dialogs/statement/StatementPrint.h"
#include "framework/AccessibleControls.h"
#include "framework/TextEncoding.h"
#include "framework/WinApp.h"
#include "res/resource.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The layout, in dialog units: the margin around everything, the gap between controls, the
// buttons, the line of the initial payment's title and the least client area the window keeps.
constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kSuggestedButtonWidth = 90;
constexpr int kWholeCentWidth = 84;
constexpr int kTitleHeight = 8;
// The room around a column heading's text.
constexpr int kHeadingPadding = 12;
// The picture of the balance: as tall as this at most, and shown only where it can be as tall as
// the least here while leaving the running balance room for a few rows.
constexpr int kChartHeight = 90;
// In dialog units like the rest; Layout shows the picture only when its height, capped at
// kChartHeight, reaches this.
constexpr int kLeastChartHeight = 40;
constexpr int kLeastBalanceHeight = 50;
// The least client area in dialog units, which OnGetMinMaxInfo turns into a whole window's size.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 200;

constexpr wchar_t kClipboardBusy[] =
    L"The statement could not be put on the clipboard: another program may be using it.\n\n"
    L"Try again in a moment.";

// A suggestion as it shows beside its item's line.
std::string SuggestionText(const SuggestedReserve& suggestion)
{
    // Months and deposit as the suggestion gives them: 6 months of "450.00" reads "suggested: 6
    // mo. of $450.00".
    return "suggested: " + std::to_string(suggestion.months) + " mo. of $" + suggestion.deposit;
}

bool IsAmountColumn(std::size_t column)
{
    // The amount columns are the inclusive range between the two constants; they align right.
    return column >= kFirstAmountColumn && column <= kLastAmountColumn;
}

} // namespace

BEGIN_MESSAGE_MAP(CStatementDlg, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_NOTIFY(NM_CUSTOMDRAW, IDC_STATEMENT_BALANCE, OnCustomDrawBalance)
ON_BN_CLICKED(IDC_STATEMENT_COPY, OnCopy)
ON_BN_CLICKED(IDC_STATEMENT_SAVE, OnSaveAs)
ON_BN_CLICKED(IDC_STATEMENT_PRINT, OnPrint)
ON_BN_CLICKED(IDC_STATEMENT_USE_SUGGESTED, OnUseSuggested)
ON_BN_CLICKED(IDC_STATEMENT_WHOLE_CENT, OnWholeCent)
END_MESSAGE_MAP()

CStatementDlg::CStatementDlg(EscrowStatement statement, CWnd* parent)
    : CDialog(IDD_STATEMENT, parent), m_statement(std::move(statement))
{
}

INT_PTR CStatementDlg::DoModal()
{
    // The list class is registered before CDialog::DoModal creates the template's controls.
    CListCtrl::RegisterWindowClass();
    return CDialog::DoModal();
}

void CStatementDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Binds the template's controls to the members that the Show and Layout methods use.
    DDX_Control(pDX, IDC_STATEMENT_DETAIL_LABELS, m_staticDetailLabels);
    DDX_Control(pDX, IDC_STATEMENT_DETAILS, m_staticDetails);
    DDX_Control(pDX, IDC_STATEMENT_SENTENCE, m_staticSentence);
    DDX_Control(pDX, IDC_STATEMENT_LABELS, m_staticLabels);
    DDX_Control(pDX, IDC_STATEMENT_FIGURES, m_staticFigures);
    DDX_Control(pDX, IDC_STATEMENT_WARNINGS, m_labelWarnings);
    DDX_Control(pDX, IDC_STATEMENT_CHART, m_chart);
    DDX_Control(pDX, IDC_STATEMENT_BALANCE, m_listBalance);
    DDX_Control(pDX, IDC_STATEMENT_PAYMENT_TITLE, m_staticPaymentTitle);
    DDX_Control(pDX, IDC_STATEMENT_PAYMENT, m_listPayment);
}

BOOL CStatementDlg::OnInitDialog()
{
    // The base initialization runs before ShowStatement touches the bound controls.
    CDialog::OnInitDialog();
    SetAccessibleName(m_hWnd, IDC_STATEMENT_BALANCE, L"Escrow account balance, month by month");
    SetAccessibleName(m_hWnd, IDC_STATEMENT_PAYMENT, WideFromUtf8(kInitialPaymentTitle));
    if (CWinApp* app = AfxGetApp())
        SetIcon(app->LoadIcon(IDR_MAINFRAME), FALSE);
    ShowStatement();
    // Use suggested is enabled only when there is both a callback and at least one item with a
    // suggestion.
    const bool anySuggestion =
        std::any_of(m_suggestions.begin(), m_suggestions.end(),
                    [](const auto& suggestion) { return suggestion.has_value(); });
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_STATEMENT_USE_SUGGESTED),
                   m_useSuggested && anySuggestion);
    const HWND wholeCent = ::GetDlgItem(m_hWnd, IDC_STATEMENT_WHOLE_CENT);
    ::SendMessageW(wholeCent, BM_SETCHECK, m_wholeCent ? BST_CHECKED : BST_UNCHECKED, 0);
    ::EnableWindow(wholeCent, static_cast<bool>(m_chooseWholeCent));
    return TRUE;
}

void CStatementDlg::OfferSuggestions(Suggestions suggestions, std::function<EscrowStatement()> use)
{
    m_suggestions = std::move(suggestions);
    m_useSuggested = std::move(use);
}

void CStatementDlg::OfferWholeCentChoice(bool on, std::function<EscrowStatement(bool)> choose)
{
    m_wholeCent = on;
    m_chooseWholeCent = std::move(choose);
}

void CStatementDlg::ShowStatement()
{
    // Order matters: every text and list is filled before Layout, which measures the texts, counts
    // the payment rows and asks the chart whether it has one.
    ShowDetails();
    ShowHeading();
    ShowWarnings();
    ShowChart();
    ShowRunningBalance();
    ShowInitialPayment();
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
}

void CStatementDlg::ShowDetails()
{
    std::vector<std::string> labels;
    std::vector<std::string> texts;
    // Each detail's cells are its label and then its text, split into two columns that Layout
    // places side by side, row for row.
    for (const LabelledCells& cells : DetailCells(m_statement))
    {
        labels.push_back(cells[0]);
        texts.push_back(cells[1]);
    }
    // SW_SHOWNA shows a control without activating it. The details hide when the statement has
    // none, and Layout then skips their row as well.
    const int shown = m_statement.details.empty() ? SW_HIDE : SW_SHOWNA;
    ::SetWindowTextW(m_staticDetailLabels, Lines(labels).c_str());
    ::SetWindowTextW(m_staticDetails, Lines(texts).c_str());
    ::ShowWindow(m_staticDetailLabels, shown);
    ::ShowWindow(m_staticDetails, shown);
    ::SetWindowTextW(m_staticSentence, WideFromUtf8(m_statement.paymentSentence).c_str());
    ::ShowWindow(m_staticSentence, m_statement.paymentSentence.empty() ? SW_HIDE : SW_SHOWNA);
}

void CStatementDlg::ShowHeading()
{
    std::vector<std::string> labels;
    std::vector<std::string> figures;
    for (const LabelledCells& cells : HeadingCells(m_statement))
    {
        labels.push_back(cells[0]);
        figures.push_back(cells[1]);
    }
    ::SetWindowTextW(m_staticLabels, Lines(labels).c_str());
    ::SetWindowTextW(m_staticFigures, Lines(figures).c_str());
}

void CStatementDlg::ShowWarnings()
{
    m_labelWarnings.SetBold(TRUE).SetForeColor(kWarningColour);
    ::SetWindowTextW(m_labelWarnings, Lines(m_statement.warnings).c_str());
    ::ShowWindow(m_labelWarnings, m_statement.warnings.empty() ? SW_HIDE : SW_SHOWNA);
}

void CStatementDlg::ShowChart()
{
    // Whatever BalanceChartOf gives, or none, is what Layout's HasChart test sees.
    m_chart.SetChart(BalanceChartOf(m_statement));
}

void CStatementDlg::ShowRunningBalance()
{
    // Cleared and refilled on each ShowStatement, so a statement from the buttons replaces the old
    // one.
    m_listBalance.DeleteAll();
    m_listBalance.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const RunningBalanceCells headings = RunningBalanceHeadings();
    for (std::size_t column = 0; column < headings.size(); ++column)
        m_listBalance.InsertColumn(static_cast<int>(column), WideFromUtf8(headings[column]),
                                   IsAmountColumn(column) ? LVCFMT_RIGHT : LVCFMT_LEFT, 0);
    for (std::size_t row = 0; row < m_statement.rows.size(); ++row)
    {
        const RunningBalanceCells cells = RunningBalanceRowCells(m_statement.rows[row]);
        // Each item's index equals the row's index in m_statement.rows, which OnCustomDrawBalance
        // uses to find the low point.
        const int item = m_listBalance.InsertItem(static_cast<int>(row), WideFromUtf8(cells[0]));
        for (std::size_t column = 1; column < cells.size(); ++column)
            m_listBalance.SetItemText(item, static_cast<int>(column), WideFromUtf8(cells[column]));
    }
    // Each column as wide as its widest cell or its heading, whichever is wider.
    const int padding = DialogRect(0, 0, kHeadingPadding, 0).Width();
    for (std::size_t column = 0; column < headings.size(); ++column)
    {
        const int index = static_cast<int>(column);
        // LVSCW_AUTOSIZE fits only the cells, so the heading's width plus padding sets a floor
        // under a narrow column.
        m_listBalance.SetColumnWidth(index, LVSCW_AUTOSIZE);
        const int heading = m_listBalance.GetStringWidth(WideFromUtf8(headings[column])) + padding;
        if (m_listBalance.GetColumnWidth(index) < heading)
            m_listBalance.SetColumnWidth(index, heading);
    }
}

void CStatementDlg::ShowInitialPayment()
{
    ::SetWindowTextW(m_staticPaymentTitle, WideFromUtf8(kInitialPaymentTitle).c_str());
    m_listPayment.DeleteAll();
    m_listPayment.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // Three untitled columns: the line's text, its amount at the right, and the suggestion.
    m_listPayment.InsertColumn(0, L"", LVCFMT_LEFT, 0);
    m_listPayment.InsertColumn(1, L"", LVCFMT_RIGHT, 0);
    m_listPayment.InsertColumn(2, L"", LVCFMT_LEFT, 0);
    int row = 0;
    // Rows are appended in call order, with `row` counting up from 0.
    const auto addRow = [&](const std::string& text, const std::string& amount,
                            const std::string& suggested) {
        const int item = m_listPayment.InsertItem(row++, WideFromUtf8(text));
        m_listPayment.SetItemText(item, 1, WideFromUtf8(amount));
        m_listPayment.SetItemText(item, 2, WideFromUtf8(suggested));
    };
    // Each item's line, with its suggestion beside it; an item with a suggestion and no line yet
    // gets a line of its own, in item order.
    const std::vector<LabelledCells> lines = InitialPaymentCells(m_statement);
    // `line` walks reserveLines in step with the items, taking lines[line] as that reserve line's
    // cells. With lines for items 1 and 3 and a suggestion for item 2, the rows are item 1's line,
    // item 2's name with its suggestion and no amount, then item 3's line.
    std::size_t line = 0;
    for (int item = 1; item <= kEscrowItems; ++item)
    {
        const std::optional<SuggestedReserve>& suggestion = m_suggestions[item - 1];
        const std::string suggested = suggestion ? SuggestionText(*suggestion) : "";
        if (line < m_statement.reserveLines.size() && m_statement.reserveLines[line].item == item)
        {
            addRow(lines[line][0], lines[line][1], suggested);
            ++line;
        }
        else if (suggestion)
        {
            addRow(m_statement.itemNames[item - 1], "", suggested);
        }
    }
    // Lines past the matched reserve lines follow the items with no suggestion.
    for (; line < lines.size(); ++line)
        addRow(lines[line][0], lines[line][1], "");
    for (int column = 0; column < 3; ++column)
        m_listPayment.SetColumnWidth(column, LVSCW_AUTOSIZE);
}

CRect CStatementDlg::DialogRect(int left, int top, int right, int bottom) const
{
    CRect rect(left, top, right, bottom);
    ::MapDialogRect(m_hWnd, &rect);
    return rect;
}

void CStatementDlg::Layout(int width, int height)
{
    // The margins and gaps across (left, right) and down (top, bottom), and a button's size.
    const CRect spacing = DialogRect(kMargin, kMargin, kGap, kGap);
    const CRect button = DialogRect(0, 0, kButtonWidth, kButtonHeight);
    const int left = spacing.left;
    // The right margin equals the left.
    const int right = width - spacing.left;
    const int gapAcross = spacing.right;
    const int gapDown = spacing.bottom;
    int top = spacing.top;

    // The details that name the loan, then the heading: labels, and their texts beside them, the
    // texts of both in one column. Each text gets a tenth more room than it takes, for a face a
    // little wider than the one it was measured in.
    const SIZE detailLabels = TextSize(m_staticDetailLabels, WindowTextOf(m_staticDetailLabels), 0);
    const SIZE details = TextSize(m_staticDetails, WindowTextOf(m_staticDetails), 0);
    const SIZE labels = TextSize(m_staticLabels, WindowTextOf(m_staticLabels), 0);
    const SIZE figures = TextSize(m_staticFigures, WindowTextOf(m_staticFigures), 0);
    // Both label columns share one width, the wider plus a tenth, so detail texts and figures
    // start at the same x: labels of 150 and 180 pixels give 199.
    const int labelsWidth = WithRoomToSpare(std::max(labels.cx, detailLabels.cx));
    const int figuresLeft = left + labelsWidth + 2 * gapAcross;
    // Places a column of labels and the column of their texts from `top` down.
    const auto placeLabelled = [&](HWND labelColumn, HWND textColumn, SIZE labelSize,
                                   SIZE textSize) {
        Place(labelColumn, left, top, left + labelsWidth, top + labelSize.cy);
        Place(textColumn, figuresLeft, top,
              std::max<int>(right, figuresLeft + WithRoomToSpare(textSize.cx)), top + textSize.cy);
        // Rows advance by the taller of the two columns.
        top += std::max(labelSize.cy, textSize.cy) + gapDown;
    };
    // Skipped just as ShowDetails hides them, so no empty row is left.
    if (!m_statement.details.empty())
        placeLabelled(m_staticDetailLabels, m_staticDetails, detailLabels, details);
    if (!m_statement.paymentSentence.empty())
        top += PlaceWrapped(m_staticSentence, left, top, right) + gapDown;
    placeLabelled(m_staticLabels, m_staticFigures, labels, figures);

    if (!m_statement.warnings.empty())
        top += PlaceWrapped(m_labelWarnings, left, top, right) + gapDown;

    // The buttons along the bottom, at the right.
    const int buttonsTop = height - spacing.top - button.Height();
    // Cancel is rightmost, then Print, Save and Copy; buttonRight is a gap to the left of Copy.
    const int buttonRight =
        PlaceButtonsFromTheRight(
            m_hWnd, {IDCANCEL, IDC_STATEMENT_PRINT, IDC_STATEMENT_SAVE, IDC_STATEMENT_COPY}, right,
            buttonsTop, SIZE{button.Width(), button.Height()}, gapAcross) -
        gapAcross;
    // "Use suggested months" at the left, as wide as the template makes it.
    const int suggestedWidth = DialogRect(0, 0, kSuggestedButtonWidth, 0).Width();
    // Capped at buttonRight, so on a narrow window it shrinks rather than reach under Copy; Place
    // makes it empty once it passes its left edge.
    const int suggestedRight = std::min(left + suggestedWidth, buttonRight);
    Place(::GetDlgItem(m_hWnd, IDC_STATEMENT_USE_SUGGESTED), left, buttonsTop, suggestedRight,
          buttonsTop + button.Height());
    // "Whole-cent payment" beside it.
    const int wholeCentLeft = suggestedRight + gapAcross;
    // The same cap keeps the check box off the right-hand buttons.
    Place(::GetDlgItem(m_hWnd, IDC_STATEMENT_WHOLE_CENT), wholeCentLeft, buttonsTop,
          std::min(wholeCentLeft + DialogRect(0, 0, kWholeCentWidth, 0).Width(), buttonRight),
          buttonsTop + button.Height());

    // The initial payment above them, as tall as its lines when there is room for half as much
    // again of the running balance; the running balance takes the rest.
    CRect row;
    // The row height is taken from the first item.
    m_listPayment.GetItemRect(0, &row, LVIR_BOUNDS);
    CRect outside;
    CRect inside;
    m_listPayment.GetWindowRect(&outside);
    m_listPayment.GetClientRect(&inside);
    const int paymentLines =
        m_listPayment.GetItemCount() * row.Height() + outside.Height() - inside.Height();
    const int titleHeight = DialogRect(0, 0, 0, kTitleHeight).Height();
    const int paymentBottom = buttonsTop - gapDown;
    // The room between the texts and the button row for the title, chart, running balance and
    // payment, less two gaps.
    const int room = paymentBottom - top - titleHeight - 2 * gapDown;
    // The payment list takes its full height only up to half the room, so the running balance
    // keeps at least as much. With 300 pixels of room and 89 needed it takes 89; with 120 it takes
    // 60; when the room is negative it gets no height.
    const int paymentTop = paymentBottom - std::min(paymentLines, std::max(0, room / 2));
    // The title sits half a gap above its list, closer to it than to the balance above.
    const int titleTop = paymentTop - gapDown / 2 - titleHeight;
    Place(m_listPayment, left, paymentTop, right, paymentBottom);
    Place(m_staticPaymentTitle, left, titleTop, right, titleTop + titleHeight);
    // The picture above the running balance, while both have their least room.
    const int balanceBottom = titleTop - gapDown;
    // The chart's height is either the cap or what is left above the running balance's least
    // height and a gap, whichever is smaller.
    const int chart =
        std::min(DialogRect(0, 0, 0, kChartHeight).Height(),
                 balanceBottom - top - gapDown - DialogRect(0, 0, 0, kLeastBalanceHeight).Height());
    // The chart is shown only when there is a chart and it reaches its least height; otherwise the
    // running balance takes that room too.
    const bool chartShown =
        m_chart.HasChart() && chart >= DialogRect(0, 0, 0, kLeastChartHeight).Height();
    ::ShowWindow(m_chart, chartShown ? SW_SHOWNA : SW_HIDE);
    if (chartShown)
    {
        Place(m_chart, left, top, right, top + chart);
        ::InvalidateRect(m_chart, nullptr, FALSE);
        top += chart + gapDown;
    }
    Place(m_listBalance, left, top, right, std::max(top, balanceBottom));
}

void CStatementDlg::OnSize(UINT type, int cx, int cy)
{
    // A minimized window reports a zero size, and laying out to it would collapse every control.
    if (type != SIZE_MINIMIZED)
        Layout(cx, cy);
}

void CStatementDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CRect least = DialogRect(0, 0, kMinimumWidth, kMinimumHeight);
    ::AdjustWindowRectEx(&least, GetStyle(), FALSE, GetExStyle());
    info->ptMinTrackSize = {least.Width(), least.Height()};
}

void CStatementDlg::OnCustomDrawBalance(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
    {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
    {
        const std::size_t row = draw->nmcd.dwItemSpec;
        // dwItemSpec is the item index, which ShowRunningBalance made the row's index; rows past
        // the statement's are left alone.
        if (row < m_statement.rows.size() && m_statement.rows[row].lowPoint)
            draw->clrTextBk = kLowPointBackground;
    }
    *result = CDRF_DODEFAULT;
}

void CStatementDlg::OnCopy()
{
    // A busy clipboard leaves nothing copied, so the user is asked to try again.
    if (!CopyStatementToClipboard(m_hWnd, m_statement))
        ::MessageBoxW(m_hWnd, kClipboardBusy, kMessageCaption, MB_OK | MB_ICONWARNING);
}

void CStatementDlg::OnSaveAs()
{
    if (const std::optional<FilePath> path =
            AskHtmlFilePath(m_hWnd, StatementFileName(m_statement)))
        SaveStatementFile(m_hWnd, *path, m_statement);
}

void CStatementDlg::OnPrint()
{
    PrintStatement(m_hWnd, m_statement);
}

void CStatementDlg::OnUseSuggested()
{
    // Without a callback there is nothing to do, and OnInitDialog left the button disabled.
    if (!m_useSuggested)
        return;
    // The callback's statement replaces the shown one, and everything is refilled and laid out
    // again.
    m_statement = m_useSuggested();
    ShowStatement();
}

void CStatementDlg::OnWholeCent()
{
    if (!m_chooseWholeCent)
        return;
    // The check box's state after the click is what the callback builds the statement for, and
    // what m_wholeCent keeps.
    m_wholeCent =
        ::SendDlgItemMessageW(m_hWnd, IDC_STATEMENT_WHOLE_CENT, BM_GETCHECK, 0, 0) == BST_CHECKED;
    m_statement = m_chooseWholeCent(m_wholeCent);
    ShowStatement();
}
