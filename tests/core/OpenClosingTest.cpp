// The open closing's rules, with the disk failing under it: when it holds figures its file does
// not have, how its saves as typed reach the file and how a failed one is told, its lock, what a
// start does with its file, the recent closings, and an open that cannot write the working folder.
#include "core/closing/OpenClosing.h"
#include "core/closing/ClosingRecords.h"
#include "core/closing/WorkingClosing.h"
#include "core/escrow/Schedules.h"
#include "core/files/WorkingFiles.h"

#include "ClosingProgram.h"
#include "SaveFaults.h"
#include "SaveMessage.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Fault = SaveFaults::Fault;

// A year of one payment out, as the schedule dialog writes it.
const std::string kSchedule = "\r\n\r\n600.00\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

// A scratch folder of its own: the working folder in it, the closing files beside that.
struct Desk
{
    // Every path a Desk gives lies under this one folder, so a fresh Desk in each table case keeps
    // that case's working folder, closing files and locks apart from every other case's.
    TempFolder root;

    // The working folder is the "current" subfolder of the root. Run creates it; this method only
    // builds the path.
    FilePath Folder() const { return root / "current"; }
    // A file of the working folder by name: File("part3.txt") is root/current/part3.txt.
    FilePath File(const std::string& name) const { return Folder() / name; }
    // Closing("Loan") is root/Loan.tallyvane, beside the working folder and not in it.
    // FilesIn(Folder()) therefore never sees a closing file, and FilesIn(root) sees the closing
    // files and their locks but skips the folder itself.
    FilePath Closing(const std::string& name) const { return root / (name + ".tallyvane"); }
};

// Notice texts are wide strings. Passing them through FilePath gives UTF-8, which
// NamesFileAndReason takes and a failure message can print.
std::string Utf8(const std::wstring& text)
{
    return FilePath(text).u8string();
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> FilesIn(const FilePath& folder)
{
    // Keyed by file name in a sorted map, so two snapshots of the same folder compare equal
    // whatever order the directory listing comes in.
    std::map<std::string, std::string> files;
    // The listing is not recursive, and subfolders fail is_regular_file, so only the folder's own
    // files are taken. This overload of directory_iterator throws if the folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().u8string()] = ReadBytes(entry.path());
    return files;
}

// Whether the closing file holds the figures the working folder holds.
::testing::AssertionResult HoldsTheFolder(const FilePath& file, const FilePath& folder)
{
    // A file that cannot be read as a closing fails here, before any figures are compared, e.g.
    // one whose header is not a closing file's.
    const ClosingFileRead read = ReadClosingFile(file);
    if (read.problem != ClosingFileRead::Problem::None)
        return ::testing::AssertionFailure() << file << " cannot be read as a closing file";
    // An empty result means the working folder's figures could not be gathered. That counts as a
    // failure, just as figures that differ do.
    const std::optional<ClosingContents> working = ReadWorkingClosing(folder);
    // Figures are compared with SameFigures and not byte for byte. The failure message prints the
    // file's form file so the months it holds can be seen.
    if (!working || !SameFigures(read.contents, *working))
        return ::testing::AssertionFailure()
               << file << " does not hold the working folder's figures; its form file is\n"
               << read.contents.formFile.value_or("(none)");
    return ::testing::AssertionSuccess();
}

// The form file the closing file holds.
std::string FormIn(const FilePath& file)
{
    // The read's problem is not checked. A file with no form file gives "(none)", which never
    // equals any FormWithMonths text, so such a comparison fails instead of throwing.
    return ReadClosingFile(file).contents.formFile.value_or("(none)");
}

// A closing as another program saved it.
ClosingContents Theirs(int months)
{
    // Every field set here differs from what this program saves, so a save of our figures over it,
    // or of its figures into our folder, is seen.
    ClosingContents closing;
    closing.formFile = FormWithMonths(months);
    // The first schedule's amount differs from kSchedule's, so a schedule coming from this closing
    // is told apart from ours.
    closing.scheduleFiles[0] = "\r\n\r\n900.00\r\n";
    // The months go into the loan number: Theirs(7) has "THEIRS-7".
    closing.details.loanNumber = "THEIRS-" + std::to_string(months);
    return closing;
}

// The lock beside the closing file: who it names, as "user on computer, process".
std::string LockOf(const FilePath& closing)
{
    // A missing lock file gives the text "(no lock)". That lets each check of a lock be one string
    // comparison whether or not a lock is there.
    const std::optional<ClosingLockHolder> holder = ReadClosingLock(closing);
    if (!holder)
        return "(no lock)";
    // A holder {"u", "C", 7} gives "u on C, 7".
    return holder->user + " on " + holder->computer + ", " + std::to_string(holder->processId);
}

std::string OurLock(const ClosingProgram& program)
{
    // Built from the program's fixed user and computer and its own process id. It matches LockOf
    // only when the lock names this very copy, because a copy run later on the same desk has a new
    // id.
    return std::string(ClosingProgram::kUser) + " on " + ClosingProgram::kComputer + ", " +
           std::to_string(program.ProcessId());
}

// Each test runs one or more copies of the program on temporary desks. All copies share the fault
// injector, the set of running process ids and a process counter.
class OpenClosingTest : public ::testing::Test
{
protected:
    // A new copy of the program on the desk's working folder, its process a new one.
    std::unique_ptr<ClosingProgram> Run(const Desk& desk)
    {
        // The folder must exist before the program is made on it. create_directories does nothing
        // when it is already there, as it is on a restart.
        std::filesystem::create_directories(desk.Folder());
        // The post-increment gives ids 1000, 1001 and so on, one per Run. A copy started after a
        // reset therefore has a lock text different from the copy before it. m_running is handed
        // over so that the program can ask whether a lock's process still runs.
        return std::make_unique<ClosingProgram>(desk.Folder(), m_nextProcess++, m_running);
    }

    // Made first, so every program's saves end before the system's calls come back.
    SaveFaults m_faults;
    // The fixture's own desk, for tests with one desk. Table tests make a new Desk inside their
    // loop instead.
    Desk m_desk;
    // The process ids that count as running. A test inserts another holder's id to make that
    // holder's lock live, and erases it at the end of the case so later cases do not see it.
    RunningPrograms m_running;
    // Starts well above the ids 7, 55 and 56 that the tests give other lock holders, so no program
    // copy ever shares an id with one of them.
    unsigned long m_nextProcess = 1000;
};

// --- When the closing holds figures its file does not have ---

TEST_F(OpenClosingTest, AnUntitledClosingHoldsUnsavedFiguresOnceAnythingDiffersFromANewOne)
{
    // Each case applies its change after the start. `form` is the form's text as it is on screen,
    // and `holds` is the answer expected from HoldsUnsavedFigures.
    const struct
    {
        const char* what;
        std::function<void(ClosingProgram&, const Desk&)> change;
        std::string form;
        bool holds;
    } cases[] = {
        {"a new closing", [](ClosingProgram&, const Desk&) {}, NewClosingForm(), false},
        {"schedules read, and so created empty",
         [](ClosingProgram&, const Desk& desk) { ReadWorkingSchedules(desk.Folder()); },
         NewClosingForm(), false},
        {"a schedule of spaces and line ends only",
         [](ClosingProgram&, const Desk& desk) {
             // A schedule of nothing but blanks counts the same as an empty one, so it does not
             // make the closing hold figures.
             ASSERT_EQ(SaveFileSafely(desk.File("part3.txt"), " \r\n\t\r\n"), SaveFailure::None);
         },
         NewClosingForm(), false},
        {"a box typed in", [](ClosingProgram&, const Desk&) {}, FormWithMonths(4), true},
        {"a schedule amount",
         [](ClosingProgram&, const Desk& desk) {
             // kSchedule has an amount, unlike the blank schedule above, so this alone makes the
             // closing hold figures.
             ASSERT_EQ(SaveFileSafely(desk.File("part8.txt"), kSchedule), SaveFailure::None);
         },
         NewClosingForm(), true},
        {"a detail",
         [](ClosingProgram& program, const Desk&) {
             ClosingDetails details;
             details.lender = "First Bank";
             // The call is expected to return false while the working folder can be written.
             EXPECT_FALSE(program.Closing().SetDetails(details));
         },
         NewClosingForm(), true},
        {"a name for line 1007 alone",
         [](ClosingProgram& program, const Desk&) {
             ClosingDetails details;
             // Only a name is set, with no amount for it, and that is still a figure a new closing
             // does not have.
             details.otherItemNames[0] = "Sewer assessment";
             EXPECT_FALSE(program.Closing().SetDetails(details));
         },
         NewClosingForm(), true},
        {"whole-cent payment",
         [](ClosingProgram& program, const Desk&) {
             // The whole-cent setting by itself differs from a new closing's.
             EXPECT_FALSE(program.Closing().SetWholeCentPayment(true));
         },
         NewClosingForm(), true},
        {"every kind of figure, then a new closing",
         [](ClosingProgram& program, const Desk& desk) {
             ASSERT_EQ(SaveFileSafely(desk.File("part2.txt"), kSchedule), SaveFailure::None);
             ClosingDetails details;
             details.loanNumber = "2026-0412";
             program.Closing().SetDetails(details);
             program.Closing().SetWholeCentPayment(true);
             program.Type(FormWithMonths(6));
             // StartNew after changes of every kind brings back a new closing's figures, so
             // nothing is held and the case expects false.
             program.Closing().StartNew();
         },
         NewClosingForm(), false},
    };
    // Every case gets a fresh desk and program copy, so files one case wrote cannot make another
    // case hold figures.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Desk desk;
        const auto program = Run(desk);
        program->Start();
        c.change(*program, desk);
        // The on-screen form text is passed in. A box typed in therefore counts even with no
        // change in the working folder, as the "a box typed in" case shows.
        EXPECT_EQ(program->Closing().HoldsUnsavedFigures(c.form), c.holds);
        // Whatever the change, the closing stays untitled; no case gives it a file.
        EXPECT_FALSE(program->Closing().File());
    }
}

TEST_F(OpenClosingTest, AClosingWithAFileHoldsUnsavedFiguresOnlyWhileItsLastSaveFailed)
{
    const FilePath loan = m_desk.Closing("Loan");
    const auto program = Run(m_desk);
    OpenClosing& closing = program->Closing();
    program->Start();
    // SaveAs gives the closing its file. Everything after depends on that, hence ASSERT.
    ASSERT_TRUE(closing.SaveAs(loan, FormWithMonths(3)).done);
    EXPECT_FALSE(closing.HoldsUnsavedFigures(FormWithMonths(3)));
    // With a file, asking about a form that differs from the saved one saves it on the spot, so
    // the call returns false and the file now holds the four months.
    EXPECT_FALSE(closing.HoldsUnsavedFigures(FormWithMonths(4))) << "saved as typed on the way";
    EXPECT_EQ(FormIn(loan), FormWithMonths(4));

    // Every save of the closing file fails from here until Clear.
    m_faults.FailEverySave("Loan.tallyvane", Fault::DiskFull);
    // The save of five months is tried and fails, so the figures stay unsaved.
    EXPECT_TRUE(closing.HoldsUnsavedFigures(FormWithMonths(5)));
    // Settle gives the notices of the finished saves: one failure, told once.
    EXPECT_EQ(program->Settle().size(), 1u);
    EXPECT_TRUE(closing.HoldsUnsavedFigures(FormWithMonths(5))) << "failing still";
    // The failed saves leave the file with the last form that reached it.
    EXPECT_EQ(FormIn(loan), FormWithMonths(4));

    m_faults.Clear();
    // With the faults gone, the same question saves again, this time with success, so it answers
    // false and the file has the five months.
    EXPECT_FALSE(closing.HoldsUnsavedFigures(FormWithMonths(5))) << "the disk has room again";
    EXPECT_EQ(FormIn(loan), FormWithMonths(5));
}

// --- Saving as typed ---

// The saving thread is held inside the first save while three changes come: the saves of the
// closing file that wait are taken over by the latest, the file ends with the latest figures and
// the folder's record of it follows every save of it, so a start finds it as this program left it.
TEST_F(OpenClosingTest, SavesAsTypedEndWithTheLatestFiguresAndTheRecordOfThem)
{
    const FilePath loan = m_desk.Closing("Loan");
    auto program = Run(m_desk);
    OpenClosing& closing = program->Closing();
    program->Start();
    ASSERT_TRUE(closing.SaveAs(loan, FormWithMonths(1)).done);
    // Clear starts the record of placed files afresh. Otherwise the SaveAs just above, which
    // placed the closing file, would count in the tally below.
    m_faults.Clear();

    // The next save of the form file stops inside the saving thread until Release.
    m_faults.HoldNextSave(kFormFileName);
    closing.SaveAsTyped(FormWithMonths(2));
    // Waits until the thread is held, so the two changes below arrive while the first save is
    // still running and must queue.
    m_faults.WaitUntilHeld();
    closing.SaveAsTyped(FormWithMonths(3));
    ASSERT_EQ(SaveFileSafely(m_desk.File("part2.txt"), kSchedule), SaveFailure::None);
    const WorkingSchedules read = ReadWorkingSchedules(m_desk.Folder());
    // This change carries the schedules just read, so its save takes the new schedule into the
    // closing file too.
    closing.SaveAsTyped(FormWithMonths(4), &read);
    // The held save of two months finishes, then the waiting saves run.
    m_faults.Release();
    // An empty list of notices: no save failed.
    EXPECT_TRUE(program->Settle().empty());

    EXPECT_EQ(ReadBytes(m_desk.File(kFormFileName)), FormWithMonths(4));
    EXPECT_TRUE(HoldsTheFolder(loan, m_desk.Folder()));
    // The folder records a digest of the closing file as last saved. It equals the digest of the
    // bytes now in the file, which is what lets the start below find the file unchanged.
    EXPECT_EQ(ReadSavedClosingDigest(m_desk.Folder()), ClosingDigest(ReadBytes(loan)));
    const std::vector<std::string> placed = m_faults.Placed();
    // Three changes came, yet the closing file was placed once: the saves that were waiting were
    // replaced by the last one.
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "Loan.tallyvane"), 1)
        << "the waiting saves of the file were taken over by the latest";
    // After every placing of the closing file, the next file placed is the record of it. A death
    // between the two would leave a record that is behind its file.
    for (auto at = placed.begin(); at != placed.end(); ++at)
    {
        if (*at == "Loan.tallyvane")
        {
            EXPECT_TRUE(at + 1 != placed.end() && at[1] == kSavedClosingFileName)
                << "the record follows the save of the file";
        }
    }

    // The program ends without closing the closing, as if killed.
    program.reset();
    const auto again = Run(m_desk);
    const ClosingProgram::Started started = again->Start();
    // SaveFolder: the file still matched the record, so the start takes the folder's figures as
    // the closing's.
    EXPECT_EQ(started.start.choice, ClosingAtStart::SaveFolder);
    EXPECT_EQ(started.form, FormWithMonths(4));
    // The caption is the closing file's name, " - ", then the title given.
    EXPECT_EQ(again->Closing().Caption(L"T"), L"Loan.tallyvane - T");
}

TEST_F(OpenClosingTest, AFailedSaveIsToldOnceAndTheCaptionMarksTheFileUntilASaveWorks)
{
    const FilePath loan = m_desk.Closing("Loan");
    const auto program = Run(m_desk);
    OpenClosing& closing = program->Closing();
    program->Start();
    ASSERT_TRUE(closing.SaveAs(loan, FormWithMonths(1)).done);

    // For each step: the fault, if any, for that step's save; whether Type returns a failure
    // notice; and whether the file is behind the figures afterwards. Only the first of a run of
    // failures is told. A save that works ends the run, so the failure after it is told again.
    const struct
    {
        const char* what;
        std::optional<Fault> fault;
        bool told;
        bool behind;
    } steps[] = {
        {"saved", std::nullopt, false, false},
        {"the disk full", Fault::DiskFull, true, true},
        {"failing still, the write refused", Fault::WriteFails, false, true},
        {"failing still, the disk full", Fault::DiskFull, false, true},
        {"saved again", std::nullopt, false, false},
        {"failing anew", Fault::WriteFails, true, true},
        {"saved at last", std::nullopt, false, false},
    };
    // Bumped before every Type, so the steps type 11 through 17 months. Each form differs from the
    // last, and every step has a save to make.
    int months = 10;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        const std::string before = ReadBytes(loan);
        if (step.fault)
            m_faults.FailNextSave("Loan.tallyvane", *step.fault);
        // Type saves as typed and returns what should be told of it.
        const std::vector<ClosingNotice> told = program->Type(FormWithMonths(++months));
        ASSERT_EQ(told.size(), step.told ? 1u : 0u);
        if (step.told)
        {
            EXPECT_EQ(told[0].kind, ClosingNotice::Kind::SaveFailed);
            // A full disk is told with the disk-full reason. A refused write is told with the
            // reason for any other failure.
            EXPECT_TRUE(NamesFileAndReason(Utf8(told[0].text), "Loan.tallyvane",
                                           SaveFailureReason(step.fault == Fault::DiskFull
                                                                 ? SaveFailure::DiskFull
                                                                 : SaveFailure::Other)));
        }
        EXPECT_EQ(closing.FileBehind(), step.behind);
        // " (not saved)" follows the file name for as long as the last save failed.
        EXPECT_EQ(closing.Caption(L"T"),
                  step.behind ? L"Loan.tallyvane (not saved) - T" : L"Loan.tallyvane - T");
        if (step.behind)
        {
            // A failed save leaves the file's bytes exactly as before the step.
            EXPECT_EQ(ReadBytes(loan), before) << "a failed save leaves the file whole";
        }
        else
        {
            // A save that works leaves the file holding all the working folder's figures, not only
            // the form.
            EXPECT_TRUE(HoldsTheFolder(loan, m_desk.Folder()));
        }
    }
}

// Save pressed while a box is still being typed in, and the disk full: the file does not have
// the figures, as the caption then says, and the failure was told once already.
TEST_F(OpenClosingTest, AFailedSaveOfTheOpenFileMarksTheCaptionAndIsNotToldAgain)
{
    const FilePath loan = m_desk.Closing("Loan");
    const auto program = Run(m_desk);
    OpenClosing& closing = program->Closing();
    program->Start();
    ASSERT_TRUE(closing.SaveAs(loan, FormWithMonths(1)).done);

    m_faults.FailEverySave("Loan.tallyvane", Fault::DiskFull);
    // SaveAs onto the file already open is the plain Save.
    const ClosingStep saved = closing.SaveAs(loan, FormWithMonths(2));
    EXPECT_FALSE(saved.done);
    // Save reports the failure in its own step, and that counts as telling it.
    EXPECT_EQ(saved.notice.kind, ClosingNotice::Kind::SaveFailed);
    EXPECT_TRUE(NamesFileAndReason(Utf8(saved.notice.text), "Loan.tallyvane",
                                   SaveFailureReason(SaveFailure::DiskFull)));
    EXPECT_EQ(closing.Caption(L"T"), L"Loan.tallyvane (not saved) - T");
    // The same form typed again fails to save again, but nothing is told, because Save told it
    // already.
    EXPECT_TRUE(program->Type(FormWithMonths(2)).empty()) << "told when Save failed";
    EXPECT_EQ(closing.Caption(L"T"), L"Loan.tallyvane (not saved) - T");

    m_faults.Clear();
    // The first save that works clears the mark, with nothing told.
    EXPECT_TRUE(program->Type(FormWithMonths(3)).empty());
    EXPECT_EQ(closing.Caption(L"T"), L"Loan.tallyvane - T");
    EXPECT_TRUE(HoldsTheFolder(loan, m_desk.Folder()));
}

// Save pressed while a box is still being typed in, so that no save as typed took the box's text
// yet: the figures Save puts in the file are the working folder's too, so a start after it,
// however the program ended, finds them in both.
TEST_F(OpenClosingTest, SaveLeavesTheWorkingFolderWithTheFiguresItSaved)
{
    const FilePath loan = m_desk.Closing("Loan");
    auto program = Run(m_desk);
    program->Start();
    ASSERT_TRUE(program->Closing().SaveAs(loan, FormWithMonths(1)).done);
    // Typed with the one month already saved. The two months below reach the program only through
    // SaveAs, as a box still being edited would.
    program->Type(FormWithMonths(1));
    ASSERT_TRUE(program->Closing().SaveAs(loan, FormWithMonths(2)).done);
    // Waits for any saves still running, so the working folder is read after all of them.
    program->Settle();
    // Save put the two months into the working folder as well as the file.
    EXPECT_EQ(ReadBytes(m_desk.File(kFormFileName)), FormWithMonths(2));

    // Ended without a word: killed, or the power gone.
    program.reset();
    const auto again = Run(m_desk);
    const ClosingProgram::Started started = again->Start();
    // The start shows the figures Save saved, taken from the working folder.
    EXPECT_EQ(started.form, FormWithMonths(2));
    EXPECT_EQ(FormIn(loan), FormWithMonths(2)) << "what Save saved is kept";
}

// --- The lock ---

TEST_F(OpenClosingTest, OpenAndSaveAsTakeTheLockAndLeavingTheClosingGivesItUp)
{
    // For each case: how the closing is left, and the name of the closing whose lock this program
    // should then hold, or nullptr when the closing is left untitled.
    const struct
    {
        const char* what;
        std::function<void(OpenClosing&, const Desk&)> leave;
        // The closing open afterwards, whose lock this program holds; none for untitled.
        const char* next;
    } cases[] = {
        {"the program closes", [](OpenClosing& closing, const Desk&) { closing.Close(); }, nullptr},
        {"a new closing", [](OpenClosing& closing, const Desk&) { closing.StartNew(); }, nullptr},
        {"the figures kept untitled",
         [](OpenClosing& closing, const Desk&) { closing.KeepFiguresUntitled(); }, nullptr},
        {"another closing opened",
         [](OpenClosing& closing, const Desk& desk) {
             // "Other" holds a closing written as another program would, so the open succeeds and
             // takes that file's lock.
             EXPECT_TRUE(closing.Open(desk.Closing("Other"), FormWithMonths(1)).done);
         },
         "Other"},
        {"saved as another closing",
         [](OpenClosing& closing, const Desk& desk) {
             EXPECT_TRUE(closing.SaveAs(desk.Closing("Copy"), FormWithMonths(1)).done);
         },
         "Copy"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Desk desk;
        // Written before the start, so every case's desk has this file whether or not its case
        // opens it.
        WriteBytes(desk.Closing("Other"), ClosingFileBytes(Theirs(7)));
        const auto program = Run(desk);
        OpenClosing& closing = program->Closing();
        program->Start();
        ASSERT_TRUE(closing.SaveAs(desk.Closing("Loan"), FormWithMonths(1)).done);
        // The lock sits in the closing's own folder, named "~$" followed by the closing file's
        // name.
        EXPECT_EQ(ClosingLockPath(desk.Closing("Loan")), desk.root / "~$Loan.tallyvane");
        EXPECT_EQ(LockOf(desk.Closing("Loan")), OurLock(*program));

        c.leave(closing, desk);
        // Each way of leaving the closing removes the lock on Loan.
        EXPECT_FALSE(std::filesystem::exists(ClosingLockPath(desk.Closing("Loan"))));
        if (c.next)
        {
            // Opening another closing or saving as another moves the lock there.
            EXPECT_EQ(LockOf(desk.Closing(c.next)), OurLock(*program));
        }
    }
}

TEST_F(OpenClosingTest, AnotherProgramsLockKeepsOpenAndSaveAsOutUnlessItsProgramEnded)
{
    // For each case: the other holder, whether its process id counts as running here, and whether
    // its lock keeps this program out. A holder on another computer keeps it out. On this
    // computer, id 55, marked running, keeps it out; id 56, not running, is taken over.
    const struct
    {
        const char* what;
        ClosingLockHolder other;
        bool running;
        bool keepsOut;
    } cases[] = {
        {"a program on another computer", {"bo", "DESK-2", 7}, false, true},
        {"another copy running on this computer",
         {"cy", ClosingProgram::kComputer, 55},
         true,
         true},
        {"a copy on this computer that has ended",
         {"cy", ClosingProgram::kComputer, 56},
         false,
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Desk desk;
        const FilePath loan = desk.Closing("Loan");
        const FilePath held = desk.Closing("Held");
        WriteBytes(held, ClosingFileBytes(Theirs(7)));
        const auto program = Run(desk);
        OpenClosing& closing = program->Closing();
        program->Start();
        // A schedule in the folder, so the snapshot below has a file that a mistaken write could
        // change.
        ASSERT_EQ(SaveFileSafely(desk.File("part1.txt"), kSchedule), SaveFailure::None);
        ASSERT_TRUE(closing.SaveAs(loan, FormWithMonths(3)).done);
        if (c.running)
            m_running.insert(c.other.processId);
        // The other holder's lock is written directly, with a check that counts every process as
        // running.
        ASSERT_FALSE(TakeClosingLock(held, c.other, [](unsigned long) { return true; }));
        // Snapshots of the folder and the held file. A refused open or save-as must leave both
        // exactly as they are here.
        const std::map<std::string, std::string> folderBefore = FilesIn(desk.Folder());
        const std::string heldBefore = ReadBytes(held);

        const ClosingStep opened = closing.Open(held, FormWithMonths(3));
        // Only the lock of an ended copy on this computer is taken over. The open then succeeds
        // and Loan's lock is given up.
        if (!c.keepsOut)
        {
            EXPECT_TRUE(opened.done);
            EXPECT_EQ(LockOf(held), OurLock(*program)) << "taken over";
            EXPECT_EQ(LockOf(loan), "(no lock)");
            // m_running is shared by every case of the loop, so the id is removed before the next
            // case.
            m_running.erase(c.other.processId);
            continue;
        }
        // The expected text names the holder's user and computer; the process id does not appear
        // in it.
        const std::wstring heldBy = L"Held.tallyvane is open by " +
                                    FilePath(c.other.user).wstring() + L" on " +
                                    FilePath(c.other.computer).wstring() + L".";
        // SaveAs onto the held file is refused with the same notice as Open.
        const ClosingStep savedAs = closing.SaveAs(held, FormWithMonths(3));
        for (const ClosingStep& step : {opened, savedAs})
        {
            EXPECT_FALSE(step.done);
            EXPECT_EQ(step.notice.kind, ClosingNotice::Kind::Held);
            EXPECT_EQ(step.notice.text, heldBy);
        }
        // A refusal writes nothing into the working folder and nothing into the held file, and the
        // closing, its caption and its lock stay as they were.
        EXPECT_EQ(FilesIn(desk.Folder()), folderBefore);
        EXPECT_EQ(ReadBytes(held), heldBefore);
        EXPECT_EQ(closing.File(), loan);
        EXPECT_EQ(closing.Caption(L"T"), L"Loan.tallyvane - T");
        EXPECT_EQ(LockOf(loan), OurLock(*program));
        // The other holder's lock is left in place.
        EXPECT_EQ(ReadClosingLock(held)->user, c.other.user);
        m_running.erase(c.other.processId);
    }
}

TEST_F(OpenClosingTest, ALockThatCannotBeWrittenKeepsNobodyOut)
{
    const FilePath loan = m_desk.Closing("Loan");
    WriteBytes(loan, ClosingFileBytes(Theirs(7)));
    // Every write of Loan's lock fails, so no copy can take the lock.
    m_faults.FailEverySave("~$Loan.tallyvane", Fault::WriteFails);

    const auto program = Run(m_desk);
    program->Start();
    // The open goes ahead without a lock.
    EXPECT_TRUE(program->Closing().Open(loan, NewClosingForm()).done);
    EXPECT_EQ(program->Closing().File(), loan);
    // No lock file is left beside the closing.
    EXPECT_EQ(FilesIn(m_desk.root.Path()).count("~$Loan.tallyvane"), 0u);

    // Another working folder: another copy of the program, which opens the closing too.
    Desk other;
    // Another desk means a separate working folder, and a new process id from Run.
    const auto second = Run(other);
    second->Start();
    // With no lock written, the second copy opens the same closing too.
    EXPECT_TRUE(second->Closing().Open(loan, NewClosingForm()).done);
    second->Closing().Close();
    program->Closing().Close();
    // Nothing of the tries is left beside the closing.
    EXPECT_EQ(FilesIn(m_desk.root.Path()).size(), 1u);
}

// --- The start ---

TEST_F(OpenClosingTest, TheStartSavesOpensOrLeavesTheFileAsTheFolderAndTheFileChanged)
{
    // Which checks a case makes on the closing file after the start; a case may make both.
    enum class File
    {
        Untouched,     // as it was before the start
        HoldsTheFolder // the working folder's figures, saved at the start
    };
    // The closing is closed normally before the program ends.
    const auto closed = [](ClosingProgram& program) { program.Closing().Close(); };
    // Typed, then killed before the save reached the file.
    const auto typedAndKilled = [this](ClosingProgram& program) {
        // The program dies when the save of the closing file comes to be placed. The working
        // folder has the four months, the file does not.
        m_faults.KillAt("Loan.tallyvane");
        program.Type(FormWithMonths(4));
    };
    // Nothing happens to the file between the two runs.
    const auto nothing = [](const FilePath&) {};
    const auto changedElsewhere = [](const FilePath& loan) {
        // Another program's save replaces the file, so it no longer matches the folder's record of
        // it.
        WriteBytes(loan, ClosingFileBytes(Theirs(9)));
    };
    // For each case: what the first copy does before it ends, what happens to the file between the
    // runs, the start's expected choice, whether the closing keeps its file, the checks on the
    // file, a part of the reason given for leaving the file, and whether another program's lock is
    // reported.
    const struct
    {
        const char* what;
        std::function<void(ClosingProgram&)> before;
        std::function<void(const FilePath&)> between;
        ClosingAtStart choice;
        bool keepsFile;
        std::vector<File> file;
        const wchar_t* leftBecause;
        bool held;
    } cases[] = {
        {"as the folder left it",
         closed,
         nothing,
         ClosingAtStart::SaveFolder,
         true,
         {File::Untouched, File::HoldsTheFolder},
         nullptr,
         false},
        {"typed after the last save reached the file",
         typedAndKilled,
         nothing,
         ClosingAtStart::SaveFolder,
         true,
         {File::HoldsTheFolder},
         nullptr,
         false},
        {"changed elsewhere, nothing newer here",
         closed,
         changedElsewhere,
         ClosingAtStart::OpenFile,
         true,
         {File::Untouched, File::HoldsTheFolder},
         nullptr,
         false},
        {"changed on both sides",
         typedAndKilled,
         changedElsewhere,
         ClosingAtStart::LeaveFile,
         false,
         {File::Untouched},
         L"was changed by another program",
         false},
        {"of a newer version",
         closed,
         [](const FilePath& loan) {
             // A header that claims a newer version of the format.
             WriteBytes(loan, "Tallyvane closing file, version 2\r\n\r\n[form]\r\n");
         },
         ClosingAtStart::LeaveFile,
         false,
         {File::Untouched},
         L"newer version",
         false},
        {"not a closing file",
         closed,
         [](const FilePath& loan) { WriteBytes(loan, "Dear borrower,\r\n"); },
         ClosingAtStart::LeaveFile,
         false,
         {File::Untouched},
         L"is not a Tallyvane closing file",
         false},
        {"missing",
         closed,
         [](const FilePath& loan) { std::filesystem::remove(loan); },
         ClosingAtStart::SaveFolder,
         true,
         {File::HoldsTheFolder},
         nullptr,
         false},
        {"held by a program on another computer",
         closed,
         [](const FilePath& loan) {
             // Another computer's lock is put on the file after the first copy has ended. The
             // start keeps the folder's figures but does not keep the file, and reports the
             // holder.
             TakeClosingLock(loan, {"bo", "DESK-2", 7}, [](unsigned long) { return true; });
         },
         ClosingAtStart::SaveFolder,
         false,
         {File::Untouched},
         nullptr,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Desk desk;
        const FilePath loan = desk.Closing("Loan");
        auto program = Run(desk);
        program->Start();
        // The first copy's closing has a schedule, read into the typed form, and the three months,
        // all saved to Loan.
        ASSERT_EQ(SaveFileSafely(desk.File("part1.txt"), kSchedule), SaveFailure::None);
        const WorkingSchedules read = ReadWorkingSchedules(desk.Folder());
        program->Type(FormWithMonths(3), &read);
        ASSERT_TRUE(program->Closing().SaveAs(loan, FormWithMonths(3)).done);
        c.before(*program);
        program.reset();
        // Cleared after the first copy ends, so a KillAt set for it cannot touch the second.
        m_faults.Clear();
        c.between(loan);
        // An empty string stands for a file that is not there, so the removed case compares with
        // "" below.
        const std::string fileBefore = std::filesystem::exists(loan) ? ReadBytes(loan) : "";
        // The form file before the start, against which started.form is checked when the folder's
        // figures are kept.
        const std::string formBefore = ReadBytes(desk.File(kFormFileName));

        const auto again = Run(desk);
        OpenClosing& closing = again->Closing();
        const ClosingProgram::Started started = again->Start();
        EXPECT_EQ(started.start.choice, c.choice);
        // No case tells anything at the start. A file left is reported through leftBecause, a held
        // file through started.held.
        EXPECT_TRUE(started.told.empty());
        EXPECT_EQ(closing.File().has_value(), c.keepsFile);
        // The folder's record of the open closing is kept exactly when the closing keeps its file.
        EXPECT_EQ(ReadOpenClosingPath(desk.Folder()).has_value(), c.keepsFile);
        EXPECT_EQ(closing.Caption(L"T"), c.keepsFile ? L"Loan.tallyvane - T" : L"T");
        EXPECT_EQ(started.held.kind,
                  c.held ? ClosingNotice::Kind::Held : ClosingNotice::Kind::None);
        if (c.held)
        {
            EXPECT_EQ(started.held.text, L"Loan.tallyvane is open by bo on DESK-2.");
        }
        if (c.leftBecause)
        {
            EXPECT_NE(started.start.leftBecause.find(c.leftBecause), std::wstring::npos)
                << Utf8(started.start.leftBecause);
        }
        else
        {
            EXPECT_EQ(started.start.leftBecause, L"");
        }
        for (const File file : c.file)
        {
            if (file == File::Untouched)
            {
                EXPECT_EQ(ReadBytes(loan), fileBefore) << "the file is left as it was";
            }
            else
            {
                EXPECT_TRUE(HoldsTheFolder(loan, desk.Folder()));
            }
        }
        // Kept file: this copy's lock. Held: the other computer's lock, unchanged. Otherwise: no
        // lock at all.
        EXPECT_EQ(LockOf(loan), c.keepsFile ? OurLock(*again)
                                : c.held    ? "bo on DESK-2, 7"
                                            : "(no lock)");
        // Only OpenFile shows the file's figures; SaveFolder and LeaveFile both show the folder's.
        if (c.choice == ClosingAtStart::OpenFile)
        {
            EXPECT_EQ(started.form, FormIn(loan)) << "the form shows the file's figures";
        }
        else
        {
            EXPECT_EQ(started.form, formBefore) << "the form shows the folder's figures";
        }

        // What is typed next reaches the file only when the closing kept it.
        again->Type(FormWithMonths(5));
        // The five months reach the file only when the start kept it. A file that was left, or
        // that is missing, stays as it was before the start.
        if (c.keepsFile)
        {
            EXPECT_EQ(FormIn(loan), FormWithMonths(5));
        }
        else
        {
            EXPECT_EQ(std::filesystem::exists(loan) ? ReadBytes(loan) : "", fileBefore);
        }
    }
}

// The program is killed while one of the working folder's files is being written: a start
// removes the temporary file the save leaves, whichever file it was.
TEST_F(OpenClosingTest, AStartRemovesWhatASaveCutShortLeftInTheWorkingFolder)
{
    // Each working-folder file in turn is the one written when the program dies. "part3.txt"
    // stands for the schedules.
    for (const char* name : {kFormFileName, "part3.txt", kDetailsFileName, kWholeCentFileName,
                             kOpenClosingFileName, kSavedClosingFileName, kRecentClosingsFileName})
    {
        SCOPED_TRACE(name);
        Desk desk;
        auto program = Run(desk);
        OpenClosing& closing = program->Closing();
        program->Start();
        ASSERT_TRUE(closing.SaveAs(desk.Closing("Loan"), FormWithMonths(1)).done);

        // Every one of the files is written in turn, until the program dies.
        m_faults.KillWhileWriting(name);
        // The writes below reach every one of these files, so whichever name is set, the program
        // dies on it. Each call's result is ignored once the program has died.
        SaveFileSafely(desk.File("part3.txt"), kSchedule);
        ClosingDetails details;
        details.borrowers = "Zoë Ærø";
        closing.SetDetails(details);
        closing.SetWholeCentPayment(true);
        program->Type(FormWithMonths(2));
        closing.SaveAs(desk.Closing("Other"), FormWithMonths(2));
        program.reset();
        // Proves the death happened at the named file, so the temporary file checked next is its
        // own.
        ASSERT_TRUE(m_faults.Killed());
        m_faults.Clear();
        // The save that was cut short left its temporary file next to the real one.
        ASSERT_TRUE(std::filesystem::exists(TemporarySavePath(desk.File(name))));

        // Gone as the start begins, before any save of it could put the file in its place.
        Run(desk)->Closing().BeginStart();
        // No temporary file is left in the working folder once the start begins.
        EXPECT_FALSE(HasTemporaryFile(desk.Folder()));
    }
}

// Save As writes the record of the file the figures now belong to, and that write fails: a start
// after that never takes them into the closing left behind, which the user no longer has open.
TEST_F(OpenClosingTest, AStartNeverTakesTheFiguresIntoTheClosingLeftBySaveAs)
{
    // "Left" is the closing saved first; "Copy" is the one the figures move to.
    const FilePath left = m_desk.Closing("Left");
    const FilePath copy = m_desk.Closing("Copy");
    auto program = Run(m_desk);
    OpenClosing& closing = program->Closing();
    program->Start();
    ASSERT_TRUE(closing.SaveAs(left, FormWithMonths(1)).done);
    // The record of the open closing fails once, during the SaveAs to Copy.
    m_faults.FailNextSave(kOpenClosingFileName, Fault::WriteFails);
    // The SaveAs still counts as done.
    ASSERT_TRUE(closing.SaveAs(copy, FormWithMonths(1)).done);
    EXPECT_EQ(closing.Caption(L"T"), L"Copy.tallyvane - T");
    // Typed into the copy, whose disk is full; then the program is killed.
    m_faults.FailEverySave("Copy.tallyvane", Fault::DiskFull);
    // Typing into Copy with its disk full tells one failure. The figures then exist only in the
    // working folder when the program dies.
    EXPECT_EQ(program->Type(FormWithMonths(2)).size(), 1u);
    program.reset();
    m_faults.Clear();
    const std::string leftBefore = ReadBytes(left);

    const auto again = Run(m_desk);
    again->Start();
    // The start does not take Left as the open closing.
    EXPECT_NE(again->Closing().File(), left);
    again->Type(FormWithMonths(3));
    // What is typed after the start never reaches Left.
    EXPECT_EQ(ReadBytes(left), leftBefore);
}

// --- The recent closings ---

TEST_F(OpenClosingTest, TheRecentClosingsAreTheEightLatestMostRecentFirstAcrossARestart)
{
    auto program = Run(m_desk);
    OpenClosing& closing = program->Closing();
    program->Start();
    std::vector<FilePath> loans;
    // Ten closings saved one after another, each of them entering the recent list.
    for (int n = 0; n < 10; ++n)
    {
        loans.push_back(m_desk.Closing("Loan " + std::to_string(n)));
        ASSERT_TRUE(closing.SaveAs(loans.back(), FormWithMonths(n)).done);
    }
    // Only the eight latest are kept, newest first, so loans[0] and loans[1] drop out.
    EXPECT_EQ(closing.RecentClosings(),
              (std::vector<FilePath>{loans[9], loans[8], loans[7], loans[6], loans[5], loans[4],
                                     loans[3], loans[2]}));
    // The recent folder is the folder of the closing last used.
    EXPECT_EQ(closing.RecentFolder(), m_desk.root.Path());

    // Reopening an entry moves it to the front without a duplicate.
    ASSERT_TRUE(closing.Open(loans[4], FormWithMonths(9)).done);
    // The same closing named in other letters: the same file on Windows, its copy elsewhere.
    const FilePath otherCase = m_desk.root / "LOAN 6.TALLYVANE";
    // A separate file with the same bytes under an upper-case name. On Windows the write reaches
    // loans[6] itself.
    WriteBytes(otherCase, ReadBytes(loans[6]));
    // The list below has otherCase but not loans[6]: names that differ only in letter case count
    // as one entry, and the newer spelling is kept.
    ASSERT_TRUE(closing.Open(otherCase, FormWithMonths(4)).done);
    // Neither a file that is not a closing nor one refused its lock comes into the list.
    const FilePath letter = m_desk.Closing("Letter");
    WriteBytes(letter, "Dear borrower,\r\n");
    // A file that is not a closing is refused with a Problem notice and is kept out of the list.
    EXPECT_EQ(closing.Open(letter, FormWithMonths(6)).notice.kind, ClosingNotice::Kind::Problem);
    TakeClosingLock(loans[0], {"bo", "DESK-2", 7}, [](unsigned long) { return true; });
    // A closing held by another computer's lock is refused and kept out of the list too.
    EXPECT_EQ(closing.Open(loans[0], FormWithMonths(6)).notice.kind, ClosingNotice::Kind::Held);
    const std::vector<FilePath> recent{otherCase, loans[4], loans[9], loans[8],
                                       loans[7],  loans[5], loans[3], loans[2]};
    EXPECT_EQ(closing.RecentClosings(), recent);

    closing.Close();
    program.reset();
    const auto again = Run(m_desk);
    again->Start();
    // The list survives a close and a restart.
    EXPECT_EQ(again->Closing().RecentClosings(), recent);
    // The start opens the closing last open, under the name it was last opened by.
    EXPECT_EQ(again->Closing().File(), otherCase);
}

TEST_F(OpenClosingTest, AClosingMovedAwayLeavesTheRecentListWithANotice)
{
    const FilePath moved = m_desk.Closing("Moved");
    const FilePath stays = m_desk.Closing("Stays");
    auto program = Run(m_desk);
    OpenClosing& closing = program->Closing();
    program->Start();
    ASSERT_TRUE(closing.SaveAs(moved, FormWithMonths(1)).done);
    ASSERT_TRUE(closing.SaveAs(stays, FormWithMonths(1)).done);
    std::filesystem::create_directory(m_desk.root / "elsewhere");
    // The first closing is moved into a subfolder, so its recent entry no longer names a file.
    std::filesystem::rename(moved, m_desk.root / "elsewhere" / "Moved.tallyvane");

    // Entry 1 is "Moved", since "Stays" was saved later and is at the front.
    const RecentPick gone = closing.PickRecent(1);
    EXPECT_FALSE(gone.file);
    EXPECT_EQ(gone.notice.kind, ClosingNotice::Kind::Problem);
    // The notice names the full path the entry held.
    EXPECT_EQ(gone.notice.text, moved.wstring() + L" was moved or deleted.");
    // The gone entry is removed as it is picked.
    EXPECT_EQ(closing.RecentClosings(), std::vector<FilePath>{stays});

    const RecentPick there = closing.PickRecent(0);
    EXPECT_EQ(there.file, stays);
    EXPECT_FALSE(there.notice);
    // With one entry left, index 1 lies past the end and gives neither a file nor a notice.
    const RecentPick beyond = closing.PickRecent(1);
    EXPECT_FALSE(beyond.file);
    EXPECT_FALSE(beyond.notice);

    closing.Close();
    program.reset();
    const auto again = Run(m_desk);
    again->Start();
    // The removal lasts across a restart.
    EXPECT_EQ(again->Closing().RecentClosings(), std::vector<FilePath>{stays});
}

// --- Opening a closing the working folder cannot take ---

// The closing open holds a figure of every kind; the other one differs in every file and has no
// fifth schedule, so the opening writes some files and deletes one before the refusal.
struct TwoClosings
{
    // The closing the program has open, with its lock held.
    FilePath open;
    // The closing the open is tried on, written without any lock.
    FilePath other;
};

// Ours has schedules 1 and 5, a loan number, whole-cent payment and three months, and is saved and
// locked. Theirs differs in every figure and lacks a fifth schedule, so opening it must write
// files and delete part5.txt.
TwoClosings OpenOneOfTwo(ClosingProgram& program, const Desk& desk)
{
    OpenClosing& closing = program.Closing();
    program.Start();
    for (const char* schedule : {"part1.txt", "part5.txt"})
        EXPECT_EQ(SaveFileSafely(desk.File(schedule), kSchedule), SaveFailure::None);
    ClosingDetails details;
    details.loanNumber = "OURS-1";
    closing.SetDetails(details);
    closing.SetWholeCentPayment(true);
    program.Type(FormWithMonths(3));
    const TwoClosings closings{desk.Closing("Ours"), desk.Closing("Theirs")};
    EXPECT_TRUE(closing.SaveAs(closings.open, FormWithMonths(3)).done);
    ClosingContents theirs = Theirs(8);
    // Every schedule but the fifth gets the amount of its number times one hundred: item 3 holds
    // "\r\n300.00\r\n". Item 1 overwrites the schedule Theirs set.
    for (int item = 1; item <= kEscrowItems; ++item)
        if (item != 5)
            theirs.scheduleFiles[item - 1] = "\r\n" + std::to_string(item) + "00.00\r\n";
    // Saved directly, not through a program, so no lock is taken on it.
    EXPECT_EQ(SaveClosingFile(closings.other, theirs), SaveFailure::None);
    return closings;
}

TEST_F(OpenClosingTest, AnOpenThatCannotWriteTheWorkingFolderChangesNothing)
{
    // For each case: the working-folder file whose save fails, the fault, and whether every save
    // of it fails or only the first.
    const struct
    {
        const char* file;
        Fault fault;
        bool everySave;
    } cases[] = {
        {"main.txt", Fault::DiskFull, true},       {"part1.txt", Fault::WriteFails, false},
        {"part6.txt", Fault::DiskFull, true},      {"details.txt", Fault::WriteFails, true},
        {"wholecent.txt", Fault::DiskFull, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        Desk desk;
        const auto program = Run(desk);
        OpenClosing& closing = program->Closing();
        const TwoClosings closings = OpenOneOfTwo(*program, desk);
        const std::map<std::string, std::string> folderBefore = FilesIn(desk.Folder());
        const std::map<std::string, std::string> closingsBefore = FilesIn(desk.root.Path());
        const std::vector<FilePath> recentBefore = closing.RecentClosings();

        if (c.everySave)
            m_faults.FailEverySave(c.file, c.fault);
        else
            m_faults.FailNextSave(c.file, c.fault);
        // The open reaches the failing file, possibly after writing others, and is refused.
        const ClosingStep opened = closing.Open(closings.other, FormWithMonths(3));
        EXPECT_FALSE(opened.done);
        EXPECT_EQ(opened.notice.kind, ClosingNotice::Kind::SaveFailed);
        EXPECT_TRUE(
            NamesFileAndReason(Utf8(opened.notice.text), c.file,
                               SaveFailureReason(c.fault == Fault::DiskFull ? SaveFailure::DiskFull
                                                                            : SaveFailure::Other)));
        m_faults.Clear();
        // The folder is back to its exact bytes, so files the open had already written or deleted
        // are as before.
        EXPECT_EQ(FilesIn(desk.Folder()), folderBefore);
        EXPECT_EQ(FilesIn(desk.root.Path()), closingsBefore) << "no lock taken, none given up";
        EXPECT_EQ(closing.File(), closings.open);
        EXPECT_EQ(LockOf(closings.open), OurLock(*program));
        EXPECT_EQ(closing.RecentClosings(), recentBefore);
        // The settings the program holds stay Ours's as well.
        EXPECT_EQ(closing.Details().loanNumber, "OURS-1");
        EXPECT_TRUE(closing.WholeCentPayment());
        EXPECT_EQ(closing.Caption(L"T"), L"Ours.tallyvane - T");

        // The next change goes into the closing that stayed open, with its own figures.
        EXPECT_TRUE(program->Type(FormWithMonths(4)).empty());
        // The next change saves into Ours, with Ours's own figures.
        EXPECT_TRUE(HoldsTheFolder(closings.open, desk.Folder()));
        EXPECT_EQ(ReadClosingFile(closings.open).contents.details.loanNumber, "OURS-1");
        // Theirs stays untouched.
        EXPECT_EQ(ReadBytes(closings.other), closingsBefore.at("Theirs.tallyvane"));
    }
}

// The program dies while an opening writes the working folder, or just after: the folder holds
// some or all of the other closing's files. A start then takes neither file's figures into the
// other file.
TEST_F(OpenClosingTest, AStartAfterAnOpeningWasCutShortLeavesBothClosingFilesAsTheyWere)
{
    // Killed at a schedule in the middle of the opening, then at the record of the open closing,
    // written after the files.
    for (const char* killedAt : {"part2.txt", kOpenClosingFileName})
    {
        SCOPED_TRACE(killedAt);
        Desk desk;
        auto program = Run(desk);
        const TwoClosings closings = OpenOneOfTwo(*program, desk);
        const std::map<std::string, std::string> closingsBefore = FilesIn(desk.root.Path());

        m_faults.KillAt(killedAt);
        // The open's result is not looked at; the program dies during it.
        program->Closing().Open(closings.other, FormWithMonths(3));
        program.reset();
        m_faults.Clear();

        const auto again = Run(desk);
        again->Start();
        // Closing after the start lets any save the start began end before the files are read.
        again->Closing().Close();
        // Neither closing file took on the other's figures, or a mix of both.
        EXPECT_EQ(ReadBytes(closings.open), closingsBefore.at("Ours.tallyvane"));
        EXPECT_EQ(ReadBytes(closings.other), closingsBefore.at("Theirs.tallyvane"));
    }
}

} // namespace
