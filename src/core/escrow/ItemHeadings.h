// The names of the eight escrow items, item 1 first: the heading of each item's line on the form,
// and the name of its rows and reserve line on the statement; lines 1007 and 1008 go under the
// names a closing gives them.
#pragma once

#include "core/escrow/MonthAmounts.h"

#include <array>
#include <string>

constexpr std::array<const char*, kEscrowItems> kItemHeadings{
    "Hazard insurance",
    "Mortgage insurance",
    "City property taxes",
    "County property taxes",
    "Village property taxes",
    "Flood insurance",
    "Other",
    "Other",
};

// The names of the eight items as one closing shows them, item 1 first: the headings, with lines
// 1007 and 1008 under the names typed for them.
using ItemNames = std::array<std::string, kEscrowItems>;

// The headings, with lines 1007 and 1008 named by `otherNames` where a name is given: spaces and
// control characters at its ends left off, a name of nothing else leaving the line "Other".
ItemNames NamedItems(const std::array<std::string, 2>& otherNames);

// Item N's line as the form labels it under its name: its settlement line number 1000 + N, a
// point, two spaces and the name ("1004.  County property taxes", "1007.  Sewer assessment").
inline std::string ItemLineHeading(int item, const std::string& name)
{
    return std::to_string(1000 + item) + ".  " + name;
}

// Item N as a screen reader names it, its line number with one space after the point ("1004.
// County property taxes"): the two spaces of the form's label would be read as a pause.
inline std::string ItemSpokenName(int item, const std::string& name)
{
    return std::to_string(1000 + item) + ". " + name;
}

// The caption of item N's schedule dialog, which names the item as its line on the form does.
inline std::string ScheduleCaption(int item, const std::string& name)
{
    return "Disbursement schedule - " + ItemLineHeading(item, name);
}
