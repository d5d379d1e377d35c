// What the window tells besides its boxes: a note that fades after a save, a store
// add and a search that filled the board; the title with the file worked on and
// its unsaved mark; and Ctrl+S, the save button's key.
#include "ui/window/Form1.h"

#include "ui/widgets/FadingNote.h"
#include "ui/widgets/Twips.h"

#include <QFrame>
#include <QShortcut>

namespace ui {

namespace {
// The note sits in the band's free strip above the file lists, left of the palette.
constexpr int NoteLeft = 240;
constexpr int NoteBelowRoom = 180;
} // namespace

void Form1::BuildFeedback()
{
    Note = new FadingNote(this);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            [this] { Command1_Click(Command::Save); });
}

void Form1::PlaceNote()
{
    const int room = BoardRoomTwips();
    // Up to the palette's place at rest, wherever the palette is open now.
    const QRect bar = TwipsGeometry(Frame1);
    const int paletteLeft = bar.left() + bar.width() - TwipsGeometry(Frame3).width();
    const int width = paletteLeft - 2 * NoteLeft;
    Note->setMaximumWidth(qMax(0, TwipsToPixels(width)));
    Note->move(TwipsToPixels(NoteLeft), TwipsToPixels(room + NoteBelowRoom));
}

void Form1::ShowNote(const QString &text)
{
    PlaceNote();
    Note->ShowNote(text);
}

void Form1::MirrorTitle()
{
    // Qt puts the platform's unsaved mark where "[*]" stands; without a file there is
    // no work to mark, and the title is the program's name alone.
    const QString title = titleFile.isEmpty()
        ? ProgramTitle()
        : QStringLiteral("%1[*] – %2").arg(titleFile, ProgramTitle());
    if (windowTitle() != title)
        setWindowTitle(title);
    if (!titleFile.isEmpty())
        setWindowModified(HasUnsavedChanges());
}

} // namespace ui
