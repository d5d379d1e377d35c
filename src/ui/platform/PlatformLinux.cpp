#include "ui/platform/Platform.h"

#include "ui/platform/FixedEdges.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace ui {

// Reading fontconfig's configuration and caches is the dearest single step of start-up.
// fontconfig keeps one configuration for the process: whichever of this and the first
// font lookup finishes first installs it, so the window uses the same fonts either way.
std::function<void()> platform::FontWarmup()
{
    return [] { FcInit(); };
}

bool platform::DrawsSmallerToFit()
{
    return true;
}

// Without a connection to the display nothing can be asked; Qt tells it once it runs.
std::optional<QRect> platform::AvailableAreaBeforeStart()
{
    return std::nullopt;
}

// Started from a terminal, the program has its standard output already.
void platform::AttachToParentConsole() {}

QStringList platform::CommandLineArguments(int argc, char *argv[])
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words;
}

namespace {

// The atoms the window needs, asked for together so that the server's answers
// come in one round trip.
struct Atoms {
    xcb_atom_t MotifHints = XCB_ATOM_NONE;
    xcb_atom_t AllowedActions = XCB_ATOM_NONE;
    xcb_atom_t MaximiseHorizontally = XCB_ATOM_NONE;
    xcb_atom_t MaximiseVertically = XCB_ATOM_NONE;
};

Atoms internAtoms(xcb_connection_t *connection)
{
    const char *const names[] = {"_MOTIF_WM_HINTS", "_NET_WM_ALLOWED_ACTIONS",
                                 "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"};
    xcb_intern_atom_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(qstrlen(names[i])), names[i]);
    xcb_atom_t atoms[4];
    for (int i = 0; i < 4; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3]};
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Qt writes its own hints when it creates the native window and when the
// window's flags change; both are followed by a show, whose event arrives
// after Qt's writing and before the window is mapped, so the manager reads ours.
// The manager's answer comes as a change of the allowed actions on the window.
class FixedEdgesFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    FixedEdgesFilter(QWidget *window, xcb_connection_t *connection)
        : QObject(window), window(window), connection(connection),
          atoms(internAtoms(connection))
    {
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void WriteHints()
    {
        if (atoms.MotifHints == XCB_ATOM_NONE || !window->internalWinId())
            return;
        const MotifHints hints = WindowHints(window->windowFlags(), resizable);
        const quint32 words[5] = {hints.Flags, hints.Functions, hints.Decorations,
                                  quint32(hints.InputMode), hints.Status};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                            xcb_window_t(window->internalWinId()), atoms.MotifHints,
                            atoms.MotifHints, 32, 5, words);
        xcb_flush(connection);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            WriteHints();
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (resizable || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->atom == atoms.AllowedActions && change->state == XCB_PROPERTY_NEW_VALUE
            && atoms.AllowedActions != XCB_ATOM_NONE && window->internalWinId()
            && change->window == xcb_window_t(window->internalWinId())
            && !OffersMaximise(change->window)) {
            resizable = true;
            WriteHints();
        }
        return false;
    }

private:
    bool OffersMaximise(xcb_window_t id) const
    {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, 0, id, atoms.AllowedActions, XCB_ATOM_ATOM, 0, 64);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
        bool offered = false;
        if (reply && reply->format == 32) {
            const auto *actions = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < count; ++i)
                offered = offered || actions[i] == atoms.MaximiseHorizontally
                    || actions[i] == atoms.MaximiseVertically;
        }
        std::free(reply);
        return offered;
    }

    QWidget *window;
    xcb_connection_t *connection;
    const Atoms atoms;
    // Set once the manager has shown that it maximises only resizable windows.
    bool resizable = false;
};

} // namespace

void platform::KeepEdgesFixed(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    (new FixedEdgesFilter(window, connection))->WriteHints();
}

} // namespace ui
