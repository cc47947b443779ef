/*
 * Builds one closing's item names: every item first takes its heading, then the last two items
 * take the names typed for them, cut to one line, wherever any text remains.
 */
#include "core/escrow/ItemHeadings.h"

namespace
{

bool IsSpaceOrControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Tabs, CR, LF, the other control bytes and DEL all count, while bytes above 0x7F stay as
    // typed.
    return byte <= ' ' || byte == 0x7F;
}

// The typed name as one line: control characters inside it as spaces, none at its ends.
std::string NameLine(const std::string& typed)
{
    std::size_t first = 0;
    std::size_t end = typed.size();
    while (first < end && IsSpaceOrControl(typed[first]))
        ++first;
    while (end > first && IsSpaceOrControl(typed[end - 1]))
        --end;
    std::string line = typed.substr(first, end - first);
    for (char& c : line)
        if (IsSpaceOrControl(c))
            c = ' ';
    return line;
}

} // namespace

ItemNames NamedItems(const std::array<std::string, 2>& otherNames)
{
    ItemNames names;
    for (int item = 0; item < kEscrowItems; ++item)
        names[item] = kItemHeadings[item];
    for (int other = 0; other < 2; ++other)
    {
        const std::string name = NameLine(otherNames[other]);
        // A name of nothing but spaces and control characters trims to empty, so the line keeps
        // the heading "Other".
        if (!name.empty())
            names[kEscrowItems - 2 + other] = name;
    }
    return names;
}
