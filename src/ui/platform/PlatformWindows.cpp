#include "ui/platform/Platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

namespace ui {

// Windows reads its fonts through DirectWrite on the first text; nothing to do ahead.
std::function<void()> platform::FontWarmup()
{
    return {};
}

namespace {

// Windows offers maximise only with the maximise box, which Qt leaves out of a window
// with a fixed size; so the window keeps Qt's resizable frame and its box, and the
// edges are taken away instead: a hit on a sizing edge answers as a plain border, and
// the system menu's "Size" does nothing. Maximise, minimise and restore stay the
// system's own and keep the board as it is.
class FixedEdgesFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit FixedEdgesFilter(QWidget *window) : QObject(window), window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

protected:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (!window->internalWinId() || msg->hwnd != reinterpret_cast<HWND>(window->internalWinId()))
            return false;
        if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xfff0) == SC_SIZE) {
            *result = 0;
            return true;
        }
        if (msg->message != WM_NCHITTEST || window->isMaximized())
            return false;
        const LRESULT hit = DefWindowProcW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
        switch (hit) {
        case HTLEFT: case HTRIGHT: case HTTOP: case HTBOTTOM:
        case HTTOPLEFT: case HTTOPRIGHT: case HTBOTTOMLEFT: case HTBOTTOMRIGHT:
            *result = HTBORDER;
            return true;
        default:
            return false;
        }
    }

private:
    QWidget *window;
};

// Reopens one standard stream on the console unless the parent gave it a handle.
void reopenOnConsole(DWORD which, FILE *stream, const char *mode)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        std::freopen("CONOUT$", mode, stream);
}

UINT consoleCodePage = 0;

void restoreConsoleCodePage()
{
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(consoleCodePage);
}

} // namespace

void platform::KeepEdgesFixed(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    new FixedEdgesFilter(window);
}

// The program is a GUI program, so Explorer opens no console for it; started from cmd
// or PowerShell it writes its answers on theirs. The answers are UTF-8 text, on every
// system and into pipes too, so the console reads UTF-8 while the program writes, and
// gets its own code page back at the end.
bool platform::DrawsSmallerToFit()
{
    return true;
}

// Asked with the thread made aware of the monitors' DPI, as Qt makes the process:
// unaware, Windows would answer in its 96-DPI stand-ins. The calls are looked up,
// since they came with Windows 10.
std::optional<QRect> platform::AvailableAreaBeforeStart()
{
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    if (!user)
        return std::nullopt;
    using SetContext = HANDLE(WINAPI *)(HANDLE);
    using SystemDpi = UINT(WINAPI *)();
    const auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void *>(GetProcAddress(user, "SetThreadDpiAwarenessContext")));
    const auto systemDpi = reinterpret_cast<SystemDpi>(
        reinterpret_cast<void *>(GetProcAddress(user, "GetDpiForSystem")));
    if (!setContext || !systemDpi)
        return std::nullopt;
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    const HANDLE before = setContext(reinterpret_cast<HANDLE>(-4));
    RECT work{};
    const bool known = SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) != 0;
    const UINT dpi = systemDpi();
    if (before)
        setContext(before);
    if (!known || dpi == 0)
        return std::nullopt;
    const double scale = dpi / 96.0;
    return QRect(int(work.left / scale), int(work.top / scale),
                 int((work.right - work.left) / scale), int((work.bottom - work.top) / scale));
}

void platform::AttachToParentConsole()
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    const bool given = out != nullptr && out != INVALID_HANDLE_VALUE && err != nullptr
        && err != INVALID_HANDLE_VALUE;
    if (given || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    reopenOnConsole(STD_OUTPUT_HANDLE, stdout, "w");
    reopenOnConsole(STD_ERROR_HANDLE, stderr, "w");
    consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(restoreConsoleCodePage);
}

// The C runtime's argv went through the ANSI code page; the wide command line, split by
// the system's own rules (those Qt uses for its arguments too), has every character.
QStringList platform::CommandLineArguments(int argc, char *argv[])
{
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList words;
    if (wide == nullptr) {
        for (int i = 0; i < argc; ++i)
            words << QString::fromLocal8Bit(argv[i]);
        return words;
    }
    for (int i = 0; i < count; ++i)
        words << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return words;
}

} // namespace ui
