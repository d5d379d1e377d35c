// The board's scroll bar keeps its look as a picture drawn in bands: the bands
// must meet exactly, at every scale and in every style, so that the bar shows
// what QScrollBar itself draws, and the kept picture must follow every change.
#include "ui/widgets/RowScrollBar.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

namespace {

struct BarSetting {
    int height = 425;
    int maximum = 5;
    int value = 0;
    int pageStep = 10;
};

void apply(QScrollBar &bar, QStyle *style, const BarSetting &s)
{
    bar.setStyle(style);
    bar.resize(bar.sizeHint().width(), s.height);
    bar.setRange(0, s.maximum);
    bar.setPageStep(s.pageStep);
    bar.setValue(s.value);
}

// What a widget paints onto a transparent picture of its size at ratio.
QImage rendered(QWidget &widget, qreal ratio)
{
    QPixmap picture(widget.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget.render(&picture);
    return picture.toImage();
}

// The style's own drawing of the bar, in one pass.
QImage drawnInOnePass(const ui::RowScrollBar &bar, qreal ratio)
{
    QImage picture(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QStyleOptionSlider option = bar.RestingOption();
    bar.style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return picture;
}

bool drawnAtAll(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
    return false;
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace

class RowScrollBarTest : public QObject {
    Q_OBJECT
private slots:
    void bandsMeetExactly_data();
    void bandsMeetExactly();
    void keptLookFollowsTheBar_data();
    void keptLookFollowsTheBar();
};

void RowScrollBarTest::bandsMeetExactly_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<BarSetting>("setting");
    const BarSetting tall;   // the room of the design size, a few rows to scroll
    const BarSetting shortBar{31, 2, 1, 1};
    const BarSetting atTheEnd{425, 30, 30, 10};
    const BarSetting oneBandAndARow{ui::RowScrollBar::BandRows + 1, 3, 0, 2};
    for (const QString &style : {QStringLiteral("Fusion"), QStringLiteral("Windows")})
        for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
            const QByteArray at = QStringLiteral("%1 at %2%").arg(style).arg(ratio * 100).toUtf8();
            QTest::addRow("%s, tall", at.constData()) << style << ratio << tall;
            QTest::addRow("%s, short", at.constData()) << style << ratio << shortBar;
            QTest::addRow("%s, scrolled to the end", at.constData()) << style << ratio << atTheEnd;
            QTest::addRow("%s, one band and a row", at.constData()) << style << ratio << oneBandAndARow;
        }
}

// The look drawn band by band against the style's drawing of the whole bar.
void RowScrollBarTest::bandsMeetExactly()
{
    QFETCH(QString, styleName);
    QFETCH(double, ratio);
    QFETCH(BarSetting, setting);
    const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
    if (!style)
        QSKIP(qPrintable(styleName + QStringLiteral(" is not a style of this Qt")));
    ui::RowScrollBar bar;
    apply(bar, style.get(), setting);
    QVERIFY(bar.height() > 0);

    const QImage expected = drawnInOnePass(bar, ratio);
    // The bar is drawn at all, or the comparison proves nothing.
    QVERIFY(drawnAtAll(expected));
    QCOMPARE(differingPixels(bar.RestingLook(ratio), expected), 0);
}

void RowScrollBarTest::keptLookFollowsTheBar_data()
{
    using Change = std::function<void(QScrollBar &)>;
    QTest::addColumn<Change>("change");
    QTest::newRow("more rows to scroll") << Change([](QScrollBar &b) { b.setMaximum(12); });
    QTest::newRow("fewer rows to scroll") << Change([](QScrollBar &b) { b.setMaximum(1); });
    QTest::newRow("scrolled") << Change([](QScrollBar &b) { b.setValue(3); });
    QTest::newRow("a room of other rows") << Change([](QScrollBar &b) { b.setPageStep(4); });
    QTest::newRow("a lower room") << Change([](QScrollBar &b) { b.resize(b.width(), 200); });
    QTest::newRow("disabled") << Change([](QScrollBar &b) { b.setEnabled(false); });
}

// Drawn once, then changed: the bar shows what a bar set so from the start shows.
void RowScrollBarTest::keptLookFollowsTheBar()
{
    using Change = std::function<void(QScrollBar &)>;
    QFETCH(Change, change);
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(style);
    ui::RowScrollBar kept;
    apply(kept, style.get(), BarSetting{});
    const QImage before = rendered(kept, 1.0);
    change(kept);
    const QImage after = rendered(kept, 1.0);

    QScrollBar fresh(Qt::Vertical);
    apply(fresh, style.get(), BarSetting{});
    change(fresh);
    const QImage expected = rendered(fresh, 1.0);
    QVERIFY(differingPixels(before, expected) != 0);
    QCOMPARE(differingPixels(after, expected), 0);
}

QTEST_MAIN(RowScrollBarTest)
#include "tst_rowscrollbar.moc"
