#include "core/escrow/ItemHeadings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Lines 1007 and 1008 take the names the closing gives them, each as one line; a line given no
// name stays "Other", and the six others keep their headings whatever is given.
TEST(ItemHeadings, TheClosingNamesTheOtherLines)
{
    const struct
    {
        const char* what;
        std::array<std::string, 2> given;
        std::string line7;
        std::string line8;
    } cases[] = {
        {"no names", {"", ""}, "Other", "Other"},
        {"line 1007 only", {"Sewer assessment", ""}, "Sewer assessment", "Other"},
        {"line 1008 only", {"", "Road dues"}, "Other", "Road dues"},
        {"spaces and controls alone", {" \t ", "\r\n\x7F"}, "Other", "Other"},
        {"spaces around", {"  HOA dues\t", "\nRoad dues "}, "HOA dues", "Road dues"},
        {"line breaks and tabs inside",
         {"Water\r\nand\tsewer", "a\x01"
                                 "b"},
         "Water  and sewer",
         "a b"},
        {"any script",
         {"Cuota de la asociaci\xC3\xB3n", "\xE7\xAE\xA1\xE7\x90\x86\xE8\xB4\xB9"},
         "Cuota de la asociaci\xC3\xB3n",
         "\xE7\xAE\xA1\xE7\x90\x86\xE8\xB4\xB9"},
    };
    for (const auto& c : cases)
    {
        const ItemNames names = NamedItems(c.given);
        // Every item but the last two keeps its fixed heading, whatever names are given.
        for (int item = 0; item < kEscrowItems - 2; ++item)
            EXPECT_EQ(names[item], kItemHeadings[item]) << c.what;
        EXPECT_EQ(names[6], c.line7) << c.what;
        EXPECT_EQ(names[7], c.line8) << c.what;
    }
}

TEST(ItemHeadings, TheLineTheScreenReaderAndTheScheduleNameTheItemAlike)
{
    EXPECT_EQ(ItemLineHeading(1, kItemHeadings[0]), "1001.  Hazard insurance");
    EXPECT_EQ(ItemLineHeading(7, "Sewer assessment"), "1007.  Sewer assessment");
    EXPECT_EQ(ItemSpokenName(4, kItemHeadings[3]), "1004. County property taxes");
    EXPECT_EQ(ScheduleCaption(4, kItemHeadings[3]),
              "Disbursement schedule - 1004.  County property taxes");
    // The schedule caption embeds the line heading, so a given name reaches the caption through
    // NamedItems.
    EXPECT_EQ(ScheduleCaption(8, NamedItems({"", "Road dues"})[7]),
              "Disbursement schedule - 1008.  Road dues");
}

} // namespace
