#include "ui/dialogs/HelpWindow.h"

#include "files/WholeFile.h"

#include <QDir>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ui {

namespace {

// The guide marks where the work folder in use is named; a browser shows nothing there.
const QString FolderPlace = QStringLiteral("<!-- munkamappa -->");

// The guide is a small file of ours; anything far larger is not it.
constexpr qint64 LargestGuide = 1024 * 1024;

} // namespace

QString HelpDocument(const QString &guidePath, const QString &workFolder)
{
    QByteArray bytes;
    if (files::ReadWholeFile(guidePath, LargestGuide, bytes) != files::FileStatus::Ok)
        return QStringLiteral("<p>A súgó fájlja nem olvasható:<br><tt>%1</tt></p>")
            .arg(QDir::toNativeSeparators(guidePath).toHtmlEscaped());
    QString text = QString::fromUtf8(bytes);
    text.replace(FolderPlace,
                 QStringLiteral("<p>A munkamappád most: <b><tt>%1</tt></b></p>")
                     .arg(QDir::toNativeSeparators(workFolder).toHtmlEscaped()));
    return text;
}

HelpWindow::HelpWindow(const QString &guidePath, const QString &workFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("Súgó – Titkosírás megfejtő"));
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    browser->setHtml(HelpDocument(guidePath, workFolder));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // A reading size, kept inside the screen the main window is on.
    QSize size(620, 640);
    if (QScreen *screen = parent ? parent->screen() : nullptr)
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

} // namespace ui
