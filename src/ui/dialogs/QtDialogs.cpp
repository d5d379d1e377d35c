#include "ui/dialogs/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace ui {

namespace {

QString titleOrProgram(const QString &title) { return title.isEmpty() ? ProgramTitle() : title; }

// Around the title: the window menu's icon at the left and minimise, maximise and close
// at the right, each about as wide as the bar is tall, the gaps beside the title and the
// two side frames.
constexpr int TitleButtons = 4;
constexpr int TitleGaps = 2 * 12;
constexpr int SideFrames = 2 * 6;

// A box sizes itself to its contents whenever it is shown, over any minimum width set
// on it; a spacer as wide as the title, in a row of its own, holds it open instead.
void holdOpenForTitle(QDialog &box)
{
    QLayout *layout = box.layout();
    if (!layout)
        return;
    // The layout's margins are inside the box, so they count towards the width.
    const QMargins margins = layout->contentsMargins();
    auto *spacer = new QSpacerItem(QtDialogs::WidthForTitle(box.windowTitle()) - margins.left() - margins.right(),
                                   0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}

} // namespace

int QtDialogs::WidthForTitle(const QString &title)
{
    // The window manager draws the title, so its font is not the program's; the title
    // bar's font of the style stands in for it, bold, as most managers draw the title
    // of the active window.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + TitleButtons * bar + TitleGaps + SideFrames;
}

void QtDialogs::Message(const QString &prompt, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, titleOrProgram(title), prompt, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    holdOpenForTitle(box);
    box.exec();
}

bool QtDialogs::AskYesNo(const QString &prompt, const QString &title, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::NoIcon, titleOrProgram(title), prompt,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Igen"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nem"));
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    holdOpenForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::Input(const QString &prompt, const QString &title, const QString &initial)
{
    QInputDialog box(parent);
    box.setWindowTitle(titleOrProgram(title));
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(initial);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Mégse"));
    holdOpenForTitle(box);
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

QString QtDialogs::OpenFileName(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, titleOrProgram(title), folder, filter);
}

} // namespace ui
