/*
 * Renders the statement as plain text and as an HTML fragment, and puts both on the clipboard.
 */
#include "dialogs/statement/StatementClipboard.h"

#include "core/statement/StatementHtml.h"
#include "core/statement/StatementText.h"

bool CopyStatementToClipboard(HWND owner, const EscrowStatement& statement)
{
    return CopyTextAndHtml(owner, StatementText(statement), StatementHtmlFragment(statement));
}
