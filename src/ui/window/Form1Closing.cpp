// Leaving the program: the title bar's close button, Alt+F4 and the session's
// end ask before unsaved work is lost, as an import or a load does.
#include "ui/window/Form1.h"

#include <QCloseEvent>
#include <QSessionManager>

namespace ui {

bool Form1::MayClose()
{
    if (leavingConfirmed)
        return true;
    return ConfirmDiscard();
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (MayClose())
        event->accept();
    else
        event->ignore();
}

void Form1::GuardSessionEnd(QSessionManager &manager)
{
    if (leavingConfirmed || !HasUnsavedChanges())
        return;
    // A session manager that lets no program ask (a forced shutdown) gets no box:
    // it would never be answered.
    if (!manager.allowsInteraction())
        return;
    const bool leave = ConfirmDiscard();
    manager.release();
    if (leave)
        leavingConfirmed = true;
    else
        manager.cancel();
}

} // namespace ui
