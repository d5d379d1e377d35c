#include "ui/Form1.h"

#include "files/FileLists.h"
#include "ui/CellBoxWidget.h"
#include "ui/CommandButton.h"
#include "ui/EtchedFrame.h"
#include "ui/FixedEdges.h"
#include "ui/Fonts.h"
#include "ui/PaletteLabel.h"
#include "ui/SuggestionLook.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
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

// The window's inner size when it is created.
constexpr int DesignInnerWidth = board::DesignInnerWidth;
constexpr int DesignInnerHeight = 9285;
// How long a size other than the design size may stand in the normal state.
constexpr int DesignSizeCheckDelayMs = 150;
// The open palette's top edge lies where the row below the pressed cell begins.
constexpr int PaletteBelowCell = board::CellHeight + board::RowSpacing;

// The scroll-bar system colour of Windows, the window's background. A literal
// rather than a role of the Qt palette, so the window looks the same whatever
// style or desktop theme is active.
const QColor WindowBackground(200, 200, 200);

QFrame *captionlessFrame(QWidget *parent, int left, int top, int width, int height)
{
    auto *frame = new EtchedFrame(parent);
    SetTwipsGeometry(frame, left, top, width, height);
    return frame;
}

QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    SetTwipsGeometry(l, left, top, width, height);
    return l;
}

QPushButton *button(QWidget *parent, const QString &text, const QString &tip, int left, int top,
                    int width, int height)
{
    auto *b = new CommandButton(text, parent);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    SetTwipsGeometry(b, left, top, width, height);
    return b;
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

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

// Restores the normal cursor and closes the command's file however the command
// body was left.
class CommandEnd {
public:
    CommandEnd(QWidget &window, files::CommandFile &file) : window(window), file(file)
    {
        window.setCursor(Qt::WaitCursor);
    }
    ~CommandEnd()
    {
        file.Close();
        window.unsetCursor();
    }
    CommandEnd(const CommandEnd &) = delete;
    CommandEnd &operator=(const CommandEnd &) = delete;

private:
    QWidget &window;
    files::CommandFile &file;
};

} // namespace

Form1::Form1(const QString &programFolder, Dialogs &dialogs, QWidget *parent)
    : Form1(programFolder, programFolder, dialogs, parent)
{
}

Form1::Form1(const QString &workFolder, const QString &dataFolder, Dialogs &dialogs,
             QWidget *parent)
    : QWidget(parent), programFolder(QDir::cleanPath(workFolder)),
      dataFolder(QDir::cleanPath(dataFolder)), dialogs(dialogs), cellFont(CellFont())
{
    initIconResource();
    InstallFontSubstitutes();
    // A fixed border: minimise, maximise and close, but no dragging of edges.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(ProgramTitle());
    // The captions of the window were sized for the Windows dialog font.
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSizeF(8);
    setFont(dialogFont);
    // Window managers offer maximise only to a window that may grow, so the size
    // is bounded below only; in the normal state resizeEvent undoes any other
    // size where the window manager lets edges be dragged despite the hints.
    resize(TwipsToPixels(DesignInnerWidth), TwipsToPixels(DesignInnerHeight));
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    KeepEdgesFixed(this);

    QuitProgram = [this] {
        FileNumber.Close();
        QCoreApplication::exit(0);
    };

    BuildControls();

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

// Controls are created from the bottom of the stacking order upwards, since a
// later sibling is drawn over an earlier one.
void Form1::BuildControls()
{
    for (int i = 0; i < board::MaxCells; ++i) {
        auto *box = new CellBoxWidget(i, cellFont, this);
        box->Place(QRect(199, 199, 375, 540));
        // The tooltip names the cell's place; it never changes.
        box->setToolTip(QString::number(i + 1));
        connect(box, &CellBoxWidget::pressed, this,
                [this](int index, int button) { PictureBox_MouseDown(index, button); });
        connect(box, &CellBoxWidget::doubleClicked, this,
                [this](int index) { PictureBox_DblClick(index); });
        connect(box, &CellBoxWidget::keyPressed, this, &Form1::CellBox_KeyPress);
        box->TabOnBoard = [this](bool forward) { return TabOnBoard(forward); };
        PictureBox[i] = box;
    }

    Frame1 = captionlessFrame(this, 240, 2280, 10695, 1095);
    Command1[5] = button(Frame1, QStringLiteral("Megfejtést felvesz a szövegtárba"), QString(),
                         8040, 360, 1815, 495);
    Command1[4] = button(Frame1, QStringLiteral("Keresés a megfejtések között"), QString(), 6120,
                         360, 1815, 495);
    Command1[3] = button(
        Frame1, QStringLiteral("Feladvány mentése"),
        QStringLiteral("A megfejtésed mentheted le egy *.kod kiterjesztésű szövegfájlba. Ezt később "
                       "bármikor visszatöltheted, de csak az alk. mappájából. Ha létező állományt "
                       "választasz, kérdés nélkül FELÜLÍRJA azt !"),
        4200, 360, 1815, 495);
    Command1[2] = button(
        Frame1, QStringLiteral("Elmentett feladvány betöltése"),
        QStringLiteral("Egy korábban megkezdett megfejtést folytathatsz. A fenti listából tudsz "
                       "választani, a *.kod kiterjesztésű állományok közül."),
        2280, 360, 1815, 495);
    Command1[1] = button(
        Frame1, QStringLiteral("Titkosírás megjelenítése"),
        QStringLiteral("Ha a választott fordulóban van feladvány, akkor megjeleníti azt."), 240, 360,
        1815, 495);
    Command1[6] = button(Frame1, QString(), QStringLiteral("Pár szó a használatról"), 9960, 360,
                         495, 495);
    Command1[6]->setIcon(QIcon(QStringLiteral(":/icons/help.gif")));
    Command1[6]->setIconSize(QSize(16, 16));
    Command1[6]->setEnabled(false);

    Frame2 = captionlessFrame(this, 240, 1200, 4215, 975);
    Label1 = label(Frame2, QStringLiteral("Válassz fordulót"), 480, 240, 1335, 255);
    Label2 = label(Frame2, QStringLiteral("Válassz egy elmentett kódot"), 2040, 240, 2055, 255);
    for (int k : {0, 1}) {
        auto *combo = new QComboBox(Frame2);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        SetTwipsGeometry(combo, k == 0 ? 240 : 2280, 480, 1695, 315);
        Combo1[k] = combo;
    }

    Frame3 = captionlessFrame(this, 7080, 360, 3855, 1815);
    for (const board::PaletteLetter &letter : board::Palette()) {
        auto *l = new PaletteLabel(letter.Code, QString(letter.Letter), Frame3);
        l->setFont(LabelFont());
        l->setToolTip(QString::number(letter.Number));
        SetTwipsGeometry(l, letter.Left, letter.Top, 375, 375);
        connect(l, &PaletteLabel::clicked, this, [this](int code) { Label3_Click(code); });
        Label3.insert(letter.Code, l);
    }
    Command2[0] = button(Frame3, QStringLiteral("Mégsem"), QStringLiteral("Kitöltés megszakítása"),
                         2400, 1440, 1335, 255);
    Command2[1] = button(Frame3, QStringLiteral("Jelszó"),
                         QStringLiteral("A kijelölt cellát a jelszóhoz sorolja, vagy kiveszi belőle"),
                         120, 1440, 1335, 255);

    Command1[0] = button(this, QStringLiteral("Exit"), QString(), 11400, 2640, 1815, 495);

    KDX = captionlessFrame(this, 4680, 1320, 2175, 735);
    Label5 = label(KDX, QStringLiteral("????"), 960, 240, 975, 375);
    Label5->setFont(LabelFont());
    setTextColour(Label5, QColor(0, 0, 255));
    Label4 = label(KDX, QStringLiteral("KDX"), 240, 240, 495, 375);
    Label4->setFont(LabelFont());
    setTextColour(Label4, QColor(255, 0, 0));

    for (int i = 0; i < 7; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });

    // Focus follows the design's tab indices: the cells, the command bar from
    // its right end, the lists, then the palette's and the window's buttons.
    QList<QWidget *> chain;
    for (CellBoxWidget *box : PictureBox)
        chain << box;
    chain << Command1[5] << Command1[4] << Command1[3] << Command1[2] << Command1[1] << Combo1[0]
          << Combo1[1] << Command2[0] << Command1[0] << Command1[6] << Command2[1];
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    BuildOverview();
    BuildSuggestion();
    PrepareFileLists();
    InstallCopy();
}

int Form1::InnerWidthTwips() const { return PixelsToTwips(width()); }
int Form1::InnerHeightTwips() const { return PixelsToTwips(height()); }

QString Form1::PathInProgramFolder(const QString &name) const
{
    return QDir(programFolder).filePath(name);
}

void Form1::Form_Load()
{
    QStringList missing;
    widestSymbolTwips = 0;
    for (int n = 0; n < board::SymbolCount; ++n) {
        WorkPath = QDir(dataFolder).filePath(QStringLiteral("Pic/t%1.gif").arg(n));
        QPixmap picture;
        if (!picture.load(WorkPath) || picture.isNull()) {
            missing << QDir::toNativeSeparators(WorkPath);
            picture = placeholderPicture(n);
        }
        SymbolPictures[n] = picture;
        const QSize size = picture.deviceIndependentSize().toSize();
        puzzle.SetSymbolSize(n, PixelsToTwips(size.width()), PixelsToTwips(size.height()));
        widestSymbolTwips = qMax(widestSymbolTwips, PixelsToTwips(size.width()));
    }
    if (!missing.isEmpty()) {
        dialogs.Message(QStringLiteral("Nem sikerült betölteni ezeket a jelképeket, helyettük "
                                       "szürke lap mutatja a jelkép számát:\n")
                            + missing.join(QLatin1Char('\n')),
                        ProgramTitle());
    }
    ResetBoard();
    RefreshFileLists();
}

void Form1::RefreshFileLists()
{
    // Filling an empty list would put its first entry into the text field; the
    // round list keeps what it showed.
    const QString roundText = Combo1[0]->currentText();
    Combo1[0]->clear();
    Combo1[1]->clear();
    ListExtensions = {QStringLiteral(".htm"), QStringLiteral(".kod")};
    for (int k = 0; k < 2; ++k)
        Combo1[k]->addItems(files::FilesWithEnding(programFolder, ListExtensions[k]));
    Combo1[0]->setEditText(roundText);
    Combo1[1]->setEditText(LastSavedName);
}

void Form1::ResetBoard()
{
    puzzle.ResetBoard();
    clashCells.reset();
    history.Start(puzzle);
    update();
    MirrorPuzzle();
}

void Form1::ApplyBox(int i)
{
    const board::CellBox &b = puzzle.Box(i);
    CellBoxWidget *w = PictureBox[i];
    w->Place(QRect(b.Left, b.Top, b.Width, b.Height));
    const bool hasImage = board::IsSymbol(b.Image);
    w->SetPicture(hasImage ? SymbolPictures[b.Image] : QPixmap());
    QColor ink = b.Colour == board::Ink::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    if (b.Suggested && b.Colour != board::Ink::Red)
        ink = QColor::fromRgba(SuggestionInk);
    // A letter without a picture under it is drawn on the box's own white ground.
    w->SetPrinted(b.Printed, ink, LetterPicture(b.Printed, ink, w->PrintFont(), w->size(), !hasImage));
    w->setVisible(b.Visible);
}

// Printed letters are drawn once per letter, ink and box size (all boxes share
// the cell font), and the picture is
// shared by every box that shows it: a relayout would otherwise lay the text out
// again for each lettered box it repaints.
QPixmap Form1::LetterPicture(const QString &text, const QColor &ink, const QFont &font,
                             const QSize &size, bool onGround)
{
    if (text.isEmpty())
        return QPixmap();
    const LetterPictureKey key{text, quint64(onGround) << 63 | quint64(ink.rgb() & 0xffffff) << 32
                                         | quint64(size.width()) << 16 | quint64(size.height())};
    auto found = letterPictures.constFind(key);
    if (found != letterPictures.constEnd())
        return *found;
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(onGround ? QColor(CellBoxWidget::Ground) : QColor(Qt::transparent));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter.end();
    letterPictures.insert(key, picture);
    return picture;
}

void Form1::MirrorPuzzle()
{
    const std::bitset<board::MaxCells> changed = puzzle.TakeChangedBoxes();
    if (changed.count() > 1) {
        const QRect around = AroundChangedBoxes(changed);
        if (!around.isEmpty())
            update(around);
    }
    for (int i = 0; i < board::MaxCells; ++i)
        if (changed[i])
            ApplyBox(i);
    if (puzzle.TakePaletteChanged()) {
        const auto &palette = board::Palette();
        for (int k = 0; k < board::PaletteSize; ++k)
            Label3.value(palette[k].Code)->SetInUse(puzzle.LetterInUse(k));
        Label5->setText(puzzle.PasswordCaption());
    }
    UpdateHighlight();
    MirrorOverview();
    MirrorCandidates();
}

// One rectangle around the old and the new places of the boxes about to change,
// when those places fill at least half of it (a relayout, a new or emptied board),
// else an empty rectangle. Marked for repainting before the boxes move, it already
// holds every place that each move and picture change marks after it, so Qt keeps
// one rectangle as the area to repaint and paints it in one pass, rather than
// merging the places of hundreds of boxes one by one into a region of as many
// rectangles and drawing every box through that region. A few scattered boxes (a
// letter given to every cell of a symbol) keep their own small places.
QRect Form1::AroundChangedBoxes(const std::bitset<board::MaxCells> &changed) const
{
    QRect around;
    qint64 placesArea = 0;
    const auto add = [&](const QRect &place) {
        around |= place;
        placesArea += qint64(place.width()) * place.height();
    };
    for (int i = 0; i < board::MaxCells; ++i) {
        if (!changed[i])
            continue;
        const CellBoxWidget *w = PictureBox[i];
        if (!w->isHidden())
            add(w->geometry());
        const board::CellBox &b = puzzle.Box(i);
        if (b.Visible)
            add(TwipsToPixels(QRect(b.Left, b.Top, b.Width, b.Height)));
    }
    const qint64 aroundArea = qint64(around.width()) * around.height();
    return 2 * placesArea >= aroundArea ? around : QRect();
}

void Form1::MovePaletteToRest()
{
    const QRect bar = TwipsGeometry(Frame1);
    const QRect palette = TwipsGeometry(Frame3);
    MoveTwips(Frame3, bar.left() + bar.width() - palette.width(), bar.top() - palette.height());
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
                resize(TwipsToPixels(DesignInnerWidth), TwipsToPixels(DesignInnerHeight));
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
    return size() == QSize(TwipsToPixels(DesignInnerWidth), TwipsToPixels(DesignInnerHeight));
}

void Form1::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, WindowBackground);
    for (const CellBoxWidget *box : PictureBox)
        if (!box->isHidden() && box->geometry().intersects(dirty)) {
            box->PaintInto(painter);
            PaintHighlight(painter, box->geometry(), highlights[size_t(box->Index())]);
        }
}

void Form1::Form_Resize()
{
    const int w = InnerWidthTwips();
    const int h = InnerHeightTwips();
    state.InnerWidth = w;

    const QRect exitButton = TwipsGeometry(Command1[0]);
    MoveTwips(Command1[0], w - 300 - exitButton.width(), h - 250 - exitButton.height());
    MoveTwips(Frame1, 0, h - TwipsGeometry(Frame1).height());
    MoveTwips(Frame2, 0, TwipsGeometry(Frame1).top() - TwipsGeometry(Frame2).height());
    MovePaletteToRest();
    const QRect lists = TwipsGeometry(Frame2);
    MoveTwips(KDX, lists.left() + lists.width() + 240, lists.top() + 120);
    PlaceOverview();

    // While minimised, or narrower than one cell, every cell would take a row of
    // its own and overrun the rows the board has; the next real size lays it out.
    if (puzzle.CellCount > 0 && BoardFitsWindow())
        ShowBoard();
}

void Form1::Command1_Click(int index)
{
    CommandEnd end(*this, FileNumber);
    try {
        switch (index) {
        case 0:
            if (dialogs.AskYesNo(
                    QStringLiteral("Minden nem mentett munkád el fog veszni. Biztosan kilépsz?"),
                    QStringLiteral("Megerősítés"))) {
                FileNumber.Close();
                if (QuitProgram)
                    QuitProgram();
            }
            break;
        case 1: ImportRoundPage(); break;
        case 2: LoadWorkFile(); break;
        case 3: SaveWorkFile(); break;
        case 4: SearchSolutions(); break;
        case 5: AddSolution(); break;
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
}

void Form1::PictureBox_MouseDown(int index, int button)
{
    state.MouseMode = button;
    if (button == CellBoxWidget::RightButton) {
        state.SelectedCell = index;
        const board::CellBox &cell = puzzle.Box(index);
        const QRect palette = TwipsGeometry(Frame3);
        const int left = qMin(cell.Left, InnerWidthTwips() - palette.width());
        MoveTwips(Frame3, left, cell.Top + PaletteBelowCell);
    }
    MirrorPuzzle();
}

void Form1::Label3_Click(int index)
{
    // Only a palette opened by a right press on a cell gives letters.
    if (state.PaletteClickActs())
        GiveLetterToSelected(index);
    else
        MirrorPuzzle();
}

board::LetterResult Form1::GiveLetterToSelected(int code)
{
    board::LetterResult result;
    const int place = board::PalettePlaceOfCode(code);
    const int selected = state.SelectedCell;
    ApplyAsOneStep([&] {
        // A cell outside the board (left over from an earlier, longer puzzle) takes no letter.
        if (place >= 0 && puzzle.OnBoard(selected))
            result = puzzle.GiveLetter(puzzle.Cells[size_t(selected)].Symbol,
                                       board::Palette()[size_t(place)].Letter);
        return result.Done();
    });
    if (result.Done())
        ClosePalette();
    return result;
}

void Form1::ClosePalette()
{
    MovePaletteToRest();
    state.MouseMode = 0;
    MirrorPuzzle();
}

void Form1::Command2_Click(int index)
{
    if (index == 1)
        ApplyAsOneStep([this] { return puzzle.TogglePassword(state.SelectedCell); });
    if (index == 0 || index == 1)
        ClosePalette();
    else
        MirrorPuzzle();
}

void Form1::PictureBox_DblClick(int index)
{
    ApplyAsOneStep([&] {
        // The gap follows a double click whose first press was a left one.
        if (!state.DoubleClickActs())
            return false;
        state.MouseMode = 0;
        return puzzle.ToggleGap(index);
    });
}

} // namespace ui
