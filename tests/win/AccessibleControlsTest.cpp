// What a screen reader hears of a dialog the framework describes, asked the way a reader asks: the
// names given and the role of each control's kind, in a dialog shown a second time, for a window
// inside a control, and in a template whose controls share an identifier.
#include "ModalDriver.h"
#include "ScreenReader.h"
#include "TestDialog.h"

#include "controls/HotEdit.h"
#include "framework/AccessibleControls.h"
#include "framework/Controls.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace
{

// A dialog shown again has new windows: each is described again, members the data exchange
// attaches among them, and a name given in the new showing is heard.
TEST(ScreenReader, HearsADialogShownAgain)
{
    CEdit plain;
    CHotEdit attached;
    TestDialog dialog;
    dialog.m_controls = {{IDC_EDIT_PLAIN, &plain}, {IDC_EDIT_CLIENTEDGE, &attached}};
    const struct
    {
        int id;
        const wchar_t* name; // given in each showing, or null for the system's
        long role;
    } expected[] = {
        {IDC_EDIT_PLAIN, L"Plain box", ROLE_SYSTEM_TEXT},
        {IDC_EDIT_CLIENTEDGE, L"Bordered box", ROLE_SYSTEM_TEXT},
        {IDC_CHECK, nullptr, ROLE_SYSTEM_CHECKBUTTON},
        {IDC_BUTTON, nullptr, ROLE_SYSTEM_PUSHBUTTON},
        {IDC_ROW_BUTTON2, nullptr, ROLE_SYSTEM_PUSHBUTTON},
    };
    for (int shown = 1; shown <= 2; ++shown)
    {
        RunModal(dialog, [&] {
            for (const auto& control : expected)
            {
                SCOPED_TRACE("control " + std::to_string(control.id) + ", shown " +
                             std::to_string(shown));
                if (control.name)
                    SetAccessibleName(dialog.m_hWnd, control.id, control.name);
                const Heard heard = AskLikeAScreenReader(::GetDlgItem(dialog.m_hWnd, control.id));
                EXPECT_TRUE(heard.answered);
                if (control.name)
                {
                    EXPECT_EQ(AsciiText(heard.name), AsciiText(control.name));
                }
                EXPECT_EQ(heard.role, control.role);
            }
            dialog.EndDialog(IDOK);
        });
    }
}

// A window a control holds is described with it: under Wine the date picker's check box is a
// window of its own, and says it is a check box.
TEST(ScreenReader, HearsAWindowInsideAControl)
{
    CDialog dialog(IDD_INNER_WINDOWS);
    RunModal(dialog, [&] {
        const HWND picker = ::GetDlgItem(dialog.m_hWnd, IDC_DATE);
        EXPECT_EQ(AskLikeAScreenReader(picker).role, ROLE_SYSTEM_DROPLIST);
        const HWND checkBox = ::FindWindowExA(picker, nullptr, "Button", nullptr);
        ASSERT_NE(checkBox, nullptr);
        EXPECT_EQ(AskLikeAScreenReader(checkBox).role, ROLE_SYSTEM_CHECKBUTTON);
        EXPECT_EQ(AskLikeAScreenReader(::GetDlgItem(dialog.m_hWnd, IDOK)).role,
                  ROLE_SYSTEM_PUSHBUTTON);
        dialog.EndDialog(IDOK);
    });
}

// Controls whose template gives them all one identifier are each heard by their kind, in this
// showing of the dialog and the next.
TEST(ScreenReader, HearsControlsThatShareAnIdentifier)
{
    CDialog dialog(IDD_SHARED_IDS);
    for (int shown = 1; shown <= 2; ++shown)
    {
        RunModal(dialog, [&] {
            std::vector<long> roles;
            for (HWND control = ::GetWindow(dialog.m_hWnd, GW_CHILD); control;
                 control = ::GetWindow(control, GW_HWNDNEXT))
                roles.push_back(AskLikeAScreenReader(control).role);
            EXPECT_EQ(roles, (std::vector<long>{ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_PUSHBUTTON,
                                                ROLE_SYSTEM_TEXT, ROLE_SYSTEM_CHECKBUTTON}))
                << "shown " << shown;
            dialog.EndDialog(IDOK);
        });
    }
}

} // namespace
