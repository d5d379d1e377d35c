// The Motif hints that keep a window's edges from being dragged: for each kind
// of top-level window, the functions and decorations it is offered with fixed
// edges, and the resizable hints, the very words Qt writes for those flags,
// that a manager which maximises only resizable windows gets instead.

#include "ui/platform/FixedEdges.h"

#include <QTest>
#include <QWidget>

using namespace ui::mwm;

Q_DECLARE_METATYPE(Qt::WindowFlags)

class TestFixedEdges : public QObject {
    Q_OBJECT
private slots:
    void hintsForTheFlags_data();
    void hintsForTheFlags();
    void offscreenWindowIsLeftAsItWas();
};

void TestFixedEdges::hintsForTheFlags_data()
{
    QTest::addColumn<Qt::WindowFlags>("flags");
    // Fixed edges: which words count, the functions, the decorations.
    QTest::addColumn<quint32>("hintFlags");
    QTest::addColumn<quint32>("functions");
    QTest::addColumn<quint32>("decorations");
    // Resizable, as Qt writes them.
    QTest::addColumn<quint32>("resizableHintFlags");
    QTest::addColumn<quint32>("resizableFunctions");
    QTest::addColumn<quint32>("resizableDecorations");

    const Qt::WindowFlags titled = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    const quint32 both = HintsFunctions | HintsDecorations;
    const quint32 frame = DecorBorder | DecorTitle | DecorMenu;
    const quint32 allButtons = FuncMinimize | FuncMaximize | FuncClose;
    const quint32 allButtonDecor = frame | DecorMinimize | DecorMaximize;

    QTest::newRow("the main window: minimise, maximise, close")
        << (titled | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
        << both << (FuncMove | allButtons) << allButtonDecor
        << both << (FuncMove | FuncResize | allButtons) << (allButtonDecor | DecorResizeHandle);
    QTest::newRow("plain window gets every button")
        << Qt::WindowFlags(Qt::Window)
        << both << (FuncMove | allButtons) << allButtonDecor
        << both << (FuncMove | FuncResize | allButtons) << (allButtonDecor | DecorResizeHandle);
    QTest::newRow("maximise only")
        << (titled | Qt::WindowMaximizeButtonHint)
        << both << (FuncMove | FuncMaximize) << (frame | DecorMaximize)
        << both << (FuncMove | FuncResize | FuncMaximize)
        << (frame | DecorResizeHandle | DecorMaximize);
    QTest::newRow("minimise and close, no maximise")
        << (titled | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
        << both << (FuncMove | FuncMinimize | FuncClose) << (frame | DecorMinimize)
        << both << (FuncMove | FuncResize | FuncMinimize | FuncClose)
        << (frame | DecorResizeHandle | DecorMinimize);
    QTest::newRow("close without a system menu")
        << (Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
        << both << (FuncMove | FuncClose) << (DecorBorder | DecorTitle)
        << both << (FuncMove | FuncResize | FuncClose)
        << (DecorBorder | DecorResizeHandle | DecorTitle);
    QTest::newRow("title bar without buttons moves only")
        << (Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
        << HintsFunctions << FuncMove << quint32(0)
        << HintsFunctions << (FuncMove | FuncResize) << quint32(0);
    // With "all" set, the other function bits name what is left out; Qt
    // leaves the functions to the manager here.
    QTest::newRow("frameless: everything but resizing")
        << (Qt::Window | Qt::FramelessWindowHint)
        << both << (FuncAll | FuncResize) << quint32(0)
        << HintsDecorations << FuncAll << quint32(0);
    QTest::newRow("splash screen: everything but resizing")
        << Qt::WindowFlags(Qt::SplashScreen)
        << HintsFunctions << (FuncAll | FuncResize) << quint32(0)
        << quint32(0) << FuncAll << quint32(0);
}

void TestFixedEdges::hintsForTheFlags()
{
    QFETCH(Qt::WindowFlags, flags);
    QFETCH(quint32, hintFlags);
    QFETCH(quint32, functions);
    QFETCH(quint32, decorations);
    QFETCH(quint32, resizableHintFlags);
    QFETCH(quint32, resizableFunctions);
    QFETCH(quint32, resizableDecorations);

    const ui::MotifHints resizable = ui::WindowHints(flags, true);
    QCOMPARE(resizable.Flags, resizableHintFlags);
    QCOMPARE(resizable.Functions, resizableFunctions);
    QCOMPARE(resizable.Decorations, resizableDecorations);
    QCOMPARE(resizable.InputMode, 0);
    QCOMPARE(resizable.Status, 0u);

    const ui::MotifHints hints = ui::WindowHints(flags, false);
    QCOMPARE(hints.Flags, hintFlags);
    QCOMPARE(hints.Functions, functions);
    QCOMPARE(hints.Decorations, decorations);
    QCOMPARE(hints.InputMode, 0);
    QCOMPARE(hints.Status, 0u);

    // Whatever the flags, no window is offered resizing: a plain list of
    // functions lacks it, and with "all" set its bit leaves it out.
    const bool resizeOffered = (hints.Functions & FuncAll) ? !(hints.Functions & FuncResize)
                                                           : bool(hints.Functions & FuncResize);
    QVERIFY(!resizeOffered);
    QVERIFY(!(hints.Decorations & DecorResizeHandle));
    QVERIFY(!(hints.Decorations & DecorAll));
    // The fixed edges take away resizing and nothing else.
    QCOMPARE(hints.Functions & ~(FuncAll | FuncResize),
             resizable.Functions & ~(FuncAll | FuncResize));
    QCOMPARE(hints.Decorations, resizable.Decorations & ~DecorResizeHandle);
}

// The offscreen platform has no window manager: the window keeps its flags
// and its size bounds, and nothing is written anywhere.
void TestFixedEdges::offscreenWindowIsLeftAsItWas()
{
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint);
    const Qt::WindowFlags flags = window.windowFlags();
    window.resize(300, 200);
    window.setMinimumSize(300, 200);
    ui::KeepEdgesFixed(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowFlags(), flags);
    QCOMPARE(window.minimumSize(), QSize(300, 200));
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
}

QTEST_MAIN(TestFixedEdges)
#include "tst_fixededges.moc"
