// Taking the solution store's lock for an add without freezing the window: a
// short wait that keeps painting, then the user is told who holds the lock and
// chooses to try again, to take an old lock over, or to leave it.
#include "ui/window/Form1.h"

#include "files/StoreLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace ui {

namespace {

// How long an add waits quietly: another window's add takes well under a second.
constexpr int QuietWaitMs = 2000;
constexpr int WaitStepMs = 50;

// Lets the window paint and the system's pings be answered for a moment; clicks
// and keys wait, so that no second command starts inside this one.
void waitPainting(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString ageText(qint64 seconds)
{
    if (seconds < 120)
        return QStringLiteral("%1 másodperce").arg(seconds);
    if (seconds < 2 * 3600)
        return QStringLiteral("%1 perce").arg(seconds / 60);
    if (seconds < 2 * 86400)
        return QStringLiteral("%1 órája").arg(seconds / 3600);
    return QStringLiteral("%1 napja").arg(seconds / 86400);
}

} // namespace

bool Form1::TakeStoreLock(files::StoreLock &lock)
{
    const QString title = QStringLiteral("A megfejtések tára foglalt");
    const QString shown = QDir::toNativeSeparators(lock.Path());
    // A lock of this machine that is old and still there before the first try has
    // lost its holder: the try takes it over, and the user hears of it.
    const files::LockState before = lock.Holder();
    const bool leftByTheDead = before.Holder == files::LockHolder::ThisMachine
                               && before.Pid != QCoreApplication::applicationPid()
                               && before.AgeSeconds >= files::FreshLockSeconds;
    if (lock.TryTake()) {
        if (leftByTheDead)
            dialogs.Message(QStringLiteral("A megfejtések tárának zárát egy már nem futó folyamat "
                                           "(%1) hagyta itt %2; átvettem: %3")
                                .arg(before.Pid).arg(ageText(before.AgeSeconds), shown),
                            title);
        return true;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock.TryTake())
            return true;
        if (waited.elapsed() < QuietWaitMs) {
            waitPainting(WaitStepMs);
            continue;
        }
        const files::LockState state = lock.Holder();
        bool retry = false;
        switch (state.Holder) {
        case files::LockHolder::Free:
            retry = true;
            break;
        case files::LockHolder::Folder:
            dialogs.Message(QStringLiteral("A megfejtések tárának zárfájlja helyén egy mappa van, ezért "
                                           "nem tudom lezárni a tárat: %1\nTöröld vagy nevezd át a mappát, "
                                           "és próbáld újra!").arg(shown),
                            title);
            return false;
        case files::LockHolder::CannotCreate:
            dialogs.Message(QStringLiteral("A megfejtések tárának zárfájlja nem hozható létre, ezért "
                                           "a megfejtést nem veszem fel: %1").arg(shown),
                            QStringLiteral("Hiba"));
            return false;
        case files::LockHolder::ThisMachine:
            retry = dialogs.AskYesNo(QStringLiteral("A megfejtések tárát most egy másik ablak írja ezen a "
                                                    "gépen (folyamat: %1). Próbáljam újra?")
                                         .arg(state.Pid),
                                     title, Dialogs::Answer::Yes);
            if (!retry)
                return false;
            break;
        case files::LockHolder::OtherMachine:
        case files::LockHolder::Unreadable: {
            if (state.AgeSeconds < files::FreshLockSeconds) {
                // Just made: its holder may be writing its record this moment.
                retry = dialogs.AskYesNo(QStringLiteral("A megfejtések tárát most egy másik program "
                                                        "írja. Próbáljam újra?"),
                                         title, Dialogs::Answer::Yes);
                if (!retry)
                    return false;
                break;
            }
            const QString who =
                state.Holder == files::LockHolder::OtherMachine
                    ? QStringLiteral("A megfejtések tárát egy másik gép („%1”, folyamat: %2) zárta le %3. "
                                     "Ha azon a gépen már nem fut a program, a zár egy régi maradék.")
                          .arg(state.Host).arg(state.Pid).arg(ageText(state.AgeSeconds))
                    : QStringLiteral("A megfejtések tárának zárfájlja üres vagy olvashatatlan (%1 "
                                     "készült): egy félbeszakadt mentés maradéka lehet.")
                          .arg(ageText(state.AgeSeconds));
            if (!dialogs.AskYesNo(who + QStringLiteral("\n%1\nÁtvegyem a zárat?").arg(shown), title,
                                  Dialogs::Answer::No))
                return false;
            if (lock.TakeOver())
                return true;
            dialogs.Message(QStringLiteral("A zárat nem sikerült átvenni: %1").arg(shown),
                            QStringLiteral("Hiba"));
            return false;
        }
        }
        if (retry)
            waited.restart();
    }
}

} // namespace ui
