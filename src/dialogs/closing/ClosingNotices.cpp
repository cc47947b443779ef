/*
 * Maps each notice kind to how it is told: nothing, an information box, a warning box, or the
 * shared save-failure dialog.
 */
#include "dialogs/closing/ClosingNotices.h"

#include "dialogs/shared/SaveFailedDlg.h"

void TellClosingNotice(HWND owner, const ClosingNotice& notice)
{
    switch (notice.kind)
    {
    case ClosingNotice::Kind::None:
        return;
    case ClosingNotice::Kind::Held:
        ::MessageBoxW(owner, notice.text.c_str(), kMessageCaption, MB_OK | MB_ICONINFORMATION);
        return;
    case ClosingNotice::Kind::Problem:
        ::MessageBoxW(owner, notice.text.c_str(), kMessageCaption, MB_OK | MB_ICONWARNING);
        return;
    // A failed save goes to the shared dialog, not a plain message box.
    case ClosingNotice::Kind::SaveFailed:
        ShowSaveFailure(owner, notice.text);
        return;
    }
}
