#include "ui/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The bevel is drawn by the style; the caption is laid out here so that it
    // may take more than one line.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    area.adjust(margin, 0, -margin, 0);
    if (isDown() || isChecked()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    // The wrapped caption is laid out once per text and width: the command bar is
    // repainted whenever cells move beneath it.
    if (wrapped.text() != caption || wrapped.textWidth() != area.width()) {
        wrapped.setTextFormat(Qt::PlainText);
        wrapped.setTextOption(QTextOption(Qt::AlignHCenter));
        wrapped.setTextWidth(area.width());
        wrapped.setText(caption);
        wrapped.prepare(QTransform(), font());
    }
    painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                        QPalette::ButtonText));
    painter.drawStaticText(QPointF(area.left(), area.top() + (area.height() - wrapped.size().height()) / 2),
                           wrapped);
}

} // namespace ui
