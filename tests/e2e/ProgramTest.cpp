/*
 * Methods of the end-to-end fixtures that run the program's executable from the prepared place as
 * a separate process and find its windows by caption within that process. Each starter drops the
 * earlier RemoteProgram first, so only one program is held at a time. Every window is waited for
 * for up to kWait and synced before it is returned.
 */
#include "ProgramTest.h"

#include "core/escrow/ItemHeadings.h"
#include "dialogs/form/FormItems.h"

#include <cstdlib>

RemoteDialog ProgramTest::Start()
{
    m_program.reset();
    m_program =
        std::make_unique<RemoteProgram>((m_place / "Tallyvane.exe").wstring(), m_place.wstring());
    EXPECT_TRUE(m_program->Started());
    RemoteDialog form = RemoteDialog::WaitFor(kFormCaption, m_program->ProcessId(), kWait);
    EXPECT_TRUE(form) << "the form did not appear";
    form.Sync();
    return form;
}

RemoteDialog ProgramTest::StartWith(const FilePath& closingFile)
{
    m_program.reset();
    m_program =
        std::make_unique<RemoteProgram>((m_place / "Tallyvane.exe").wstring(), m_place.wstring(),
                                        L"\"" + closingFile.wstring() + L"\"");
    EXPECT_TRUE(m_program->Started());
    // The caption with the file's name before the form caption shows that the file given on the
    // command line was opened.
    RemoteDialog form = RemoteDialog::WaitFor(
        closingFile.filename().u8string() + " - " + kFormCaption, m_program->ProcessId(), kWait);
    EXPECT_TRUE(form) << "the form did not appear with the closing file's name";
    form.Sync();
    return form;
}

DWORD ProgramTest::WaitForExit() const
{
    return m_program->WaitForExit(kWait);
}

RemoteDialog ProgramTest::WaitForMessage() const
{
    RemoteDialog message =
        RemoteDialog::WaitFor(kMessageCaption, m_program ? m_program->ProcessId() : 0, kWait);
    EXPECT_TRUE(message) << "no message appeared";
    message.Sync();
    return message;
}

RemoteDialog ProgramTest::OpenSchedule(const RemoteDialog& form, int button) const
{
    form.Click(button);
    const int item = ItemOfButton(button);
    // kItemHeadings is indexed from zero, while the item numbers start at 1, hence item - 1.
    RemoteDialog schedule = RemoteDialog::WaitFor(ScheduleCaption(item, kItemHeadings[item - 1]),
                                                  m_program ? m_program->ProcessId() : 0, kWait);
    EXPECT_TRUE(schedule) << "the schedule dialog did not appear";
    schedule.Sync();
    return schedule;
}

void PreparedPlaceTest::SetUp()
{
    const wchar_t* place = _wgetenv(L"TALLYVANE_PLACE");
    ASSERT_TRUE(place && *place) << "TALLYVANE_PLACE is not set: run this test through its script";
    // A place deeper than the old path limit is reached the way the program reaches it.
    m_place = LongPathReady(place);
}
