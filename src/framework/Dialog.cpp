#include "framework/Dialog.h"

#include "framework/AccessibleControls.h"
#include "framework/WinApp.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace
{
// Registers the common control classes a template may name: the date-time picker, which exists
// only once registered, and the buttons, edits and statics, which version 6 of the common controls
// (the program's manifest asks for it) supplies in the system's look. Registering again costs
// nothing; a class that cannot be registered shows as the dialog failing to be created.
void RegisterCommonControls()
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
    ::InitCommonControlsEx(&classes);
}
// The dialogs of this thread whose loops run with accelerators, the innermost last, and the hook
// that hands them their keys while any of them runs. The hook sees keyboard input only: a hook on
// every message of the dialog's loop costs the window server three requests a message under Wine,
// hundreds while the form first paints, where a key costs them only when it is pressed.
thread_local std::vector<CDialog*> t_acceleratedDialogs;
thread_local HHOOK t_acceleratorHook = nullptr;

// Whether the key is down now, as the thread's messages have brought it so far.
bool IsDown(int key)
{
    return (::GetKeyState(key) & 0x8000) != 0;
}

} // namespace

void CDialog::LoadAccelerators(UINT tableId)
{
    const HACCEL table =
        ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(tableId));
    m_accelerators.resize(table ? ::CopyAcceleratorTableW(table, nullptr, 0) : 0);
    if (!m_accelerators.empty())
        ::CopyAcceleratorTableW(table, m_accelerators.data(),
                                static_cast<int>(m_accelerators.size()));
}

WORD CDialog::AcceleratorCommand(WPARAM key) const
{
    const BYTE modifiers = (IsDown(VK_CONTROL) ? FCONTROL : 0) | (IsDown(VK_SHIFT) ? FSHIFT : 0) |
                           (IsDown(VK_MENU) ? FALT : 0);
    for (const ACCEL& accelerator : m_accelerators)
        if ((accelerator.fVirt & FVIRTKEY) && accelerator.key == key &&
            (accelerator.fVirt & (FCONTROL | FSHIFT | FALT)) == modifiers)
            return accelerator.cmd;
    return 0;
}

// A key going down (not a repeat's release, not a look without removing) in the innermost
// accelerated dialog, or in one of its controls, whose table gives it a command: the command goes
// to the dialog as from an accelerator, and the key goes no further, as TranslateAccelerator does.
// The command is posted: it may open a dialog, which must not run inside the hook.
LRESULT CALLBACK CDialog::AcceleratorHook(int code, WPARAM wParam, LPARAM lParam)
{
    const bool goesDown = (static_cast<DWORD>(lParam) & 0x80000000u) == 0;
    if (code == HC_ACTION && goesDown && !t_acceleratedDialogs.empty())
    {
        const CDialog* dialog = t_acceleratedDialogs.back();
        const HWND window = dialog->m_hWnd;
        const HWND focus = ::GetFocus();
        if (window && focus && (focus == window || ::IsChild(window, focus)) &&
            ::IsWindowEnabled(window))
            if (const WORD command = dialog->AcceleratorCommand(wParam))
            {
                ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
                return 1;
            }
    }
    return ::CallNextHookEx(t_acceleratorHook, code, wParam, lParam);
}

INT_PTR CDialog::DoModal()
{
    RegisterCommonControls();
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!owner)
    {
        CWinApp* app = AfxGetApp();
        CWnd* mainWnd = app ? app->m_pMainWnd : nullptr;
        owner = mainWnd && mainWnd != this ? mainWnd->m_hWnd : ::GetActiveWindow();
    }
    if (m_accelerators.empty())
        return ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate),
                                 owner, DialogProc, reinterpret_cast<LPARAM>(this));
    if (t_acceleratedDialogs.empty())
        t_acceleratorHook =
            ::SetWindowsHookExW(WH_KEYBOARD, AcceleratorHook, nullptr, ::GetCurrentThreadId());
    t_acceleratedDialogs.push_back(this);
    const INT_PTR result =
        ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), owner,
                          DialogProc, reinterpret_cast<LPARAM>(this));
    t_acceleratedDialogs.pop_back();
    if (t_acceleratedDialogs.empty() && t_acceleratorHook)
    {
        ::UnhookWindowsHookEx(t_acceleratorHook);
        t_acceleratorHook = nullptr;
    }
    return result;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The dialog object arrives with WM_INITDIALOG and is attached like any other window; from
    // then on its messages reach it through the attachment, and this procedure answers nothing.
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* dialog = reinterpret_cast<CDialog*>(lParam);
    if (!dialog->SubclassWindow(hWnd))
    {
        ::EndDialog(hWnd, -1);
        return FALSE;
    }
    const MessageHandler initDialog = [](CWnd& wnd, WPARAM, LPARAM) -> LRESULT {
        return static_cast<CDialog&>(wnd).OnInitDialog();
    };
    return dialog->Dispatch(initDialog, message, wParam, lParam);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange{saveAndValidate, this};
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    DescribeControlsToScreenReaders(m_hWnd);
    CenterWindow();
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::CenterWindow()
{
    CRect dialog;
    GetWindowRect(&dialog);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    ::GetMonitorInfoA(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &screen);
    const RECT& area = screen.rcWork;
    RECT around = area;
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &around);
    const int width = dialog.Width();
    const int height = dialog.Height();
    int x = (around.left + around.right - width) / 2;
    int y = (around.top + around.bottom - height) / 2;
    // Wholly on the screen, the caption first when the screen is too small.
    x = std::max<int>(area.left, std::min<int>(x, area.right - width));
    y = std::max<int>(area.top, std::min<int>(y, area.bottom - height));
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
