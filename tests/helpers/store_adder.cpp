// Adds one line to a solution store the way a window's add does, for the test of
// two programs adding at the same moment.
//   store_adder STORE LINE GO
// Waits until the file GO exists, so that two of these started together add at
// the same instant, then adds LINE (Latin letters, as given). Exit code: 0 added,
// 3 a duplicate, 4 anything else.
#include "files/StoreAdd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 4;
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(args[3])) {
        if (waited.elapsed() > 30000)
            return 4;
        QThread::usleep(200);
    }
    switch (files::AddLineToStore(args[1], args[2].toLatin1()).Result) {
    case files::StoreAddResult::Added:
        return 0;
    case files::StoreAddResult::Duplicate:
        return 3;
    default:
        return 4;
    }
}
