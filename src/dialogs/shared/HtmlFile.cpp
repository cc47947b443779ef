#include "dialogs/shared/HtmlFile.h"

#include "core/files/SaveFailureMessage.h"
#include "dialogs/shared/SaveFailedDlg.h"
#include "framework/FileDialog.h"

namespace
{

// The file types the dialog lists: pairs of a description and its pattern, then an empty one.
constexpr wchar_t kFileTypes[] = L"HTML files (*.html)\0*.html\0";
constexpr wchar_t kDefaultEnding[] = L"html";

} // namespace

std::optional<FilePath> AskHtmlFilePath(HWND owner, const std::wstring& offered)
{
    return AskFileToSave(owner, {kFileTypes, kDefaultEnding, offered, L""});
}

void SaveHtmlFile(HWND owner, const FilePath& file, const std::string& html)
{
    const SaveFailure failure = SaveFileSafely(file, html);
    if (failure != SaveFailure::None)
        ShowSaveFailure(owner, SaveFailureMessage(file, file.filename().u8string(), failure));
}
