/*
 * Tests the closing-file format, in which ClosingFileBytes turns a ClosingContents into CR LF
 * lines of "key = value" under [details], [choices], [form] and [schedule N] headers, and
 * ParseClosingFile reads such bytes back into a ClosingFileRead holding a Problem, a version
 * string and the contents. Most tests write, then read, and compare with the contents they started
 * from, so both directions are held to each other. ClosingText::Escaped and Unescaped are checked
 * on their own, since every value goes through them. The last tests go through the disk with
 * SaveClosingFile and ReadClosingFile in a TempFolder, including the size limit and refusal
 * messages. The helpers build CR LF text, repeated text and UTF-16 bytes, check UTF-8, and count
 * bytes the process has read.
 */
#include "core/closing/ClosingFile.h"

#include "FormFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fstream>
#endif

namespace
{

using Problem = ClosingFileRead::Problem;

// Lines joined, each ending in CR LF.
std::string CrLfLines(const std::vector<std::string>& lines)
{
    // An empty list gives an empty string, which is the input of the "none" case below.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A count of zero or less gives an empty string; Repeated("\r\n", 12) gives twelve empty lines, 24
// bytes.
std::string Repeated(const std::string& text, int count)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

// Whether the text is well-formed UTF-8 (Unicode, table 3-7).
bool IsWellFormedUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        // Past the end this yields 0, which lies below every continuation range, so a sequence cut
        // off at the end fails the check below instead of reading out of bounds.
        const auto at = [&](std::size_t k) {
            return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
        };
        const unsigned char lead = at(i);
        std::size_t length = 1;
        // Continuation bytes are 0x80 to 0xBF unless a lead narrows the first one.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            // After 0xE0 the second byte must be at least 0xA0, or the three bytes would be an
            // overlong form. After 0xED it must be at most 0x9F, or they would encode a surrogate;
            // "\xED\xA0\x80" fails because 0xA0 exceeds 0x9F.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            // After 0xF0 the second byte starts at 0x90, again to bar overlong forms. After 0xF4
            // it stops at 0x8F, keeping code points at or below U+10FFFF, so "\xF4\x90\x80\x80" is
            // refused.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            const unsigned char byte = at(i + k);
            // Only the first continuation byte uses the narrowed range; the later ones always take
            // 0x80 to 0xBF.
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

// A small closing: the worked example's form, item 1's schedule of three lines (held whole), item
// 2's of twelve (by month), the others missing.
ClosingContents SmallClosing()
{
    // The other schedule files and the optional pieces of the details are left empty, so they must
    // write nothing.
    ClosingContents contents;
    contents.details.loanNumber = "2026-0412";
    contents.details.borrowers =
        "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1\x65z and Zo\xC3\xAB \xC3\x86r\xC3\xB8";
    // The LF inside the address must come out as the two characters \n, so the value stays on one
    // line of the file.
    contents.details.propertyAddress = "12 Elm Street\nSpringfield, IL 62704";
    contents.details.lender = "First Bank";
    contents.details.closingDate = "2026-03-15";
    contents.details.principalAndInterest = "1,250.00";
    contents.wholeCentPayment = true;
    contents.formFile = FormFile("4\r\n$50.00\r\n6\r\n$200.00\r\n", "0", "");
    // Three lines, not twelve, so this file is written whole under a "bytes" key.
    contents.scheduleFiles[0] = "\r\n\r\n600.00\r\n";
    // Exactly twelve CR LF lines, so it is written by month: the sixth line, "1200", becomes June,
    // and the twelfth becomes December.
    contents.scheduleFiles[1] = "\r\n\r\n\r\n\r\n\r\n1200\r\n\r\n\r\n\r\n\r\n\r\n$1,200.00\r\n";
    return contents;
}

// The closing file of the small closing, checked by hand. It is a closing file as Tallyvane wrote
// it before the details after the loan's six: such a file opens with those empty, and is written
// back byte for byte.
TEST(ClosingFile, TheBytesOfASmallClosingArePinned)
{
    const std::string expected = CrLfLines({
        "Tallyvane closing file, version 1",
        "",
        "[details]",
        "loan number = 2026-0412",
        "borrowers = Jos\xC3\xA9 N\xC3\xBA\xC3\xB1\x65z and Zo\xC3\xAB \xC3\x86r\xC3\xB8",
        "property address = 12 Elm Street\\nSpringfield, IL 62704",
        "lender = First Bank",
        "closing date = 2026-03-15",
        "principal and interest = 1,250.00",
        "",
        "[choices]",
        "whole-cent payment = 1",
        "",
        "[form]",
        "1001 months = 4",
        "1001 per month = $50.00",
        "1002 months = 6",
        "1002 per month = $200.00",
        "1003 months = ",
        "1003 per month = ",
        "1004 months = ",
        "1004 per month = ",
        "1005 months = ",
        "1005 per month = ",
        "1006 months = ",
        "1006 per month = ",
        "1007 months = ",
        "1007 per month = ",
        "1008 months = ",
        "1008 per month = ",
        "first payment month = 05",
        "first payment year = 2004",
        "two months = 0",
        "cushion = ",
        "",
        "[schedule 1]",
        "bytes = \\r\\n\\r\\n600.00\\r\\n",
        "",
        "[schedule 2]",
        "January = ",
        "February = ",
        "March = ",
        "April = ",
        "May = ",
        "June = 1200",
        "July = ",
        "August = ",
        "September = ",
        "October = ",
        "November = ",
        "December = $1,200.00",
    });
    // Writing must give exactly these bytes, and reading them must give the same contents back
    // through ClosingContents' equality.
    EXPECT_EQ(ClosingFileBytes(SmallClosing()), expected);
    const ClosingFileRead read = ParseClosingFile(expected);
    // ASSERT rather than EXPECT, so the contents are not compared after a refusal.
    ASSERT_EQ(read.problem, Problem::None);
    EXPECT_EQ(read.contents, SmallClosing());
}

// The names of lines 1007 and 1008, the mortgage insurance outside escrow and the property costs
// not escrowed each come after the loan's six keys, in this order, and only when given.
TEST(ClosingFile, TheDetailsAfterTheLoansSixAreWrittenWhenGiven)
{
    // Each case changes a fresh small closing and gives the lines expected right after the six
    // loan keys. The rest of the file must stay as it is, so the test also shows the new keys are
    // written nowhere else.
    const struct
    {
        const char* what;
        std::function<void(ClosingDetails&)> give;
        std::vector<std::string> lines;
    } cases[] = {
        {"none", [](ClosingDetails&) {}, {}},
        {"line 1007's name",
         [](ClosingDetails& d) { d.otherItemNames[0] = "Sewer assessment"; },
         {"line 1007 name = Sewer assessment"}},
        {"line 1008's name alone",
         [](ClosingDetails& d) { d.otherItemNames[1] = " Road\tdues"; },
         {"line 1008 name = \\x20Road\\tdues"}},
        {"the mortgage insurance",
         [](ClosingDetails& d) { d.mortgageInsuranceOutsideEscrow = "$82.50"; },
         {"mortgage insurance outside escrow = $82.50"}},
        {"the costs without their names",
         [](ClosingDetails& d) { d.nonEscrowedCosts = "1,200.00"; },
         {"property costs not escrowed = 1,200.00"}},
        {"every one",
         [](ClosingDetails& d) {
             d.nonEscrowedCostNames = "Homeowner's Association Dues";
             d.nonEscrowedCosts = "1,200.00";
             d.mortgageInsuranceOutsideEscrow = "82.50";
             d.otherItemNames = {"Sewer assessment", "Jos\xC3\xA9's road\nfund"};
         },
         {"line 1007 name = Sewer assessment", "line 1008 name = Jos\xC3\xA9's road\\nfund",
          "mortgage insurance outside escrow = 82.50", "property costs not escrowed = 1,200.00",
          "property costs not escrowed are = Homeowner's Association Dues"}},
    };
    // The last of the six loan keys; the extra lines are inserted just after its line end.
    const std::string loansSix = "principal and interest = 1,250.00\r\n";
    for (const auto& c : cases)
    {
        ClosingContents contents = SmallClosing();
        c.give(contents.details);
        std::string expected = ClosingFileBytes(SmallClosing());
        // For the "none" case CrLfLines of an empty list is empty, so nothing is inserted and the
        // bytes must equal those of the untouched closing.
        expected.insert(expected.find(loansSix) + loansSix.size(), CrLfLines(c.lines));
        EXPECT_EQ(ClosingFileBytes(contents), expected) << c.what;
        const ClosingFileRead read = ParseClosingFile(expected);
        ASSERT_EQ(read.problem, Problem::None) << c.what;
        EXPECT_EQ(read.contents, contents) << c.what;
    }
}

TEST(ClosingFile, AClosingWithoutFilesHasNoFileSections)
{
    const std::string expected = CrLfLines({
        "Tallyvane closing file, version 1",
        "",
        "[details]",
        "loan number = ",
        "borrowers = ",
        "property address = ",
        "lender = ",
        "closing date = ",
        "principal and interest = ",
        "",
        "[choices]",
        "whole-cent payment = 0",
    });
    // A default ClosingContents has no form file and no schedule files, so no [form] or [schedule]
    // header is written. Its details are empty and its choice is 0.
    EXPECT_EQ(ClosingFileBytes(ClosingContents{}), expected);
    const ClosingFileRead read = ParseClosingFile(expected);
    ASSERT_EQ(read.problem, Problem::None);
    EXPECT_EQ(read.contents, ClosingContents{});
}

// Which working files are held line by line, and which whole.
TEST(ClosingFile, OnlyFilesOfTheLinesTheProgramWritesAreHeldByKey)
{
    // Twelve lines of "1.00" followed by CR LF: the standard by-key shape.
    const std::string twelve = Repeated("1.00\r\n", 12);
    const struct
    {
        const char* what;
        std::string schedule;
        bool byKey;
    } cases[] = {
        {"twelve lines", twelve, true},
        {"twelve empty lines", Repeated("\r\n", 12), true},
        {"a lone CR inside a line", "1\r2\r\n" + Repeated("\r\n", 11), true},
        {"a CR before the line end", "1\r\r\n" + Repeated("\r\n", 11), true},
        {"lines of 498 bytes", Repeated(std::string(498, '7') + "\r\n", 12), true},
        {"an empty file", "", false},
        {"eleven lines", Repeated("1.00\r\n", 11), false},
        {"thirteen lines", Repeated("1.00\r\n", 13), false},
        {"no line end at the end", twelve.substr(0, twelve.size() - 2), false},
        {"LF line ends", Repeated("1.00\n", 12), false},
        {"an LF inside a line", "1\n2\r\n" + Repeated("\r\n", 11), false},
        {"a line of 499 bytes", std::string(499, '7') + "\r\n" + Repeated("\r\n", 11), false},
        {"a CR at the very end", twelve + "\r", false},
    };
    for (const auto& c : cases)
    {
        ClosingContents contents;
        // Index 4 appears as "[schedule 5]"; sections are numbered from one.
        contents.scheduleFiles[4] = c.schedule;
        const std::string bytes = ClosingFileBytes(contents);
        // Exactly one of the two forms may follow the header: "bytes =" for a whole file, "January
        // =" for a file held by month.
        EXPECT_EQ(bytes.find("\r\n[schedule 5]\r\nbytes = ") != std::string::npos, !c.byKey)
            << c.what;
        EXPECT_EQ(bytes.find("\r\n[schedule 5]\r\nJanuary = ") != std::string::npos, c.byKey)
            << c.what;
        const ClosingFileRead read = ParseClosingFile(bytes);
        ASSERT_EQ(read.problem, Problem::None) << c.what;
        // Either way, reading gives back the same bytes, so the choice of form never changes the
        // file's contents.
        EXPECT_EQ(read.contents, contents) << c.what;
    }
}

TEST(ClosingFile, ValuesAreEscapedSoThatAnyBytesComeBack)
{
    // The cases pin the rules. A backslash doubles; CR, LF and tab become \r, \n and \t; other
    // control bytes, DEL and any byte not in well-formed UTF-8 become \xHH in capitals. C1
    // controls, the line separator, the right-to-left override and the byte-order mark are escaped
    // per byte even though they are well-formed. A space is escaped only at either end, so "   "
    // gives "\x20 \x20". Well-formed UTF-8 and markup pass unchanged.
    const struct
    {
        const char* what;
        std::string value;
        std::string escaped;
    } cases[] = {
        {"nothing", "", ""},
        {"plain text", "$1,200.00", "$1,200.00"},
        {"a space inside", "a b", "a b"},
        {"a leading space", " 7", "\\x207"},
        {"a trailing space", "7 ", "7\\x20"},
        {"one space", " ", "\\x20"},
        {"three spaces", "   ", "\\x20 \\x20"},
        {"a backslash", "C:\\loans\\x41", "C:\\\\loans\\\\x41"},
        {"CR, LF and tab", "a\rb\nc\td", "a\\rb\\nc\\td"},
        {"NUL", std::string("1\0002", 3), "1\\x002"},
        {"escape and DEL", "\x1B[31m\x7F", "\\x1B[31m\\x7F"},
        {"a line of the format", "x = y\r\n[form]", "x = y\\r\\n[form]"},
        {"markup", "<script>alert('x')</script>", "<script>alert('x')</script>"},
        {"accented names", "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1\x65z",
         "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1\x65z"},
        {"Zo\xC3\xAB \xC3\x86r\xC3\xB8", "Zo\xC3\xAB \xC3\x86r\xC3\xB8",
         "Zo\xC3\xAB \xC3\x86r\xC3\xB8"},
        {"three and four bytes", "\xE2\x82\xAC \xF0\x9F\x8F\xA0", "\xE2\x82\xAC \xF0\x9F\x8F\xA0"},
        {"an 8-bit code page byte", "Jos\xE9", "Jos\\xE9"},
        {"a lone continuation byte", "\x80", "\\x80"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a cut sequence", "\xE2\x82", "\\xE2\\x82"},
        {"a cut sequence before text", "\xE2\x82x", "\\xE2\\x82x"},
        {"a C1 control", "a\xC2\x85z", "a\\xC2\\x85z"},
        {"a line separator", "\xE2\x80\xA8", "\\xE2\\x80\\xA8"},
        {"a right-to-left override", "abc\xE2\x80\xAE", "abc\\xE2\\x80\\xAE"},
        {"a byte-order mark", "\xEF\xBB\xBF", "\\xEF\\xBB\\xBF"},
    };
    for (const auto& c : cases)
    {
        // Both directions are checked, so each escaped form is the one written and also reads back
        // to the value.
        EXPECT_EQ(ClosingText::Escaped(c.value), c.escaped) << c.what;
        EXPECT_EQ(ClosingText::Unescaped(c.escaped), c.value) << c.what;
    }
}

TEST(ClosingFile, AnyTextUnescapesAndALoneBackslashStandsForItself)
{
    // Unescaped accepts any text: an unknown escape, or \x without two hex digits, stays as
    // written. Hex digits may be in either case.
    const struct
    {
        std::string text;
        std::string value;
    } cases[] = {
        {"\\", "\\"},      {"a\\", "a\\"},     {"\\q", "\\q"},     {"\\x", "\\x"},
        {"\\x4", "\\x4"},  {"\\xg1", "\\xg1"}, {"\\x4g", "\\x4g"}, {"\\x41", "A"},
        {"\\xe9", "\xE9"}, {"\\xE9", "\xE9"},  {"\\\\n", "\\n"},   {"\\\\\\n", "\\\n"},
        {"\\x5cn", "\\n"}, {"\t\r", "\t\r"},   {" raw ", " raw "}, {"\\x20", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClosingText::Unescaped(c.text), c.value) << c.text;
}

// Whatever the details hold, the file keeps its lines and sections, is UTF-8 through and through,
// and gives the details back.
TEST(ClosingFile, HostileDetailsStayInTheirValues)
{
    // All 256 byte values, so every escaping rule is met at once.
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    const std::string hostile[] = {
        "<script>alert(document.cookie)</script>",
        "C:\\Users\\x\\n\\\\server\\share\\",
        "a\r\nloan number = stolen\r\n[form]\r\nbytes = x",
        "\r",
        "\n",
        "\t\t",
        std::string("\0\0\0", 3),
        "\xFF\xFE\xC3\x28\xA0\xA1",
        "]\r\n[details",
        " = ",
        "=",
        everyByte,
        std::string(256 * 1024, 'L'),
        Repeated("\xE2\x80\xAE\\\r\n", 10000),
    };
    for (const std::string& value : hostile)
    {
        ClosingContents contents;
        contents.details.loanNumber = value;
        contents.details.borrowers = value;
        // The address gets an LF between two copies, so even a value built to hold a line break
        // stays on one line.
        contents.details.propertyAddress = value + "\n" + value;
        contents.details.lender = value;
        contents.details.closingDate = value;
        contents.details.principalAndInterest = value;
        contents.details.otherItemNames = {value, value};
        contents.details.mortgageInsuranceOutsideEscrow = value;
        contents.details.nonEscrowedCosts = value;
        contents.details.nonEscrowedCostNames = value;
        const std::string bytes = ClosingFileBytes(contents);
        // Bytes that are not UTF-8, such as those of everyByte, must be escaped, so the file
        // itself stays well-formed.
        EXPECT_TRUE(IsWellFormedUtf8(bytes)) << value.substr(0, 40);
        // The signature, an empty line, [details] and its eleven keys, an empty line, [choices]
        // and its key: seventeen lines, each ending in CR LF, and no CR or LF besides.
        std::size_t lineEnds = 0;
        // The search resumes two bytes on, so each CR LF is counted once.
        for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
             at = bytes.find("\r\n", at + 2))
            ++lineEnds;
        EXPECT_EQ(lineEnds, 17u) << value.substr(0, 40);
        std::size_t breaks = 0;
        for (char c : bytes)
            breaks += c == '\r' || c == '\n';
        // 34 is 17 line ends of two bytes each, so no CR or LF is left in any value.
        EXPECT_EQ(breaks, 34u) << value.substr(0, 40);
        const ClosingFileRead read = ParseClosingFile(bytes);
        ASSERT_EQ(read.problem, Problem::None) << value.substr(0, 40);
        EXPECT_EQ(read.contents, contents) << value.substr(0, 40);
    }
}

// Each byte is followed by a zero byte, so "A" becomes "A\0". This is UTF-16 only for ASCII input,
// which is all the tests pass.
std::string Utf16Le(const std::string& ascii)
{
    std::string wide;
    for (char c : ascii)
    {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// The zero byte comes first, which gives big-endian order.
std::string Utf16Be(const std::string& ascii)
{
    std::string wide;
    for (char c : ascii)
    {
        wide += '\0';
        wide += c;
    }
    return wide;
}

TEST(ClosingFile, RefusesWhatIsNoClosingFileAndANewerVersion)
{
    const std::string body = "\r\n[details]\r\nloan number = 7\r\n";
    const std::string signature = "Tallyvane closing file, version 1\r\n";
    // On a refusal the contents must stay empty. The version string is set only for a newer
    // version, with leading zeros dropped, so "0002" gives "2".
    const struct
    {
        const char* what;
        std::string bytes;
        Problem problem;
        std::string version;
    } cases[] = {
        {"empty", "", Problem::NotAClosingFile, ""},
        {"no signature", body, Problem::NotAClosingFile, ""},
        {"a form file", FormFile("4\r\n", "0", ""), Problem::NotAClosingFile, ""},
        {"the signature on the second line", "\r\n" + signature + body, Problem::NotAClosingFile,
         ""},
        {"the signature in other letters", "tallyvane closing file, version 1\r\n" + body,
         Problem::NotAClosingFile, ""},
        {"no version", "Tallyvane closing file\r\n" + body, Problem::NotAClosingFile, ""},
        {"no version number", "Tallyvane closing file, version \r\n", Problem::NotAClosingFile, ""},
        {"a version that is no number", "Tallyvane closing file, version 1a\r\n",
         Problem::NotAClosingFile, ""},
        {"a negative version", "Tallyvane closing file, version -1\r\n", Problem::NotAClosingFile,
         ""},
        {"version 0", "Tallyvane closing file, version 0\r\n", Problem::NotAClosingFile, ""},
        {"a version of ten figures", "Tallyvane closing file, version 1234567890\r\n",
         Problem::NotAClosingFile, ""},
        {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), Problem::NotAClosingFile, ""},
        {"a program", std::string("MZ\x90\0\x03\0\0\0", 8), Problem::NotAClosingFile, ""},
        {"NUL bytes", std::string(64, '\0'), Problem::NotAClosingFile, ""},
        {"UTF-16 LE with its byte-order mark", "\xFF\xFE" + Utf16Le(signature + body),
         Problem::NotAClosingFile, ""},
        {"UTF-16 LE without a byte-order mark", Utf16Le(signature + body), Problem::NotAClosingFile,
         ""},
        {"UTF-16 BE with its byte-order mark", "\xFE\xFF" + Utf16Be(signature + body),
         Problem::NotAClosingFile, ""},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + signature, Problem::NotAClosingFile,
         ""},
        {"larger than a closing file may be", signature + std::string(kClosingFileSizeLimit, '\n'),
         Problem::NotAClosingFile, ""},
        {"version 2", "Tallyvane closing file, version 2\r\n" + body, Problem::NewerVersion, "2"},
        {"version 10", "Tallyvane closing file, version 10\r\n", Problem::NewerVersion, "10"},
        {"version 0002", "Tallyvane closing file, version 0002\r\n", Problem::NewerVersion, "2"},
        {"version 999999999", "Tallyvane closing file, version 999999999", Problem::NewerVersion,
         "999999999"},
        {"version 2 with a byte-order mark", "\xEF\xBB\xBFTallyvane closing file, version 2\n",
         Problem::NewerVersion, "2"},
    };
    for (const auto& c : cases)
    {
        const ClosingFileRead read = ParseClosingFile(c.bytes);
        EXPECT_EQ(read.problem, c.problem) << c.what;
        EXPECT_EQ(read.version, c.version) << c.what;
        EXPECT_EQ(read.contents, ClosingContents{}) << c.what;
    }
}

TEST(ClosingFile, OpensOurVersionHoweverItsSignatureLineEnds)
{
    // Each case must open as version 1 with only the lender set. The signature may end in CR LF or
    // LF alone, follow one byte-order mark, carry spaces or a tab after the number, or have a
    // leading zero. Empty lines at the end are ignored.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"CR LF", "Tallyvane closing file, version 1\r\n[details]\r\nlender = Bank\r\n"},
        {"LF alone", "Tallyvane closing file, version 1\n[details]\nlender = Bank\n"},
        {"a UTF-8 byte-order mark",
         "\xEF\xBB\xBFTallyvane closing file, version 1\r\n[details]\r\nlender = Bank"},
        {"spaces after the version",
         "Tallyvane closing file, version 1  \t\r\n[details]\r\nlender = Bank\r\n"},
        {"version 01", "Tallyvane closing file, version 01\r\n[details]\r\nlender = Bank\r\n"},
        {"the end of the file after the section", "Tallyvane closing file, version 1\r\n[details]"
                                                  "\r\nlender = Bank\r\n\r\n\r\n"},
    };
    for (const auto& c : cases)
    {
        const ClosingFileRead read = ParseClosingFile(c.bytes);
        ASSERT_EQ(read.problem, Problem::None) << c.what;
        ClosingContents expected;
        expected.details.lender = "Bank";
        EXPECT_EQ(read.contents, expected) << c.what;
    }
    // The signature alone, without even a line end, opens as an empty closing.
    const ClosingFileRead signatureAlone = ParseClosingFile("Tallyvane closing file, version 1");
    EXPECT_EQ(signatureAlone.problem, Problem::None);
    EXPECT_EQ(signatureAlone.contents, ClosingContents{});
}

// Read as leniently as the working files: what is missing is empty, what is unknown is ignored.
TEST(ClosingFile, MissingKeysAreEmptyAndUnknownOnesIgnored)
{
    // The key and the spaces around it are trimmed, and only one space after "=" is dropped: "
    // Ann" becomes "  Ann", while "loan number=7" gives "7". A key given twice keeps its last
    // value, here "Second Bank". Lines before any section, lines without "=", and lines with no
    // key are ignored.
    const std::string bytes = CrLfLines({
        "Tallyvane closing file, version 1",
        "lender = before any section",
        "a line without an equals sign",
        "[details]",
        "loan number=7",
        "  borrowers \t=   Ann",
        "lender = First Bank",
        "lender = Second Bank",
        "notes = a key of a later version",
        "property address",
        "=no key",
        "[choices]",
        "whole-cent payment = yes",
        "rounding = a later choice",
        "[signatures]",
        "loan number = 8",
        "[ form ]",
        "1001 months = 4",
        "cushion = 100",
        "[schedule 3]",
        "[schedule 4]",
        "March = 600.00",
        "Smarch = 1.00",
        "bytes = whole\\r\\n",
        "June = 2.00",
        "[schedule 9]",
        "January = 5",
        "[schedule 6]",
        "February = 1",
        "[schedule 6]",
        "March = 2",
    });
    const ClosingFileRead read = ParseClosingFile(bytes);
    ASSERT_EQ(read.problem, Problem::None);
    ClosingContents expected;
    expected.details.loanNumber = "7";
    expected.details.borrowers = "  Ann";
    expected.details.lender = "Second Bank";
    // Twenty lines: "4" on the first line (1001 months), "100" on the twentieth (cushion, after
    // the sixteen item lines and the three payment keys), and eighteen empty lines between.
    expected.formFile = "4\r\n" + Repeated("\r\n", 18) + "100\r\n";
    // A schedule header with no keys still gives a file of twelve empty lines.
    expected.scheduleFiles[2] = Repeated("\r\n", 12);
    // A "bytes" key in a schedule section outweighs its month keys, whether they come before or
    // after it; unknown month names are ignored.
    expected.scheduleFiles[3] = "whole\r\n";
    // [schedule 9] fills no schedule file, and a repeated [schedule 6] adds its months to the same
    // file: February 1, March 2, the rest empty.
    expected.scheduleFiles[5] = "\r\n1\r\n2\r\n" + Repeated("\r\n", 9);
    EXPECT_EQ(read.contents, expected);
}

TEST(ClosingFile, AMissingSectionIsAMissingFileOrEmptyDetails)
{
    std::string bytes = ClosingFileBytes(SmallClosing());
    const std::size_t form = bytes.find("\r\n[form]\r\n");
    const std::size_t schedule = bytes.find("\r\n[schedule 1]\r\n");
    ASSERT_NE(form, std::string::npos);
    ASSERT_NE(schedule, std::string::npos);
    // This removes the whole [form] section, from the CR LF before its header to the one before
    // [schedule 1]. The form file then reads as absent while everything else is unchanged.
    bytes.erase(form, schedule - form);
    ClosingContents expected = SmallClosing();
    expected.formFile.reset();
    ClosingFileRead read = ParseClosingFile(bytes);
    ASSERT_EQ(read.problem, Problem::None);
    EXPECT_EQ(read.contents, expected);

    // A file with no [details] reads as empty details. A "bytes" value with no line end is taken
    // as it stands.
    read = ParseClosingFile("Tallyvane closing file, version 1\r\n[schedule 2]\r\nbytes = x\r\n");
    ASSERT_EQ(read.problem, Problem::None);
    expected = ClosingContents{};
    expected.scheduleFiles[1] = "x";
    EXPECT_EQ(read.contents, expected);
}

TEST(ClosingFile, TheRefusalsNameTheFileAsTheUserKnowsIt)
{
#ifdef _WIN32
    const FilePath file(L"\\\\?\\C:\\Loans\\Smith.tallyvane");
    const std::wstring shown = L"C:\\Loans\\Smith.tallyvane";
#else
    const FilePath file("/home/escrow/Smith.tallyvane");
    const std::wstring shown = L"/home/escrow/Smith.tallyvane";
#endif
    ClosingFileRead read;
    // A read with no problem gives an empty message.
    EXPECT_EQ(ClosingFileProblemMessage(file, read), L"");
    read.problem = Problem::NotAClosingFile;
    EXPECT_EQ(ClosingFileProblemMessage(file, read), shown + L" is not a Tallyvane closing file.");
    read.problem = Problem::NewerVersion;
    read.version = "2";
    EXPECT_EQ(ClosingFileProblemMessage(file, read),
              shown + L" was saved by a newer version of Tallyvane (closing file version 2) and "
                      L"cannot be opened by this one.");
    read.problem = Problem::CannotRead;
    EXPECT_EQ(ClosingFileProblemMessage(file, read), shown + L" could not be read.");
}

TEST(ClosingFile, IsSavedWholeAndReadBack)
{
    TempFolder folder;
    const FilePath file = folder / "Smith.tallyvane";
    // An existing file must be replaced whole by the save.
    WriteBytes(file, "an older closing");
    ASSERT_EQ(SaveClosingFile(file, SmallClosing()), SaveFailure::None);
    EXPECT_EQ(ReadBytes(file), ClosingFileBytes(SmallClosing()));
    // The save must leave no temporary file behind in the folder.
    EXPECT_FALSE(HasTemporaryFile(folder.Path()));
    const ClosingFileRead read = ReadClosingFile(file);
    ASSERT_EQ(read.problem, Problem::None);
    EXPECT_EQ(read.contents, SmallClosing());
    // With no path there is nothing to save to, and this is reported as NoPath.
    EXPECT_EQ(SaveClosingFile(std::nullopt, SmallClosing()), SaveFailure::NoPath);
}

// A closing whose file could not be opened again is not saved, and an older file stays.
TEST(ClosingFile, AClosingTooLargeToOpenAgainIsNotSaved)
{
    TempFolder folder;
    const FilePath file = folder / "Large.tallyvane";
    WriteBytes(file, "kept");
    ClosingContents contents;
    // Every byte escaped as \xHH: a quarter of the limit is four times as much in the file.
    contents.formFile = std::string(kClosingFileSizeLimit / 4, '\x01');
    // Each 0x01 byte is written as four bytes, so this value alone fills the limit, and the
    // headers and keys push the file over it. The save is refused and the old "kept" bytes stay.
    EXPECT_EQ(SaveClosingFile(file, contents), SaveFailure::TooLarge);
    EXPECT_EQ(ReadBytes(file), "kept");
    EXPECT_FALSE(HasTemporaryFile(folder.Path()));

    // 1000 fewer bytes in the value means 4000 fewer in the file, which leaves room for the
    // headers and keys, so this save succeeds and reads back.
    contents.formFile = std::string(kClosingFileSizeLimit / 4 - 1000, '\x01');
    ASSERT_EQ(SaveClosingFile(file, contents), SaveFailure::None);
    const ClosingFileRead read = ReadClosingFile(file);
    ASSERT_EQ(read.problem, Problem::None);
    EXPECT_EQ(read.contents, contents);
}

TEST(ClosingFile, RefusesFilesOnDiskThatAreNone)
{
    TempFolder folder;
    const std::string signature = "Tallyvane closing file, version 1\r\n";
    WriteBytes(folder / "empty.tallyvane", "");
    WriteBytes(folder / "utf16.tallyvane", "\xFF\xFE" + Utf16Le(signature));
    WriteBytes(folder / "newer.tallyvane", "Tallyvane closing file, version 3\r\n");
    std::filesystem::create_directory(folder / "folder.tallyvane");
    const struct
    {
        const char* name;
        Problem problem;
    } cases[] = {
        {"empty.tallyvane", Problem::NotAClosingFile},
        {"utf16.tallyvane", Problem::NotAClosingFile},
        {"newer.tallyvane", Problem::NewerVersion},
        {"missing.tallyvane", Problem::CannotRead},
        {"folder.tallyvane", Problem::CannotRead},
    };
    // An empty file and a UTF-16 one are not closing files. Version 3 is newer. A missing path or
    // a folder cannot be read.
    for (const auto& c : cases)
        EXPECT_EQ(ReadClosingFile(folder / c.name).problem, c.problem) << c.name;
    // Reading a missing file must not create it.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.tallyvane"));
}

// The bytes this process has read from files so far, as the system counts them; none where it
// does not tell.
unsigned long long BytesReadSoFar()
{
#ifdef _WIN32
    // On Windows, the process's count of bytes transferred by reads; 0 if the call fails.
    IO_COUNTERS counters{};
    if (!GetProcessIoCounters(GetCurrentProcess(), &counters))
        return 0;
    return counters.ReadTransferCount;
#else
    std::ifstream io("/proc/self/io");
    std::string key;
    unsigned long long value = 0;
    // Reads "key value" pairs from /proc/self/io until rchar appears. The loop stops at the end of
    // the file or at the first value that does not parse, and returns 0 if the file cannot be
    // read.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
#endif
}

// A file of 100 MB that starts like a closing file is refused from its size, at once, without
// being read.
TEST(ClosingFile, AHugeFileIsRefusedWithoutBeingRead)
{
    TempFolder folder;
    const FilePath file = folder / "huge.tallyvane";
    WriteBytes(file, "Tallyvane closing file, version 1\r\n[details]\r\nlender = Bank\r\n");
    // The file is extended with zero bytes to 100 << 20 = 104,857,600 bytes, so only its size
    // makes it unlike a valid file.
    std::filesystem::resize_file(file, std::uintmax_t{100} << 20);
    ASSERT_EQ(std::filesystem::file_size(file), std::uintmax_t{100} << 20);

    const unsigned long long before = BytesReadSoFar();
    const auto start = std::chrono::steady_clock::now();
    const ClosingFileRead read = ReadClosingFile(file);
    const auto took = std::chrono::steady_clock::now() - start;
    const unsigned long long readBytes = BytesReadSoFar() - before;

    EXPECT_EQ(read.problem, Problem::NotAClosingFile);
    // Less than 1 << 20 bytes read shows that the refusal comes from the size, not from reading
    // the file. Where the count is unavailable both readings are 0, and only the time check below
    // tests this.
    EXPECT_LT(readBytes, 1u << 20);
    EXPECT_LT(took, std::chrono::seconds(1));
}

} // namespace
