/*
 * Builds HTML table cells whose style sits on each cell itself, and wraps a body fragment into a
 * complete printable page, with CR LF line ends throughout.
 */
#include "core/statement/HtmlTables.h"

#include "core/statement/HtmlEscaped.h"

namespace
{

// Ends in "text-align:" so that HtmlCellOf can append "left" or "right".
constexpr char kCellStyle[] = "border:1px solid #808080;padding:1pt 6pt;text-align:";

} // namespace

std::string HtmlCellOf(const char* tag, const std::string& content, bool amount)
{
    // The content goes in unescaped, so it must already be HTML; HtmlCell escapes plain text
    // first.
    return std::string("<") + tag + " style=\"" + kCellStyle + (amount ? "right" : "left") + "\">" +
           content + "</" + tag + ">";
}

std::string HtmlCell(const char* tag, const std::string& text, bool amount)
{
    return HtmlCellOf(tag, HtmlEscaped(text), amount);
}

std::string PrintableHtmlDocument(const std::string& title, const std::string& body)
{
    // The title is escaped, but the body is inserted as it is and must already be HTML.
    return "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
           "<title>" +
           HtmlEscaped(title) +
           "</title>\r\n<style>\r\n"
           "body { margin: 12pt; background: #ffffff; }\r\n"
           "th, td { vertical-align: top; }\r\n"
           // Printed from a browser, each page is numbered at its foot as the program's own
           // print numbers it.
           "@page { size: letter; margin: 15mm; @bottom-center { content: \"Page \" counter(page) "
           "\" of \" counter(pages); font: 9pt sans-serif; } }\r\n"
           "@media print { body { margin: 0; } tr { break-inside: avoid; } "
           "thead { display: table-header-group; } h2 { break-after: avoid; } }\r\n"
           "</style>\r\n</head>\r\n<body>\r\n" +
           body + "\r\n</body>\r\n</html>\r\n";
}
