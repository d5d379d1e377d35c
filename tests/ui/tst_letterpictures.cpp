// Letters drawn whole at every pixel ratio: the printed letters of the cell boxes
// (a letter wider than its box, a bold "m" in a narrow symbol's box, is drawn
// narrower rather than cut off at the box's edge) and the overview tiles' letters
// (a descender ends above the confidence bar along the tile's foot).
#include "ui/widgets/Fonts.h"
#include "ui/widgets/LetterPictures.h"
#include "ui/overview/SymbolOverviewPainting.h"

#include <QPainter>

#include <QImage>
#include <QTest>

namespace {

// The dark runs along the row at height y (device pixels): an "m" has three stems.
int darkRunsAlong(const QImage &image, int y)
{
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 110;
        if (dark && !inRun)
            ++runs;
        inRun = dark;
    }
    return runs;
}

// The last column of the image holds ink no lighter than this (255 none).
int darkestInLastColumn(const QImage &image)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        darkest = qMin(darkest, qGray(image.pixel(image.width() - 1, y)));
    return darkest;
}

} // namespace

class LetterPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::InstallFontSubstitutes(); }
    void wideLetterStaysWhole_data();
    void wideLetterStaysWhole();
    void tileDescenderEndsAboveTheBar_data();
    void tileDescenderEndsAboveTheBar();
};

void LetterPicturesTest::wideLetterStaysWhole_data()
{
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("a box as wide as the symbol pictures, at %d%%", int(ratio * 100)) << 25 << ratio;
        QTest::addRow("a narrow box, at %d%%", int(ratio * 100)) << 17 << ratio;
    }
}

void LetterPicturesTest::wideLetterStaysWhole()
{
    QFETCH(int, boxWidth);
    QFETCH(double, ratio);
    ui::LetterPictures pictures;
    const QSize box(boxWidth, 36);
    const QPixmap m = pictures.Picture(QStringLiteral("m"), Qt::black, ui::CellFont(), box, true, ratio);
    QCOMPARE(m.deviceIndependentSize().toSize(), box);
    QCOMPARE(m.devicePixelRatio(), ratio);
    const QImage image = m.toImage();
    // Across the letter's x-height: all three stems of the "m", and the last one not
    // cut by the box's edge (the edge column is no stem's middle).
    const int middle = int(image.height() * 0.55);
    QCOMPARE(darkRunsAlong(image, middle), 3);
    QVERIFY2(darkestInLastColumn(image) > 60, qPrintable(QString::number(darkestInLastColumn(image))));
}

void LetterPicturesTest::tileDescenderEndsAboveTheBar_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.25, 1.5, 2.0})
        for (const QChar letter : {QChar(u'g'), QChar(u'j'), QChar(u'y')})
            QTest::addRow("%c at %d%%", char(letter.unicode()), int(ratio * 100)) << letter << ratio;
}

void LetterPicturesTest::tileDescenderEndsAboveTheBar()
{
    QFETCH(QChar, letter);
    QFETCH(double, ratio);
    board::SymbolEntry entry;
    entry.Symbol = 3;
    entry.Count = 2;
    entry.Letter = letter;
    entry.Suggested = true;
    entry.Hint.Letter = letter;
    entry.Hint.Confidence = 1.0f;
    const QRect tile(0, 0, 34, 17);
    QImage image(tile.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    ui::PaintOverviewTile(painter, entry, tile, QPixmap(), QFont(), -1, -1);
    painter.end();
    // The letter's own ink (the suggestion's green is darker than the bar's) ends in a
    // row above the bar, which takes the tile's two rows above its edge.
    const int barTop = int((tile.bottom() - 2) * ratio);
    int lowestInk = -1;
    for (int y = 0; y < barTop; ++y)
        for (int x = int(11 * ratio); x < int(22 * ratio); ++x)
            if (qGray(image.pixel(x, y)) < 140)
                lowestInk = y;
    QVERIFY(lowestInk >= 0);
    // Ink in the last row above the bar would be a descender going on under it.
    QVERIFY2(lowestInk < barTop - 1, qPrintable(QStringLiteral("%1 of %2").arg(lowestInk).arg(barTop)));
}

QTEST_MAIN(LetterPicturesTest)
#include "tst_letterpictures.moc"
