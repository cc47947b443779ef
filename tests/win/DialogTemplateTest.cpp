// A dialog template read the way the dialog reads it: the identifier, class and style of each
// control, from both forms of template, are those of the windows the dialog makes, in order.
#include "ModalDriver.h"
#include "TestResources.h"

#include "framework/Dialog.h"
#include "framework/DialogTemplate.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace
{

struct TemplateCase
{
    const char* name;
    UINT id;
};

const TemplateCase kTemplates[] = {
    {"extended", IDD_FRAMEWORK},
    {"older form with shared identifiers", IDD_SHARED_IDS},
    {"date picker", IDD_INNER_WINDOWS},
    {"the form with a menu and a bitmap", IDD_TALLYVANE_DIALOG},
    {"the schedule in the older form", IDD_DISBURSEMENTS},
    {"the statement with lists", IDD_STATEMENT},
    {"the closing details", IDD_CLOSING_DETAILS},
};

void PrintTo(const TemplateCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Narrow(const std::wstring& text)
{
    // Copies each wide character into one char, so it serves only the trace and failure text;
    // characters past one byte do not keep their value.
    return std::string(text.begin(), text.end());
}

class TemplateControls : public ::testing::TestWithParam<TemplateCase>
{
};

TEST_P(TemplateControls, AreTheWindowsTheDialogMakes)
{
    // An empty result means the module has no template of that id, and the assertion below then
    // stops before a dialog is made.
    const std::optional<std::vector<TemplateControl>> controls =
        ReadTemplateControls(::GetModuleHandleA(nullptr), GetParam().id);
    ASSERT_TRUE(controls);
    CDialog dialog(GetParam().id);
    RunModal(dialog, [&] {
        // The walk starts at the first child and steps to each next sibling, so it holds only
        // while the dialog makes its windows in template order.
        HWND window = ::GetWindow(dialog.m_hWnd, GW_CHILD);
        for (const TemplateControl& control : *controls)
        {
            SCOPED_TRACE(Narrow(control.className) + " " + std::to_string(control.id));
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(::GetDlgCtrlID(window), control.id);
            wchar_t name[64] = {};
            ::GetClassNameW(window, name, 64);
            EXPECT_EQ(_wcsicmp(name, control.className.c_str()), 0) << Narrow(name);
            // The dialog makes a box's border a client edge; every other style is the template's.
            const DWORD style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
            // Setting WS_BORDER on both sides ignores only that bit. For example, a template box
            // with WS_BORDER whose window lost it still compares equal.
            EXPECT_EQ(style | WS_BORDER, control.style | WS_BORDER);
            window = ::GetWindow(window, GW_HWNDNEXT);
        }
        // Past the last template control there must be no sibling left.
        EXPECT_EQ(window, nullptr) << "a window the template does not give";
        // Ending the dialog here lets RunModal return.
        dialog.EndDialog(IDOK);
    });
}

INSTANTIATE_TEST_SUITE_P(Framework, TemplateControls, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "date
                             // picker" becomes "date_picker".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(TemplateControls, OfATemplateTheProgramDoesNotHaveAreNothing)
{
    // An id with no template gives an empty optional, not an empty list.
    EXPECT_FALSE(ReadTemplateControls(::GetModuleHandleA(nullptr), 4242));
}

} // namespace
