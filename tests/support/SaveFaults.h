// Faults put into the save's file-system calls for as long as one object lives: the next save of a
// file, or every save of it, fails as a full disk or a failing write makes it fail; from one call
// on, every call does nothing and fails, as if the program had been killed there; a save can be
// held until the test lets it go. Each file is known by its name, whichever folder it is in. The
// calls a save makes are the system's otherwise (but for putting bytes on the disk, which no test
// needs), and the system's calls come back when the object goes, however the test ends.
#pragma once

#include "core/files/SaveFileCalls.h"

#include <string>
#include <vector>

class SaveFaults
{
public:
    enum class Fault
    {
        DiskFull,   // the disk is full
        WriteFails, // the device refuses the write
    };

    SaveFaults();
    ~SaveFaults();
    SaveFaults(const SaveFaults&) = delete;
    SaveFaults& operator=(const SaveFaults&) = delete;

    // The next save of the file fails: its bytes never reach it.
    void FailNextSave(const std::string& fileName, Fault fault);
    // Every save of the file fails, until Clear.
    void FailEverySave(const std::string& fileName, Fault fault);
    // How many saves of the file failed as set up, since the last Clear.
    int FailedSaves(const std::string& fileName) const;

    // From the first call that names the file (a save of it, its lock's draft, its removal) on,
    // every call does nothing and fails.
    void KillAt(const std::string& fileName);
    // From the first write into the file (into its temporary file, or its lock's draft) on, every
    // call does nothing and fails: the temporary file is left behind.
    void KillWhileWriting(const std::string& fileName);
    // From the call after `calls` more calls on, every call does nothing and fails.
    void KillAfterCalls(long calls);
    bool Killed() const;

    // The next save of the file waits, once it has begun, until Release; WaitUntilHeld returns
    // once it waits.
    void HoldNextSave(const std::string& fileName);
    void WaitUntilHeld();
    void Release();

    // The files put in place whole since the last Clear, by name, in the order they were.
    std::vector<std::string> Placed() const;

    // Every fault and every record goes: the calls are the system's again, as for a program
    // started anew.
    void Clear();
};
