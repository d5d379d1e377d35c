#pragma once

// The two windows of the start-up figures, shared by the benchmark and by the
// peak-memory helper, so that both measure the same start-up.

#include "ui/dialogs/Dialogs.h"
#include "ui/window/Form1.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace bench {

// Answers every box at once: the benchmarks never wait for a user.
class SilentDialogs : public ui::Dialogs {
public:
    void Message(const QString &, const QString &) override {}
    bool AskYesNo(const QString &, const QString &, Answer) override { return false; }
    QString Input(const QString &, const QString &, const QString &) override { return {}; }
};

// The program's start-up as main() does it: the window with its controls, the
// load handler (symbol pictures, empty board, file lists), centred and shown,
// with the events of showing it handled.
std::unique_ptr<ui::Form1> StartProgramWindow(const QString &programFolder, ui::Dialogs &dialogs);
// The same with a work folder apart from the program folder, as an installed
// program runs.
std::unique_ptr<ui::Form1> StartProgramWindow(const QString &workFolder, const QString &programFolder,
                                              ui::Dialogs &dialogs);

// What the plain window of the baseline needs to match: the size of the
// program's window and its number of child widgets, and how many of those are
// hidden once it is shown.
struct PlainShape {
    int Width = 0;
    int Height = 0;
    int Children = 0;
    int Hidden = 0;
};
PlainShape ShapeOf(const QWidget &window);

// The least a window with that many children can do: plain widgets in a grid,
// the same number hidden, shown with the events of showing it handled.
std::unique_ptr<QWidget> StartPlainWindow(const PlainShape &shape);

// Peak resident memory of this process so far, in kB.
long PeakResidentKb();

} // namespace bench
