#include "core/files/SafeSave.h"

#include "core/files/SaveFileCalls.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

FilePath TemporarySavePath(const FilePath& target)
{
    FilePath temporary = target;
    temporary += ".tmp";
    return temporary;
}

std::string SaveFailureReason(SaveFailure failure)
{
    switch (failure)
    {
    case SaveFailure::None:
        return "nothing went wrong";
    case SaveFailure::DiskFull:
        return "the disk is full";
    case SaveFailure::ReadOnly:
        return "the file is read-only or may not be changed";
    case SaveFailure::InUse:
        return "another program is using the file";
    case SaveFailure::NoFolder:
        return "the folder cannot be created";
    case SaveFailure::NoPath:
        return "the program cannot tell which folder it runs from";
    case SaveFailure::TooLarge:
        return "the file would be too large to be opened again";
    case SaveFailure::Other:
        break;
    }
    return "the file could not be written";
}

namespace
{

// Writes every byte, a chunk at a time; a write that takes nothing and reports no error (Wine on
// a full disk) is a full disk.
SaveFailure WriteAll(SaveFileHandle file, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const std::size_t chunk = std::min(bytes.size() - done, kSaveWriteChunk);
        std::size_t written = 0;
        const SaveError error = g_saveFileCalls.write(file, bytes.data() + done, chunk, written);
        if (error != kSaveSucceeded)
            return SaveFailureOf(error);
        if (written == 0)
            return SaveFailure::DiskFull;
        done += written;
    }
    return SaveFailure::None;
}

// Replaces the target, trying again for about a second while another program (a virus scanner,
// an indexer) briefly holds it.
SaveFailure ReplaceTarget(const FilePath& temporary, const FilePath& target)
{
    for (int retry = 0;; ++retry)
    {
        const SaveError error = g_saveFileCalls.replace(temporary, target);
        if (error == kSaveSucceeded)
            return SaveFailure::None;
        // The target is not read-only (that was looked at first): a refusal that outlasts the
        // retries comes from another program holding it.
        if (retry == kReplaceRetries)
            return SaveFailure::InUse;
        if (!IsPassingSaveError(error))
            return SaveFailureOf(error);
        std::this_thread::sleep_for(kReplacePause);
    }
}

// How many names a draft of a new file draws before giving up: a name taken already comes only
// from another program's draft of the same moment or one left by a program that stopped.
constexpr int kDraftNameDraws = 8;

// A name beside the file, drawn at random, for the draft of a new file: "~$Loan.tallyvane" is
// drafted as "~$Loan.tallyvane.3f9a0c1e5b7d.new".
FilePath NewFileDraftPath(const FilePath& file)
{
    static std::atomic<unsigned> drawn{0};
    std::random_device random;
    const unsigned long long number =
        (static_cast<unsigned long long>(random()) << 16) ^ (drawn++ & 0xffffu);
    char name[32];
    std::snprintf(name, sizeof name, ".%012llx.new", number & 0xffffffffffffull);
    FilePath draft = file;
    draft += name;
    return draft;
}

} // namespace

SaveFailure SaveFileSafely(const std::optional<FilePath>& target, const std::string& bytes)
{
    if (!target)
        return SaveFailure::NoPath;
    // Wine lets a rename replace a read-only file and Windows does not: refuse it on both.
    if (g_saveFileCalls.isReadOnly(*target))
        return SaveFailure::ReadOnly;
    if (g_saveFileCalls.createFolder(target->parent_path()) != kSaveSucceeded)
        return SaveFailure::NoFolder;

    const FilePath temporary = TemporarySavePath(*target);
    SaveFileHandle file{};
    if (const SaveError error = g_saveFileCalls.createFile(temporary, file);
        error != kSaveSucceeded)
        return SaveFailureOf(error);
    SaveFailure failure = WriteAll(file, bytes);
    if (failure == SaveFailure::None)
        failure = SaveFailureOf(g_saveFileCalls.flush(file));
    const SaveFailure closing = SaveFailureOf(g_saveFileCalls.close(file));
    if (failure == SaveFailure::None)
        failure = closing;
    if (failure == SaveFailure::None)
        failure = ReplaceTarget(temporary, *target);
    if (failure != SaveFailure::None)
        g_saveFileCalls.remove(temporary);
    return failure;
}

NewFile WriteNewFile(const FilePath& file, const std::string& bytes)
{
    // The bytes go first into a draft of a name no other program uses, and the draft is then
    // moved into place only where there is no file: the file is never seen empty or half-made,
    // however long the writing takes.
    FilePath draft;
    SaveFileHandle handle{};
    for (int draw = 1;; ++draw)
    {
        draft = NewFileDraftPath(file);
        const SaveError error = g_saveFileCalls.createNewFile(draft, handle);
        if (error == kSaveSucceeded)
            break;
        if (error != kSaveFileExists || draw == kDraftNameDraws)
            return NewFile::Failed;
    }
    SaveFailure failure = WriteAll(handle, bytes);
    if (failure == SaveFailure::None)
        failure = SaveFailureOf(g_saveFileCalls.flush(handle));
    const SaveFailure closing = SaveFailureOf(g_saveFileCalls.close(handle));
    NewFile result = NewFile::Failed;
    if (failure == SaveFailure::None && closing == SaveFailure::None)
    {
        const SaveError error = g_saveFileCalls.placeNew(draft, file);
        if (error == kSaveSucceeded)
            return NewFile::Written;
        if (error == kSaveFileExists)
            result = NewFile::Exists;
    }
    g_saveFileCalls.remove(draft);
    return result;
}
