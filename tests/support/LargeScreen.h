#pragma once

// A widget test's main() on a screen of 1600 x 1000: maximising needs a screen larger
// than the window's design size, and the offscreen platform's default screen is smaller.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

template <class Test>
int RunOnLargeScreen(int argc, char *argv[], const char *name)
{
    // Named relative to the working folder: the platform's arguments are split at each
    // ':', and a Windows path has one after its drive letter.
    QTemporaryDir configFolder(QString::fromLatin1(name) + QStringLiteral("-XXXXXX"));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && configFolder.isValid()) {
        const QString path = QDir::current().relativeFilePath(configFolder.filePath("screens.json"));
        QFile config(path);
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens":[{"name":"tests","x":0,"y":0,"width":1600,"height":1000,)"
                         R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
        }
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testsupport
