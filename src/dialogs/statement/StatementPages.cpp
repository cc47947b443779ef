/*
 * Builds the printed statement line by line in the order the page shows it, then paginates. The
 * running balance's column edges are measured first, because the labelled lines, the picture and
 * the initial payment lines all align to those edges. The chart is kept as a member because the
 * picture's drawing callback captures this and reads it later, so it must live as long as the
 * object.
 */
#include "dialogs/statement/StatementPages.h"

#include "dialogs/statement/BalanceChartDrawing.h"
#include "framework/TextEncoding.h"

namespace
{

// The height of the picture of the balance, in hundredths of an inch.
constexpr int kChartHeight = 240;

} // namespace

StatementPages::StatementPages(HDC printer, const EscrowStatement& statement,
                               std::wstring datePrinted)
    : PrintedDocument(printer, WideFromUtf8(kStatementTitle), std::move(datePrinted)),
      m_chart(BalanceChartOf(statement))
{
    // This must come first, because every later line places its cells at m_columns' edges.
    PlaceColumns(statement);

    for (const std::string& warning : statement.warnings)
        AddLine(WideLine(Kind::Text, BoldFont(), warning));
    AddLine(Kind::Space, BodyFont(), {});
    if (!statement.details.empty())
    {
        for (const LabelledCells& cells : DetailCells(statement))
            AddLabelledLine(cells);
        AddLine(Kind::Space, BodyFont(), {});
    }
    if (!statement.paymentSentence.empty())
    {
        AddLine(WideLine(Kind::Text, BodyFont(), statement.paymentSentence));
        AddLine(Kind::Space, BodyFont(), {});
    }
    for (const LabelledCells& cells : HeadingCells(statement))
        AddLabelledLine(cells);
    AddLine(Kind::Space, BodyFont(), {});
    // There is no chart when the figures go beyond cents, and then neither the picture nor its
    // space line is added.
    if (m_chart)
    {
        AddPicture(
            m_columns.front(), m_columns.back(), DotsDown(kChartHeight), [this](const CRect& box) {
                DrawBalanceChart(Printer(), *m_chart, box, ::GetDeviceCaps(Printer(), LOGPIXELSY));
            });
        AddLine(Kind::Space, BodyFont(), {});
    }

    // The headings are kept as a value because Paginate repeats them at the top of each page that
    // continues the table.
    const Line headings =
        MakeLine(Kind::KeptWithNext, BoldFont(), TableCells(RunningBalanceHeadings()));
    AddLine(headings);
    for (const StatementRow& row : statement.rows)
    {
        // The low-point row is bold and shaded, which matches the bold font PlaceColumns measured
        // it with.
        Line line = MakeLine(Kind::TableRow, row.lowPoint ? BoldFont() : BodyFont(),
                             TableCells(RunningBalanceRowCells(row)));
        line.shaded = row.lowPoint;
        AddLine(std::move(line));
    }
    AddLine(Kind::Space, BodyFont(), {});

    AddLine(WideLine(Kind::KeptWithNext, BoldFont(), kInitialPaymentTitle));
    const int amount = m_columns[kLastAmountColumn];
    // Each initial payment line uses three edges: the label starts at the area's left, and the
    // amount, cell 1, is right-aligned in the last amount column.
    for (const LabelledCells& cells : InitialPaymentCells(statement))
        AddLine(Kind::Text, BodyFont(),
                RowCells({Area().left, amount, m_columns[kLastAmountColumn + 1]}, cells,
                         [](std::size_t column) { return column == 1; }));
    Paginate(headings);
}

void StatementPages::PlaceColumns(const EscrowStatement& statement)
{
    // One width per column, grown to the widest heading or row text in the font that text prints
    // in.
    std::vector<int> needed(kRunningBalanceColumns, 0);
    Widen(needed, BoldFont(), RunningBalanceHeadings());
    for (const StatementRow& row : statement.rows)
        Widen(needed, row.lowPoint ? BoldFont() : BodyFont(), RunningBalanceRowCells(row));
    m_columns = ColumnEdges(needed);
}

std::vector<PrintedDocument::Cell> StatementPages::TableCells(
    const RunningBalanceCells& texts) const
{
    // Only the amount columns, kFirstAmountColumn through kLastAmountColumn, are right-aligned.
    return RowCells(m_columns, texts, [](std::size_t column) {
        return column >= kFirstAmountColumn && column <= kLastAmountColumn;
    });
}

void StatementPages::AddLabelledLine(const LabelledCells& cells)
{
    // The text starts where the first amount column does, and nothing in the line is
    // right-aligned.
    const int figures = m_columns[kFirstAmountColumn];
    AddLine(
        Kind::Text, BodyFont(),
        RowCells({Area().left, figures, Area().right}, cells, [](std::size_t) { return false; }));
}
