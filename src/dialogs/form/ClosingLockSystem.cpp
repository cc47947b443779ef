#include "dialogs/form/ClosingLockSystem.h"

#include "framework/TextEncoding.h"

#include <windows.h>

#include <vector>

namespace
{

// The file name of the process's program ("Tallyvane.exe"); empty when it cannot be told.
std::wstring ProgramFileName(HANDLE process)
{
    std::vector<wchar_t> image(32768);
    DWORD length = static_cast<DWORD>(image.size());
    if (!::QueryFullProcessImageNameW(process, 0, image.data(), &length))
        return {};
    return FilePath(std::wstring(image.data(), length)).filename().wstring();
}

ClosingLockHolder ThisProgram()
{
    wchar_t user[256] = {};
    DWORD userLength = 256;
    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD computerLength = MAX_COMPUTERNAME_LENGTH + 1;
    ::GetUserNameW(user, &userLength);
    ::GetComputerNameW(computer, &computerLength);
    return {Utf8FromWide(user), Utf8FromWide(computer), ::GetCurrentProcessId()};
}

// Windows gives a dead program's number to new processes, and a lock naming one of those is as
// stale as one naming nobody that runs.
bool IsRunningCopy(unsigned long processId)
{
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    if (running)
    {
        const std::wstring program = ProgramFileName(process);
        const std::wstring self = ProgramFileName(::GetCurrentProcess());
        running =
            program.empty() || self.empty() || ::lstrcmpiW(program.c_str(), self.c_str()) == 0;
    }
    ::CloseHandle(process);
    return running;
}

} // namespace

OpenClosing::LockSystem WindowsLockSystem()
{
    return {ThisProgram, IsRunningCopy};
}
