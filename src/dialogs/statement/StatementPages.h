// The statement laid out on a printer's pages: the details that name the loan and the payment's
// sentence come before the heading, and the picture of the year's balance between the heading and
// the running balance, on the first page. A page that continues the running balance repeats its
// column headings.
#pragma once

#include "core/statement/BalanceChart.h"
#include "core/statement/EscrowStatement.h"
#include "core/statement/StatementCells.h"
#include "dialogs/shared/PrintedDocument.h"

#include <optional>
#include <string>
#include <vector>

class StatementPages : public PrintedDocument
{
public:
    // Lays the statement out for the printer; the printer's device context stays in use until
    // the object is destroyed.
    StatementPages(HDC printer, const EscrowStatement& statement, std::wstring datePrinted);

private:
    // Places the running balance's columns side by side across the area, each as wide as its
    // widest text when they fit.
    void PlaceColumns(const EscrowStatement& statement);
    // The six texts of a row of the running balance in its columns, the figures to the right.
    std::vector<Cell> TableCells(const RunningBalanceCells& texts) const;
    // A line of a label and its text, the text where the running balance's figures begin.
    void AddLabelledLine(const LabelledCells& cells);

    // The left edge of each column of the running balance, and the area's right edge after them.
    std::vector<int> m_columns;
    // The picture of the balance, when the statement's figures are in cents.
    std::optional<BalanceChart> m_chart;
};
