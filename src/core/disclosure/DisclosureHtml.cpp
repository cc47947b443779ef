/*
 * Turns the disclosure figures into HTML: the fragment gives the title, each warning in bold red,
 * then every block from DisclosureBlocks as a table with the headings in its thead and its rows in
 * its tbody, followed by the block's notes. The document wraps that fragment through
 * PrintableHtmlDocument under the same title. Every element ends its line with CR LF.
 */
#include "core/disclosure/DisclosureHtml.h"

#include "core/disclosure/DisclosureCells.h"
#include "core/statement/HtmlEscaped.h"
#include "core/statement/HtmlTables.h"

namespace
{

// Tells HtmlCell which cell is the amount column, so only the amount of a row is marked apart from
// the label and the text beside it.
std::string Row(const char* tag, const DisclosureRow& cells)
{
    std::string row = "<tr>";
    for (DisclosureRow::size_type i = 0; i < cells.size(); ++i)
        row += HtmlCell(tag, cells[i], i == kDisclosureAmountColumn);
    return row + "</tr>\r\n";
}

} // namespace

std::string DisclosureHtmlFragment(const DisclosureFigures& figures)
{
    std::string html = "<div style=\"font-family:Arial,Helvetica,sans-serif;font-size:10pt;"
                       "color:#000000\">\r\n<h1 style=\"font-size:14pt;margin:0 0 8pt\">" +
                       HtmlEscaped(DisclosureTitle(figures.kind)) + "</h1>\r\n";
    for (const std::string& warning : figures.warnings)
        html += "<p style=\"margin:0 0 4pt;font-weight:bold;color:#9c0006\">" +
                HtmlEscaped(warning) + "</p>\r\n";
    for (const DisclosureBlock& block : DisclosureBlocks(figures))
    {
        // Each block repeats the column headings in a thead of its own, so every table reads whole
        // wherever it lands.
        html += "<h2 style=\"font-size:12pt;margin:8pt 0 4pt\">" + HtmlEscaped(block.title) +
                "</h2>\r\n<table style=\"" + kHtmlTableStyle + "\">\r\n<thead>\r\n" +
                Row("th", DisclosureHeadings()) + "</thead>\r\n<tbody>\r\n";
        for (const DisclosureRow& row : block.rows)
            html += Row("td", row);
        html += "</tbody>\r\n</table>\r\n";
        for (const std::string& note : block.notes)
            html += "<p style=\"margin:0 0 6pt\">" + HtmlEscaped(note) + "</p>\r\n";
    }
    return html + "</div>";
}

std::string DisclosureHtmlDocument(const DisclosureFigures& figures)
{
    return PrintableHtmlDocument(DisclosureTitle(figures.kind), DisclosureHtmlFragment(figures));
}
