// The open closing as the form drives it, for a test: one copy of the program on this computer,
// known by its process number, whose saves are settled as the window's thread settles them, and
// whose start loads the working folder's form as the form loads it.
#pragma once

#include "core/closing/OpenClosing.h"

#include <atomic>
#include <set>
#include <string>
#include <vector>

// The form file of a new closing, as the form's cleared boxes make it.
std::string NewClosingForm();
// A form file whose first item reserves the months given at $50.00 a month.
std::string FormWithMonths(int months);

// The copies of the program running on this computer, by process number, as a lock asks.
using RunningPrograms = std::set<unsigned long>;

class ClosingProgram
{
public:
    // Who this program is, as its locks name it.
    static constexpr char kUser[] = "ana";
    static constexpr char kComputer[] = "DESK-1";

    // Runs until destroyed; what it leaves is what a killed program leaves, unless it was closed.
    ClosingProgram(const FilePath& folder, unsigned long processId, RunningPrograms& running);
    ~ClosingProgram();
    ClosingProgram(const ClosingProgram&) = delete;
    ClosingProgram& operator=(const ClosingProgram&) = delete;

    OpenClosing& Closing() { return m_closing; }
    unsigned long ProcessId() const { return m_processId; }

    struct Started
    {
        ClosingNotice held;
        ClosingStart start;
        // The file's opening, when the start chose it.
        ClosingStep opened;
        // What the form shows after the start.
        std::string form;
        // What the saves of the start told.
        std::vector<ClosingNotice> told;
    };
    // The start as the form makes it: the folder's form file loaded when there is one (the
    // schedules read with it), a new closing's form otherwise; the file opened when the start
    // chooses it, the figures kept untitled when that fails; then the saves settled.
    Started Start();
    // The form loaded from the working folder, as after opening a closing: what it shows.
    std::string LoadForm();

    // Every save asked for done, then each save's end taken on the window's thread: what the user
    // is told, in order.
    std::vector<ClosingNotice> Settle();
    // A change typed and left: the form's bytes handed over, then the saves settled.
    std::vector<ClosingNotice> Type(const std::string& form,
                                    const WorkingSchedules* read = nullptr);

private:
    FilePath m_folder;
    RunningPrograms& m_running;
    unsigned long m_processId;
    // Saves whose end was reported by the saving thread and not yet taken.
    std::atomic<int> m_savesEnded{0};
    OpenClosing m_closing;
};
