#pragma once

#include "board/WindowState.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace ui {

// The picture box of one cell: its symbol picture at the top left, and over it
// whatever letter has been printed into the box, in the cell font and its ink.
// The box takes the mouse; the window draws it, with PaintInto.
class CellBoxWidget : public QWidget {
    Q_OBJECT
public:
    // printFont is the font letters are printed in, one font shared by all boxes:
    // setting a widget font on each of 400 boxes made start-up resolve the font
    // against the screen 400 times.
    CellBoxWidget(int index, const QFont &printFont, QWidget *parent = nullptr);

    const QFont &PrintFont() const { return printFont; }

    int Index() const { return index; }

    // Puts the box at its place in twips. The cell boxes keep their twips here
    // rather than in a dynamic property: a full relayout moves all 400 of them.
    void Place(const QRect &twips);
    const QRect &TwipsRect() const { return twips; }

    // A null pixmap shows no picture; the box keeps its size either way.
    void SetPicture(const QPixmap &picture);
    const QPixmap &Picture() const { return picture; }
    bool HasPicture() const { return !picture.isNull(); }

    // The printed text, and the same text already drawn in the box's font and ink
    // (the window renders each letter once and shares the picture between boxes).
    void SetPrinted(const QString &text, const QColor &ink, const QPixmap &rendered);
    const QString &Printed() const { return printed; }
    QColor Ink() const { return ink; }

    // Draws the box at its place in its parent, on the parent's painter.
    void PaintInto(QPainter &painter) const;
    // The window-background colour of a box.
    static constexpr QRgb Ground = 0xffffffff;

    // Mouse button codes as the handlers expect them.
    static constexpr int LeftButton = board::WindowState::LeftButton;
    static constexpr int RightButton = board::WindowState::RightButton;
    static constexpr int MiddleButton = board::WindowState::MiddleButton;

    // Tab and Shift+Tab on a focused box ask this first (forward for Tab); when it
    // returns true the key was used on the board and focus stays where it is.
    std::function<bool(bool forward)> TabOnBoard;

signals:
    void pressed(int index, int button);
    void doubleClicked(int index);
    // Every key pressed while the box has focus; the box itself does nothing with it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Qt turns the second press of a double click into this event; it is only a
    // double click here, never another press.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int index;
    const QFont printFont;   // shares the window's font data
    QPixmap picture;
    QString printed;
    QColor ink = Qt::black;
    QPixmap renderedText;
    QRect twips;
};

} // namespace ui
