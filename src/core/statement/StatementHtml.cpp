/*
 * Renders a statement as an HTML fragment of tables styled inline, in this order: title, warnings,
 * details, payment sentence, heading figures, the balance chart when there is one, running
 * balance, and initial escrow payment. The cells come from the StatementCells helpers that the
 * text rendering also uses, so both show the same texts. StatementHtmlDocument wraps the fragment
 * with PrintableHtmlDocument.
 */
#include "core/statement/StatementHtml.h"

#include "core/statement/BalanceChartSvg.h"
#include "core/statement/HtmlEscaped.h"
#include "core/statement/HtmlTables.h"
#include "core/statement/StatementCells.h"

namespace
{

// A data cell of lines, one below the other.
std::string LinesCell(const std::vector<std::string>& lines)
{
    std::string content;
    // Each line is escaped and joined with <br>; an empty list gives an empty cell.
    for (std::size_t i = 0; i < lines.size(); ++i)
        content += (i == 0 ? "" : "<br>") + HtmlEscaped(lines[i]);
    return HtmlCellOf("td", content, false);
}

std::string RunningBalanceRow(const char* tag, const RunningBalanceCells& cells,
                              const char* rowStyle)
{
    // rowStyle is appended right after "<tr", so it must be empty or begin with a space.
    std::string row = std::string("<tr") + rowStyle + ">";
    for (RunningBalanceCells::size_type i = 0; i < cells.size(); ++i)
        row += HtmlCell(tag, cells[i], i >= kFirstAmountColumn && i <= kLastAmountColumn);
    return row + "</tr>\r\n";
}

} // namespace

std::string StatementHtmlFragment(const EscrowStatement& statement)
{
    std::string html = "<div style=\"font-family:Arial,Helvetica,sans-serif;font-size:10pt;"
                       "color:#000000\">\r\n<h1 style=\"font-size:14pt;margin:0 0 8pt\">" +
                       HtmlEscaped(kStatementTitle) + "</h1>\r\n";
    for (const std::string& warning : statement.warnings)
        html += "<p style=\"margin:0 0 4pt;font-weight:bold;color:#9c0006\">" +
                HtmlEscaped(warning) + "</p>\r\n";

    // A statement without details gets no details table at all.
    if (!statement.details.empty())
    {
        html += std::string("<table style=\"") + kHtmlTableStyle + "\">\r\n";
        for (const StatementDetail& detail : statement.details)
            html += "<tr>" + HtmlCell("th", detail.label, false) + LinesCell(detail.lines) +
                    "</tr>\r\n";
        html += "</table>\r\n";
    }
    if (!statement.paymentSentence.empty())
        html +=
            "<p style=\"margin:0 0 6pt\">" + HtmlEscaped(statement.paymentSentence) + "</p>\r\n";

    html += std::string("<table style=\"") + kHtmlTableStyle + "\">\r\n";
    for (const LabelledCells& cells : HeadingCells(statement))
        html += "<tr>" + HtmlCell("th", cells[0], false) + HtmlCell("td", cells[1], false) +
                "</tr>\r\n";
    html += "</table>\r\n";

    if (const std::optional<BalanceChart> chart = BalanceChartOf(statement))
        html += "<div style=\"margin:0 0 6pt\">" + BalanceChartSvg(*chart) + "</div>\r\n";

    // The headings sit in thead, which the printable document's style repeats at the top of each
    // printed page.
    html += std::string("<table style=\"") + kHtmlTableStyle + "\">\r\n<thead>\r\n" +
            RunningBalanceRow("th", RunningBalanceHeadings(), "") + "</thead>\r\n<tbody>\r\n";
    for (const StatementRow& row : statement.rows)
        html += RunningBalanceRow("td", RunningBalanceRowCells(row),
                                  row.lowPoint ? " style=\"font-weight:bold\"" : "");
    html += "</tbody>\r\n</table>\r\n";

    html += "<h2 style=\"font-size:12pt;margin:0 0 4pt\">" + HtmlEscaped(kInitialPaymentTitle) +
            "</h2>\r\n<table style=\"" + kHtmlTableStyle + "\">\r\n";
    for (const LabelledCells& cells : InitialPaymentCells(statement))
        html +=
            "<tr>" + HtmlCell("td", cells[0], false) + HtmlCell("td", cells[1], true) + "</tr>\r\n";
    return html + "</table>\r\n</div>";
}

std::string StatementHtmlDocument(const EscrowStatement& statement)
{
    return PrintableHtmlDocument(kStatementTitle, StatementHtmlFragment(statement));
}
