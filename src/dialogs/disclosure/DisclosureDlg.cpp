/*
 * Holds both disclosures' figures and shows one at a time. OnInitDialog checks the Closing
 * Disclosure choice and calls ShowFigures, which fills the title, warnings, notes and up to three
 * list views from DisclosureBlocks, then lays everything out. Layout runs again on every resize,
 * placing the choice along the top, the visible texts under it, the buttons at the bottom right
 * and the lists in the room between. The choice buttons flip m_estimateShown and refill
 * everything; Copy, Save As and Print each act on whatever Shown returns at that moment.
 */
#include "dialogs/disclosure/DisclosureDlg.h"

#include "core/disclosure/DisclosureCells.h"
#include "core/disclosure/DisclosureHtml.h"
#include "core/disclosure/DisclosureText.h"
#include "core/files/FileNameText.h"
#include "dialogs/disclosure/DisclosurePrint.h"
#include "dialogs/shared/HtmlFile.h"
#include "dialogs/shared/SaveFailedDlg.h"
#include "dialogs/shared/TextAndHtmlClipboard.h"
#include "dialogs/shared/WarningColour.h"
#include "dialogs/shared/WindowLayout.h"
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
// buttons, the line of the choice and of a list's title, the least height of a list and the least
// client area the window keeps.
constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kChoiceHeight = 10;
constexpr int kClosingChoiceWidth = 84;
constexpr int kEstimateChoiceWidth = 70;
constexpr int kTitleHeight = 8;
constexpr int kLeastListHeight = 30;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 220;
// The room around a column heading's text.
constexpr int kHeadingPadding = 12;

// Paired by index with m_titles and m_lists: the block at each index of DisclosureBlocks' result
// fills the title and list at the same index.
constexpr int kTitleIds[] = {IDC_DISCLOSURE_PAGE1_TITLE, IDC_DISCLOSURE_SECTION_G_TITLE,
                             IDC_DISCLOSURE_PAGE4_TITLE};
constexpr int kListIds[] = {IDC_DISCLOSURE_PAGE1, IDC_DISCLOSURE_SECTION_G, IDC_DISCLOSURE_PAGE4};

constexpr wchar_t kClipboardBusy[] =
    L"The disclosure figures could not be put on the clipboard: another program may be using "
    L"it.\n\nTry again in a moment.";

// The file name offered for the figures: "Closing Disclosure escrow figures - LN-2026-0042.html",
// without the loan number when there is none (what a file name cannot hold made "-").
std::wstring DisclosureFileName(const DisclosureFigures& figures)
{
    // Only the Loan Estimate gets its own name; any other kind is named as the Closing Disclosure.
    const std::wstring name = figures.kind == DisclosureKind::LoanEstimate
                                  ? L"Loan Estimate escrow figures"
                                  : L"Closing Disclosure escrow figures";
    // An empty loan number drops the " - " separator too, so the name never ends in " - .html".
    if (figures.loanNumber.empty())
        return name + L".html";
    return name + L" - " + WideFromUtf8(FileNameText(figures.loanNumber)) + L".html";
}

} // namespace

BEGIN_MESSAGE_MAP(CDisclosureDlg, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(IDC_DISCLOSURE_CLOSING, OnChooseDisclosure)
ON_BN_CLICKED(IDC_DISCLOSURE_ESTIMATE, OnChooseDisclosure)
ON_BN_CLICKED(IDC_DISCLOSURE_COPY, OnCopy)
ON_BN_CLICKED(IDC_DISCLOSURE_SAVE, OnSaveAs)
ON_BN_CLICKED(IDC_DISCLOSURE_PRINT, OnPrint)
END_MESSAGE_MAP()

CDisclosureDlg::CDisclosureDlg(DisclosureFigures closingDisclosure, DisclosureFigures loanEstimate,
                               CWnd* parent)
    : CDialog(IDD_DISCLOSURE, parent), m_closingDisclosure(std::move(closingDisclosure)),
      m_loanEstimate(std::move(loanEstimate))
{
}

INT_PTR CDisclosureDlg::DoModal()
{
    CListCtrl::RegisterWindowClass();
    return CDialog::DoModal();
}

const DisclosureFigures& CDisclosureDlg::Shown() const
{
    return m_estimateShown ? m_loanEstimate : m_closingDisclosure;
}

void CDisclosureDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISCLOSURE_WARNINGS, m_labelWarnings);
    DDX_Control(pDX, IDC_DISCLOSURE_NOTES, m_staticNotes);
    // All kBlocks title and list pairs are bound whether or not the figures use them; ShowFigures
    // hides the unused ones.
    for (std::size_t block = 0; block < kBlocks; ++block)
    {
        DDX_Control(pDX, kTitleIds[block], m_titles[block]);
        DDX_Control(pDX, kListIds[block], m_lists[block]);
    }
}

BOOL CDisclosureDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The icon is set only when an application object exists; FALSE sets the small icon.
    if (CWinApp* app = AfxGetApp())
        SetIcon(app->LoadIcon(IDR_MAINFRAME), FALSE);
    // Warnings are bold in the shared warning colour, as on the printed pages.
    m_labelWarnings.SetBold(TRUE).SetForeColor(kWarningColour);
    ::CheckRadioButton(m_hWnd, IDC_DISCLOSURE_CLOSING, IDC_DISCLOSURE_ESTIMATE,
                       IDC_DISCLOSURE_CLOSING);
    // The radio check matches m_estimateShown's starting false, so the first ShowFigures shows the
    // Closing Disclosure.
    ShowFigures();
    return TRUE;
}

void CDisclosureDlg::ShowFigures()
{
    // Everything below rereads Shown, so one call serves both the first show and each switch. The
    // warnings label is hidden when there are none, and SW_SHOWNA shows without activating; Layout
    // later reads this visibility to decide whether the text takes room.
    const DisclosureFigures& figures = Shown();
    ::SetWindowTextW(m_hWnd, WideFromUtf8(DisclosureTitle(figures.kind)).c_str());
    ::SetWindowTextW(m_labelWarnings, Lines(figures.warnings).c_str());
    ::ShowWindow(m_labelWarnings, figures.warnings.empty() ? SW_HIDE : SW_SHOWNA);

    const std::vector<DisclosureBlock> blocks = DisclosureBlocks(figures);
    // The notes of all blocks are gathered, in block order, into one text placed above the lists
    // rather than under each list.
    std::vector<std::string> notes;
    for (const DisclosureBlock& block : blocks)
        notes.insert(notes.end(), block.notes.begin(), block.notes.end());
    ::SetWindowTextW(m_staticNotes, Lines(notes).c_str());
    ::ShowWindow(m_staticNotes, notes.empty() ? SW_HIDE : SW_SHOWNA);

    // Recorded before the loop so Layout measures and places only these blocks; the lists past it
    // are hidden and get no rows.
    m_blocksShown = blocks.size();
    const DisclosureRow headings = DisclosureHeadings();
    // The heading padding goes from dialog units to pixels as the width of a rectangle from 0 to
    // kHeadingPadding.
    const int padding = DialogRect(0, 0, kHeadingPadding, 0).Width();
    for (std::size_t index = 0; index < kBlocks; ++index)
    {
        CListCtrl& list = m_lists[index];
        const bool shown = index < blocks.size();
        ::ShowWindow(m_titles[index], shown ? SW_SHOWNA : SW_HIDE);
        ::ShowWindow(list, shown ? SW_SHOWNA : SW_HIDE);
        // Every list goes through DeleteAll first, shown or not, because ShowFigures runs again on
        // each switch and the inserts below would otherwise add to what the last disclosure left.
        list.DeleteAll();
        if (!shown)
            continue;
        const DisclosureBlock& block = blocks[index];
        const std::wstring title = WideFromUtf8(block.title);
        ::SetWindowTextW(m_titles[index], title.c_str());
        // The title also names the list for accessibility tools, since the visible title is a
        // separate static control.
        SetAccessibleName(m_hWnd, kListIds[index], title);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // Columns start at width 0 and get their widths once the rows are in; only the amount
        // column, kDisclosureAmountColumn, is right-aligned.
        for (std::size_t column = 0; column < headings.size(); ++column)
            list.InsertColumn(static_cast<int>(column), WideFromUtf8(headings[column]),
                              column == kDisclosureAmountColumn ? LVCFMT_RIGHT : LVCFMT_LEFT, 0);
        for (std::size_t row = 0; row < block.rows.size(); ++row)
        {
            const DisclosureRow& cells = block.rows[row];
            // The first cell is inserted as the item and the others are set as its subitems, in
            // column order.
            const int item = list.InsertItem(static_cast<int>(row), WideFromUtf8(cells[0]));
            for (std::size_t column = 1; column < cells.size(); ++column)
                list.SetItemText(item, static_cast<int>(column), WideFromUtf8(cells[column]));
        }
        // Each column as wide as its widest cell or its heading, whichever is wider.
        for (std::size_t column = 0; column < headings.size(); ++column)
        {
            const int at = static_cast<int>(column);
            // LVSCW_AUTOSIZE measures the cells but not the heading, hence the second check: cells
            // needing 60 pixels under a heading measuring 70 with 18 of padding end at 88.
            list.SetColumnWidth(at, LVSCW_AUTOSIZE);
            const int heading = list.GetStringWidth(WideFromUtf8(headings[column])) + padding;
            if (list.GetColumnWidth(at) < heading)
                list.SetColumnWidth(at, heading);
        }
    }
    // Layout runs here because the number of blocks shown and the texts' lengths change what each
    // part needs.
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
}

// MapDialogRect scales each edge by the dialog font's base units, so a rectangle from 0,0 yields
// sizes and one holding margins yields offsets.
CRect CDisclosureDlg::DialogRect(int left, int top, int right, int bottom) const
{
    CRect rect(left, top, right, bottom);
    ::MapDialogRect(m_hWnd, &rect);
    return rect;
}

// The first row's height stands for every row. For example, 4 rows of 17 pixels, a 24-pixel
// header, 4 pixels of border and a 17-pixel scroll bar want 68 + 24 + 4 + 17 = 113.
int CDisclosureDlg::ListHeight(CListCtrl& list) const
{
    CRect row;
    list.GetItemRect(0, &row, LVIR_BOUNDS);
    CRect outside;
    CRect inside;
    list.GetWindowRect(&outside);
    list.GetClientRect(&inside);
    // The header is asked for by message; when none comes back its height counts as zero.
    const HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT headerRect{};
    if (header)
        ::GetWindowRect(header, &headerRect);
    // The rows, the headings above them, the border, and room for a scroll bar across.
    return list.GetItemCount() * row.Height() + (headerRect.bottom - headerRect.top) +
           outside.Height() - inside.Height() + ::GetSystemMetrics(SM_CYHSCROLL);
}

// Works down from the margin: top moves past each placed part by its height and the gap, while the
// buttons are placed up from the bottom and fix where the lists must stop.
void CDisclosureDlg::Layout(int width, int height)
{
    // One rectangle converts both spacings: its left and top give the margin, its right and bottom
    // the gaps across and down.
    const CRect spacing = DialogRect(kMargin, kMargin, kGap, kGap);
    const CRect button = DialogRect(0, 0, kButtonWidth, kButtonHeight);
    const int left = spacing.left;
    // The right margin mirrors the left one.
    const int right = width - spacing.left;
    const int gapAcross = spacing.right;
    const int gapDown = spacing.bottom;
    int top = spacing.top;

    // The choice of disclosure, across the top.
    const CRect choice = DialogRect(0, 0, kClosingChoiceWidth, kChoiceHeight);
    const int estimateLeft = left + choice.Width() + gapAcross;
    Place(::GetDlgItem(m_hWnd, IDC_DISCLOSURE_CLOSING), left, top, left + choice.Width(),
          top + choice.Height());
    Place(::GetDlgItem(m_hWnd, IDC_DISCLOSURE_ESTIMATE), estimateLeft, top,
          estimateLeft + DialogRect(0, 0, kEstimateChoiceWidth, 0).Width(), top + choice.Height());
    top += choice.Height() + gapDown;

    // The warnings and the notes, each wrapped to the width.
    for (HWND text : {static_cast<HWND>(m_labelWarnings), static_cast<HWND>(m_staticNotes)})
    {
        // Shown or hidden by the figures, whether or not the window itself shows yet.
        if (::GetWindowLongW(text, GWL_STYLE) & WS_VISIBLE)
            top += PlaceWrapped(text, left, top, right) + gapDown;
    }

    // The buttons along the bottom, at the right.
    const int buttonsTop = height - spacing.top - button.Height();
    // The ids are listed from the right edge inward: Cancel, Print, Save, then Copy.
    PlaceButtonsFromTheRight(
        m_hWnd, {IDCANCEL, IDC_DISCLOSURE_PRINT, IDC_DISCLOSURE_SAVE, IDC_DISCLOSURE_COPY}, right,
        buttonsTop, SIZE{button.Width(), button.Height()}, gapAcross);

    // The lists between, each as tall as its rows while they all fit, else sharing the room in
    // proportion to their rows, none below the least.
    const int titleHeight = DialogRect(0, 0, 0, kTitleHeight).Height();
    const int least = DialogRect(0, 0, 0, kLeastListHeight).Height();
    // Only the first m_blocksShown entries are measured; the rest stay 0 and are never placed.
    std::array<int, kBlocks> wanted{};
    int allWanted = 0;
    for (std::size_t block = 0; block < m_blocksShown; ++block)
    {
        wanted[block] = ListHeight(m_lists[block]);
        allWanted += wanted[block];
    }
    // The room left for the lists after each shown block's title, the half gap under it and the
    // gap after its list: buttons at 400, top at 60, gap 6 and two blocks with 13-pixel titles
    // give 400 - 6 - 60 - 2 * (13 + 3 + 6) = 290.
    const int room = buttonsTop - gapDown - top -
                     static_cast<int>(m_blocksShown) * (titleHeight + gapDown / 2 + gapDown);
    for (std::size_t block = 0; block < m_blocksShown; ++block)
    {
        // When all wanted heights fit, each list gets its own height; otherwise MulDiv shares room
        // by wanted height and the floor can push the total past room. Wanted 300 and 100 in a
        // room of 200 share 150 and 50, and a least of 60 lifts the 50 to 60. The zero check keeps
        // MulDiv from dividing by zero when room is negative.
        const int share = allWanted <= room || allWanted == 0
                              ? wanted[block]
                              : std::max(least, MulDiv(room, wanted[block], allWanted));
        Place(m_titles[block], left, top, right, top + titleHeight);
        top += titleHeight + gapDown / 2;
        Place(m_lists[block], left, top, right, top + share);
        top += share + gapDown;
    }
}

// Skipped when minimized, so the controls keep the places they had.
void CDisclosureDlg::OnSize(UINT type, int cx, int cy)
{
    if (type != SIZE_MINIMIZED)
        Layout(cx, cy);
}

// The least client size goes from dialog units to pixels, then AdjustWindowRectEx adds this
// style's frame, since ptMinTrackSize counts the whole window.
void CDisclosureDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CRect least = DialogRect(0, 0, kMinimumWidth, kMinimumHeight);
    ::AdjustWindowRectEx(&least, GetStyle(), FALSE, GetExStyle());
    info->ptMinTrackSize = {least.Width(), least.Height()};
}

void CDisclosureDlg::OnChooseDisclosure()
{
    // Both radio buttons route here; the checked state decides, not the button clicked, and
    // choosing the disclosure already shown refills nothing.
    const bool estimate = ::IsDlgButtonChecked(m_hWnd, IDC_DISCLOSURE_ESTIMATE) == BST_CHECKED;
    if (estimate == m_estimateShown)
        return;
    m_estimateShown = estimate;
    ShowFigures();
}

void CDisclosureDlg::OnCopy()
{
    const DisclosureFigures& figures = Shown();
    // The same figures go on as text and as an HTML fragment; a false return is told as a busy
    // clipboard.
    if (!CopyTextAndHtml(m_hWnd, DisclosureText(figures), DisclosureHtmlFragment(figures)))
        ::MessageBoxW(m_hWnd, kClipboardBusy, kMessageCaption, MB_OK | MB_ICONWARNING);
}

void CDisclosureDlg::OnSaveAs()
{
    // A cancelled save dialog gives no path, so nothing is written.
    if (const std::optional<FilePath> path = AskHtmlFilePath(m_hWnd, DisclosureFileName(Shown())))
        SaveHtmlFile(m_hWnd, *path, DisclosureHtmlDocument(Shown()));
}

void CDisclosureDlg::OnPrint()
{
    // Only the disclosure shown now is printed.
    PrintDisclosure(m_hWnd, Shown());
}
