// CTallyvaneDlg: the escrow adjustment form, the program's main window. It holds every input of
// the escrow analysis, shows its two results, opens each item's disbursement schedule from the
// item's button, opens the statement of its figures and the closing's details, keeps its inputs in
// the form file "main.txt" of the working folder and clears the working folder on Reset. Every
// event that changes a figure ends in one analysis, which reads each schedule file once.
//
// The working folder holds one closing; its File menu keeps closings in closing files: New
// closing, Open, Save, Save As and the recent closings. What becomes of the closing's figures and
// its file is the open closing's to decide (OpenClosing); the form asks it, with the form file's
// bytes as its boxes make them, and shows and says what it answers.
#pragma once

#include "controls/Label.h"
#include "controls/Picture.h"
#include "core/closing/OpenClosing.h"
#include "core/closing/WorkingClosing.h"
#include "core/escrow/EscrowAnalysis.h"
#include "core/escrow/ItemHeadings.h"
#include "core/files/SafeSave.h"
#include "core/statement/EscrowStatement.h"
#include "dialogs/form/FormBoxes.h"
#include "dialogs/statement/StatementDlg.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <array>
#include <functional>
#include <optional>

// Posted to the form when a save of its closing file ended.
constexpr UINT kClosingSavedMessage = WM_APP + 1;
// Posted to the form to open the closing file another start of the program handed over.
constexpr UINT kOpenHandedClosingMessage = WM_APP + 2;
// Posted at start when the closing file was left as it is: the form tells why once it shows.
constexpr UINT kTellClosingLeftMessage = WM_APP + 3;
// The WM_COPYDATA kind with which a second start hands its closing file (a UTF-16 path) over.
constexpr ULONG_PTR kOpenClosingData = 0x54560001;

class CTallyvaneDlg : public CDialog
{
public:
    explicit CTallyvaneDlg(CWnd* parent = nullptr);

    // Runs the form; when it returns, every save asked for as the user typed is done.
    INT_PTR DoModal() override;

    // The closing file to open once the form shows (the program's command line), as File > Open
    // would open it.
    void OpenAtStart(FilePath closingFile) { m_openAtStart = std::move(closingFile); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Escape end the form as in any dialog, but keep the user's figures first.
    void OnOK() override;
    void OnCancel() override;
    // Saves the form before it closes. When the save fails the user is told why and chooses:
    // retry, close without saving, or (Escape) go back to the form. True when the form may close.
    bool SaveBeforeClosing();

    // Every field and item button to its default text; no file and no analysis is touched.
    void ClearForm();
    // Fills the boxes and the "two months" state from the form file, then shows every item's
    // total on its button and the figures of one analysis; gives the schedules it read.
    WorkingSchedules LoadForm();
    // Runs the schedule dialog of escrow item 1 to 8.
    void EditSchedule(int item);

    // The analysis: reads the schedule files and shows the monthly payment and the result.
    void Recalculate();
    // Whether the cushion follows the payment: "two months" is on.
    bool TwoMonthsOn() const { return m_bTwoMonths != 0; }
    // Switches "Whole-cent payment" and keeps the choice in the working folder; a failed save is
    // told, and the choice still holds while the program runs.
    void SetWholeCentPayment(bool on);

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    // An item's schedule button: the schedule dialog, then the item's new total and the figures.
    void OnItemButton(UINT id);
    // The "two months" box clicked. While it is on, every analysis first sets the cushion to two
    // monthly payments and the cushion box is read-only; switching it off keeps the last cushion.
    void OnTwoMonths();
    // A box lost the focus; leaving one the analysis reads runs it.
    void OnKillFocusInput(UINT id);
    // The year box lost the focus: the analysis does not read it, but it is saved as typed.
    void OnKillFocusYear();
    // The user changed the text of a box the analysis reads (a key, a paste, a cut, an undo):
    // its figures show at once. Texts the program sets itself change nothing here.
    void OnChangeInput(UINT id);
    void OnClose();
    // Asks first; on Yes deletes the working folder's text files (the form file and every
    // schedule), then clears the form.
    void OnReset();
    // The analysis, as leaving a box runs it, then the statement of the same inputs in its own
    // window over the form, offering each item's suggested reserve months.
    void OnShowStatement();
    // Disclosure figures: the Closing Disclosure's and the Loan Estimate's escrow figures of the
    // closing, from the same analysis as the statement's, in a window of their own.
    void OnShowDisclosure();
    // The closing's details in their dialog; a new closing date moves the first payment to the
    // month after the next one.
    void OnDetails();
    // The File menu: New closing, Open..., Save, Save As..., a recent closing, Exit.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileRecent(UINT id);
    void OnFileExit();
    // Closing > Whole-cent payment: the same choice as the statement window's box.
    void OnWholeCentCommand();
    void OnHelpAbout();
    // A save of the closing file ended: a failure is told once, and the caption says whether the
    // file is behind the form.
    LRESULT OnClosingSaved(WPARAM failure, LPARAM);
    // Another start of the program handed over a closing file: it is kept and opened once the
    // sender has its answer, so the sender never waits on a question asked here. While a window
    // of the form's own is open (a schedule, the details, the statement, a question), what it ends
    // with belongs to the closing open now: the handed one waits until the form takes input again.
    LRESULT OnCopyData(WPARAM, LPARAM data);
    LRESULT OnOpenHandedClosing(WPARAM, LPARAM);
    LRESULT OnEnableForm(WPARAM enabled, LPARAM);
    LRESULT OnTellClosingLeft(WPARAM, LPARAM);
    // Windows is logging off or shutting down: the program never holds that up.
    BOOL OnQueryEndSession();
    // The session ends: the form is saved as at closing, without a question, since nobody is
    // there to answer one; a failed save leaves the old file whole.
    void OnEndSession(BOOL ending);

    DECLARE_MESSAGE_MAP()

private:
    // The texts of the boxes the analysis reads.
    EscrowInputs ReadInputs() const;
    // Shows the figures of the boxes against the schedules as read, then saves what changed;
    // while "two months" is on, the cushion is first set to two monthly payments.
    void ShowFigures(const WorkingSchedules& schedules);
    // The figures alone, without saving: what typing shows before the focus leaves the box.
    void ShowResults(const MonthAmounts& combined);
    // The analysis, then the statement of the same inputs over the same schedules.
    EscrowStatement AnalyzeForStatement(const WorkingSchedules& schedules);
    // The cushion box takes typing only while "two months" is off.
    void ShowCushionEditable();
    // The bytes of the form file for the boxes and the "two months" state.
    std::string FormFileBytes();

    // Tells the user what the open closing said, in a message box over the form.
    void Tell(const ClosingNotice& notice);
    // The closing open now is left for another: its figures saved or let go as the user answers
    // the save question, asked only when they would be lost. False when the user stays with it.
    bool LeaveClosing();
    // Leaves the closing open now, then opens the one chosen (none: nothing changes).
    void OpenInstead(const std::function<std::optional<FilePath>()>& choose);
    // Opens the closing file into the working folder and the form; what keeps it from opening is
    // told and changes nothing.
    bool OpenClosingFile(const FilePath& file);
    // Saves the closing as the file; a failure is told. False when nothing was saved.
    bool SaveClosingAs(const FilePath& file);
    // Save As: asks for the file, then saves there; false when nothing was saved.
    bool AskAndSaveClosing();
    // The boxes of a new closing: cleared, "two months" off, the cushion editable.
    void ShowNewClosing();
    // The closing file goes in the system's recent documents, then the File menu shows the list.
    void ShowOpenedClosing(const FilePath& file);
    // The File menu's recent closings for the list.
    void ShowRecentClosings();
    // The caption for the closing file and whether the file is behind the figures.
    void ShowCaption();
    // Saves what changed as the user typed it (see OpenClosing::SaveAsTyped).
    void SaveAsTyped(const WorkingSchedules* read = nullptr);
    // The whole-cent choice's check mark in the menu.
    void ShowWholeCentChoice();
    // The eight items' names as the open closing gives them.
    ItemNames ClosingItemNames() const;
    // Each item's line on the form and its boxes and button as a screen reader names them, under
    // the names the closing gives the items; a label is rewritten only when its text changes.
    void ShowItemNames();

    // The boxes the form file keeps.
    FormBoxes m_boxes;
    CEdit m_editMonthlyPayment;
    CEdit m_editAdjustment;
    CLabel m_labelReserves;
    CLabel m_labelSchedule;
    CLabel m_labelFirstPayment;
    CLabel m_labelCushion;
    CLabel m_labelAdjustment;
    CPicture m_banner;
    int m_bTwoMonths;
    std::optional<FilePath> m_openAtStart;
    std::optional<FilePath> m_handedClosing;
    // How many items of the File menu the recent closings take now, their separator with them.
    int m_recentMenuItems = 0;
    // Why the closing file was left as it is at start, told once the form shows.
    std::wstring m_closingLeftAtStart;
    // The closing the form shows: its file, lock, saves as typed, details and whole-cent choice.
    OpenClosing m_closing;
    HICON m_hIcon;
};
