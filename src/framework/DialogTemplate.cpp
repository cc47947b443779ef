#include "framework/DialogTemplate.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace
{

// The first word of an extended template; the second is 0xFFFF.
constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
// A name-or-number field: 0 for none, 0xFFFF before a number, else a string.
constexpr WORD kNumberFollows = 0xFFFF;

// The system's classes that a template names by number, from 0x80 on.
constexpr const wchar_t* kNumberedClasses[] = {L"Button",  L"Edit",      L"Static",
                                               L"ListBox", L"ScrollBar", L"ComboBox"};
constexpr WORD kFirstNumberedClass = 0x80;

// Reads a template's fields in order. A read past the template's end leaves the reader failed
// and reads zeros from then on.
class TemplateReader
{
public:
    TemplateReader(const BYTE* data, DWORD size) : m_at(data), m_end(data + size) {}

    bool Failed() const { return m_failed; }

    WORD Word() { return Read<WORD>(); }
    DWORD Dword() { return Read<DWORD>(); }
    void Skip(std::size_t bytes)
    {
        if (Has(bytes))
            m_at += bytes;
    }
    // Items begin on a four-byte boundary of memory, as the system reads them.
    void AlignToDword()
    {
        const auto address = reinterpret_cast<std::uintptr_t>(m_at);
        Skip(static_cast<std::size_t>((4 - address % 4) % 4));
    }
    // A string ending in a zero character.
    std::wstring String()
    {
        std::wstring text;
        for (WORD ch = Word(); ch != 0 && !m_failed; ch = Word())
            text += static_cast<wchar_t>(ch);
        return text;
    }
    // A name-or-number field; a number is kept in `number` and gives no name.
    std::wstring NameOrNumber(WORD* number = nullptr)
    {
        const WORD first = Word();
        if (first == 0)
            return {};
        if (first == kNumberFollows)
        {
            const WORD value = Word();
            if (number)
                *number = value;
            return {};
        }
        std::wstring text(1, static_cast<wchar_t>(first));
        return text + String();
    }

private:
    bool Has(std::size_t bytes)
    {
        if (m_failed || static_cast<std::size_t>(m_end - m_at) < bytes)
            m_failed = true;
        return !m_failed;
    }
    template <class T> T Read()
    {
        T value{};
        if (Has(sizeof value))
        {
            std::memcpy(&value, m_at, sizeof value);
            m_at += sizeof value;
        }
        return value;
    }

    const BYTE* m_at;
    const BYTE* m_end;
    bool m_failed = false;
};

// A control's class field: its name, or the name of the system's class it gives by number.
std::wstring ClassName(TemplateReader& in)
{
    WORD number = 0;
    const std::wstring name = in.NameOrNumber(&number);
    if (!name.empty())
        return name;
    const unsigned index = static_cast<unsigned>(number) - kFirstNumberedClass;
    return index < std::size(kNumberedClasses) ? kNumberedClasses[index] : L"";
}

} // namespace

std::optional<std::vector<TemplateControl>> ReadTemplateControls(HMODULE module, UINT templateId)
{
    const HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), RT_DIALOG);
    const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data)
        return std::nullopt;
    TemplateReader in(data, ::SizeofResource(module, resource));

    // The dialog: its style, its number of controls, then its position and size, menu, class,
    // caption and, with DS_SETFONT, its font.
    const WORD first = in.Word();
    const WORD second = in.Word();
    const bool extended = first == kExtendedVersion && second == kExtendedSignature;
    DWORD style = first | static_cast<DWORD>(second) << 16;
    if (extended)
    {
        in.Dword(); // help context
        in.Dword(); // extended style
        style = in.Dword();
    }
    else
        in.Dword(); // extended style
    const WORD count = in.Word();
    in.Skip(4 * sizeof(WORD)); // x, y, width, height
    in.NameOrNumber();         // menu
    in.NameOrNumber();         // class
    in.String();               // caption
    if (style & DS_SETFONT)
    {
        in.Word(); // point size
        if (extended)
        {
            in.Word();  // weight
            in.Skip(2); // italic, character set
        }
        in.String(); // face name
    }

    // Each control: its style and identifier, its class and title, and the creation data the
    // control is handed.
    std::vector<TemplateControl> controls;
    controls.reserve(count);
    for (WORD item = 0; item < count; ++item)
    {
        in.AlignToDword();
        TemplateControl control{};
        if (extended)
        {
            in.Dword(); // help context
            in.Dword(); // extended style
            control.style = in.Dword();
            in.Skip(4 * sizeof(WORD));
            control.id = static_cast<int>(in.Dword());
        }
        else
        {
            control.style = in.Dword();
            in.Dword(); // extended style
            in.Skip(4 * sizeof(WORD));
            control.id = in.Word();
        }
        control.className = ClassName(in);
        in.NameOrNumber();  // title
        in.Skip(in.Word()); // creation data
        if (in.Failed())
            return std::nullopt;
        controls.push_back(std::move(control));
    }
    return controls;
}
