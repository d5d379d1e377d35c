#include "ui/widgets/FileListFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace ui {

void FitDropDownToNames(QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // The item's own margins, the frame, and room for a scroll bar when the list is long.
    const int margins = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view)
        + 2 * view->frameWidth() + 8;
    const int bar = combo->count() > combo->maxVisibleItems()
        ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)
        : 0;
    view->setMinimumWidth(qMax(combo->width(), widest + margins + bar));
}

void TellCutNameInToolTip(QComboBox *combo)
{
    QLineEdit *field = combo->lineEdit();
    if (!field)
        return;
    const auto update = [combo, field] {
        const QString text = field->text();
        const QMargins inside = field->textMargins();
        const int room = field->contentsRect().width() - inside.left() - inside.right() - 4;
        const bool cut = field->fontMetrics().horizontalAdvance(text) > room;
        combo->setToolTip(cut ? text : QString());
    };
    QObject::connect(field, &QLineEdit::textChanged, combo, update);
    update();
}

void ShowNameFromItsStart(QComboBox *combo)
{
    QLineEdit *field = combo->lineEdit();
    if (!field)
        return;
    // A field shows the part of a long name around its cursor, which a new text
    // puts at the end; the start is the part that tells one file from another.
    // Queued: the field moves its cursor only after it has told of the new text.
    const auto toStart = [field] {
        QMetaObject::invokeMethod(field, [field] { field->setCursorPosition(0); },
                                  Qt::QueuedConnection);
    };
    QObject::connect(field, &QLineEdit::editingFinished, combo, toStart);
    QObject::connect(combo, &QComboBox::textActivated, combo, toStart);
}

void SetNameShownFromItsStart(QComboBox *combo, const QString &name)
{
    combo->setEditText(name);
    if (QLineEdit *field = combo->lineEdit())
        field->setCursorPosition(0);
}

} // namespace ui
