// The floor of the start-up figure: the least a Qt Widgets program does before
// its first frame is on the screen. It loads Qt, connects to the display and
// shows one empty window of the program's size, ended after its first frame the
// way the program is.
//   titkos_bench_plain_window <width> <height>

#include "ui/window/FirstFrameExit.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || args[1].toInt() <= 0 || args[2].toInt() <= 0) {
        std::fprintf(stderr, "usage: %s <width> <height>\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.setFixedSize(args[1].toInt(), args[2].toInt());
    window.show();
    ui::ExitAfterFirstFrameIfAsked(window);
    return app.exec();
}
