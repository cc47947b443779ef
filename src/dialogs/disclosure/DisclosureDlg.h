// CDisclosureDlg: the escrow figures of the Closing Disclosure, or of the Loan Estimate, in a
// modal, resizable window of its own. It shows the figures it is given, a list per place of the
// disclosure they go on (page 1, section G of page 2, page 4) under the warnings that keep them
// from being a valid disclosure, switches between the two disclosures, and copies the figures to
// the clipboard, saves them as an HTML file or prints them. It knows nothing of the form: whoever
// opens it works out both disclosures' figures.
#pragma once

#include "controls/Label.h"
#include "core/disclosure/DisclosureFigures.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/ListCtrl.h"

#include <array>

class CDisclosureDlg : public CDialog
{
public:
    CDisclosureDlg(DisclosureFigures closingDisclosure, DisclosureFigures loanEstimate,
                   CWnd* parent = nullptr);

    // Registers the list views' window class, which the template needs, then shows the window.
    INT_PTR DoModal() override;

    // The figures shown now: the Closing Disclosure's until the Loan Estimate is chosen.
    const DisclosureFigures& Shown() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The controls follow the window's size: the lists share what the others leave.
    void OnSize(UINT type, int cx, int cy);
    // The window keeps room for the buttons and a few rows of each list.
    void OnGetMinMaxInfo(MINMAXINFO* info);
    // Closing Disclosure or Loan Estimate chosen: the window shows that disclosure's figures.
    void OnChooseDisclosure();
    // Copy: the figures as plain text and as HTML on the clipboard; a clipboard that another
    // program keeps busy is told.
    void OnCopy();
    // Save As: the system's save dialog offering a name after the disclosure and the loan number,
    // then the HTML document written whole; a failed save is told as every failed save is.
    void OnSaveAs();
    // Print: the system's print dialog, then the figures' pages on the printer chosen.
    void OnPrint();

    DECLARE_MESSAGE_MAP()

private:
    // Every part of the window for the figures shown now.
    void ShowFigures();
    // Places every control for the client area's size.
    void Layout(int width, int height);
    // A rectangle given in dialog units, in pixels.
    CRect DialogRect(int left, int top, int right, int bottom) const;
    // The height the list needs to show every row without scrolling.
    int ListHeight(CListCtrl& list) const;

    static constexpr std::size_t kBlocks = 3;

    DisclosureFigures m_closingDisclosure;
    DisclosureFigures m_loanEstimate;
    bool m_estimateShown = false;
    CLabel m_labelWarnings;
    CStatic m_staticNotes;
    std::array<CStatic, kBlocks> m_titles;
    std::array<CListCtrl, kBlocks> m_lists;
    // How many blocks the figures shown now have: page 4 is the Closing Disclosure's only.
    std::size_t m_blocksShown = 0;
};
