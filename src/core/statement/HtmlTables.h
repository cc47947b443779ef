// The pieces of HTML the program's documents are made of: tables styled by attributes of their
// own, so that they keep their look wherever they are pasted, and the document around them that
// prints on Letter pages.
#pragma once

#include <string>

// The style of every table: collapsed borders, and room above and below.
constexpr char kHtmlTableStyle[] = "border-collapse:collapse;margin:6pt 0 12pt";

// One cell of HTML content: a heading cell (th) or a data cell (td), its content aligned right for
// an amount.
std::string HtmlCellOf(const char* tag, const std::string& content, bool amount);

// One cell of text, escaped.
std::string HtmlCell(const char* tag, const std::string& text, bool amount);

// A self-contained document, UTF-8 with its style inside, of the body's HTML under the title: it
// prints on plain Letter pages, each numbered at its foot, no table row cut by a page's end, a
// table's column headings again at the top of every page and a second-level title kept on the
// page of what follows it.
std::string PrintableHtmlDocument(const std::string& title, const std::string& body);
