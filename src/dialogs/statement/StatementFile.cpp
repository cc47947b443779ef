/*
 * Names the statement's HTML file and writes it. Both writers render the same document: one
 * returns how the save failed, and the other shows the failure over a window.
 */
#include "dialogs/statement/StatementFile.h"

#include "core/files/FileNameText.h"
#include "core/statement/StatementHtml.h"
#include "dialogs/shared/HtmlFile.h"
#include "framework/TextEncoding.h"

std::wstring StatementFileName(const EscrowStatement& statement)
{
    // Without a loan number the name is the fixed one; otherwise the number is made fit for a file
    // name and widened from UTF-8.
    if (statement.loanNumber.empty())
        return kStatementFileName;
    return L"Escrow statement - " + WideFromUtf8(FileNameText(statement.loanNumber)) + L".html";
}

SaveFailure WriteStatementFile(const FilePath& file, const EscrowStatement& statement)
{
    return SaveFileSafely(file, StatementHtmlDocument(statement));
}

void SaveStatementFile(HWND owner, const FilePath& file, const EscrowStatement& statement)
{
    SaveHtmlFile(owner, file, StatementHtmlDocument(statement));
}
