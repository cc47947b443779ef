// A document saved as an HTML file: the file asked for in the system's save dialog, and the
// document written through the program's one way of saving.
#pragma once

#include "core/files/SafeSave.h"

#include <windows.h>

#include <optional>
#include <string>

// Asks for the file in the system's save dialog over `owner`: HTML files, `offered` in the
// Documents folder, ".html" added to a name typed without an ending, and a question before an
// existing file is replaced. None when the user cancels.
std::optional<FilePath> AskHtmlFilePath(HWND owner, const std::wstring& offered);

// Writes the document to the file, whole or not at all; a failure is told in a message over
// `owner`, which file and why, as every failed save of the program is.
void SaveHtmlFile(HWND owner, const FilePath& file, const std::string& html);
