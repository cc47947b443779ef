#include "SaveFaults.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace
{

// The error of every call once the program is killed.
#ifdef _WIN32
constexpr SaveError kGone = ERROR_IO_DEVICE;
#else
constexpr SaveError kGone = EIO;
#endif

struct Armed
{
    SaveFaults::Fault fault;
    bool every;
};

// What the calls do, shared by the saving thread and the test's.
struct State
{
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Armed> armed;
    std::map<std::string, int> failed;
    // The handles of files being written whose save is to fail, with the file's name.
    std::map<SaveFileHandle, std::pair<std::string, SaveFaults::Fault>> failing;
    std::string killAt;
    std::string killWhileWriting;
    // The handles of files being written whose writing kills the program.
    std::set<SaveFileHandle> dying;
    long callsToKill = -1;
    bool killed = false;
    std::string holdAt;
    bool holding = false;
    std::vector<std::string> placed;
} g_state;

bool g_installed = false;

// The name of the file a call is made for: a save's temporary file "main.txt.tmp" and a lock's
// draft "~$Loan.tallyvane.3f9a0c1e5b7d.new" stand for the file they become.
std::string TargetName(const FilePath& path)
{
    std::string name = path.filename().u8string();
    const auto cut = [&name](const std::string& ending) {
        if (name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
        {
            name.resize(name.size() - ending.size());
            return true;
        }
        return false;
    };
    if (cut(".new"))
        name.resize(name.rfind('.'));
    else
        cut(".tmp");
    return name;
}

// Counts the call, naming the file when it names one; true once the program is killed. Called
// with the state's mutex held.
bool Dies(const std::string& name = {})
{
    if (!g_state.killed && g_state.callsToKill >= 0 && g_state.callsToKill-- == 0)
        g_state.killed = true;
    if (!g_state.killed && !name.empty() && name == g_state.killAt)
        g_state.killed = true;
    return g_state.killed;
}

bool IsReadOnly(const FilePath& file)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    // A save refuses a read-only file first: killed, every save is refused.
    return Dies(TargetName(file)) || kSystemSaveFileCalls.isReadOnly(file);
}

SaveError CreateFolder(const FilePath& folder)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    return Dies() ? kGone : kSystemSaveFileCalls.createFolder(folder);
}

// Creates the file; one whose save is to fail is noted by its handle.
SaveError Create(const FilePath& file, SaveFileHandle& handle,
                 SaveError (*create)(const FilePath&, SaveFileHandle&))
{
    std::unique_lock<std::mutex> lock(g_state.mutex);
    const std::string name = TargetName(file);
    if (Dies(name))
        return kGone;
    if (!g_state.holdAt.empty() && name == g_state.holdAt)
    {
        g_state.holdAt.clear();
        g_state.holding = true;
        g_state.changed.notify_all();
        g_state.changed.wait(lock, [] { return !g_state.holding; });
    }
    const SaveError error = create(file, handle);
    const auto armed = g_state.armed.find(name);
    if (error == kSaveSucceeded && name == g_state.killWhileWriting)
        g_state.dying.insert(handle);
    if (error == kSaveSucceeded && armed != g_state.armed.end())
    {
        g_state.failing[handle] = {name, armed->second.fault};
        if (!armed->second.every)
            g_state.armed.erase(armed);
    }
    return error;
}

SaveError CreateForWriting(const FilePath& file, SaveFileHandle& handle)
{
    return Create(file, handle, kSystemSaveFileCalls.createFile);
}

SaveError CreateNewForWriting(const FilePath& file, SaveFileHandle& handle)
{
    return Create(file, handle, kSystemSaveFileCalls.createNewFile);
}

// The error a fault gives, as the system gives it.
SaveError SaveFaultError(SaveFaults::Fault fault)
{
#ifdef _WIN32
    return fault == SaveFaults::Fault::DiskFull ? ERROR_DISK_FULL : ERROR_IO_DEVICE;
#else
    return fault == SaveFaults::Fault::DiskFull ? ENOSPC : EIO;
#endif
}

// Counts a call that writes into the file: writing into a file whose writing kills the program
// kills it.
bool DiesWriting(SaveFileHandle file)
{
    if (g_state.dying.count(file) != 0)
        g_state.killed = true;
    return Dies();
}

// The fault of a file whose save is to fail, told at its first write or flush; none otherwise.
bool Fails(SaveFileHandle file, SaveError& error)
{
    const auto failing = g_state.failing.find(file);
    if (failing == g_state.failing.end())
        return false;
    ++g_state.failed[failing->second.first];
    error = SaveFaultError(failing->second.second);
    g_state.failing.erase(failing);
    return true;
}

SaveError Write(SaveFileHandle file, const char* data, std::size_t size, std::size_t& written)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    written = 0;
    SaveError error = kGone;
    if (DiesWriting(file) || Fails(file, error))
        return error;
    return kSystemSaveFileCalls.write(file, data, size, written);
}

SaveError Flush(SaveFileHandle file)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    SaveError error = kGone;
    if (DiesWriting(file) || Fails(file, error))
        return error;
    return kSaveSucceeded;
}

SaveError Close(SaveFileHandle file)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.failing.erase(file);
    g_state.dying.erase(file);
    // The handle goes even for a killed program: the test process keeps running.
    const SaveError closed = kSystemSaveFileCalls.close(file);
    return Dies() ? kGone : closed;
}

SaveError Place(const FilePath& from, const FilePath& to,
                SaveError (*place)(const FilePath&, const FilePath&))
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    if (Dies(TargetName(to)))
        return kGone;
    const SaveError error = place(from, to);
    if (error == kSaveSucceeded)
        g_state.placed.push_back(TargetName(to));
    return error;
}

SaveError Replace(const FilePath& from, const FilePath& to)
{
    return Place(from, to, kSystemSaveFileCalls.replace);
}

SaveError PlaceNew(const FilePath& from, const FilePath& to)
{
    return Place(from, to, kSystemSaveFileCalls.placeNew);
}

void Remove(const FilePath& file)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    if (!Dies(TargetName(file)))
        kSystemSaveFileCalls.remove(file);
}

constexpr SaveFileCalls kFaultyCalls{
    IsReadOnly, CreateFolder, CreateForWriting, CreateNewForWriting, Write, Flush, Close, Replace,
    PlaceNew,   Remove};

} // namespace

SaveFaults::SaveFaults()
{
    if (g_installed)
        throw std::logic_error("one set of save faults at a time");
    g_installed = true;
    Clear();
    g_saveFileCalls = kFaultyCalls;
}

SaveFaults::~SaveFaults()
{
    g_saveFileCalls = kSystemSaveFileCalls;
    Release();
    g_installed = false;
}

void SaveFaults::FailNextSave(const std::string& fileName, Fault fault)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.armed[fileName] = {fault, false};
}

void SaveFaults::FailEverySave(const std::string& fileName, Fault fault)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.armed[fileName] = {fault, true};
}

int SaveFaults::FailedSaves(const std::string& fileName) const
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    const auto failed = g_state.failed.find(fileName);
    return failed == g_state.failed.end() ? 0 : failed->second;
}

void SaveFaults::KillAt(const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.killAt = fileName;
}

void SaveFaults::KillWhileWriting(const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.killWhileWriting = fileName;
}

void SaveFaults::KillAfterCalls(long calls)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.callsToKill = calls;
}

bool SaveFaults::Killed() const
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    return g_state.killed;
}

void SaveFaults::HoldNextSave(const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.holdAt = fileName;
}

void SaveFaults::WaitUntilHeld()
{
    std::unique_lock<std::mutex> lock(g_state.mutex);
    g_state.changed.wait(lock, [] { return g_state.holding; });
}

void SaveFaults::Release()
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.holding = false;
    g_state.holdAt.clear();
    g_state.changed.notify_all();
}

std::vector<std::string> SaveFaults::Placed() const
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    return g_state.placed;
}

void SaveFaults::Clear()
{
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.armed.clear();
    g_state.failed.clear();
    g_state.failing.clear();
    g_state.killAt.clear();
    g_state.killWhileWriting.clear();
    g_state.dying.clear();
    g_state.callsToKill = -1;
    g_state.killed = false;
    g_state.placed.clear();
}
