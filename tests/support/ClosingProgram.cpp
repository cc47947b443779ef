/*
 * Plays one running instance of the program over a closing folder, so tests can run several
 * instances side by side. Each instance adds its process id to the shared RunningPrograms set
 * while it exists, and the lock checks treat a holder as running only while its id is in that set.
 * Saves report their end only through a counter; Settle flushes m_closing and then calls SaveEnded
 * once for each counted end, keeping the notices it returns. Start follows the program's order:
 * BeginStart, the schedules read alongside the form, FinishStart, then Open when the start chooses
 * the file.
 */
#include "ClosingProgram.h"

#include "FormFile.h"
#include "TempFolder.h"

#include "core/closing/WorkingClosing.h"
#include "core/files/WorkingFiles.h"

std::string NewClosingForm()
{
    std::string form;
    for (int line = 0; line < 16; ++line)
        form += "\r\n";
    return form + "\r\n\r\n0\r\n\r\n";
}

std::string FormWithMonths(int months)
{
    // A form file with the given months and a $50.00 line, used to give tests a form with content.
    return FormFile(std::to_string(months) + "\r\n$50.00\r\n", "0", "");
}

ClosingProgram::ClosingProgram(const FilePath& folder, unsigned long processId,
                               RunningPrograms& running)
    : m_folder(folder), m_running(running), m_processId(processId),
      m_closing(folder, NewClosingForm(),
                {[processId] {
                     // Every lock this instance takes names the same user and computer and its own
                     // process id.
                     return ClosingLockHolder{kUser, kComputer, processId};
                 },
                 [&running](unsigned long id) { return running.count(id) != 0; }},
                [this] { ++m_savesEnded; })
{
    m_running.insert(m_processId);
}

ClosingProgram::~ClosingProgram()
{
    m_running.erase(m_processId);
}

std::string ClosingProgram::LoadForm()
{
    const FilePath formFile = m_folder / kFormFileName;
    if (!std::filesystem::exists(formFile))
        return NewClosingForm();
    std::string form = ReadBytes(formFile);
    m_closing.FormFileLoaded(form);
    return form;
}

ClosingProgram::Started ClosingProgram::Start()
{
    Started started;
    started.held = m_closing.BeginStart();
    // The schedules are read with the form file, as loading the form reads them.
    std::optional<WorkingSchedules> schedules;
    if (std::filesystem::exists(m_folder / kFormFileName))
        schedules = ReadWorkingSchedules(m_folder);
    started.form = LoadForm();
    started.start = m_closing.FinishStart(started.form, schedules ? &*schedules : nullptr);
    // After a successful open the form is read again from the folder; if the open fails, the
    // figures are kept untitled.
    if (started.start.choice == ClosingAtStart::OpenFile)
    {
        started.opened = m_closing.Open(*m_closing.File(), started.form);
        if (started.opened.done)
            started.form = LoadForm();
        else
            m_closing.KeepFiguresUntitled();
    }
    started.told = Settle();
    return started;
}

std::vector<ClosingNotice> ClosingProgram::Settle()
{
    m_closing.Flush();
    std::vector<ClosingNotice> notices;
    // Each counted save end is handed to SaveEnded once, and only the notices that test true are
    // kept.
    for (; m_savesEnded > 0; --m_savesEnded)
        if (ClosingNotice notice = m_closing.SaveEnded())
            notices.push_back(std::move(notice));
    return notices;
}

std::vector<ClosingNotice> ClosingProgram::Type(const std::string& form,
                                                const WorkingSchedules* read)
{
    // The form as typed is saved, and the notices from any saves that ended are returned.
    m_closing.SaveAsTyped(form, read);
    return Settle();
}
