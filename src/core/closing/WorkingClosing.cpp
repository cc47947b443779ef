/*
 * Reads and writes the working folder's files for a closing. Each path comes from FileIn, so with
 * no folder every path is none, and the read and write calls then see no path. Reads turn each
 * file's status into a closing's bytes through TakeClosingBytes, so that one TooLarge file makes
 * the whole closing none. ReadWorkingSchedules reads the schedules once for both the amounts and
 * the closing. WriteWorkingClosing saves or deletes the files in a fixed order and stops at the
 * first failure.
 */
#include "core/closing/WorkingClosing.h"

#include "core/escrow/Schedules.h"
#include "core/files/FileBytes.h"
#include "core/files/SaveFileCalls.h"
#include "core/files/WorkingFiles.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

#include <vector>

namespace
{

std::optional<FilePath> FileIn(const std::optional<FilePath>& folder, const std::string& name)
{
    // No folder gives no path, never a path relative to the current directory.
    if (!folder)
        return std::nullopt;
    return *folder / name;
}

// Deletes the file; a file that is not there is success. A read-only file is refused, as a save
// refuses it, on every system.
SaveFailure DeleteWorkingFile(const std::optional<FilePath>& file)
{
    if (!file)
        return SaveFailure::NoPath;
    // The read-only check comes before the delete. A read-only file is then refused alike on
    // Windows and elsewhere, and is left in place.
    if (g_saveFileCalls.isReadOnly(*file))
        return SaveFailure::ReadOnly;
#ifdef _WIN32
    if (DeleteFileW(file->c_str()))
        return SaveFailure::None;
    const DWORD error = GetLastError();
    // A missing file or missing parent folder means the file is already gone, which counts as a
    // delete that worked.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return SaveFailure::None;
    // A failed DeleteFileW whose last error reads as kSaveSucceeded is turned into Other, so a
    // failure is never reported as None.
    return error == kSaveSucceeded ? SaveFailure::Other : SaveFailureOf(error);
#else
    // ENOTDIR, like ENOENT, means no file stands at the path.
    if (unlink(file->c_str()) == 0 || errno == ENOENT || errno == ENOTDIR)
        return SaveFailure::None;
    return SaveFailureOf(errno);
#endif
}

// Takes a working file's bytes as a closing holds them: a file that cannot be read as empty, a
// missing one as none. False for a file larger than a closing file may be.
bool TakeClosingBytes(FileBytes file, std::optional<std::string>& bytes)
{
    switch (file.status)
    {
    case FileBytes::Status::Whole:
        bytes = std::move(file.bytes);
        return true;
    case FileBytes::Status::Unreadable:
        bytes = std::string();
        return true;
    case FileBytes::Status::Missing:
        bytes = std::nullopt;
        return true;
    case FileBytes::Status::TooLarge:
        // TooLarge leaves `bytes` untouched and falls out of the switch to return false.
        break;
    }
    return false;
}

// The closing the working folder holds around the schedule files' bytes (none: one of them was
// too large): the form, details and whole-cent files are read.
std::optional<ClosingContents> ClosingAround(const std::optional<FilePath>& folder,
                                             const std::optional<ScheduleFileBytes>& scheduleFiles)
{
    ClosingContents contents;
    const auto read = [&](const std::string& name, std::optional<std::string>& bytes) {
        return TakeClosingBytes(ReadFileBytes(FileIn(folder, name), kClosingFileSizeLimit), bytes);
    };
    // The schedule files are checked first, so a too-large schedule file stops the read before any
    // other file is opened.
    if (!scheduleFiles || !read(kFormFileName, contents.formFile))
        return std::nullopt;
    contents.scheduleFiles = *scheduleFiles;
    std::optional<std::string> details;
    if (!read(kDetailsFileName, details))
        return std::nullopt;
    // A missing details file keeps the contents' default details, while an unreadable one is
    // parsed as an empty string.
    if (details)
        contents.details = ClosingText::ParseDetailsLines(*details);
    contents.wholeCentPayment = ReadWholeCentFile(folder);
    return contents;
}

// A file name paired with a pointer into the ClosingContents being written; it is valid only while
// WriteWorkingClosing runs.
struct WorkingFile
{
    std::string name;
    const std::optional<std::string>* bytes;
};

} // namespace

std::optional<FilePath> FormFilePath(const std::optional<FilePath>& folder)
{
    return FileIn(folder, kFormFileName);
}

std::optional<FilePath> DetailsFilePath(const std::optional<FilePath>& folder)
{
    return FileIn(folder, kDetailsFileName);
}

std::optional<FilePath> WholeCentFilePath(const std::optional<FilePath>& folder)
{
    return FileIn(folder, kWholeCentFileName);
}

ClosingDetails ReadDetailsFile(const std::optional<FilePath>& folder)
{
    const FileBytes file = ReadFileBytes(DetailsFilePath(folder), kClosingFileSizeLimit);
    // Missing, unreadable and too-large files alike give default details.
    if (file.status != FileBytes::Status::Whole)
        return ClosingDetails{};
    return ClosingText::ParseDetailsLines(file.bytes);
}

SaveFailure WriteDetailsFile(const std::optional<FilePath>& folder, const ClosingDetails& details)
{
    return SaveFileSafely(DetailsFilePath(folder), ClosingText::DetailsLines(details));
}

bool ReadWholeCentFile(const std::optional<FilePath>& folder)
{
    // A limit of three bytes is enough for the longest accepted text, "1\r\n".
    const FileBytes file = ReadFileBytes(WholeCentFilePath(folder), 3);
    return file.status == FileBytes::Status::Whole &&
           (file.bytes == "1" || file.bytes == "1\r\n" || file.bytes == "1\n");
}

SaveFailure WriteWholeCentFile(const std::optional<FilePath>& folder, bool wholeCentPayment)
{
    // The written text is always one of the forms ReadWholeCentFile accepts for its own value.
    return SaveFileSafely(WholeCentFilePath(folder), wholeCentPayment ? "1\r\n" : "0\r\n");
}

std::optional<ScheduleFileBytes> ReadScheduleFileBytes(const std::optional<FilePath>& folder)
{
    // The array starts engaged, and the loop ends as soon as a file resets it.
    std::optional<ScheduleFileBytes> files(std::in_place);
    for (int item = 1; item <= kEscrowItems && files; ++item)
        if (!TakeClosingBytes(ReadFileBytes(ScheduleFilePath(folder, item), kClosingFileSizeLimit),
                              (*files)[item - 1]))
            files.reset();
    return files;
}

std::optional<ClosingContents> ReadWorkingClosing(const std::optional<FilePath>& folder)
{
    return ClosingAround(folder, ReadScheduleFileBytes(folder));
}

WorkingSchedules ReadWorkingSchedules(const std::optional<FilePath>& folder)
{
    WorkingSchedules schedules;
    // The bytes start engaged and are reset by the first too-large file. Later items still get
    // their amounts, but no bytes.
    schedules.files.emplace();
    for (int item = 1; item <= kEscrowItems; ++item)
    {
        const std::optional<FilePath> path = ScheduleFilePath(folder, item);
        FileBytes file = ReadFileBytes(path, kClosingFileSizeLimit);
        if (file.status == FileBytes::Status::Whole)
        {
            schedules.amounts[item - 1] = ScheduleAmounts(file.bytes);
        }
        else
        {
            // The line reader as ever, which creates a missing file and reads the start of any
            // other; then the file as it is after that.
            schedules.amounts[item - 1] = ReadScheduleAmounts(path);
            // The file is read again after ReadScheduleAmounts, so the bytes show the file as that
            // call left it, for example a missing file that it created.
            file = ReadFileBytes(path, kClosingFileSizeLimit);
        }
        if (schedules.files && !TakeClosingBytes(std::move(file), (*schedules.files)[item - 1]))
            schedules.files.reset();
    }
    return schedules;
}

WorkingFileFailure WriteWorkingClosing(const std::optional<FilePath>& folder,
                                       const ClosingContents& contents)
{
    std::vector<WorkingFile> files{{kFormFileName, &contents.formFile}};
    for (int item = 1; item <= kEscrowItems; ++item)
        files.push_back({ScheduleFileName(item), &contents.scheduleFiles[item - 1]});

    WorkingFileFailure result;
    // The lambda records every outcome, None included, and returns true only for a real failure.
    const auto failed = [&](SaveFailure failure, const std::string& name) {
        result.failure = failure;
        result.fileName = name;
        result.file = FileIn(folder, name);
        return failure != SaveFailure::None;
    };
    for (const WorkingFile& file : files)
    {
        const std::optional<FilePath> path = FileIn(folder, file.name);
        const SaveFailure failure =
            *file.bytes ? SaveFileSafely(path, **file.bytes) : DeleteWorkingFile(path);
        if (failed(failure, file.name))
            return result;
    }
    if (failed(WriteDetailsFile(folder, contents.details), kDetailsFileName) ||
        failed(WriteWholeCentFile(folder, contents.wholeCentPayment), kWholeCentFileName))
        return result;
    // A fresh result is returned because `failed` left the last file's name and path in `result`
    // even on success.
    return WorkingFileFailure{};
}
