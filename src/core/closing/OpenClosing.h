// The closing the program has open: the working folder's figures and the closing file they
// belong to. It keeps what the form does not show: the file and what it held when last opened or
// saved, its lock, the saves as typed in their order, whether the file is behind the figures and
// whether that was told, what a start does with the file, the recent closings, the details, the
// whole-cent choice and the caption's text. The form hands it the form file's bytes as its boxes
// make them and shows what it says; every file it writes goes through the safe save's calls.
#pragma once

#include "core/closing/ClosingAtStart.h"
#include "core/closing/ClosingDetails.h"
#include "core/closing/ClosingFile.h"
#include "core/closing/ClosingLock.h"
#include "core/closing/WorkingClosing.h"
#include "core/files/SafeSave.h"
#include "core/files/SaveQueue.h"
#include "core/files/WorkingFolder.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the user is to be told after a step of the closing.
struct ClosingNotice
{
    enum class Kind
    {
        None,
        Held,       // another program has the closing open: who
        Problem,    // a file that cannot be opened, or was moved
        SaveFailed, // a file that could not be saved: which and why
    };
    Kind kind = Kind::None;
    std::wstring text;

    explicit operator bool() const { return kind != Kind::None; }
};

// How a step that opens or saves a closing file went: done, or not and why.
struct ClosingStep
{
    bool done = false;
    ClosingNotice notice;
};

// What a start found of the closing file its figures belong to.
struct ClosingStart
{
    ClosingAtStart choice = ClosingAtStart::SaveFolder;
    // Why the file was left as it is (LeaveFile), to be told once the form shows.
    std::wstring leftBecause;
};

// A recent closing chosen from the list: its file, or why it cannot be opened.
struct RecentPick
{
    std::optional<FilePath> file;
    ClosingNotice notice;
};

class OpenClosing
{
public:
    // What the lock needs to know of the system: this program as a lock names it (asked once,
    // when a lock is first taken), and whether a process of this computer is a running copy.
    struct LockSystem
    {
        std::function<ClosingLockHolder()> self;
        std::function<bool(unsigned long processId)> isRunning;
    };

    // `folder` is the working folder; `newFormFile` the form file of a new closing, as the form's
    // cleared boxes make it; `saveEnded` runs on the saving thread once a save of the closing file
    // ended, and is to bring the window's thread to SaveEnded.
    OpenClosing(std::optional<FilePath> folder, std::string newFormFile, LockSystem lockSystem,
                std::function<void()> saveEnded);
    // Every save asked for is done first.
    ~OpenClosing() = default;
    OpenClosing(const OpenClosing&) = delete;
    OpenClosing& operator=(const OpenClosing&) = delete;

    // The start, first: what interrupted saves left goes, and the folder's details, whole-cent
    // choice, recent closings and closing file are read. The file is locked; when another program
    // has it, the figures go on untitled and the notice says who. Until FinishStart, no save as
    // typed reaches the file.
    ClosingNotice BeginStart();
    // The start, once the form holds the folder's figures (`formFile`; the schedules as read, if
    // they were): chooses what becomes of the closing file. SaveFolder saves the figures into it
    // as typed; OpenFile is for the form to open the file, as File > Open does (and, when that
    // fails, to keep the figures untitled); LeaveFile has kept them untitled already.
    ClosingStart FinishStart(const std::string& formFile, const WorkingSchedules* read);

    // The form file holds these bytes now: no save of them is needed until they change.
    void FormFileLoaded(std::string formFile) { m_savedFormFile = std::move(formFile); }
    // Saves what changed, off the window's thread: the form file when its bytes changed, and the
    // closing file when the closing has one and it is behind the figures. The schedule files are
    // those just read, if given, so they are not read twice.
    void SaveAsTyped(const std::string& formFile, const WorkingSchedules* read = nullptr);
    // Returns once every save asked for is done.
    void Flush() { m_saves.Flush(); }
    // On the window's thread, after `saveEnded`: the latest save's outcome. A failure is told
    // once, not at every change, and the file is behind until a save works.
    ClosingNotice SaveEnded();
    // Saves the form file now, through the safe save, as the form closes.
    SaveFailure SaveFormFile(const std::string& formFile);

    // Whether the closing holds figures its file does not have: an untitled closing holds them
    // once anything differs from a new closing's, one with a file once a save of it failed.
    bool HoldsUnsavedFigures(const std::string& formFile);

    // Saves the closing into the file and makes it the closing's file, taking its lock first
    // when it is another file than the open one.
    ClosingStep SaveAs(const FilePath& file, const std::string& formFile);
    // Opens the closing file into the working folder, in place of the closing open now; a file
    // that is not one, cannot be read, is held by another program, or cannot be written into the
    // folder changes nothing. Once done, the form shows the folder's figures.
    ClosingStep Open(const FilePath& file, const std::string& formFile);
    // A new, untitled closing: the working folder's figures, the details and the whole-cent
    // choice go, and the open file's lock is given up.
    void StartNew();
    // Reset: the working folder's figures, the details and the whole-cent choice go; the closing
    // keeps its file, which takes the cleared figures as they are saved.
    void Reset();
    // The figures stay, with no closing file: its lock is given up and the folder forgets it.
    void KeepFiguresUntitled();
    // The program ends: the lock is given up.
    void Close();

    const std::optional<FilePath>& File() const { return m_file; }
    // Whether the last save of the closing file failed, so the file is behind the figures.
    bool FileBehind() const { return m_fileBehind; }
    // "Loan.tallyvane (not saved) - TITLE" while the file is behind, "Loan.tallyvane - TITLE",
    // or the title alone for an untitled closing.
    std::wstring Caption(const std::wstring& title) const;

    const ClosingDetails& Details() const { return m_details; }
    // New details, kept in the working folder's details file; a failed save is told.
    ClosingNotice SetDetails(ClosingDetails details);
    bool WholeCentPayment() const { return m_wholeCentPayment; }
    // The whole-cent choice, kept in the working folder; a failed save is told, and the choice
    // still holds while the program runs.
    ClosingNotice SetWholeCentPayment(bool on);

    // The closings opened or saved last, the most recent first.
    const std::vector<FilePath>& RecentClosings() const { return m_recent; }
    // The folder of the closing last opened or saved, where the file dialogs start.
    std::optional<FilePath> RecentFolder() const;
    // The recent closing at the index. One that is no longer there leaves the list and is told.
    RecentPick PickRecent(std::size_t index);

private:
    // The closing the working folder holds now, with the form file's bytes given. None when a
    // schedule file is too large for a closing file.
    std::optional<ClosingContents> Current(std::string formFile,
                                           const WorkingSchedules* read = nullptr) const;
    // Takes the lock of the file; the notice says who holds it when another program does.
    ClosingNotice Lock(const FilePath& file);
    void Unlock();
    // Saves the working folder's form, details and whole-cent files as the closing holds them;
    // tells the first that fails.
    WorkingFileFailure SaveFolderFiles(const ClosingContents& closing);
    // The file is the closing's now, holding `saved`: the folder records it, and it goes first in
    // the recent closings.
    void Become(const FilePath& file, const ClosingContents& saved);
    void RememberRecent(const FilePath& file);
    // A save of the closing file ended; called on the saving thread.
    void Ended(SaveFailure failure);

    std::optional<FilePath> m_folder;
    std::string m_newFormFile;
    LockSystem m_lockSystem;
    std::optional<ClosingLockHolder> m_self;
    std::function<void()> m_saveEnded;

    ClosingDetails m_details;
    bool m_wholeCentPayment = false;
    std::vector<FilePath> m_recent;
    // The closing file the figures belong to, and what it held when last opened or saved (none
    // when it could not be read).
    std::optional<FilePath> m_file;
    std::optional<ClosingContents> m_saved;
    // The form file's bytes as last saved or asked to be saved.
    std::string m_savedFormFile;
    // Whether the last save of the closing file failed, and whether that was told.
    bool m_fileBehind = false;
    bool m_failureTold = false;
    // While set, a save as typed leaves the closing file alone: at start, until it is known what
    // becomes of the file.
    bool m_fileSavesHeld = false;
    // How the last save of the closing file went, as the saving thread tells it.
    std::atomic<SaveFailure> m_lastSave{SaveFailure::None};
    // The saves as typed, in order; destroyed first, so every save ends before the rest goes.
    SaveQueue m_saves;
};
