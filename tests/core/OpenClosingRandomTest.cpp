// The open closing played as a user plays it, a thousand times over, with the disk failing under
// it and the program killed at random moments: each run types figures and schedules, saves, opens,
// starts new closings and resets, while saves fail, another program rewrites a closing file and the
// program dies between any two calls of a save and starts again on the same working folder. After
// every step: nothing the user moved on from is lost, no file is torn, every failure of the closing
// file's save is told once, and the caption says whether the file has the figures.
//
// Each run is played from a seed. TALLYVANE_OPEN_CLOSING_SEED chooses the first run's seed and
// TALLYVANE_OPEN_CLOSING_RUNS how many runs follow it; a broken rule names the run's seed and
// steps.
#include "core/closing/ClosingRecords.h"
#include "core/closing/OpenClosing.h"
#include "core/closing/WorkingClosing.h"
#include "core/escrow/Schedules.h"
#include "core/files/WorkingFiles.h"

#include "ClosingProgram.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Fault = SaveFaults::Fault;

constexpr unsigned long kFirstSeed = 20261213;
// About twenty seconds natively under the sanitizers; under Wine, where every file call is
// emulated, a fifth as many runs.
#ifdef _WIN32
constexpr unsigned long kRuns = 200;
#else
constexpr unsigned long kRuns = 1000;
#endif
constexpr int kStepsPerRun = 14;

// The closings a run saves and opens, beside the working folder.
const char* const kClosingNames[] = {"A", "B", "C"};

// The working files a start reads back, each of which must then be one of the versions written.
std::vector<std::string> WorkingFileNames()
{
    std::vector<std::string> names{kFormFileName, kDetailsFileName, kWholeCentFileName};
    for (int item = 1; item <= kEscrowItems; ++item)
        names.push_back(ScheduleFileName(item));
    return names;
}

unsigned long EnvironmentNumber(const char* name, unsigned long otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : otherwise;
}

// The figures in one text, so that two closings holding the same figures give the same: a missing
// schedule file holds what an empty one holds, and a missing form file is a new closing's form.
std::string FiguresKey(ClosingContents figures)
{
    for (std::optional<std::string>& schedule : figures.scheduleFiles)
        schedule = schedule.value_or("");
    figures.formFile = figures.formFile.value_or(NewClosingForm());
    return ClosingFileBytes(figures);
}

class PlayedRun
{
public:
    PlayedRun(SaveFaults& faults, unsigned long seed)
        : m_faults(faults), m_seed(seed), m_random(seed)
    {
        std::filesystem::create_directories(Folder());
        // Reading the schedules creates the missing ones empty; the whole-cent file holds either.
        for (int item = 1; item <= kEscrowItems; ++item)
            m_versions[ScheduleFileName(item)].insert("");
        m_versions[kWholeCentFileName] = {"0\r\n", "1\r\n"};
    }

    // Plays the steps from a new program on an empty working folder; the first broken rule ends
    // the run and is what comes back.
    ::testing::AssertionResult Play()
    {
        m_log << "0. start";
        Restart();
        m_log << "\n";
        for (int step = 0; step < kStepsPerRun && m_broken.empty(); ++step)
        {
            m_faults.Clear();
            ForgetLooks();
            m_log << step + 1 << ".";
            Step();
            if (m_faults.Killed())
            {
                m_log << " [killed]";
                Restart();
            }
            else
            {
                Check();
            }
            m_log << "\n";
        }
        m_program.reset();
        if (m_broken.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "seed " << m_seed << ": " << m_broken << "\nThe steps:\n"
               << m_log.str() << "(TALLYVANE_OPEN_CLOSING_SEED=" << m_seed
               << " TALLYVANE_OPEN_CLOSING_RUNS=1 plays this run alone)";
    }

private:
    // --- The desk ---

    FilePath Folder() const { return m_root / "current"; }
    FilePath WorkingFile(const std::string& name) const { return Folder() / name; }
    FilePath ClosingPath(const std::string& name) const
    {
        return m_root / (name + kClosingFileExtension);
    }
    std::string ClosingFileName(const std::string& name) const
    {
        return name + kClosingFileExtension;
    }
    OpenClosing& Closing() { return m_program->Closing(); }

    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    const char* AnyClosing() { return kClosingNames[Draw(3)]; }

    // --- The rules ---

    // A rule to keep; none holds in a step the program is killed in, which ends with a start.
    void Expect(bool kept, const std::string& rule)
    {
        if (!kept && m_broken.empty() && !m_faults.Killed())
            m_broken = rule;
    }

    // What the user has: the form as shown, the schedules as their files hold them, the details
    // and the whole-cent choice.
    ClosingContents Figures() const
    {
        ClosingContents figures;
        figures.formFile = m_form;
        figures.scheduleFiles = m_schedules;
        figures.details = m_details;
        figures.wholeCentPayment = m_wholeCent;
        return figures;
    }

    // The figures the closing may hold from now on, since the user has them: as the form has them,
    // and as the working folder has them once the change reaches it.
    template <typename Change> void Intend(Change change)
    {
        if (!m_file)
            return;
        ClosingContents figures = Figures();
        change(figures);
        m_legit[*m_file].insert(FiguresKey(figures));
        ClosingContents folder = m_folder;
        change(folder);
        m_legit[*m_file].insert(FiguresKey(folder));
    }

    // How many saves of the file failed as set up since the last look, and whether it was put in
    // place since then.
    int FailedSince(const std::string& name)
    {
        const int failed = m_faults.FailedSaves(name);
        const int before = m_failedSeen[name];
        m_failedSeen[name] = failed;
        return failed - before;
    }
    bool PlacedSince(const std::string& name)
    {
        const std::vector<std::string> placed = m_faults.Placed();
        bool found = false;
        for (std::size_t at = m_placedSeen; at < placed.size(); ++at)
            found = found || placed[at] == name;
        return found;
    }
    // The looks start again: the faults were cleared.
    void ForgetLooks()
    {
        m_failedSeen.clear();
        m_placedSeen = 0;
    }
    void Looked() { m_placedSeen = m_faults.Placed().size(); }

    // The form's bytes were handed over and their saves have run: the form file holds them unless
    // its save failed. Whether a save of it failed.
    bool FormHandedOver()
    {
        const bool failed = FailedSince(kFormFileName) > 0;
        if (m_form != m_handed)
        {
            m_handed = m_form;
            m_formFile = m_form;
            m_formFileKnown = !failed;
        }
        return failed;
    }

    // The saves as typed have run and their ends were taken: a failed save of the closing file is
    // told when the one before it worked, and the file is behind until one works.
    void AfterTypedSaves(const std::vector<ClosingNotice>& told)
    {
        FormHandedOver();
        if (!m_file)
        {
            Expect(told.empty(), "an untitled closing tells no save of a closing file");
            Looked();
            return;
        }
        const std::string fileName = ClosingFileName(*m_file);
        const bool failed = FailedSince(fileName) > 0;
        const bool saved = PlacedSince(fileName);
        Looked();
        if (told.size() != (failed && !m_behind ? 1u : 0u))
            Expect(false, "a failure of the closing file's save is told once: " +
                              std::to_string(told.size()) + " notices, the save " +
                              (failed ? "failed" : "worked") + ", the file was " +
                              (m_behind ? "behind" : "not behind"));
        for (const ClosingNotice& notice : told)
            Expect(notice.kind == ClosingNotice::Kind::SaveFailed &&
                       notice.text.find(FilePath(fileName).wstring()) != std::wstring::npos,
                   "the notice tells the closing file's save failed");
        if (failed)
        {
            m_behind = true;
        }
        else if (saved)
        {
            m_behind = false;
            m_fileMayLag = false;
        }
    }

    void Settled(const std::vector<ClosingNotice>& told, const char* after)
    {
        Expect(told.empty(), std::string("nothing is told after ") + after);
    }

    // After every step that ended: what the program shows and what its files hold.
    void Check()
    {
        const std::optional<FilePath> file = Closing().File();
        Expect(file == (m_file ? std::optional<FilePath>(ClosingPath(*m_file)) : std::nullopt),
               "the closing open is the one the user last opened or saved");
        const std::wstring caption = m_file ? FilePath(ClosingFileName(*m_file)).wstring() +
                                                  (m_behind ? L" (not saved)" : L"") + L" - T"
                                            : L"T";
        if (Closing().Caption(L"T") != caption)
            Expect(false, "the caption is \"" + FilePath(Closing().Caption(L"T")).u8string() +
                              "\", not \"" + FilePath(caption).u8string() + "\"");
        // The working folder as a start reads it.
        const std::optional<ClosingContents> folder = ReadWorkingClosing(Folder());
        if (!folder)
        {
            Expect(false, "the working folder holds a closing");
            return;
        }
        m_folder = *folder;
        // No form file reads as a new closing's form.
        if (m_formFileKnown &&
            folder->formFile.value_or(NewClosingForm()) != m_formFile.value_or(NewClosingForm()))
            Expect(false, "the working folder's form file holds the form last handed over");

        for (int item = 1; item <= kEscrowItems; ++item)
            if (folder->scheduleFiles[item - 1].value_or("") != m_schedules[item - 1].value_or(""))
                Expect(false, "schedule " + std::to_string(item) + " holds what was typed in it");
        if (m_detailsFileKnown)
            Expect(folder->details == m_details, "the details file holds the details");
        if (m_wholeCentFileKnown)
            Expect(folder->wholeCentPayment == m_wholeCent, "the whole-cent file holds the choice");
        Expect(!HasTemporaryFile(Folder()), "no save leaves its temporary file");
        CheckClosingFiles();
        if (m_file && !m_behind && !m_fileMayLag)
        {
            const ClosingFileRead read = ReadClosingFile(ClosingPath(*m_file));
            Expect(read.problem == ClosingFileRead::Problem::None &&
                       SameFigures(read.contents, Figures()),
                   "the closing file holds the figures while the caption says so");
        }
        if (m_file)
        {
            m_legit[*m_file].insert(FiguresKey(Figures()));
            m_legit[*m_file].insert(FiguresKey(m_folder));
        }
    }

    // Every closing file is whole, and holds figures the user had while it was open, or that
    // another program wrote into it: never another closing's, nor a mixture.
    void CheckClosingFiles()
    {
        for (const char* name : kClosingNames)
        {
            const FilePath path = ClosingPath(name);
            if (!std::filesystem::exists(path))
                continue;
            // Bytes found whole and the user's once stay so.
            const std::string bytes = ReadBytes(path);
            if (m_checked[name] == bytes)
                continue;
            const ClosingFileRead read = ParseClosingFile(bytes);
            const bool whole = read.problem == ClosingFileRead::Problem::None;
            const bool users = m_legit[name].count(FiguresKey(read.contents)) != 0;
            Expect(whole, ClosingFileName(name) + " is whole");
            if (!users)
                Expect(false, ClosingFileName(name) +
                                  " holds figures never typed while it was open nor written into "
                                  "it; its form file:\n" +
                                  read.contents.formFile.value_or("(none)") +
                                  "its loan number: " + read.contents.details.loanNumber);
            if (whole && users)
                m_checked[name] = bytes;
        }
    }

    // --- The program's life ---

    // The program ends, killed or closed, and starts again on the same folder as the form
    // starts it; what it shows is then the user's.
    void Restart()
    {
        m_program.reset();
        m_faults.Clear();
        ForgetLooks();
        for (const std::string& name : WorkingFileNames())
        {
            const FilePath file = WorkingFile(name);
            if (std::filesystem::exists(file))
                Expect(m_versions[name].count(ReadBytes(file)) != 0,
                       name + " is one of the versions written, whole");
        }
        const bool formLoaded = std::filesystem::exists(WorkingFile(kFormFileName));
        m_program = std::make_unique<ClosingProgram>(Folder(), m_nextProcess++, m_running);
        const ClosingProgram::Started started = m_program->Start();
        m_log << " [started: "
              << (started.start.choice == ClosingAtStart::SaveFolder ? "folder"
                  : started.start.choice == ClosingAtStart::OpenFile ? "file opened"
                                                                     : "file left")
              << "]";
        Expect(!started.held, "no other program holds a closing");
        Expect(started.told.empty(), "a start's save is not told when nothing fails");

        m_form = started.form;
        m_handed = std::filesystem::exists(WorkingFile(kFormFileName))
                       ? ReadBytes(WorkingFile(kFormFileName))
                       : std::string();
        m_formFile = std::filesystem::exists(WorkingFile(kFormFileName))
                         ? std::optional<std::string>(m_handed)
                         : std::nullopt;
        m_formFileKnown = true;
        const std::optional<ScheduleFileBytes> schedules = ReadScheduleFileBytes(Folder());
        m_schedules = schedules ? *schedules : ScheduleFileBytes{};
        m_details = Closing().Details();
        m_wholeCent = Closing().WholeCentPayment();
        m_detailsFileKnown = m_wholeCentFileKnown = true;
        m_file.reset();
        if (const std::optional<FilePath> file = Closing().File())
            m_file = file->stem().u8string();
        m_behind = false;
        // A start that loaded no form file saves nothing until the next change.
        m_fileMayLag = m_file && !formLoaded && started.start.choice == ClosingAtStart::SaveFolder;
        Check();
    }

    // --- The steps ---

    void Step()
    {
        const char* target = AnyClosing();
        ArmFaults(target);
        switch (Draw(20))
        {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return TypeForm();
        case 6:
        case 7:
        case 8:
            return TypeSchedule();
        case 9:
            return TypeDetails();
        case 10:
            return ChooseWholeCent();
        case 11:
        case 12:
            return SaveAs(m_file && Chance(0.5) ? m_file->c_str() : target);
        case 13:
        case 14:
        case 15:
            return Open(target);
        case 16:
            return StartNew();
        case 17:
            return Reset();
        case 18:
            return Quit();
        default:
            return ChangedByAnotherProgram(target);
        }
    }

    // At most one save fails in a step, and now and then the program is killed at a call.
    void ArmFaults(const char* target)
    {
        const Fault fault = Chance(0.5) ? Fault::DiskFull : Fault::WriteFails;
        if (Chance(0.35))
        {
            std::string file;
            switch (Draw(12))
            {
            case 0:
            case 1:
            case 2:
            case 3:
                file = ClosingFileName(m_file && Chance(0.7) ? *m_file : target);
                break;
            case 4:
            case 5:
                file = kFormFileName;
                break;
            case 6:
            case 7:
                file = ScheduleFileName(1 + Draw(kEscrowItems));
                break;
            case 8:
                file = Chance(0.5) ? kDetailsFileName : kWholeCentFileName;
                break;
            case 9:
                file = "~$" + ClosingFileName(target);
                break;
            default:
                file = std::vector<std::string>{kOpenClosingFileName, kSavedClosingFileName,
                                                kRecentClosingsFileName}[Draw(3)];
                break;
            }
            m_faults.FailNextSave(file, fault);
            m_log << " [" << file << (fault == Fault::DiskFull ? ": disk full]" : ": write fails]");
        }
        if (Chance(0.08))
        {
            const long calls = Draw(40);
            m_faults.KillAfterCalls(calls);
            m_log << " [killed after " << calls << " calls]";
        }
    }

    // A change typed and left: the form's bytes handed over with the schedules as read, if they
    // were, and the saves settled.
    void HandOver(const WorkingSchedules* read = nullptr)
    {
        if (m_form != m_handed)
            m_versions[kFormFileName].insert(m_form);
        Closing().SaveAsTyped(m_form, read);
        AfterTypedSaves(m_program->Settle());
    }

    // A form no step had before.
    std::string NewForm() { return FormWithMonths(++m_typed); }

    void TypeForm()
    {
        const std::string form = NewForm();
        m_log << " type a box";
        Intend([&](ClosingContents& figures) { figures.formFile = form; });
        m_form = form;
        HandOver();
    }

    // The schedule dialog saves the schedule file, and the form reads the schedules anew.
    void TypeSchedule()
    {
        const int item = 1 + Draw(kEscrowItems);
        // Emptied now and then, or an amount no step had before in one of the first months.
        std::string bytes;
        if (!Chance(0.2))
        {
            for (int month = Draw(4); month > 0; --month)
                bytes += "\r\n";
            bytes += std::to_string(++m_typed) + ".00\r\n";
        }
        m_log << " type schedule " << item;
        Intend([&](ClosingContents& figures) { figures.scheduleFiles[item - 1] = bytes; });
        m_versions[ScheduleFileName(item)].insert(bytes);
        const SaveFailure saved = SaveFileSafely(WorkingFile(ScheduleFileName(item)), bytes);
        Expect((saved == SaveFailure::None) == (FailedSince(ScheduleFileName(item)) == 0),
               "a schedule saves unless its save fails");
        if (saved == SaveFailure::None)
            m_schedules[item - 1] = bytes;
        const WorkingSchedules read = ReadWorkingSchedules(Folder());
        HandOver(&read);
    }

    void TypeDetails()
    {
        ClosingDetails details = m_details;
        details.loanNumber = "L-" + std::to_string(++m_typed);
        if (Chance(0.3))
            details.propertyAddress = "12 Elm Street\nSpringfield";
        m_log << " details " << details.loanNumber;
        Intend([&](ClosingContents& figures) { figures.details = details; });
        m_versions[kDetailsFileName].insert(ClosingText::DetailsLines(details));
        const ClosingNotice told = Closing().SetDetails(details);
        const bool failed = FailedSince(kDetailsFileName) > 0;
        Expect(bool(told) == failed, "a failed save of the details is told, and only that");
        m_details = details;
        m_detailsFileKnown = !failed;
        HandOver();
    }

    void ChooseWholeCent()
    {
        const bool on = !m_wholeCent;
        m_log << " whole-cent " << (on ? "on" : "off");
        Intend([&](ClosingContents& figures) { figures.wholeCentPayment = on; });
        const ClosingNotice told = Closing().SetWholeCentPayment(on);
        const bool failed = FailedSince(kWholeCentFileName) > 0;
        Expect(bool(told) == failed, "a failed save of the choice is told, and only that");
        m_wholeCent = on;
        m_wholeCentFileKnown = !failed;
        HandOver();
    }

    // Save, or Save As. Save of the closing open asks for no file, so the box being typed in keeps
    // the focus: now and then it is pressed before the box's text was saved as typed.
    void SaveAs(const std::string& name)
    {
        if (m_file == name && Chance(0.4))
        {
            const std::string form = NewForm();
            Intend([&](ClosingContents& figures) { figures.formFile = form; });
            m_form = form;
            m_log << " type a box, not left:";
        }
        m_log << (m_file == name ? " save " : " save as ") << name;
        m_legit[name].insert(FiguresKey(Figures()));
        m_versions[kFormFileName].insert(m_form);
        m_versions[kDetailsFileName].insert(ClosingText::DetailsLines(m_details));
        const ClosingStep step = Closing().SaveAs(ClosingPath(name), m_form);
        Settled(m_program->Settle(), "Save As");
        // Save As may write the working folder's files too.
        bool failed = FormHandedOver();
        failed = FailedSince(ClosingFileName(name)) > 0 || failed;
        for (const std::string& file : WorkingFileNames())
            failed = FailedSince(file) > 0 || failed;
        Expect(step.done == !failed, "Save As saves unless a save of it fails");
        Expect(failed ? step.notice.kind == ClosingNotice::Kind::SaveFailed : !step.notice,
               "Save As tells its failure, and only that");
        Looked();
        if (step.done)
        {
            m_file = name;
            m_behind = false;
            m_fileMayLag = false;
        }
        else if (m_file == name)
        {
            // Told as Save failed; the file is behind until a save works.
            m_behind = true;
        }
    }

    // Before the closing is left: whether it holds unsaved figures, which for a closing with a
    // file saves them as typed. The user then goes on without saving them.
    void Leave()
    {
        if (m_file && m_form != m_handed)
            m_versions[kFormFileName].insert(m_form);
        Closing().HoldsUnsavedFigures(m_form);
        if (m_file)
            AfterTypedSaves(m_program->Settle());
        else
            Settled(m_program->Settle(), "asking an untitled closing");
    }

    void Open(const std::string& name)
    {
        m_log << " open " << name;
        Leave();
        const FilePath path = ClosingPath(name);
        const bool there = std::filesystem::exists(path);
        const ClosingFileRead read = ReadClosingFile(path);
        // What the opening writes into the working folder, and what it writes back when refused.
        m_versions[kFormFileName].insert(m_form);
        m_versions[kDetailsFileName].insert(ClosingText::DetailsLines(m_details));
        if (there)
            MayBeOpened(name, read.contents);
        const ClosingStep step = Closing().Open(path, m_form);
        Settled(m_program->Settle(), "an opening");
        bool refused = false;
        for (const std::string& file : WorkingFileNames())
            refused = FailedSince(file) > 0 || refused;
        Looked();
        if (!there)
        {
            Expect(!step.done && step.notice.kind == ClosingNotice::Kind::Problem,
                   "a closing that is not there is told and not opened");
            return;
        }
        Expect(step.done == !refused, "a closing opens unless the working folder refuses it");
        Expect(refused ? step.notice.kind == ClosingNotice::Kind::SaveFailed : !step.notice,
               "an opening tells the file the working folder refused, and only that");
        if (!step.done)
            return;
        m_form = m_program->LoadForm();
        Expect(m_form == read.contents.formFile.value_or(NewClosingForm()),
               "the form shows the closing's form");
        m_handed = read.contents.formFile.value_or("");
        m_formFile = read.contents.formFile;
        m_formFileKnown = true;
        m_schedules = read.contents.scheduleFiles;
        m_details = read.contents.details;
        m_wholeCent = read.contents.wholeCentPayment;
        m_detailsFileKnown = m_wholeCentFileKnown = true;
        m_file = name;
        m_behind = false;
        m_fileMayLag = false;
    }

    // The closing file holds the figures: they may be opened into the working folder.
    void MayBeOpened(const std::string& name, const ClosingContents& figures)
    {
        m_legit[name].insert(FiguresKey(figures));
        m_versions[kFormFileName].insert(figures.formFile.value_or(""));
        for (int item = 1; item <= kEscrowItems; ++item)
            m_versions[ScheduleFileName(item)].insert(figures.scheduleFiles[item - 1].value_or(""));
        m_versions[kDetailsFileName].insert(ClosingText::DetailsLines(figures.details));
    }

    // The figures of a new closing: no form file until the next change saves one.
    void Cleared()
    {
        m_form = NewClosingForm();
        m_handed.clear();
        m_formFile.reset();
        m_formFileKnown = true;
        m_schedules = ScheduleFileBytes{};
        m_details = ClosingDetails{};
        m_wholeCent = false;
        m_detailsFileKnown = m_wholeCentFileKnown = true;
    }

    void StartNew()
    {
        m_log << " new closing";
        Leave();
        Closing().StartNew();
        Settled(m_program->Settle(), "a new closing");
        Cleared();
        m_file.reset();
        m_behind = false;
        m_fileMayLag = false;
    }

    void Reset()
    {
        m_log << " reset";
        Closing().Reset();
        Settled(m_program->Settle(), "a reset");
        Cleared();
        // The file takes the cleared figures with the next change.
        m_fileMayLag = m_file.has_value();
    }

    // The program closes as the form closes it, and is started again.
    void Quit()
    {
        m_log << " quit";
        HandOver();
        const SaveFailure saved = Closing().SaveFormFile(m_form);
        Expect((saved == SaveFailure::None) == (FailedSince(kFormFileName) == 0),
               "the form file saves as the form closes unless its save fails");
        if (saved == SaveFailure::None)
        {
            m_formFile = m_form;
            m_formFileKnown = true;
        }
        Closing().Close();
        if (m_faults.Killed())
            return;
        Check();
        Restart();
    }

    void ChangedByAnotherProgram(const std::string& name)
    {
        ClosingContents theirs;
        theirs.formFile = FormWithMonths(++m_typed);
        theirs.scheduleFiles[Draw(kEscrowItems)] = "\r\n" + std::to_string(m_typed) + ".50\r\n";
        theirs.details.loanNumber = "THEIRS-" + std::to_string(m_typed);
        m_log << " another program saves " << name;
        MayBeOpened(name, theirs);
        WriteBytes(ClosingPath(name), ClosingFileBytes(theirs));
        if (m_file == name)
            m_fileMayLag = true;
    }

    SaveFaults& m_faults;
    const unsigned long m_seed;
    std::mt19937 m_random;
    TempFolder m_root;
    RunningPrograms m_running;
    unsigned long m_nextProcess = 100;
    std::unique_ptr<ClosingProgram> m_program;
    std::ostringstream m_log;
    std::string m_broken;
    int m_typed = 0;

    // The working folder as the last step left it.
    ClosingContents m_folder;
    // What the user has, and what the program's files should hold of it.
    std::string m_form;
    ScheduleFileBytes m_schedules{};
    ClosingDetails m_details;
    bool m_wholeCent = false;
    // The closing open, by name; whether its last save failed; whether its file may not have the
    // figures with nothing failed (after Reset, after another program wrote it, after a start
    // that loaded no form), until a save of it works.
    std::optional<std::string> m_file;
    bool m_behind = false;
    bool m_fileMayLag = false;
    // The form's bytes as last handed over, what the form file should hold, and whether it does
    // (no save of it failed since); likewise the details and whole-cent files.
    std::string m_handed;
    std::optional<std::string> m_formFile;
    bool m_formFileKnown = true;
    bool m_detailsFileKnown = true;
    bool m_wholeCentFileKnown = true;
    // Each closing's figures that may be in its file; each working file's versions written.
    std::map<std::string, std::set<std::string>> m_legit;
    std::map<std::string, std::set<std::string>> m_versions;
    // Each closing file's bytes as last found whole and holding the user's figures.
    std::map<std::string, std::string> m_checked;
    // What was looked at of the faults' records in this step.
    std::map<std::string, int> m_failedSeen;
    std::size_t m_placedSeen = 0;
};

TEST(OpenClosingRandom, NothingIsLostTornOrToldTwiceWhateverTheUserDoesAndTheDiskFails)
{
    const unsigned long first = EnvironmentNumber("TALLYVANE_OPEN_CLOSING_SEED", kFirstSeed);
    const unsigned long runs = EnvironmentNumber("TALLYVANE_OPEN_CLOSING_RUNS", kRuns);
    SaveFaults faults;
    for (unsigned long seed = first; seed < first + runs; ++seed)
    {
        const ::testing::AssertionResult played = PlayedRun(faults, seed).Play();
        ASSERT_TRUE(played);
    }
}

} // namespace
