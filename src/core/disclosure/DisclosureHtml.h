// The disclosure figures as HTML: a fragment for the clipboard's HTML format, and a whole
// document, UTF-8 with its style inside, to save and print from a browser on Letter pages. The
// document's body is the fragment.
#pragma once

#include "core/disclosure/DisclosureFigures.h"

#include <string>

// The figures in one <div>: the title, the warnings in red, and each block as a titled table of
// its rows, amounts aligned right, then its notes; styled by attributes of their own so they keep
// their look wherever they are pasted. Every text is escaped.
std::string DisclosureHtmlFragment(const DisclosureFigures& figures);

// A self-contained HTML document of the fragment for Letter pages, no row cut by a page's end and
// no block's title alone at the foot of a page.
std::string DisclosureHtmlDocument(const DisclosureFigures& figures);
