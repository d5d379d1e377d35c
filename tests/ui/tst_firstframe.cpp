// The benchmark's way of ending the program after its first frame: armed only
// by its environment variable, and then ending only once the window has been
// painted, never before and never without the variable.

#include "ui/window/FirstFrameExit.h"

#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

const char *const Variable = "TITKOS_EXIT_AFTER_FIRST_FRAME";

class CountingWindow : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++Paints; }
};

// The code the event loop ends with when nothing else ends it first.
constexpr int LeftRunning = 7;

} // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv(Variable); }

    void endsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("armed");
        QTest::newRow("variable not set") << false << QByteArray() << false;
        QTest::newRow("variable empty") << true << QByteArray() << false;
        QTest::newRow("variable zero") << true << QByteArray("0") << false;
        QTest::newRow("variable one") << true << QByteArray("1") << true;
    }

    void endsOnlyWhenAsked()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(bool, armed);
        if (set)
            qputenv(Variable, value);
        else
            qunsetenv(Variable);

        CountingWindow window;
        window.resize(200, 100);
        window.show();
        int ends = 0;
        int paintsAtEnd = -1;
        const bool wasArmed = ui::ExitAfterFirstFrameIfAsked(window, [&] {
            ++ends;
            paintsAtEnd = window.Paints;
            QCoreApplication::exit(0);
        });
        QCOMPARE(wasArmed, armed);

        QTimer::singleShot(1000, [] { QCoreApplication::exit(LeftRunning); });
        const int code = QCoreApplication::exec();
        if (armed) {
            QCOMPARE(code, 0);
            QCOMPARE(ends, 1);
            // The first frame was painted before the end came.
            QVERIFY(paintsAtEnd > 0);
        } else {
            QCOMPARE(code, LeftRunning);
            QCOMPARE(ends, 0);
            QVERIFY(window.Paints > 0);
        }
    }

    // Before show() the window has no native window to watch; asking then must
    // not arm a watcher that never fires.
    void notArmedBeforeShow()
    {
        qputenv(Variable, "1");
        CountingWindow window;
        int ends = 0;
        QVERIFY(!ui::ExitAfterFirstFrameIfAsked(window, [&] { ++ends; }));
        window.show();
        QTimer::singleShot(300, [] { QCoreApplication::exit(LeftRunning); });
        QCOMPARE(QCoreApplication::exec(), LeftRunning);
        QCOMPARE(ends, 0);
    }
};

QTEST_MAIN(TestFirstFrame)
#include "tst_firstframe.moc"
