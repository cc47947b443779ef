// A document laid out on a printer's pages: lines of cells measured in fonts made for the
// printer's resolution, within margins on the printer's paper, and split into pages before the
// first is printed. Every page carries the document's title and the date printed at its top and
// "Page N of M" at its foot; a page that goes on with a table's rows repeats the table's column
// headings first. A document (the statement, the disclosure figures) adds its lines in its
// constructor and then paginates them.
#pragma once

#include "core/statement/PrintedPages.h"
#include "framework/Gdi.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

class PrintedDocument
{
public:
    PrintedDocument(const PrintedDocument&) = delete;
    PrintedDocument& operator=(const PrintedDocument&) = delete;

    std::size_t Count() const { return m_pages.size(); }

    // Draws page `index` (0 is the first); called between StartPage and EndPage.
    void Draw(std::size_t index) const;

    // Prints the pages on the printer as one document named by the title. False when the printer
    // failed it (the document is then abandoned), with the reason in GetLastError.
    bool Print() const;

protected:
    // The printer's device context stays in use until the object is destroyed.
    PrintedDocument(HDC printer, std::wstring title, std::wstring datePrinted);
    ~PrintedDocument() = default;

    using Kind = PrintedLine::Kind;

    // A text in its box on the page, and how it stands in the box (DT_LEFT, DT_RIGHT...).
    struct Cell
    {
        int left;
        int right;
        UINT align;
        std::wstring text;
    };

    // A line of the document: its cells side by side in one font and colour, on a light grey band
    // or not, as high as its tallest cell; or a picture drawn in the box of its one cell.
    struct Line
    {
        Kind kind;
        const CFont* font;
        std::vector<Cell> cells;
        int height;
        bool shaded = false;
        COLORREF colour = RGB(0, 0, 0);
        std::function<void(const CRect& box)> picture;
    };

    // The line of the cells, as high as its tallest cell.
    Line MakeLine(Kind kind, const CFont& font, std::vector<Cell> cells) const;
    void AddLine(Line line);
    void AddLine(Kind kind, const CFont& font, std::vector<Cell> cells);
    // The line of a text across the whole width of the area, wrapped within it.
    Line WideLine(Kind kind, const CFont& font, const std::string& text) const;
    // A picture `height` high between `left` and `right`, drawn by `draw` in its box.
    void AddPicture(int left, int right, int height, std::function<void(const CRect& box)> draw);
    // Splits the lines into pages, `headings` repeated at the top of a page that goes on with a
    // table's rows; the last call of a document's constructor.
    void Paginate(Line headings);

    // The edges of a table's columns across the area, from the width each column's widest text
    // needs: the left edge of each column and the area's right edge after them. Columns that do
    // not fit share the width and their texts wrap.
    std::vector<int> ColumnEdges(const std::vector<int>& needed) const;
    // Widens each column's need to hold its text of `texts` in the font, with the room after it.
    template <std::size_t N>
    void Widen(std::vector<int>& needed, const CFont& font,
               const std::array<std::string, N>& texts) const
    {
        for (std::size_t i = 0; i < N; ++i)
            needed[i] = std::max(needed[i], TextWidth(font, texts[i]) + m_cellGap);
    }
    // The texts of a table's row in the columns of `edges`, those that `alignsRight` names
    // standing to the right of their cells.
    template <std::size_t N>
    std::vector<Cell> RowCells(const std::vector<int>& edges,
                               const std::array<std::string, N>& texts,
                               const std::function<bool(std::size_t column)>& alignsRight) const
    {
        std::vector<Cell> cells;
        for (std::size_t i = 0; i < N; ++i)
            cells.push_back(MakeCell(edges[i], edges[i + 1], alignsRight(i), texts[i]));
        return cells;
    }

    // A length in hundredths of an inch as the printer's dots across, or down.
    int DotsAcross(int hundredths) const;
    int DotsDown(int hundredths) const;
    HDC Printer() const { return m_hDC; }
    // Where the margins leave room to print, in the printer's units.
    const CRect& Area() const { return m_area; }

    // The page's title (14 points), a block's title (12), the body (10) and its bold.
    const CFont& TitleFont() const { return m_titleFont; }
    const CFont& HeadingFont() const { return m_headingFont; }
    const CFont& BodyFont() const { return m_bodyFont; }
    const CFont& BoldFont() const { return m_boldFont; }

private:
    static Cell MakeCell(int left, int right, bool alignsRight, const std::string& text);
    // The height of a line of the font, the font's measures, the width of a text on one line,
    // and the height of the cell's text wrapped within the cell.
    int LineHeight(const CFont& font) const;
    TEXTMETRICW Metrics(const CFont& font) const;
    int TextWidth(const CFont& font, const std::string& text) const;
    int TextHeight(const CFont& font, const Cell& cell) const;
    // Draws the line with its top at `top`.
    void DrawLine(const Line& line, int top) const;
    // The title and the date printed at the top of the page, its number at the bottom.
    void DrawPageFrame(std::size_t index) const;
    // One line of text in the selected font, aligned on `x` as TA_LEFT, TA_RIGHT or TA_CENTER say.
    void DrawOneLine(const std::wstring& text, UINT align, int x, int baseline) const;

    HDC m_hDC;
    std::wstring m_strTitle;
    std::wstring m_strDatePrinted;
    CFont m_titleFont;
    CFont m_headingFont;
    CFont m_bodyFont;
    CFont m_boldFont;
    CRect m_area;
    // The room after the text of every cell.
    int m_cellGap = 0;
    // Where the lines of every page begin, under the title.
    int m_bodyTop = 0;
    // The column headings repeated on a page that goes on with a table's rows.
    Line m_headings{};
    std::vector<Line> m_lines;
    std::vector<PrintedPage> m_pages;
};
