// The file lists follow the work folder: a round page saved there or a work file
// copied in shows in its list while the program runs.
#include "ui/window/Form1.h"

#include "ui/widgets/FileListFit.h"
#include "ui/window/FolderWatcher.h"

#include <QComboBox>
#include <QLineEdit>

namespace ui {

namespace {

QStringList entriesOf(const QComboBox *combo)
{
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names;
}

} // namespace

void Form1::WatchWorkFolder()
{
    auto *watcher = new FolderWatcher(workFolder, this);
    connect(watcher, &FolderWatcher::changed, this, &Form1::FollowFolder);
}

void Form1::FollowFolder()
{
    for (int k = 0; k < 2; ++k) {
        QComboBox *combo = Combo1[k];
        const QStringList names = FileListNames(k);
        // The store and other files change the folder too; a list that shows the
        // same names is left alone, with its field and any open drop-down.
        if (names == entriesOf(combo))
            continue;
        // Filling the list would put its first name into the field: what the user
        // typed, where the cursor stood and what was marked stay as they were.
        QLineEdit *field = combo->lineEdit();
        const QString typed = field->text();
        const int cursor = field->cursorPosition();
        const int markStart = field->selectionStart();
        const int markLength = field->selectionLength();
        combo->clear();
        combo->addItems(names);
        // The chosen name stays the list's current entry, marked in the drop-down.
        const int chosen = combo->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (chosen >= 0)
            combo->setCurrentIndex(chosen);
        combo->setEditText(typed);
        if (markLength <= 0)
            field->setCursorPosition(cursor);
        else if (cursor == markStart)   // marked leftwards: the cursor stays at the mark's start
            field->setSelection(markStart + markLength, -markLength);
        else
            field->setSelection(markStart, markLength);
        FitDropDownToNames(combo);
    }
}

} // namespace ui
