/*
 * Renders the statement as plain text, cells separated by tabs and lines ended by CR LF. It has
 * the sections of the HTML rendering in the same order, blank lines between them and no chart.
 */
#include "core/statement/StatementText.h"

#include "core/statement/StatementCells.h"
#include "core/statement/TabbedLine.h"

std::string StatementText(const EscrowStatement& statement)
{
    std::string text = std::string(kStatementTitle) + "\r\n";
    for (const std::string& warning : statement.warnings)
        text += warning + "\r\n";
    text += "\r\n";
    // The details, and the blank line after them, appear only when there are details.
    if (!statement.details.empty())
    {
        for (const LabelledCells& cells : DetailCells(statement))
            text += TabbedLine(cells);
        text += "\r\n";
    }
    if (!statement.paymentSentence.empty())
        text += statement.paymentSentence + "\r\n\r\n";
    for (const LabelledCells& cells : HeadingCells(statement))
        text += TabbedLine(cells);
    // A blank line separates the heading figures from the running balance headings.
    text += "\r\n" + TabbedLine(RunningBalanceHeadings());
    for (const StatementRow& row : statement.rows)
        text += TabbedLine(RunningBalanceRowCells(row));
    text += "\r\n" + std::string(kInitialPaymentTitle) + "\r\n";
    for (const LabelledCells& cells : InitialPaymentCells(statement))
        text += TabbedLine(cells);
    return text;
}
