// Building the window's controls at their design places, in the design's
// stacking and tab order.
#include "ui/window/Form1.h"

#include "board/Palette.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/EtchedFrame.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/widgets/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

// Left and top count from the parent's corner, here and in the two helpers below, so a control
// inside a frame keeps its place when the frame moves. The parent owns what is made here, and
// nothing has to delete it.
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
    // An auto-default button in a dialog answers Enter pressed in another field. Enter belongs to
    // the cell boxes and the lists.
    b->setAutoDefault(false);
    SetTwipsGeometry(b, left, top, width, height);
    return b;
}

// Works on a copy of the widget's palette and changes just the text role, so the other colours
// stay. Without a colour group given, the colour holds for the active, inactive and disabled
// states alike.
void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

// Controls are created from the bottom of the stacking order upwards, since a
// later sibling is drawn over an earlier one.
void Form1::BuildControls()
{
    // The boxes for the largest board are made once, all at the same starting place. Each box
    // carries its index and hands it back with its signals, so one handler serves every box.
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
        // A callback instead of a signal, because the box needs an answer: true when the selection
        // moved to another cell, false when it stayed.
        box->TabOnBoard = [this](bool forward) { return TabOnBoard(forward); };
        // The place in PictureBox equals the cell's index on the board. SelectCell and
        // ReturnFocusToWork rely on it when they give focus to a cell.
        PictureBox[i] = box;
    }

    // The row inside this frame keeps a margin of 240 at both ends: Import starts at 240, and Help
    // ends at 9960 + 495 = 10455, which is 240 short of the width 10695.
    Frame1 = captionlessFrame(this, 240, 2280, 10695, 1095);
    Command1[Command::AddToStore] = button(Frame1, QStringLiteral("Megfejtést felvesz a szövegtárba"), QString(),
                         8040, 360, 1815, 495);
    Command1[Command::Search] = button(Frame1, QStringLiteral("Keresés a megfejtések között"), QString(), 6120,
                         360, 1815, 495);
    Command1[Command::Save] = button(
        Frame1, QStringLiteral("Feladvány mentése"),
        QStringLiteral("A megfejtésed mentheted le egy *.kod kiterjesztésű szövegfájlba. Ezt később "
                       "bármikor visszatöltheted, de csak az alk. mappájából. Ha létező állományt "
                       "választasz, kérdés nélkül FELÜLÍRJA azt !"),
        4200, 360, 1815, 495);
    Command1[Command::Load] = button(
        Frame1, QStringLiteral("Elmentett feladvány betöltése"),
        QStringLiteral("Egy korábban megkezdett megfejtést folytathatsz. A fenti listából tudsz "
                       "választani, a *.kod kiterjesztésű állományok közül."),
        2280, 360, 1815, 495);
    Command1[Command::Import] = button(
        Frame1, QStringLiteral("Titkosírás megjelenítése"),
        QStringLiteral("Ha a választott fordulóban van feladvány, akkor megjeleníti azt."), 240, 360,
        1815, 495);
    Command1[Command::Help] = button(Frame1, QString(), QStringLiteral("Pár szó a használatról"), 9960, 360,
                         495, 495);
    Command1[Command::Help]->setIcon(QIcon(QStringLiteral(":/icons/help.gif")));
    Command1[Command::Help]->setIconSize(QSize(16, 16));
    // While disabled, the button takes no click and Tab passes over it. F1 doesn't depend on it,
    // since its shortcut calls OpenHelp directly.
    Command1[Command::Help]->setEnabled(false);

    Frame2 = captionlessFrame(this, 240, 1200, 4215, 975);
    Label1 = label(Frame2, QStringLiteral("Válassz fordulót"), 480, 240, 1335, 255);
    Label2 = label(Frame2, QStringLiteral("Válassz egy elmentett kódot"), 2040, 240, 2055, 255);
    // NoInsert keeps a name typed and entered by the user out of the list. FollowFolder compares
    // the entries with the names from the folder, and an extra entry would make it refill the
    // list.
    for (int k : {0, 1}) {
        auto *combo = new QComboBox(Frame2);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        SetTwipsGeometry(combo, k == FileList::Rounds ? 240 : 2280, 480, 1695, 315);
        Combo1[k] = combo;
    }

    Frame3 = captionlessFrame(this, 7080, 360, 3855, 1815);
    // One label for each palette letter. The code is both the key in Label3 and what a click
    // passes on, so it has to be unique within the palette; the tooltip shows the letter's number
    // instead.
    for (const board::PaletteLetter &letter : board::Palette()) {
        auto *l = new PaletteLabel(letter.Code, QString(letter.Letter), Frame3);
        l->setFont(LabelFont());
        l->setToolTip(QString::number(letter.Number));
        SetTwipsGeometry(l, letter.Left, letter.Top, 375, 375);
        connect(l, &PaletteLabel::clicked, this, [this](int code) { Label3_Click(code); });
        Label3.insert(letter.Code, l);
    }
    Command2[PaletteButton::Cancel] = button(Frame3, QStringLiteral("Mégsem"), QStringLiteral("Kitöltés megszakítása"),
                         2400, 1440, 1335, 255);
    Command2[PaletteButton::Password] = button(Frame3, QStringLiteral("Jelszó"),
                         QStringLiteral("A kijelölt cellát a jelszóhoz sorolja, vagy kiveszi belőle"),
                         120, 1440, 1335, 255);

    // A child of the window, not of Frame1, so its left edge counts from the window: 11400 lies to
    // the right of Frame1, which ends at 240 + 10695 = 10935.
    Command1[Command::Exit] = button(this, QStringLiteral("Exit"), QString(), 11400, 2640, 1815, 495);

    KDX = captionlessFrame(this, 4680, 1320, 2175, 735);
    Label5 = label(KDX, QStringLiteral("????"), 960, 240, 975, 375);
    Label5->setFont(LabelFont());
    setTextColour(Label5, QColor(0, 0, 255));
    Label4 = label(KDX, QStringLiteral("KDX"), 240, 240, 495, 375);
    // What the frame shows and how a cell gets into the password.
    const QString codeTip = QStringLiteral(
        "A jelszó kódja: a piros jelszócellák betűinek sorszáma a betűk tárában (????, amíg "
        "nincs jelszócella). Cellát a Jelszó gombbal vagy a szóközzel sorolsz a jelszóhoz, "
        "vagy veszel ki belőle. A kód egérrel kijelölhető és másolható.");
    KDX->setToolTip(codeTip);
    Label4->setToolTip(codeTip);
    Label5->setToolTip(codeTip);
    Label4->setFont(LabelFont());
    setTextColour(Label4, QColor(255, 0, 0));

    // Needs all seven Command1 places filled by now, as a null button can't be connected. The
    // index is captured by value because the loop variable is gone by the time of a click; it is
    // the same number as the Command constant.
    for (int i = 0; i < 7; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });

    // Focus follows the design's tab indices: the cells, the command bar from
    // its right end, the lists, then the palette's and the window's buttons.
    QList<QWidget *> chain;
    // Boxes beyond the current board are in the chain too. Qt skips hidden widgets when Tab moves
    // focus, so the chain needs no rebuilding when the board changes size.
    for (CellBoxWidget *box : PictureBox)
        chain << box;
    chain << Command1[Command::AddToStore] << Command1[Command::Search] << Command1[Command::Save] << Command1[Command::Load] << Command1[Command::Import] << Combo1[FileList::Rounds]
          << Combo1[FileList::SavedWork] << Command2[PaletteButton::Cancel] << Command1[Command::Exit] << Command1[Command::Help] << Command2[PaletteButton::Password];
    // Each call puts the second widget right after the first, so the pairs have to run from the
    // front: for A, B, C first (A, B), then (B, C).
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // These steps use what was built above, and some use each other's work. BuildHint connects to
    // Overview, InstallCopy changes Label5, and KeepFocusOffButtons goes through all of Command1
    // and Command2, so none of them can move ahead of the controls it touches.
    BuildOverview();
    BuildSuggestion();
    BuildHint();
    BuildHelp();
    BuildOverviewWindow();
    PrepareFileLists();
    InstallCopy();
    KeepFocusOffButtons();
}

} // namespace ui
