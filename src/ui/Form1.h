#pragma once

#include "board/Puzzle.h"
#include "files/CommandFile.h"
#include "ui/Dialogs.h"

#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <bitset>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ui {

class CellBoxWidget;
class PaletteLabel;

// The program's one working window. It owns the puzzle and mirrors its state
// onto the widgets; its handlers turn events into calls on the puzzle.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // programFolder is where the program reads and writes its files.
    Form1(const QString &programFolder, Dialogs &dialogs, QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up: symbol pictures, an empty board, the file lists.
    void Form_Load();
    void Form_Resize();
    void RefreshFileLists();

    // The command buttons' one handler and its commands.
    void Command1_Click(int index);
    void ImportRoundPage();
    void LoadWorkFile();
    void SaveWorkFile();
    void SearchSolutions();
    void AddSolution();

    // Lays the whole board out, or says that the file gave no cells.
    void ShowBoard();

    // The solving interaction.
    void PictureBox_MouseDown(int index, int button);
    void Label3_Click(int index);
    void Command2_Click(int index);
    void PictureBox_DblClick(int index);

    // Empties the board and mirrors it.
    void ResetBoard();

    board::Puzzle &Puzzle() { return puzzle; }
    const board::Puzzle &Puzzle() const { return puzzle; }
    const QString &ProgramFolder() const { return programFolder; }

    // The window's inner size in twips, the unit of the whole design.
    int InnerWidthTwips() const;
    int InnerHeightTwips() const;

    // Ends the program at once after the exit has been confirmed; the running
    // command's file is closed first. Tests put their own recorder here.
    std::function<void()> QuitProgram;

    // The controls, by the names of the window's design.
    std::array<QPushButton *, 7> Command1{};
    std::array<QPushButton *, 2> Command2{};
    std::array<QComboBox *, 2> Combo1{};
    std::array<CellBoxWidget *, board::MaxCells> PictureBox{};
    QMap<int, PaletteLabel *> Label3;   // indexed by the letter's Windows-1250 code
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QFrame *Frame1 = nullptr;   // the command bar
    QFrame *Frame2 = nullptr;   // the file lists
    QFrame *Frame3 = nullptr;   // the letter palette
    QFrame *KDX = nullptr;      // the password code

    QString LastSavedName;
    QString WorkPath;
    // The file-name endings of the round list and the saved-work list.
    std::array<QString, 2> ListExtensions;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Copies what changed in the puzzle onto the widgets.
    void MirrorPuzzle();
    QString PathInProgramFolder(const QString &name) const;
    // onGround draws the letter on the white ground of a box, else on a clear one.
    QPixmap LetterPicture(const QString &text, const QColor &ink, const QFont &font,
                          const QSize &size, bool onGround);
    void MovePaletteToRest();
    void BuildControls();
    void ApplyBox(int i);
    QRect AroundChangedBoxes(const std::bitset<board::MaxCells> &changed) const;
    // Whether a full layout makes sense at the present size: not while the
    // window is minimised or too narrow for one cell between the margins.
    bool BoardFitsWindow() const;

    QString programFolder;
    Dialogs &dialogs;
    board::Puzzle puzzle;
    QFont cellFont;   // the cell boxes print their letters in it
    std::array<QPixmap, board::SymbolCount> SymbolPictures;
    // Keyed by the text, and its ground, ink and box size packed into one number.
    using LetterPictureKey = QPair<QString, quint64>;
    QHash<LetterPictureKey, QPixmap> letterPictures;
    files::CommandFile FileNumber;   // the file the running command has open
    int widestSymbolTwips = 375;
};

} // namespace ui
