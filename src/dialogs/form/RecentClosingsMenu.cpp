/*
 * Rebuilds the recent closings in the File menu, just above Exit. The entries the last call put
 * there are removed first. Then each path goes in as a numbered entry, and a separator follows
 * them. The count returned includes the separator, and the next call must pass it back as shown.
 */
#include "dialogs/form/RecentClosingsMenu.h"

#include "res/resource.h"

#include <string>

namespace
{

// The path as a menu shows it: every "&" doubled, so none becomes a mnemonic.
std::wstring MenuText(const std::wstring& text)
{
    // Example: R&D.cls becomes R&&D.cls, which the menu shows with one ampersand.
    std::wstring escaped;
    for (wchar_t c : text)
        escaped += c == L'&' ? L"&&" : std::wstring(1, c);
    return escaped;
}

} // namespace

int ShowRecentClosingsMenu(HWND window, const std::vector<FilePath>& recent, int shown)
{
    HMENU menu = ::GetMenu(window);
    HMENU file = menu ? ::GetSubMenu(menu, 0) : nullptr;
    if (!file)
        return shown;
    // The recent closings and their separator stand just before Exit.
    const auto exitPosition = [file] {
        const int count = ::GetMenuItemCount(file);
        for (int position = 0; position < count; ++position)
            if (::GetMenuItemID(file, position) == ID_FILE_EXIT)
                return position;
        return count;
    };
    // Each deletion takes the entry right above Exit. So three paths and their separator (shown 4)
    // go in four steps, separator first.
    for (; shown > 0; --shown)
        ::DeleteMenu(file, static_cast<UINT>(exitPosition() - 1), MF_BYPOSITION);
    if (recent.empty())
        return 0;
    for (std::size_t index = 0; index < recent.size(); ++index)
    {
        const std::wstring text =
            L"&" + std::to_wstring(index + 1) + L" " + MenuText(recent[index].wstring());
        ::InsertMenuW(file, static_cast<UINT>(exitPosition()), MF_BYPOSITION | MF_STRING,
                      ID_FILE_RECENT_FIRST + index, text.c_str());
        ++shown;
    }
    ::InsertMenuW(file, static_cast<UINT>(exitPosition()), MF_BYPOSITION | MF_SEPARATOR, 0,
                  nullptr);
    return shown + 1;
}
