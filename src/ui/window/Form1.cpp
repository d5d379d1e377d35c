#include "ui/window/Form1.h"

#include "board/WindowFit.h"
#include "files/FileLists.h"
#include "files/OddNames.h"
#include "files/WorkFolders.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/FileListFit.h"
#include "ui/platform/FixedEdges.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/SymbolPictureFile.h"
#include "ui/widgets/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QPainter>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

#include <exception>

// The help icon lives in a resource of this static library; nothing else refers
// to it, so the linker would otherwise leave it out of the program.
static void initIconResource() { Q_INIT_RESOURCE(icons); }

namespace ui {

namespace {

// How long a size other than the design size may stand in the normal state.
constexpr int DesignSizeCheckDelayMs = 150;

// Stands in for a symbol picture that could not be loaded: a grey card of the
// usual size with the symbol's number on it, so the cells stay distinguishable.
QPixmap placeholderPicture(int symbol)
{
    QPixmap picture(25, 36);
    picture.fill(QColor(160, 160, 160));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    QFont f = painter.font();
    f.setPixelSize(12);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(symbol));
    return picture;
}

// Restores the normal cursor however the command body was left.
class CommandEnd {
public:
    explicit CommandEnd(QWidget &window) : window(window)
    {
        window.setCursor(Qt::WaitCursor);
    }
    ~CommandEnd()
    {
        window.unsetCursor();
    }
    CommandEnd(const CommandEnd &) = delete;
    CommandEnd &operator=(const CommandEnd &) = delete;

private:
    QWidget &window;
};

} // namespace

Form1::Form1(const QString &folder, Dialogs &dialogs, QWidget *parent)
    : Form1(folder, folder, dialogs, parent)
{
}

Form1::Form1(const QString &workFolder, const QString &dataFolder, Dialogs &dialogs,
             QWidget *parent)
    : QWidget(parent), workFolder(QDir::cleanPath(workFolder)),
      dataFolder(QDir::cleanPath(dataFolder)), dialogs(dialogs), cellFont(CellFont()),
      normalWidthTwips(board::DesignInnerWidth), normalHeightTwips(board::DesignInnerHeight)
{
    initIconResource();
    InstallFontSubstitutes();
    // A fixed border: minimise, maximise and close, but no dragging of edges. The
    // edges are held by KeepEdgesFixed; Windows' fixed-size hint would grey maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());
    // The captions of the window were sized for the Windows dialog font.
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSizeF(8);
    setFont(dialogFont);
    // Window managers offer maximise only to a window that may grow, so the size
    // is bounded below only; in the normal state resizeEvent undoes any other
    // size where the window manager lets edges be dragged despite the hints.
    resize(TwipsToPixels(normalWidthTwips), TwipsToPixels(normalHeightTwips));
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    KeepEdgesFixed(this);

    QuitProgram = [] { QCoreApplication::exit(0); };
    // Direct: the session manager expects the answer before the signal returns.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Form1::GuardSessionEnd,
                Qt::DirectConnection);

    BuildControls();
    BuildBoardScroll();
    BuildOpening();
    BuildFeedback();

    // Undo and redo act wherever focus is in the window, except in a list's text
    // field, which keeps its own undo of what was typed.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
            &Form1::Undo);
    for (const QKeySequence &redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        connect(new QShortcut(redo, this), &QShortcut::activated, this, &Form1::Redo);

    clashTimer = new QTimer(this);
    clashTimer->setSingleShot(true);
    clashTimer->setInterval(700);
    connect(clashTimer, &QTimer::timeout, this, [this] {
        clashCells.reset();
        UpdateHighlight();
    });
}

Form1::~Form1() = default;

int Form1::InnerWidthTwips() const { return PixelsToTwips(width()); }
int Form1::InnerHeightTwips() const { return PixelsToTwips(height()); }

void Form1::SetNormalSize(int innerWidthTwips, int innerHeightTwips)
{
    normalWidthTwips = innerWidthTwips;
    normalHeightTwips = innerHeightTwips;
    const QSize normal(TwipsToPixels(normalWidthTwips), TwipsToPixels(normalHeightTwips));
    setMinimumSize(normal);
    resize(normal);
}

QString Form1::PathInWorkFolder(const QString &name) const
{
    return QDir(workFolder).filePath(name);
}

void Form1::Form_Load()
{
    QStringList missing;
    widestSymbolTwips = 0;
    for (int n = 0; n < board::SymbolCount; ++n) {
        const QString path = QDir(dataFolder).filePath(QStringLiteral("Pic/t%1.gif").arg(n));
        QPixmap picture;
        const QString fault = LoadSymbolPicture(path, picture);
        if (!fault.isEmpty()) {
            missing << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), fault);
            picture = placeholderPicture(n);
        }
        SymbolPictures[n] = picture;
        const QSize size = picture.deviceIndependentSize().toSize();
        session.SetSymbolSize(n, PixelsToTwips(size.width()), PixelsToTwips(size.height()));
        widestSymbolTwips = qMax(widestSymbolTwips, PixelsToTwips(size.width()));
    }
    if (!missing.isEmpty()) {
        dialogs.Message(QStringLiteral("Nem sikerült betölteni ezeket a jelképeket, helyettük "
                                       "szürke lap mutatja a jelkép számát:\n")
                            + missing.join(QLatin1Char('\n')),
                        ProgramTitle());
    }
    ResetBoard();
    ClearSaveLeftovers();
    RefreshFileLists();
    WatchWorkFolder();
    // Without this the first button of the tab order would take Enter at start-up.
    ReturnFocusToWork();
}

QStringList Form1::FileListNames(int k) const
{
    // The round list shows the round pages (the data folder's demo pages too when
    // the work folder cannot be written), the saved-work list the work files.
    QStringList names = k == FileList::Rounds ? files::RoundPagesToOffer(workFolder, dataFolder)
                                              : files::FilesWithEnding(workFolder, QStringLiteral(".kod"));
    // Names that are not UTF-8 are shown as Windows-1250 reads them, unless that
    // would be the name of another file there.
    const QList<files::OddName> odd =
        files::OddNamesWithEnding(workFolder, k == FileList::Rounds ? QStringLiteral(".htm") : QStringLiteral(".kod"));
    for (const files::OddName &name : odd)
        if (!names.contains(name.Shown))
            names << name.Shown;
    if (!odd.isEmpty())
        files::SortByName(names);
    return names;
}

void Form1::RefreshFileLists()
{
    // Filling an empty list would put its first entry into the text field; the
    // round list keeps what it showed.
    const QString roundText = Combo1[FileList::Rounds]->currentText();
    Combo1[FileList::Rounds]->clear();
    Combo1[FileList::SavedWork]->clear();
    for (int k = 0; k < 2; ++k) {
        Combo1[k]->addItems(FileListNames(k));
        FitDropDownToNames(Combo1[k]);
    }
    SetNameShownFromItsStart(Combo1[FileList::Rounds], roundText);
    SetNameShownFromItsStart(Combo1[FileList::SavedWork], LastSavedName);
    TellOddNames();
}

void Form1::ResetBoard()
{
    titleFile.clear();
    session.Reset();
    clashCells.reset();
    update();
    MirrorPuzzle();
}

bool Form1::BoardFitsWindow() const
{
    return !isMinimized()
        && InnerWidthTwips() >= board::LeftMargin + widestSymbolTwips + board::RightMargin;
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
    // Checked a moment later: a window manager may report the new size of a
    // maximise before the maximised state itself.
    if (!KeepsDesignSize())
        QTimer::singleShot(DesignSizeCheckDelayMs, this, [this] {
            if (!KeepsDesignSize())
                resize(TwipsToPixels(normalWidthTwips), TwipsToPixels(normalHeightTwips));
        });
}

bool Form1::KeepsDesignSize() const
{
    // Only the window's own bounds are kept: a size fixed from outside (a
    // test, say) has bounds of its own, and maximised or minimised it may differ.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return true;
    if (maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        return true;
    return size() == QSize(TwipsToPixels(normalWidthTwips), TwipsToPixels(normalHeightTwips));
}

void Form1::Form_Resize()
{
    const int w = InnerWidthTwips();
    const int h = InnerHeightTwips();

    const QRect exitButton = TwipsGeometry(Command1[Command::Exit]);
    MoveTwips(Command1[Command::Exit], w - 300 - exitButton.width(), h - 250 - exitButton.height());
    MoveTwips(Frame1, 0, h - TwipsGeometry(Frame1).height());
    MoveTwips(Frame2, 0, TwipsGeometry(Frame1).top() - TwipsGeometry(Frame2).height());
    MovePaletteToRest();
    const QRect lists = TwipsGeometry(Frame2);
    MoveTwips(KDX, lists.left() + lists.width() + 240, lists.top() + 120);
    PlaceOverview();
    if (FitBoardScroll())
        allBoxesMoved = true;
    state.InnerWidth = BoardLayoutWidth();
    PlaceNote();

    // While minimised, or narrower than one cell, every cell would take a row of
    // its own and overrun the rows the board has; the next real size lays it out.
    if (puzzle.CellCount() > 0 && BoardFitsWindow())
        ShowBoard();
}

void Form1::Command1_Click(int index)
{
    CommandEnd end(*this);
    try {
        switch (index) {
        case Command::Exit:
            if (dialogs.AskYesNo(
                    QStringLiteral("Minden nem mentett munkád el fog veszni. Biztosan kilépsz?"),
                    QStringLiteral("Megerősítés"))) {
                leavingConfirmed = true;
                if (QuitProgram)
                    QuitProgram();
            }
            break;
        case Command::Import: ImportRoundPage(); break;
        case Command::Load: LoadWorkFile(); break;
        case Command::Save: SaveWorkFile(); break;
        case Command::Search: SearchSolutions(); break;
        case Command::AddToStore: AddSolution(); break;
        default: break;
        }
    } catch (const std::exception &failure) {
        // A failure no command handles itself (running out of memory, say) must not
        // take the program down; the board shows what was done up to it.
        MirrorPuzzle();
        dialogs.Message(QStringLiteral("Váratlan hiba, a művelet megszakadt: %1")
                            .arg(QString::fromLocal8Bit(failure.what())),
                        ProgramTitle());
    }
    ReturnFocusToWork();
}

} // namespace ui
