#include "dialogs/shared/PrintedDocument.h"

#include "core/statement/ColumnWidths.h"
#include "framework/TextEncoding.h"

#include <cstring>

namespace
{

// Lengths in hundredths of an inch: the margin on every side of the paper, and the room after the
// text of a cell.
constexpr int kMargin = 75;
constexpr int kCellGap = 12;

constexpr int kTitlePoints = 14;
constexpr int kHeadingPoints = 12;
constexpr int kBodyPoints = 10;
// A face every Windows has, and one of Wine's own: the same widths wherever the program runs.
constexpr char kFace[] = "Tahoma";

// The band behind a shaded line.
constexpr COLORREF kShade = RGB(224, 224, 224);

// Cells wrap between words, and within a word too long for its cell (a figure of hundreds of
// digits); an "&" is a character like any other.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;

int Caps(HDC dc, int index)
{
    return ::GetDeviceCaps(dc, index);
}

// A font of the size in points at the device's resolution, so the printed pages are the same
// whatever the resolution of the screen or the printer.
void MakeFont(CFont& font, HDC dc, int points, LONG weight)
{
    LOGFONTA logFont{};
    logFont.lfHeight = -::MulDiv(points, Caps(dc, LOGPIXELSY), 72);
    logFont.lfWeight = weight;
    logFont.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(logFont.lfFaceName, kFace);
    font.CreateFontIndirect(&logFont);
}

// The paper less its margins, in the device's coordinates (whose origin is the corner of what the
// printer can print), and never beyond what it can print. On paper too small for the margins the
// whole printable area is used.
CRect MarginArea(HDC dc)
{
    const int marginX = ::MulDiv(kMargin, Caps(dc, LOGPIXELSX), 100);
    const int marginY = ::MulDiv(kMargin, Caps(dc, LOGPIXELSY), 100);
    const int offsetX = Caps(dc, PHYSICALOFFSETX);
    const int offsetY = Caps(dc, PHYSICALOFFSETY);
    const CRect printable(0, 0, Caps(dc, HORZRES), Caps(dc, VERTRES));
    const CRect area(std::max(0, marginX - offsetX), std::max(0, marginY - offsetY),
                     std::min<int>(printable.right, Caps(dc, PHYSICALWIDTH) - offsetX - marginX),
                     std::min<int>(printable.bottom, Caps(dc, PHYSICALHEIGHT) - offsetY - marginY));
    return area.Width() > marginX && area.Height() > marginY ? area : printable;
}

// Selects a font into the device context for as long as it lives.
class SelectedFont
{
public:
    SelectedFont(HDC dc, const CFont& font)
        : m_hDC(dc), m_previous(::SelectObject(dc, font.GetSafeHandle()))
    {
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;
    ~SelectedFont() { ::SelectObject(m_hDC, m_previous); }

private:
    HDC m_hDC;
    HGDIOBJ m_previous;
};

// Abandons the document after a failed call, keeping that call's reason for the caller.
bool Abandon(HDC printer)
{
    const DWORD error = ::GetLastError();
    ::AbortDoc(printer);
    ::SetLastError(error);
    return false;
}

} // namespace

PrintedDocument::PrintedDocument(HDC printer, std::wstring title, std::wstring datePrinted)
    : m_hDC(printer), m_strTitle(std::move(title)), m_strDatePrinted(std::move(datePrinted)),
      m_area(MarginArea(printer)), m_cellGap(DotsAcross(kCellGap))
{
    MakeFont(m_titleFont, printer, kTitlePoints, FW_BOLD);
    MakeFont(m_headingFont, printer, kHeadingPoints, FW_BOLD);
    MakeFont(m_bodyFont, printer, kBodyPoints, FW_NORMAL);
    MakeFont(m_boldFont, printer, kBodyPoints, FW_BOLD);
}

bool PrintedDocument::Print() const
{
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = m_strTitle.c_str();
    if (::StartDocW(m_hDC, &document) <= 0)
        return false;
    for (std::size_t i = 0; i < Count(); ++i)
    {
        if (::StartPage(m_hDC) <= 0)
            return Abandon(m_hDC);
        Draw(i);
        if (::EndPage(m_hDC) <= 0)
            return Abandon(m_hDC);
    }
    if (::EndDoc(m_hDC) <= 0)
        return Abandon(m_hDC);
    return true;
}

PrintedDocument::Line PrintedDocument::MakeLine(Kind kind, const CFont& font,
                                                std::vector<Cell> cells) const
{
    int height = LineHeight(font);
    for (const Cell& cell : cells)
        height = std::max(height, TextHeight(font, cell));
    return {kind, &font, std::move(cells), height, false, RGB(0, 0, 0), {}};
}

void PrintedDocument::AddLine(Line line)
{
    m_lines.push_back(std::move(line));
}

void PrintedDocument::AddLine(Kind kind, const CFont& font, std::vector<Cell> cells)
{
    AddLine(MakeLine(kind, font, std::move(cells)));
}

PrintedDocument::Line PrintedDocument::WideLine(Kind kind, const CFont& font,
                                                const std::string& text) const
{
    return MakeLine(kind, font, {MakeCell(m_area.left, m_area.right, false, text)});
}

void PrintedDocument::AddPicture(int left, int right, int height,
                                 std::function<void(const CRect& box)> draw)
{
    AddLine({Kind::Text,
             &m_bodyFont,
             {{left, right, DT_LEFT, {}}},
             height,
             false,
             RGB(0, 0, 0),
             std::move(draw)});
}

void PrintedDocument::Paginate(Line headings)
{
    m_headings = std::move(headings);
    const int bodyLine = LineHeight(m_bodyFont);
    m_bodyTop = m_area.top + LineHeight(m_titleFont) + bodyLine;
    const int bodyBottom = m_area.bottom - 2 * bodyLine;
    std::vector<PrintedLine> printed;
    for (const Line& line : m_lines)
        printed.push_back({line.kind, line.height});
    m_pages = PaginateLines(printed, bodyBottom - m_bodyTop, m_headings.height);
}

std::vector<int> PrintedDocument::ColumnEdges(const std::vector<int>& needed) const
{
    std::vector<int> edges = {m_area.left};
    for (int width : FitColumns(needed, m_area.Width()))
        edges.push_back(edges.back() + width);
    return edges;
}

int PrintedDocument::DotsAcross(int hundredths) const
{
    return ::MulDiv(hundredths, Caps(m_hDC, LOGPIXELSX), 100);
}

int PrintedDocument::DotsDown(int hundredths) const
{
    return ::MulDiv(hundredths, Caps(m_hDC, LOGPIXELSY), 100);
}

PrintedDocument::Cell PrintedDocument::MakeCell(int left, int right, bool alignsRight,
                                                const std::string& text)
{
    return {left, right, alignsRight ? UINT{DT_RIGHT} : UINT{DT_LEFT}, WideFromUtf8(text)};
}

int PrintedDocument::LineHeight(const CFont& font) const
{
    const TEXTMETRICW metrics = Metrics(font);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

TEXTMETRICW PrintedDocument::Metrics(const CFont& font) const
{
    const SelectedFont selected(m_hDC, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(m_hDC, &metrics);
    return metrics;
}

int PrintedDocument::TextWidth(const CFont& font, const std::string& text) const
{
    const std::wstring wide = WideFromUtf8(text);
    const SelectedFont selected(m_hDC, font);
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

int PrintedDocument::TextHeight(const CFont& font, const Cell& cell) const
{
    const SelectedFont selected(m_hDC, font);
    RECT box{cell.left, 0, cell.right - m_cellGap, 0};
    ::DrawTextW(m_hDC, cell.text.c_str(), -1, &box, DT_CALCRECT | kTextFormat | cell.align);
    return box.bottom;
}

void PrintedDocument::Draw(std::size_t index) const
{
    const int saved = ::SaveDC(m_hDC);
    ::SetBkMode(m_hDC, TRANSPARENT);
    ::SetTextColor(m_hDC, RGB(0, 0, 0));
    DrawPageFrame(index);
    const PrintedPage& page = m_pages[index];
    int top = m_bodyTop;
    if (page.repeatsHeadings)
    {
        DrawLine(m_headings, top);
        top += m_headings.height;
    }
    for (std::size_t i = page.first; i < page.end; ++i)
    {
        DrawLine(m_lines[i], top);
        top += m_lines[i].height;
    }
    ::RestoreDC(m_hDC, saved);
}

void PrintedDocument::DrawLine(const Line& line, int top) const
{
    if (line.cells.empty())
        return;
    const CRect box(line.cells.front().left, top, line.cells.back().right, top + line.height);
    if (line.picture)
    {
        line.picture(box);
        return;
    }
    if (line.shaded)
    {
        CDC dc(m_hDC);
        dc.FillSolidRect(box.left, box.top, box.Width(), box.Height(), kShade);
    }
    const SelectedFont selected(m_hDC, *line.font);
    const COLORREF previous = ::SetTextColor(m_hDC, line.colour);
    for (const Cell& cell : line.cells)
    {
        RECT cellBox{cell.left, top, cell.right - m_cellGap, top + line.height};
        ::DrawTextW(m_hDC, cell.text.c_str(), -1, &cellBox, kTextFormat | cell.align);
    }
    ::SetTextColor(m_hDC, previous);
}

void PrintedDocument::DrawPageFrame(std::size_t index) const
{
    // The title and the date stand on one baseline, the page number on the bottom margin.
    const int titleBaseline = m_area.top + Metrics(m_titleFont).tmAscent;
    const int footerBaseline = m_area.bottom - Metrics(m_bodyFont).tmDescent;
    {
        const SelectedFont selected(m_hDC, m_titleFont);
        DrawOneLine(m_strTitle, TA_LEFT, m_area.left, titleBaseline);
    }
    const SelectedFont selected(m_hDC, m_bodyFont);
    DrawOneLine(L"Printed " + m_strDatePrinted, TA_RIGHT, m_area.right, titleBaseline);
    DrawOneLine(L"Page " + std::to_wstring(index + 1) + L" of " + std::to_wstring(m_pages.size()),
                TA_CENTER, (m_area.left + m_area.right) / 2, footerBaseline);
}

void PrintedDocument::DrawOneLine(const std::wstring& text, UINT align, int x, int baseline) const
{
    const UINT previous = ::SetTextAlign(m_hDC, align | TA_BASELINE);
    ::TextOutW(m_hDC, x, baseline, text.c_str(), static_cast<int>(text.size()));
    ::SetTextAlign(m_hDC, previous);
}
