#include "core/closing/OpenClosing.h"

#include "core/closing/ClosingRecords.h"
#include "core/files/SaveFailureMessage.h"
#include "core/files/WorkingFiles.h"

#include <algorithm>

namespace
{

// Whether a schedule file holds anything but line ends and spaces.
bool HoldsAmounts(const std::optional<std::string>& file)
{
    return file && file->find_first_not_of(" \t\r\n") != std::string::npos;
}

ClosingNotice SaveFailedNotice(const std::optional<FilePath>& file, const std::string& name,
                               SaveFailure failure)
{
    if (failure == SaveFailure::None)
        return {};
    return {ClosingNotice::Kind::SaveFailed, SaveFailureMessage(file, name, failure)};
}

// UTF-8 text, as the lock's names are kept, in the characters the form shows.
std::wstring WideText(const std::string& utf8)
{
    return std::filesystem::u8path(utf8).wstring();
}

ClosingNotice SaveFailedNotice(const FilePath& file, SaveFailure failure)
{
    return SaveFailedNotice(file, file.filename().u8string(), failure);
}

} // namespace

OpenClosing::OpenClosing(std::optional<FilePath> folder, std::string newFormFile,
                         LockSystem lockSystem, std::function<void()> saveEnded)
    : m_folder(std::move(folder)), m_newFormFile(std::move(newFormFile)),
      m_lockSystem(std::move(lockSystem)), m_saveEnded(std::move(saveEnded))
{
}

ClosingNotice OpenClosing::BeginStart()
{
    RemoveStrayTemporaryFiles(m_folder);
    m_wholeCentPayment = ReadWholeCentFile(m_folder);
    m_details = ReadDetailsFile(m_folder);
    m_recent = ReadRecentClosings(m_folder);
    m_file = ReadOpenClosingPath(m_folder);
    ClosingNotice notice;
    if (m_file)
    {
        notice = Lock(*m_file);
        // Another program has the closing open: this one goes on with the figures, untitled.
        if (notice)
        {
            m_file.reset();
            WriteOpenClosingPath(m_folder, std::nullopt);
        }
    }
    // The folder's figures reach the closing file only once it is known what becomes of it.
    m_fileSavesHeld = m_file.has_value();
    return notice;
}

ClosingStart OpenClosing::FinishStart(const std::string& formFile, const WorkingSchedules* read)
{
    m_fileSavesHeld = false;
    if (!m_file)
        return {};
    const FilePath file = *m_file;
    const ClosingFileRead fileRead = ReadClosingFile(file);
    const std::optional<ClosingContents> working = Current(formFile, read);
    const std::optional<std::string> lastSeen = ReadSavedClosingDigest(m_folder);
    ClosingStart start{ChooseClosingAtStart(fileRead, working, lastSeen), {}};
    switch (start.choice)
    {
    case ClosingAtStart::SaveFolder:
        if (fileRead.problem == ClosingFileRead::Problem::None)
        {
            m_saved = fileRead.contents;
            // A folder that holds the file's figures knows the file as it is now.
            const std::string digest = ClosingDigest(ClosingFileBytes(fileRead.contents));
            if (working && SameFigures(*working, fileRead.contents) && lastSeen != digest)
                WriteSavedClosingDigest(m_folder, digest);
        }
        // The save the form's loading held back.
        if (read)
            SaveAsTyped(formFile, read);
        break;
    case ClosingAtStart::OpenFile:
        break;
    case ClosingAtStart::LeaveFile:
        start.leftBecause =
            (fileRead.problem == ClosingFileRead::Problem::None
                 ? ShownPath(file).wstring() +
                       L" was changed by another program since these figures were saved in it."
                 : ClosingFileProblemMessage(file, fileRead)) +
            L" The figures on the form go on as an untitled closing, and the file is left as it "
            L"is.";
        KeepFiguresUntitled();
        break;
    }
    return start;
}

std::optional<ClosingContents> OpenClosing::Current(std::string formFile,
                                                    const WorkingSchedules* read) const
{
    // The schedules as their files hold them; the form, the details and the whole-cent choice
    // are the closing's own, which their working files hold once saved.
    const std::optional<ScheduleFileBytes> files =
        read ? read->files : ReadScheduleFileBytes(m_folder);
    if (!files)
        return std::nullopt;
    ClosingContents closing;
    closing.formFile = std::move(formFile);
    closing.scheduleFiles = *files;
    closing.details = m_details;
    closing.wholeCentPayment = m_wholeCentPayment;
    return closing;
}

void OpenClosing::SaveAsTyped(const std::string& formFile, const WorkingSchedules* read)
{
    if (formFile != m_savedFormFile)
    {
        m_savedFormFile = formFile;
        m_saves.Save(FormFilePath(m_folder), formFile);
    }
    if (!m_file || m_fileSavesHeld)
        return;
    const std::optional<ClosingContents> closing = Current(formFile, read);
    if (closing && !m_fileBehind && m_saved && SameFigures(*closing, *m_saved))
        return;
    std::string bytes = closing ? ClosingFileBytes(*closing) : std::string();
    // A closing too large to open again is not saved, as Save does not save it: the file keeps
    // the closing it holds.
    if (!closing || bytes.size() > kClosingFileSizeLimit)
    {
        // Told after the saves still waiting, or one of them would report a success after it and
        // the caption lose its mark while the file is behind.
        m_saves.Flush();
        Ended(SaveFailure::TooLarge);
        return;
    }
    m_saved = closing;
    // Once the file holds the bytes, the working folder records them, right after and on the same
    // thread: a start then knows the file as this program left it.
    std::string digest = ClosingDigest(bytes);
    m_saves.Save(*m_file, std::move(bytes),
                 [this, digest = std::move(digest)](SaveFailure failure) {
                     if (failure == SaveFailure::None)
                         WriteSavedClosingDigest(m_folder, digest);
                     Ended(failure);
                 });
}

void OpenClosing::Ended(SaveFailure failure)
{
    m_lastSave = failure;
    if (m_saveEnded)
        m_saveEnded();
}

ClosingNotice OpenClosing::SaveEnded()
{
    // The latest save's outcome, whichever save this call was brought for.
    const SaveFailure result = m_lastSave;
    m_fileBehind = result != SaveFailure::None;
    if (!m_fileBehind)
    {
        m_failureTold = false;
        return {};
    }
    // Told once, not at every change: the next change tries again, and the caption says the file
    // is behind until a save works.
    if (m_failureTold || !m_file)
        return {};
    m_failureTold = true;
    return SaveFailedNotice(*m_file, result);
}

SaveFailure OpenClosing::SaveFormFile(const std::string& formFile)
{
    return SaveFileSafely(FormFilePath(m_folder), formFile);
}

bool OpenClosing::HoldsUnsavedFigures(const std::string& formFile)
{
    if (m_file)
    {
        // A closing with a file saves itself as typed: it holds unsaved figures only when its
        // last save failed.
        SaveAsTyped(formFile);
        m_saves.Flush();
        return m_lastSave != SaveFailure::None;
    }
    const std::optional<ClosingContents> current = Current(formFile);
    // An untitled closing holds figures once anything differs from a new closing's; one whose
    // schedules are too large for a closing file holds more than a new one.
    return !current || !current->details.IsEmpty() || current->wholeCentPayment ||
           std::any_of(current->scheduleFiles.begin(), current->scheduleFiles.end(),
                       HoldsAmounts) ||
           current->formFile != m_newFormFile;
}

ClosingStep OpenClosing::SaveAs(const FilePath& file, const std::string& formFile)
{
    const bool anotherFile = !m_file || !IsSameClosingPath(file, *m_file);
    if (anotherFile)
        if (ClosingNotice held = Lock(file))
            return {false, std::move(held)};
    m_saves.Flush();
    // A schedule file too large for a closing file makes a closing that could not be opened.
    const std::optional<ClosingContents> closing = Current(formFile);
    ClosingNotice notice;
    if (closing)
    {
        // The working folder holds what the file is to hold first, a box still being typed in
        // among it: a start after a crash then finds the two alike and takes nothing older from
        // the folder into the file.
        const WorkingFileFailure folder = SaveFolderFiles(*closing);
        if (folder.failure != SaveFailure::None)
            notice = SaveFailedNotice(folder.file, folder.fileName, folder.failure);
    }
    if (!notice)
        notice = SaveFailedNotice(file, closing ? SaveClosingFile(file, *closing)
                                                : SaveFailure::TooLarge);
    if (notice)
    {
        if (anotherFile)
        {
            ReleaseClosingLock(file, *m_self);
        }
        else
        {
            // The open closing's file is behind now, and that has been told.
            m_lastSave = SaveFailure::Other;
            m_fileBehind = true;
            m_failureTold = true;
        }
        return {false, std::move(notice)};
    }
    if (anotherFile)
        Unlock();
    Become(file, *closing);
    return {true, {}};
}

ClosingStep OpenClosing::Open(const FilePath& file, const std::string& formFile)
{
    const ClosingFileRead read = ReadClosingFile(file);
    if (read.problem != ClosingFileRead::Problem::None)
        return {false, {ClosingNotice::Kind::Problem, ClosingFileProblemMessage(file, read)}};
    const bool anotherFile = !m_file || !IsSameClosingPath(file, *m_file);
    if (anotherFile)
        if (ClosingNotice held = Lock(file))
            return {false, std::move(held)};
    // Saves still waiting belong to the closing being left; they end before its files go.
    m_saves.Flush();
    const std::optional<ClosingContents> leaving = Current(formFile);
    // While the folder holds part of one closing and part of the other, it names no closing file:
    // a start after a crash then saves the mixture into neither.
    WriteOpenClosingPath(m_folder, std::nullopt);
    const WorkingFileFailure failure = WriteWorkingClosing(m_folder, read.contents);
    if (failure.failure != SaveFailure::None)
    {
        // The files written before the refusal go back to the closing that stays open, or its
        // next save would take the other closing's figures into its file. They are written again
        // in the same order, up to the file that refused and was never changed.
        if (leaving)
            WriteWorkingClosing(m_folder, *leaving);
        WriteOpenClosingPath(m_folder, m_file);
        if (anotherFile)
            ReleaseClosingLock(file, *m_self);
        return {false, SaveFailedNotice(failure.file, failure.fileName, failure.failure)};
    }
    if (anotherFile)
        Unlock();
    m_details = read.contents.details;
    m_wholeCentPayment = read.contents.wholeCentPayment;
    // The form file, if the closing has one, is what the form loads next.
    m_savedFormFile = read.contents.formFile.value_or(std::string());
    Become(file, read.contents);
    return {true, {}};
}

WorkingFileFailure OpenClosing::SaveFolderFiles(const ClosingContents& closing)
{
    const std::optional<FilePath> formFile = FormFilePath(m_folder);
    if (const SaveFailure failure = SaveFileSafely(formFile, closing.formFile.value_or(""));
        failure != SaveFailure::None)
        return {failure, kFormFileName, formFile};
    m_savedFormFile = closing.formFile.value_or("");
    if (const SaveFailure failure = WriteDetailsFile(m_folder, closing.details);
        failure != SaveFailure::None)
        return {failure, kDetailsFileName, DetailsFilePath(m_folder)};
    if (const SaveFailure failure = WriteWholeCentFile(m_folder, closing.wholeCentPayment);
        failure != SaveFailure::None)
        return {failure, kWholeCentFileName, WholeCentFilePath(m_folder)};
    return {};
}

void OpenClosing::Become(const FilePath& file, const ClosingContents& saved)
{
    m_file = file;
    m_saved = saved;
    m_lastSave = SaveFailure::None;
    m_fileBehind = false;
    m_failureTold = false;
    // A folder that cannot name its closing file names none, rather than the one left.
    if (WriteOpenClosingPath(m_folder, m_file) != SaveFailure::None)
        WriteOpenClosingPath(m_folder, std::nullopt);
    WriteSavedClosingDigest(m_folder, ClosingDigest(ClosingFileBytes(saved)));
    RememberRecent(file);
}

void OpenClosing::StartNew()
{
    m_saves.Flush();
    // The folder forgets the closing file before its figures go, so a crash between the two
    // never saves an empty closing into the file.
    KeepFiguresUntitled();
    RemoveWorkingTextFiles(m_folder);
    m_savedFormFile.clear();
    m_details = ClosingDetails{};
    m_wholeCentPayment = false;
}

void OpenClosing::Reset()
{
    m_saves.Flush();
    RemoveWorkingTextFiles(m_folder);
    m_wholeCentPayment = false;
    m_details = ClosingDetails{};
    // The folder stays as Reset leaves it, with no form file, until the next change is saved.
    m_savedFormFile.clear();
}

void OpenClosing::KeepFiguresUntitled()
{
    Unlock();
    m_file.reset();
    m_saved.reset();
    m_fileBehind = false;
    WriteOpenClosingPath(m_folder, std::nullopt);
    WriteSavedClosingDigest(m_folder, std::nullopt);
}

void OpenClosing::Close()
{
    m_saves.Flush();
    Unlock();
}

std::wstring OpenClosing::Caption(const std::wstring& title) const
{
    if (!m_file)
        return title;
    return m_file->filename().wstring() + (m_fileBehind ? L" (not saved)" : L"") + L" - " + title;
}

ClosingNotice OpenClosing::SetDetails(ClosingDetails details)
{
    m_details = std::move(details);
    return SaveFailedNotice(DetailsFilePath(m_folder), kDetailsFileName,
                            WriteDetailsFile(m_folder, m_details));
}

ClosingNotice OpenClosing::SetWholeCentPayment(bool on)
{
    m_wholeCentPayment = on;
    return SaveFailedNotice(WholeCentFilePath(m_folder), kWholeCentFileName,
                            WriteWholeCentFile(m_folder, on));
}

std::optional<FilePath> OpenClosing::RecentFolder() const
{
    if (m_recent.empty())
        return std::nullopt;
    return m_recent.front().parent_path();
}

RecentPick OpenClosing::PickRecent(std::size_t index)
{
    if (index >= m_recent.size())
        return {};
    const FilePath file = m_recent[index];
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
        return {file, {}};
    m_recent = WithoutRecentClosing(m_recent, file);
    WriteRecentClosings(m_folder, m_recent);
    return {std::nullopt,
            {ClosingNotice::Kind::Problem, file.wstring() + L" was moved or deleted."}};
}

void OpenClosing::RememberRecent(const FilePath& file)
{
    m_recent = WithRecentClosing(m_recent, file);
    WriteRecentClosings(m_folder, m_recent);
}

ClosingNotice OpenClosing::Lock(const FilePath& file)
{
    if (!m_self)
        m_self = m_lockSystem.self();
    const std::optional<ClosingLockHolder> holder =
        TakeClosingLock(file, *m_self, m_lockSystem.isRunning);
    if (!holder)
        return {};
    return {ClosingNotice::Kind::Held, WideText(ClosingLockedMessage(file, *holder))};
}

void OpenClosing::Unlock()
{
    if (m_file && m_self)
        ReleaseClosingLock(*m_file, *m_self);
}
