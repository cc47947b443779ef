// What opening the disclosure figures window costs beside opening the statement window, for the
// same closing, from the form's buttons: the time from the click until the window is up, painted
// and waiting for the user (the first moment its loop is idle), the window's figures worked out
// from the working folder on the way, as the form does for every click. The two windows are
// opened alternately on the form's own thread; the medians and their ratio are printed.
//   window_opening_bench [ROUNDS]
#include "DisclosedClosing.h"
#include "Timing.h"

#include "core/files/WorkingFolder.h"
#include "dialogs/form/TallyvaneDlg.h"
#include "res/resource.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{

// When the window opened by a click became idle, and whether one did.
double g_openedAt = 0;
bool g_opened = false;

// Runs once the loop of the window just opened is idle: its paints are done. Ends that window.
void CALLBACK WindowIsUp(HWND, UINT, UINT_PTR timer, DWORD)
{
    g_openedAt = Now();
    ::KillTimer(nullptr, timer);
    if (const HWND opened = ::GetActiveWindow())
    {
        g_opened = true;
        ::PostMessageW(opened, WM_COMMAND, IDCANCEL, 0);
    }
}

// Clicks the form's button and gives the seconds until the window it opens is idle.
double OpenAndClose(HWND form, int button)
{
    g_opened = false;
    ::SetTimer(nullptr, 0, 0, WindowIsUp);
    const double start = Now();
    ::SendMessageW(::GetDlgItem(form, button), BM_CLICK, 0, 0);
    return g_opened ? g_openedAt - start : -1;
}

class MeasuredForm : public CTallyvaneDlg
{
public:
    explicit MeasuredForm(int rounds) : m_rounds(rounds) {}

    bool Measured() const { return m_measured; }

protected:
    BOOL OnInitDialog() override
    {
        CTallyvaneDlg::OnInitDialog();
        s_form = this;
        ::SetTimer(m_hWnd, 1, 0, MeasureOnce);
        return TRUE;
    }

private:
    static void CALLBACK MeasureOnce(HWND window, UINT, UINT_PTR timer, DWORD)
    {
        ::KillTimer(window, timer);
        s_form->Measure();
        s_form->EndDialog(IDOK);
    }

    void Measure()
    {
        std::vector<double> statement;
        std::vector<double> disclosure;
        m_measured = true;
        for (int round = 0; round < m_rounds; ++round)
        {
            statement.push_back(OpenAndClose(m_hWnd, IDC_SHOW_STATEMENT));
            disclosure.push_back(OpenAndClose(m_hWnd, IDC_SHOW_DISCLOSURE));
            m_measured = m_measured && statement.back() > 0 && disclosure.back() > 0;
        }
        if (!m_measured)
        {
            std::printf("a window did not open\n");
            return;
        }
        const double statementMedian = Median(statement);
        const double disclosureMedian = Median(disclosure);
        std::printf("statement window:  %.2f ms (median of %d)\n", statementMedian * 1000,
                    m_rounds);
        std::printf("disclosure window: %.2f ms (median of %d)\n", disclosureMedian * 1000,
                    m_rounds);
        std::printf("ratio: %.2f\n", disclosureMedian / statementMedian);
    }

    static MeasuredForm* s_form;
    int m_rounds;
    bool m_measured = false;
};

MeasuredForm* MeasuredForm::s_form = nullptr;

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
    const FilePath folder = WorkingFolder().value();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DisclosedClosing::Write(folder);
    bool measured = false;
    {
        MeasuredForm form(rounds);
        form.DoModal();
        measured = form.Measured();
    }
    std::filesystem::remove_all(folder);
    return measured ? 0 : 1;
}
