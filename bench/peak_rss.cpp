// Starts one of the two start-up windows in a process of its own and prints the
// process's peak resident memory in kB, so that neither window's memory is
// counted against the other.
//   titkos_bench_rss program <program folder>
//   titkos_bench_rss plain <width> <height> <children> <hidden>
//   titkos_bench_rss loaded <program folder> <work folder>
// The last starts the program on a work folder of its own and waits until the
// language data and the store's words have been read, as after the first frame.
// It also tells the size of the program's window, for the empty window that
// the start-up to the first frame is measured against:
//   titkos_bench_rss size <program folder>      prints "<width> <height>"

#include "Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("program")) {
        bench::SilentDialogs dialogs;
        auto window = bench::StartProgramWindow(args[2], dialogs);
        std::printf("%ld\n", bench::PeakResidentKb());
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("loaded")) {
        bench::SilentDialogs dialogs;
        auto window = bench::StartProgramWindow(args[3], args[2], dialogs);
        window->PrepareSuggestion();
        QElapsedTimer waited;
        waited.start();
        while (!window->LanguageDataReady()) {
            if (waited.elapsed() > 300000)
                return 1;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        std::printf("%ld\n", bench::PeakResidentKb());
        return 0;
    }
    if (args.size() == 3 && args[1] == QLatin1String("size")) {
        bench::SilentDialogs dialogs;
        auto window = bench::StartProgramWindow(args[2], dialogs);
        std::printf("%d %d\n", window->width(), window->height());
        return 0;
    }
    if (args.size() == 6 && args[1] == QLatin1String("plain")) {
        bench::PlainShape shape{args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt()};
        auto window = bench::StartPlainWindow(shape);
        std::printf("%ld\n", bench::PeakResidentKb());
        return 0;
    }
    std::fprintf(stderr, "usage: %s program <folder> | size <folder> | plain <width> <height> <children> <hidden>"
                 " | loaded <program folder> <work folder>\n",
                 argv[0]);
    return 2;
}
