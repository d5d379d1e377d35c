#pragma once

#include <QString>

class QComboBox;

namespace ui {

// The file lists' names are longer than their designed fields: the drop-down
// opens as wide as its longest name, and a name cut off in the closed field
// shows whole in the field's tooltip (a name that fits has none).
void FitDropDownToNames(QComboBox *combo);
void TellCutNameInToolTip(QComboBox *combo);
// The field shows a long name from its start once the user has picked it or
// left the field; while the user types, the cursor stays at the typing.
void ShowNameFromItsStart(QComboBox *combo);
// The program's own choice of a name for the field, shown from its start.
void SetNameShownFromItsStart(QComboBox *combo, const QString &name);

} // namespace ui
