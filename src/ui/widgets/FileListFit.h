#pragma once

class QComboBox;

namespace ui {

// The file lists' names are longer than their designed fields: the drop-down
// opens as wide as its longest name, and a name cut off in the closed field
// shows whole in the field's tooltip (a name that fits has none).
void FitDropDownToNames(QComboBox *combo);
void TellCutNameInToolTip(QComboBox *combo);

} // namespace ui
