// The two editable file lists: Enter runs their command, and a typed name is
// never completed into another file's name.
#include "ui/window/Form1.h"

#include "ui/widgets/FileListFit.h"

#include <QComboBox>
#include <QLineEdit>

namespace ui {

void Form1::PrepareFileLists()
{
    for (int k : {FileList::Rounds, FileList::SavedWork}) {
        QComboBox *combo = Combo1[k];
        // Inline completion would turn "fordulo1" into "fordulo10.htm" as it is
        // typed, and the import would open a file the user did not name. The
        // drop-down still offers every file.
        combo->setCompleter(nullptr);
        TellCutNameInToolTip(combo);
        ShowNameFromItsStart(combo);
        // Enter in the round list imports, in the saved-work list loads.
        const int command = k == FileList::Rounds ? Command::Import : Command::Load;
        connect(combo->lineEdit(), &QLineEdit::returnPressed, this,
                [this, command] { Command1_Click(command); });
    }
}

} // namespace ui
