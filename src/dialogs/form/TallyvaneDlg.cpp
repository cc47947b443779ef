// The escrow adjustment form: its boxes, menus, questions and messages. The closing's figures and
// file are the open closing's; the form hands it the form file's bytes and shows what it says.
#include "dialogs/form/TallyvaneDlg.h"

#include "core/closing/ClosingDate.h"
#include "core/disclosure/DisclosureFigures.h"
#include "core/escrow/ReserveMonths.h"
#include "core/escrow/Schedules.h"
#include "core/files/SaveFailureMessage.h"
#include "core/files/WorkingFiles.h"
#include "core/files/WorkingFolder.h"
#include "core/money/NumberFormat.h"
#include "core/statement/EscrowStatement.h"
#include "core/statement/NamedLoan.h"
#include "dialogs/closing/ClosingDetailsDlg.h"
#include "dialogs/closing/ClosingFileDialogs.h"
#include "dialogs/closing/ClosingNotices.h"
#include "dialogs/closing/SaveQuestionDlg.h"
#include "dialogs/disclosure/DisclosureDlg.h"
#include "dialogs/form/ClosingLockSystem.h"
#include "dialogs/form/FormBoxes.h"
#include "dialogs/form/FormItems.h"
#include "dialogs/form/FormScreenReaderNames.h"
#include "dialogs/form/RecentClosingsMenu.h"
#include "dialogs/schedule/Disbursements.h"
#include "dialogs/shared/AboutDlg.h"
#include "dialogs/shared/SaveFailedDlg.h"
#include "dialogs/statement/StatementDlg.h"
#include "framework/LateLibrary.h"
#include "framework/TextEncoding.h"
#include "framework/WinApp.h"
#include "res/resource.h"

#include <shlobj.h>

#include <string>

namespace
{

constexpr wchar_t kResetQuestion[] = L"Clear the form and delete all disbursement schedules?";
// The title m_closing.Caption builds the window's caption from.
constexpr wchar_t kFormTitle[] = L"Aggregate Escrow Adjustment";

// The buffer is sized for the text plus its terminator, then cut to the count GetWindowTextW
// copied. The result then compares equal to a string of the same text, and an empty window gives
// an empty string.
std::wstring WindowTextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

// The control ranges span every identifier from the lowest to the highest analysis box, so
// controls in between reach these handlers too. OnKillFocusInput and OnChangeInput keep only what
// IsAnalysisInput accepts. OnItemButton keeps only what ItemOfButton finds.
BEGIN_MESSAGE_MAP(CTallyvaneDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_CONTROL_RANGE(BN_CLICKED, IDC_ITEM1, IDC_ITEM8, OnItemButton)
ON_BN_CLICKED(IDC_TWO_MONTHS, OnTwoMonths)
ON_CONTROL_RANGE(EN_KILLFOCUS, kFirstAnalysisInput, kLastAnalysisInput, OnKillFocusInput)
ON_EN_KILLFOCUS(IDC_FIRST_PAYMENT_YEAR, OnKillFocusYear)
ON_CONTROL_RANGE(EN_CHANGE, kFirstAnalysisInput, kLastAnalysisInput, OnChangeInput)
ON_MESSAGE(kClosingSavedMessage, OnClosingSaved)
ON_MESSAGE(WM_COPYDATA, OnCopyData)
ON_MESSAGE(kOpenHandedClosingMessage, OnOpenHandedClosing)
ON_MESSAGE(kTellClosingLeftMessage, OnTellClosingLeft)
ON_MESSAGE(WM_ENABLE, OnEnableForm)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_RESET, OnReset)
ON_BN_CLICKED(IDC_SHOW_STATEMENT, OnShowStatement)
ON_BN_CLICKED(IDC_SHOW_DISCLOSURE, OnShowDisclosure)
ON_BN_CLICKED(IDC_DETAILS, OnDetails)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
ON_COMMAND_RANGE(ID_FILE_RECENT_FIRST, ID_FILE_RECENT_LAST, OnFileRecent)
ON_COMMAND(ID_FILE_EXIT, OnFileExit)
ON_COMMAND(ID_WHOLE_CENT, OnWholeCentCommand)
ON_COMMAND(ID_HELP_ABOUT, OnHelpAbout)
ON_WM_QUERYENDSESSION()
ON_WM_ENDSESSION()
END_MESSAGE_MAP()

CTallyvaneDlg::CTallyvaneDlg(CWnd* parent)
    : CDialog(IDD_TALLYVANE_DIALOG, parent), m_bTwoMonths(0),
      // The saving thread brings the window's thread to the outcome of each save of the file.
      m_closing(WorkingFolder(), FormBoxes::NewFormFileBytes(), WindowsLockSystem(),
                [this] { ::PostMessageW(m_hWnd, kClosingSavedMessage, 0, 0); }),
      m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr)
{
    LoadAccelerators(IDR_FORM_ACCELERATORS);
}

INT_PTR CTallyvaneDlg::DoModal()
{
    const INT_PTR result = CDialog::DoModal();
    // Runs after the modal loop has ended, so a save still pending from typing is done before the
    // caller goes on.
    m_closing.Flush();
    return result;
}

void CTallyvaneDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // DDX_Check ties m_bTwoMonths to the check box. UpdateData(TRUE) reads the box into it, and
    // UpdateData(FALSE) writes it back.
    m_boxes.Bind(pDX);
    DDX_Control(pDX, IDC_MONTHLY_PAYMENT, m_editMonthlyPayment);
    DDX_Control(pDX, IDC_ADJUSTMENT, m_editAdjustment);
    DDX_Control(pDX, IDC_LABEL_RESERVES, m_labelReserves);
    DDX_Control(pDX, IDC_LABEL_SCHEDULE, m_labelSchedule);
    DDX_Control(pDX, IDC_LABEL_FIRST_PAYMENT, m_labelFirstPayment);
    DDX_Control(pDX, IDC_LABEL_CUSHION, m_labelCushion);
    DDX_Control(pDX, IDC_LABEL_ADJUSTMENT, m_labelAdjustment);
    DDX_Control(pDX, IDC_BANNER, m_banner);
    DDX_Check(pDX, IDC_TWO_MONTHS, m_bTwoMonths);
}

BOOL CTallyvaneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The About entry goes into the system menu only when its string loads and is not empty;
    // OnSysCommand answers it.
    if (HMENU systemMenu = GetSystemMenu(FALSE))
    {
        CString about;
        if (about.LoadString(IDS_ABOUTBOX) && !about.IsEmpty())
        {
            ::AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuA(systemMenu, MF_STRING, ID_SYSCMD_ABOUT, about);
        }
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    NameFormControls(m_hWnd);

    for (CLabel* heading : {&m_labelReserves, &m_labelSchedule, &m_labelFirstPayment,
                            &m_labelCushion, &m_labelAdjustment})
        heading->SetBold(TRUE);

    // The limits are set before the form is loaded or typed in.
    m_boxes.LimitToStoredLines();

    // Start order: BeginStart's notice is told, then the form is loaded or cleared. FinishStart
    // then gets the form's bytes, with the schedules LoadForm read, or null when there was no form
    // file.
    Tell(m_closing.BeginStart());
    ShowRecentClosings();
    ShowWholeCentChoice();
    std::optional<WorkingSchedules> schedules;
    if (FileExists(WorkingFilePath(kFormFileName)))
        schedules = LoadForm();
    else
        ClearForm();
    const ClosingStart start =
        m_closing.FinishStart(FormFileBytes(), schedules ? &*schedules : nullptr);
    // When the start chose to open the closing file and it would not open, the working folder's
    // figures are kept as an untitled closing.
    if (start.choice == ClosingAtStart::OpenFile && !OpenClosingFile(*m_closing.File()))
        m_closing.KeepFiguresUntitled();
    m_closingLeftAtStart = start.leftBecause;
    ShowItemNames();
    ShowCaption();
    // Posted rather than told here, because the form is not yet on screen; OnTellClosingLeft shows
    // the text once the message loop runs.
    if (!m_closingLeftAtStart.empty())
        ::PostMessageW(m_hWnd, kTellClosingLeftMessage, 0, 0);
    // A command-line file opens as File > Open would, so the save question can come first.
    // Returning TRUE lets the dialog focus its first control.
    if (m_openAtStart)
        OpenInstead([this] { return m_openAtStart; });
    return TRUE;
}

void CTallyvaneDlg::OnOK()
{
    // False means the user chose to go back, so the form and the closing both stay open.
    if (!SaveBeforeClosing())
        return;
    m_closing.Close();
    CDialog::OnOK();
}

void CTallyvaneDlg::OnCancel()
{
    if (!SaveBeforeClosing())
        return;
    m_closing.Close();
    CDialog::OnCancel();
}

bool CTallyvaneDlg::SaveBeforeClosing()
{
    // The box being typed in is saved as if left, while the closing file is still locked; the
    // saves as typed then end first, so the last word on disk is this one.
    SaveAsTyped();
    m_closing.Flush();
    for (;;)
    {
        // Each pass saves the bytes the boxes make now. Retry loops to save again, and Cancel
        // keeps the form open. Any other answer lets it close without the save.
        const SaveFailure failure = m_closing.SaveFormFile(FormFileBytes());
        if (failure == SaveFailure::None)
            return true;
        CSaveFailedDlg question(
            SaveFailureMessage(WorkingFilePath(kFormFileName), kFormFileName, failure));
        const INT_PTR choice = question.DoModal();
        if (choice == IDCANCEL)
            return false;
        if (choice != IDRETRY)
            return true;
    }
}

void CTallyvaneDlg::OnClose()
{
    // Ending through the cancel path saves the form first.
    OnCancel();
}

void CTallyvaneDlg::ClearForm()
{
    m_boxes.Clear();
    m_editMonthlyPayment.SetWindowText("");
    m_editAdjustment.SetWindowText("");
}

std::string CTallyvaneDlg::FormFileBytes()
{
    // UpdateData(TRUE) comes first, so the bytes carry the check box as it is now, not the state
    // last stored in m_bTwoMonths.
    UpdateData(TRUE);
    return m_boxes.FormFileBytes(m_bTwoMonths);
}

WorkingSchedules CTallyvaneDlg::LoadForm()
{
    {
        LineReader in(WorkingFilePath(kFormFileName));
        // Load fills the boxes and gives the two months state; UpdateData(FALSE) then puts that
        // state on the check box.
        m_bTwoMonths = m_boxes.Load(in);
    }
    UpdateData(FALSE);
    // What the form file holds needs no save until a box changes.
    m_closing.FormFileLoaded(FormFileBytes());
    ShowCushionEditable();
    // One reading of the schedule files supplies every button's total and the figures. It is
    // handed back, so the caller need not read the files again.
    const WorkingSchedules schedules = ReadWorkingSchedules(WorkingFolder());
    for (int item = 1; item <= kEscrowItems; ++item)
        m_boxes.ShowItemTotal(item, schedules.amounts[item - 1]);
    ShowFigures(schedules);
    return schedules;
}

void CTallyvaneDlg::EditSchedule(int item)
{
    // The dialog gets the item's number, which names its schedule file, and the item's name as the
    // closing gives it. Callers read the file again once it closes.
    CDisbursements schedule(nullptr, item, ClosingItemNames()[item - 1]);
    schedule.DoModal();
}

EscrowInputs CTallyvaneDlg::ReadInputs() const
{
    return m_boxes.Inputs(TwoMonthsOn(), m_closing.WholeCentPayment());
}

void CTallyvaneDlg::ShowFigures(const WorkingSchedules& schedules)
{
    // Results come first, so with two months on, the cushion box already holds its new text when
    // SaveAsTyped takes the form's bytes. The schedules already read are passed on. The caption
    // follows the save.
    ShowResults(CombinedSchedule(schedules.amounts));
    SaveAsTyped(&schedules);
    ShowCaption();
}

void CTallyvaneDlg::ShowResults(const MonthAmounts& combined)
{
    EscrowInputs inputs = ReadInputs();
    // With two months on, the cushion box is rewritten from the combined schedule.
    // SetWindowTextIfChanged leaves a box alone when its text is already the same.
    if (TwoMonthsOn())
        m_boxes.ShowCushion(CushionText(combined, inputs));
    const EscrowFigures figures = AnalyzeEscrow(combined, inputs);
    m_editMonthlyPayment.SetWindowTextIfChanged(TwoDecimalText(figures.monthlyPayment).c_str());
    m_editAdjustment.SetWindowTextIfChanged(ResultText(figures).c_str());
}

void CTallyvaneDlg::ShowCushionEditable()
{
    m_boxes.ShowCushionEditable(!TwoMonthsOn());
}

void CTallyvaneDlg::Recalculate()
{
    ShowFigures(ReadWorkingSchedules(WorkingFolder()));
}

void CTallyvaneDlg::OnItemButton(UINT id)
{
    // ItemOfButton gives 0 for an identifier in the range that is no item's button, and such a
    // click does nothing.
    const int item = ItemOfButton(static_cast<int>(id));
    if (item == 0)
        return;
    EditSchedule(item);
    // Read once after the dialog closes, so the button's total and the figures come from the same
    // files.
    const WorkingSchedules schedules = ReadWorkingSchedules(WorkingFolder());
    m_boxes.ShowItemTotal(item, schedules.amounts[item - 1]);
    ShowFigures(schedules);
}

void CTallyvaneDlg::OnTwoMonths()
{
    // The flag still holds the state from before the click; the box has already toggled.
    m_bTwoMonths = TwoMonthsOn() ? 0 : 1;
    UpdateData(FALSE);
    ShowCushionEditable();
    // On: the analysis sets the cushion to two monthly payments and saves. Off: the cushion keeps
    // its last text and takes typing again, so the form is only saved and the caption updated.
    if (TwoMonthsOn())
    {
        Recalculate();
        return;
    }
    SaveAsTyped();
    ShowCaption();
}

void CTallyvaneDlg::OnKillFocusInput(UINT id)
{
    if (IsAnalysisInput(static_cast<int>(id)))
        Recalculate();
}

void CTallyvaneDlg::OnChangeInput(UINT id)
{
    // Only the box being typed in: the program's own texts (loading, clearing, the cushion of
    // "two months") are not typing.
    if (!IsAnalysisInput(static_cast<int>(id)) || ::GetFocus() != ::GetDlgItem(m_hWnd, id))
        return;
    // Figures only, from ReadItemSchedules. Nothing is saved until the box loses the focus and
    // OnKillFocusInput runs the full analysis.
    ShowResults(CombinedSchedule(ReadItemSchedules(WorkingFolder())));
}

void CTallyvaneDlg::OnKillFocusYear()
{
    SaveAsTyped();
    ShowCaption();
}

void CTallyvaneDlg::OnReset()
{
    // One click would otherwise lose every schedule typed: No, the default, changes nothing.
    if (::MessageBoxW(m_hWnd, kResetQuestion, kMessageCaption,
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // After Reset, each view of the closing is shown anew: the whole-cent mark, the items' names,
    // the empty boxes and the caption.
    m_closing.Reset();
    ShowWholeCentChoice();
    ShowItemNames();
    ClearForm();
    ShowCaption();
}

void CTallyvaneDlg::OnShowStatement()
{
    // One reading of the schedules serves the analysis, the statement and the suggestions, so all
    // show the same; the statement is modal, so they stay the schedules on disk while it shows.
    const WorkingSchedules schedules = ReadWorkingSchedules(WorkingFolder());
    const CStatementDlg::Suggestions suggestions =
        SuggestReserves(schedules.amounts, m_boxes.FirstPaymentMonthText(), TwoMonthsOn());
    CStatementDlg statement(AnalyzeForStatement(schedules), this);
    // Both callbacks capture schedules and suggestions by reference. That holds because DoModal
    // returns before these locals end. Each callback changes the form, then gives the statement a
    // fresh analysis of the same schedules.
    statement.OfferWholeCentChoice(m_closing.WholeCentPayment(), [this, &schedules](bool on) {
        SetWholeCentPayment(on);
        return AnalyzeForStatement(schedules);
    });
    statement.OfferSuggestions(suggestions, [this, &schedules, &suggestions] {
        m_boxes.UseSuggestions(suggestions);
        return AnalyzeForStatement(schedules);
    });
    statement.DoModal();
}

void CTallyvaneDlg::OnShowDisclosure()
{
    const WorkingSchedules schedules = ReadWorkingSchedules(WorkingFolder());
    // AnalyzeForStatement runs ShowFigures first, so the inputs read next hold any cushion that
    // two months set. Both kinds of figures come from the same statement, schedules, inputs, names
    // and details.
    const EscrowStatement statement = AnalyzeForStatement(schedules);
    const EscrowInputs inputs = ReadInputs();
    const ClosingDetails& details = m_closing.Details();
    const ItemNames names = ClosingItemNames();
    CDisclosureDlg disclosure(BuildDisclosureFigures(statement, schedules.amounts, inputs, names,
                                                     details, DisclosureKind::ClosingDisclosure),
                              BuildDisclosureFigures(statement, schedules.amounts, inputs, names,
                                                     details, DisclosureKind::LoanEstimate),
                              this);
    disclosure.DoModal();
}

EscrowStatement CTallyvaneDlg::AnalyzeForStatement(const WorkingSchedules& schedules)
{
    // ShowFigures comes first, so the boxes, the saved form and the statement agree. The loan is
    // then named with today's local date.
    ShowFigures(schedules);
    // The year is the one text of the boxes the statement shows; the statement's texts are UTF-8.
    EscrowStatement statement =
        BuildStatement(schedules.amounts, ReadInputs(),
                       Utf8FromCodePage(m_boxes.FirstPaymentYearText()), ClosingItemNames());
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    NameTheLoan(statement, m_closing.Details(),
                CalendarDate{today.wYear, today.wMonth, today.wDay});
    return statement;
}

void CTallyvaneDlg::SetWholeCentPayment(bool on)
{
    // The choice is set and the menu's mark shown from it, then the closing's notice is told.
    const ClosingNotice notice = m_closing.SetWholeCentPayment(on);
    ShowWholeCentChoice();
    Tell(notice);
}

BOOL CTallyvaneDlg::OnQueryEndSession()
{
    // Ending the session is never blocked; OnEndSession does the saving.
    return TRUE;
}

void CTallyvaneDlg::OnEndSession(BOOL ending)
{
    // When ending is false the end was called off, so nothing is saved.
    if (!ending)
        return;
    // Pending saves finish first, then the form file is saved and the closing closed, whatever the
    // save's outcome. It is the same order as closing the form, without the question.
    m_closing.Flush();
    m_closing.SaveFormFile(FormFileBytes());
    m_closing.Close();
}

void CTallyvaneDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    // The system may set low bits of a system command's value, so the value is masked before it is
    // compared with the About entry.
    if ((id & kSysCommandMask) == ID_SYSCMD_ABOUT)
    {
        CAboutDlg about;
        about.DoModal();
    }
    else
    {
        CDialog::OnSysCommand(id, lParam);
    }
}

void CTallyvaneDlg::OnPaint()
{
    if (!IsIconic())
    {
        CDialog::OnPaint();
        return;
    }
    // Minimised: the icon, centred in the client area.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = ::GetSystemMetrics(SM_CXICON);
    const int iconHeight = ::GetSystemMetrics(SM_CYICON);
    CRect client;
    GetClientRect(&client);
    // Example: a 40-pixel client and a 32-pixel icon give x = (40 - 32 + 1) / 2 = 4.
    const int x = (client.Width() - iconWidth + 1) / 2;
    const int y = (client.Height() - iconHeight + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CTallyvaneDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CTallyvaneDlg::Tell(const ClosingNotice& notice)
{
    TellClosingNotice(m_hWnd, notice);
}

bool CTallyvaneDlg::LeaveClosing()
{
    // No question when the form's bytes show nothing that would be lost.
    if (!m_closing.HoldsUnsavedFigures(FormFileBytes()))
        return true;
    CSaveQuestionDlg question(this);
    switch (question.DoModal())
    {
    case IDYES:
        // Yes saves to the closing's own file, or asks for one when it has none. The result of
        // that save is returned, so a failed or cancelled save keeps the user on this closing, as
        // does any answer other than Yes or No.
        return m_closing.File() ? SaveClosingAs(*m_closing.File()) : AskAndSaveClosing();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void CTallyvaneDlg::OpenInstead(const std::function<std::optional<FilePath>()>& choose)
{
    if (!LeaveClosing())
        return;
    // choose runs only after the closing is left, so a file dialog appears after the save
    // question. An empty choice opens nothing.
    if (const std::optional<FilePath> file = choose())
        OpenClosingFile(*file);
}

bool CTallyvaneDlg::OpenClosingFile(const FilePath& file)
{
    // Open gets the form's current bytes, and its notice is told whether or not the open went
    // through. A closing that did not open leaves the form as it was.
    const ClosingStep step = m_closing.Open(file, FormFileBytes());
    Tell(step.notice);
    if (!step.done)
        return false;
    ShowWholeCentChoice();
    ShowItemNames();
    // With no form file in the working folder after the open, the boxes are those of a new
    // closing.
    if (FileExists(WorkingFilePath(kFormFileName)))
        LoadForm();
    else
        ShowNewClosing();
    ShowOpenedClosing(file);
    ShowCaption();
    return true;
}

bool CTallyvaneDlg::SaveClosingAs(const FilePath& file)
{
    const ClosingStep step = m_closing.SaveAs(file, FormFileBytes());
    Tell(step.notice);
    if (!step.done)
        return false;
    ShowOpenedClosing(file);
    ShowCaption();
    return true;
}

bool CTallyvaneDlg::AskAndSaveClosing()
{
    // The dialog opens in the closing's recent folder and is given the loan number from the
    // details. A cancelled dialog gives no file and false.
    const std::optional<FilePath> file =
        AskClosingToSaveAs(m_hWnd, m_closing.RecentFolder(), m_closing.Details().loanNumber);
    return file && SaveClosingAs(*file);
}

void CTallyvaneDlg::ShowNewClosing()
{
    // The flag is cleared and put on the check box before ShowCushionEditable reads it, so the
    // cushion takes typing again.
    m_bTwoMonths = 0;
    UpdateData(FALSE);
    ShowCushionEditable();
    ClearForm();
}

void CTallyvaneDlg::ShowOpenedClosing(const FilePath& file)
{
    // The system's recent documents too: the taskbar's and Start's lists show the closing.
    using AddToRecentFunction = void(WINAPI*)(UINT, LPCVOID);
    // SHAddToRecentDocs is looked up at run time. When the lookup gives nothing, this step is
    // skipped and only the File menu is updated.
    if (const auto addToRecent =
            LateFunctionAs<AddToRecentFunction>(L"shell32.dll", "SHAddToRecentDocs"))
        addToRecent(SHARD_PATHW, file.wstring().c_str());
    ShowRecentClosings();
}

void CTallyvaneDlg::ShowRecentClosings()
{
    // The count the last rebuild gave goes in, and the new count is kept for the next rebuild.
    m_recentMenuItems =
        ShowRecentClosingsMenu(m_hWnd, m_closing.RecentClosings(), m_recentMenuItems);
}

void CTallyvaneDlg::ShowCaption()
{
    const std::wstring caption = m_closing.Caption(kFormTitle);
    // The caption is set only when its text differs.
    if (WindowTextOf(m_hWnd) != caption)
        ::SetWindowTextW(m_hWnd, caption.c_str());
}

void CTallyvaneDlg::ShowWholeCentChoice()
{
    if (HMENU menu = ::GetMenu(m_hWnd))
        ::CheckMenuItem(menu, ID_WHOLE_CENT,
                        MF_BYCOMMAND | (m_closing.WholeCentPayment() ? MF_CHECKED : 0));
}

ItemNames CTallyvaneDlg::ClosingItemNames() const
{
    return NamedItems(m_closing.Details().otherItemNames);
}

void CTallyvaneDlg::ShowItemNames()
{
    const ItemNames names = ClosingItemNames();
    for (int item = 1; item <= kEscrowItems; ++item)
    {
        // Each label is found through kFormItems and rewritten only when its heading differs; the
        // screen-reader names then follow the same names.
        const HWND label = ::GetDlgItem(m_hWnd, kFormItems[item - 1].label);
        const std::wstring heading = WideFromUtf8(ItemLineHeading(item, names[item - 1]));
        if (WindowTextOf(label) != heading)
            ::SetWindowTextW(label, heading.c_str());
    }
    NameItemControls(m_hWnd, names);
}

void CTallyvaneDlg::SaveAsTyped(const WorkingSchedules* read)
{
    m_closing.SaveAsTyped(FormFileBytes(), read);
}

void CTallyvaneDlg::OnDetails()
{
    CClosingDetailsDlg details(m_closing.Details(), this);
    // Cancelling the details dialog changes nothing.
    if (details.DoModal() != IDOK)
        return;
    // The details go to the closing first, so the names and the closing date read next are the new
    // ones.
    Tell(m_closing.SetDetails(details.GetDetails()));
    ShowItemNames();
    // A loan paid in arrears: the first payment falls in the month after the next one.
    if (details.ClosingDateChanged())
        if (const std::optional<CalendarDate> closing =
                ParseClosingDate(m_closing.Details().closingDate))
        {
            const PaymentMonth first = FirstPaymentAfterClosing(*closing);
            m_boxes.ShowFirstPayment(first.MonthText(), first.YearText());
        }
    // The figures are recalculated after any accepted change, whether or not the first payment
    // moved.
    Recalculate();
}

void CTallyvaneDlg::OnFileNew()
{
    // A new closing leaves the current one as opening does; staying keeps everything.
    if (!LeaveClosing())
        return;
    m_closing.StartNew();
    ShowWholeCentChoice();
    ShowItemNames();
    ShowNewClosing();
    ShowCaption();
}

void CTallyvaneDlg::OnFileOpen()
{
    OpenInstead([this] { return AskClosingToOpen(m_hWnd, m_closing.RecentFolder()); });
}

void CTallyvaneDlg::OnFileSave()
{
    // Save goes to the closing's own file, or asks as Save As does when there is none.
    if (m_closing.File())
        SaveClosingAs(*m_closing.File());
    else
        AskAndSaveClosing();
}

void CTallyvaneDlg::OnFileSaveAs()
{
    AskAndSaveClosing();
}

void CTallyvaneDlg::OnFileRecent(UINT id)
{
    // The entry's index is its id less ID_FILE_RECENT_FIRST, the id ShowRecentClosingsMenu gave
    // it.
    const RecentPick pick = m_closing.PickRecent(id - ID_FILE_RECENT_FIRST);
    // A notice is told and the menu rebuilt from the list the closing keeps now. A picked file
    // opens only after the current closing is left.
    if (pick.notice)
    {
        Tell(pick.notice);
        ShowRecentClosings();
    }
    if (pick.file)
        OpenInstead([&pick] { return pick.file; });
}

void CTallyvaneDlg::OnFileExit()
{
    OnClose();
}

void CTallyvaneDlg::OnWholeCentCommand()
{
    // The choice is flipped and saved, then the figures are computed again under it.
    SetWholeCentPayment(!m_closing.WholeCentPayment());
    Recalculate();
}

void CTallyvaneDlg::OnHelpAbout()
{
    CAboutDlg about;
    about.DoModal();
}

LRESULT CTallyvaneDlg::OnClosingSaved(WPARAM, LPARAM)
{
    // Runs on the window's thread, from the message the constructor's callback posts; the caption
    // then shows whether the file is behind the form.
    Tell(m_closing.SaveEnded());
    ShowCaption();
    return 0;
}

LRESULT CTallyvaneDlg::OnCopyData(WPARAM, LPARAM data)
{
    const auto* copied = reinterpret_cast<const COPYDATASTRUCT*>(data);
    // Only data of the agreed kind with at least one wide character is taken; anything else gets
    // FALSE.
    if (!copied || copied->dwData != kOpenClosingData || !copied->lpData ||
        copied->cbData < sizeof(wchar_t))
        return FALSE;
    const auto* path = static_cast<const wchar_t*>(copied->lpData);
    // The last counted character is dropped as the terminator: 20 bytes are 10 characters, a path
    // of 9.
    m_handedClosing = FilePath(std::wstring(path, copied->cbData / sizeof(wchar_t) - 1));
    ::PostMessageW(m_hWnd, kOpenHandedClosingMessage, 0, 0);
    return TRUE;
}

LRESULT CTallyvaneDlg::OnOpenHandedClosing(WPARAM, LPARAM)
{
    // A modal window of the form disables it; the form's enabling asks again.
    if (!m_handedClosing || !::IsWindowEnabled(m_hWnd))
        return 0;
    std::optional<FilePath> handed;
    // The swap takes the path out of the member first, so a file handed over during this open's
    // questions is kept for its own turn.
    handed.swap(m_handedClosing);
    OpenInstead([&handed] { return handed; });
    return 0;
}

LRESULT CTallyvaneDlg::OnEnableForm(WPARAM enabled, LPARAM)
{
    // A handed file that waited while the form was disabled is asked for again once the form is
    // enabled; Default still passes WM_ENABLE on.
    if (enabled && m_handedClosing)
        ::PostMessageW(m_hWnd, kOpenHandedClosingMessage, 0, 0);
    return Default();
}

LRESULT CTallyvaneDlg::OnTellClosingLeft(WPARAM, LPARAM)
{
    // The text is moved out and the member cleared, because a moved-from string holds no set
    // value.
    const std::wstring told = std::move(m_closingLeftAtStart);
    m_closingLeftAtStart.clear();
    ::MessageBoxW(m_hWnd, told.c_str(), kMessageCaption, MB_OK | MB_ICONWARNING);
    return 0;
}
