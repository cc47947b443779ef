/*
 * Runs a window modally and prints from inside its loop, while a thread timer firing every 50 ms
 * looks for the program's message box, keeps its text in g_told and presses its OK button so that
 * printing can go on.
 */
#include "PrintSteps.h"

#include "DialogItems.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>

namespace
{

// What the program told the user in its message box while printing.
std::string g_told;
UINT_PTR g_watch = 0;

void CALLBACK CloseMessage(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = ThreadWindow("Tallyvane");
    if (!box)
        return;
    ::KillTimer(nullptr, g_watch);
    g_told = Text(box, kMessageBoxText);
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
}

} // namespace

std::string PrintThroughTheDialog(CDialog& window, const std::function<void()>& print, int button)
{
    bool dialogShown = false;
    g_told.clear();
    g_watch = ::SetTimer(nullptr, 0, 50, CloseMessage);
    RunModal(window, [&] {
        WhenDialogOpens("Print", [&](HWND dialog) {
            dialogShown = true;
            EXPECT_EQ(::GetWindow(dialog, GW_OWNER), window.m_hWnd);
            Click(dialog, button);
        });
        print();
        window.EndDialog(IDOK);
    });
    ::KillTimer(nullptr, g_watch);
    EXPECT_TRUE(dialogShown);
    return g_told;
}
