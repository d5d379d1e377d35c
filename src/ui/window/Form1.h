#pragma once

#include "board/Puzzle.h"
#include "board/Session.h"
#include "board/WindowState.h"
#include "files/PuzzleFile.h"
#include "ui/window/CellHighlight.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/widgets/LetterPictures.h"

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <QSet>

#include <optional>
#include <vector>

class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QScrollBar;
class QSessionManager;
class QShortcut;
class QWheelEvent;

namespace files {
class StoreLock;
}
namespace solver {
struct Suggestion;
}
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {

class CellBoxWidget;
class FadingNote;
class OverviewToolWindow;
class HelpWindow;
class LetterShareReader;
class PaletteLabel;
class SymbolOverviewView;
class SuggestionRunner;
struct SuggestionSession;

// The window's controls keep the names and indices of its design: the command buttons
// are the array Command1, the palette's two buttons Command2, the file lists Combo1, and
// each handler takes the index of the control that fired it (Command1_Click(Command::Save) is the
// save). These name the indices where they are used. The palette's letter labels,
// Label3, are indexed by their letter's Windows-1250 code instead (board::Palette).
namespace Command {
enum Index : int { Exit = 0, Import = 1, Load = 2, Save = 3, Search = 4, AddToStore = 5, Help = 6 };
}
namespace PaletteButton {
enum Index : int { Cancel = 0, Password = 1 };
}
namespace FileList {
enum Index : int { Rounds = 0, SavedWork = 1 };
}

// The program's one working window. It owns the puzzle and mirrors its state
// onto the widgets; its handlers turn events into calls on the puzzle.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // folder is both the work folder and the data folder: the program reads and writes
    // its files there and finds Pic/ in it.
    Form1(const QString &folder, Dialogs &dialogs, QWidget *parent = nullptr);
    // The round pages, .kod files and the store live in workFolder; the symbol
    // pictures are read from dataFolder's Pic/.
    Form1(const QString &workFolder, const QString &dataFolder, Dialogs &dialogs,
          QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up: symbol pictures, an empty board, the file lists.
    void Form_Load();
    void Form_Resize();
    void RefreshFileLists();

    // The command buttons' one handler and its commands.
    void Command1_Click(int index);   // a Command::Index
    void ImportRoundPage();
    void LoadWorkFile();
    void SaveWorkFile();
    void SearchSolutions();
    void AddSolution();

    // --- Opening from anywhere, and what the commands tell -------------------------
    // Ctrl+O: the open box; the file picked is opened as OpenFile opens it.
    void OpenFromBox();
    // A round page or a work file from anywhere: copied into the work folder (a
    // different file of its name there is replaced only when the user says so,
    // else the copy gets a free name) and imported or loaded from there. False
    // when it was refused or could not be copied.
    bool OpenFile(const QString &path);
    // The short note a command leaves (saved, added, filled); it fades by itself.
    void ShowNote(const QString &text);
    FadingNote *Note = nullptr;
    // The file the title names: the one last imported, loaded or saved.
    const QString &TitleFile() const { return titleFile; }

    // Lays the whole board out, or says that the file gave no cells.
    void ShowBoard();

    // The solving interaction.
    void PictureBox_MouseDown(int index, int button);
    void Label3_Click(int letterCode);   // the clicked letter's Windows-1250 code
    void Command2_Click(int index);      // a PaletteButton::Index
    void PictureBox_DblClick(int index);

    // Empties the board and mirrors it.
    void ResetBoard();

    // --- Keyboard, selection and undo ------------------------------------------
    // Selects a cell of the board as the keyboard does: no palette is opened (an
    // open one is closed, so it never serves another cell than the one it lies
    // under), the box takes focus, and the highlight follows. Ignored outside the board.
    void SelectCell(int index);
    // A key pressed on the board.
    void CellBox_KeyPress(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    void Undo();
    void Redo();
    // The puzzle, its history and the window state, with the moves a person makes.
    const board::Session &Session() const { return session; }
    board::Session &Session() { return session; }
    // Changes since the last import, load or save (undoing back to that board
    // counts as none).
    bool HasUnsavedChanges() const { return session.HasUnsavedChanges(); }
    // How the box of a cell is marked now.
    CellHighlight HighlightOf(int index) const { return highlights[size_t(index)]; }
    // Puts the board's text on the clipboard (Ctrl+C).
    void CopyBoardText();
    // Focus back to the board (the selected cell, else the first) while a puzzle
    // is shown, else to the round list; a command, a suggestion, a click on the
    // overview and a closed box all end here.
    void ReturnFocusToWork();

    // --- The key suggestion ---------------------------------------------------
    // Starts reading the language data and the dictionary in the background; the
    // program calls it once the window has been drawn. Suggest starts it as well.
    void PrepareSuggestion();
    bool LanguageDataReady() const;
    // "Javaslat" and F5: proposes a letter for every symbol without one of the
    // user's, off the interface thread; the answer comes as one undo step.
    void Suggest();
    // Shift+F5 and "Tipp": the one most certain letter for a symbol that shows none,
    // from the last answer while it still fits the board, else from a new search;
    // it comes as the suggestion's letters do, selected, as one undo step.
    void GiveHint();
    // Escape while the search runs: it stops and nothing changes.
    void CancelSuggestion();
    bool SuggestionRunning() const;
    // Enter on the board: every suggested letter becomes the user's.
    void ConfirmSuggestedLetters();
    // An alternative clicked in the overview: that letter instead, as a palette
    // click on a cell of the symbol would give it.
    void GiveAlternative(int symbol, QChar letter);
    // The words that fit the selected cell's word, most frequent first.
    std::vector<QString> WordCandidates() const;
    // A candidate clicked: its letters to the word's symbols, as one undo step, or
    // nothing at all when one of its letters belongs to a symbol outside the word.
    void GiveCandidate(const QString &word);
    // A click on the overview's heading: the overview in a tool window of its own,
    // with the chart of the symbols' counts against the Hungarian letters'.
    void OpenOverviewWindow();
    OverviewToolWindow *OverviewWindow() const { return toolWindow; }
    // F1: the help in a window of its own; again F1 brings the same window forward.
    void OpenHelp();
    HelpWindow *Help() const { return helpWindow; }
    // The short line the overview shows about the last suggestion or candidate.
    QString SuggestionNote() const;

    const board::Puzzle &Puzzle() const { return puzzle; }
    // For tests that set up a board by hand (Session::RawBoard); the window itself never
    // changes the board but through the session's intents.
    board::Puzzle &RawPuzzleForTests() { return session.RawBoard(); }
    // The selection, the last press and the layout width: the window's, not undone.
    board::WindowState &State() { return state; }
    const board::WindowState &State() const { return state; }
    // Puts the palette back to its rest place, so no letter click acts until the
    // next right press on a cell.
    void ClosePalette();
    const QString &WorkFolder() const { return workFolder; }
    const QString &DataFolder() const { return dataFolder; }

    // The window's inner size in twips, the unit of the whole design.
    int InnerWidthTwips() const;
    int InnerHeightTwips() const;
    // The size, in twips, the window keeps in its normal state: the design size
    // unless the screen is too small for it, when the window opens smaller.
    void SetNormalSize(int innerWidthTwips, int innerHeightTwips);

    // --- The board's scrolling ----------------------------------------------------
    // The rows that run past the room above the control band scroll, a whole row at
    // a time; BoardScroll is the number of rows hidden above the window's top.
    int BoardScroll() const { return boardScroll; }
    void ScrollBoardTo(int rows);
    // Scrolls the least that brings the cell's row into the room.
    void RevealCell(int index);
    // The room above the control band, in twips.
    int BoardRoomTwips() const;
    QScrollBar *BoardScrollBar = nullptr;

    // Ends the program at once after the exit has been confirmed; the running
    // command's file is closed first. Tests put their own recorder here.
    std::function<void()> QuitProgram;
    // Whether the window may close now: at once without unsaved changes, else
    // after the unsaved-work question was answered Yes. A close the Exit button's
    // own question or the session's end has already allowed asks nothing more.
    bool MayClose();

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
    // The symbols and how far the solution is, in the bottom-right corner.
    SymbolOverviewView *Overview = nullptr;

    QString LastSavedName;
    // The path of the file the last command opened.
    QString WorkPath;

signals:
    // A search has ended: its letters are on the board, or it was stopped,
    // refused or discarded.
    void suggestionFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The title bar's close button and Alt+F4: unsaved work is asked about first.
    void closeEvent(QCloseEvent *event) override;

private:
    // Copies what changed in the puzzle onto the widgets.
    void MirrorPuzzle();
    // The scroll bar after a layout or a resize: shown while rows run past the room,
    // the scroll kept within the board. True when the rows shown changed: the
    // scroll moved, the room holds more or fewer rows, or the bar came or went.
    bool FitBoardScroll();
    void BuildBoardScroll();
    void BuildOpening();
    // The note, Ctrl+S and the title's file and unsaved mark.
    void BuildFeedback();
    void PlaceNote();
    // The title names the file worked on and marks unsaved changes.
    void MirrorTitle();
    // Copies a file opened from anywhere into the work folder, asking as OpenFile
    // says; its name there, or an empty name when refused or failed.
    QString CopyIntoWorkFolder(const QString &path);
    // The last row the board fills, 0 without cells.
    int LastRow() const;
    // The width the layout fills: the inner width less the scroll bar while it shows.
    int BoardLayoutWidth() const;
    QString PathInWorkFolder(const QString &name) const;
    // Reads a puzzle file named in a list from the work folder; tells a file that
    // is gone or cannot be read, and then gives nothing.
    std::optional<files::PuzzleFile> ReadListedPuzzle(const QString &name, files::PuzzleKind kind);
    // The file of a list entry whose name on disk is not UTF-8 (the list shows it
    // as Windows-1250 reads it): read into file; file is left as it is when no such
    // entry has the name.
    void ReadOddNamedPuzzle(const QString &name, files::PuzzleKind kind, files::PuzzleFile &file);
    // Whether the save may write the board to path: the store, a round page and
    // any file that is no saved work are refused with a message, and another
    // cipher's saved work is replaced only when the user says so.
    bool MaySaveOnto(const QString &path);
    // Takes the store's lock for an add, waiting a moment while the window paints,
    // then telling the user who holds it; false when the add is not to go on.
    bool TakeStoreLock(files::StoreLock &lock);
    // Removes what saves cut off before their rename left in the work folder, and
    // names what may not be the program's.
    void ClearSaveLeftovers();
    // Names, once each, the round pages and work files of the work folder whose
    // names are not UTF-8 and read, as Windows-1250, as another file's name: the
    // lists cannot show them.
    void TellOddNames();
    void MovePaletteToRest();
    void BuildControls();
    // The controls beside the specified ones: the overview, Enter in the file
    // lists, Ctrl+C and the selectable code.
    void BuildOverview();
    void PrepareFileLists();
    void InstallCopy();
    void KeepFocusOffButtons();
    // Lists again whatever .htm and .kod files the work folder holds now.
    void WatchWorkFolder();
    // The names list k offers: 0 the round pages, 1 the work files.
    QStringList FileListNames(int k) const;
    void FollowFolder();
    // Fits the overview into the free corner right of the command bar, between
    // the palette's rest place and the exit button.
    void PlaceOverview();
    void MirrorOverview();
    void BuildOverviewWindow();
    void MirrorOverviewWindow();
    // The Javaslat button, F5 and Escape, made with the overview.
    void BuildSuggestion();
    // Shift+F5 and the overview's "Tipp".
    void BuildHint();
    // F1.
    void BuildHelp();
    void SuggestionArrived(const solver::Suggestion &suggestion, bool cancelled,
                           const QString &dataError);
    // The search behind F5 and the hint, after the refusals both share; false when
    // it was refused or is running already.
    bool StartSearch(bool hintOnly);
    // Gives the most certain of the hints' letters to its symbol.
    void GiveHintFrom(const std::array<board::SymbolHint, board::SymbolCount> &hints);
    // The overview's line about the selection, until the selection moves.
    void SetSuggestionNote(const QString &note);
    void MirrorCandidates();
    // The selected cell's word has a cell without a letter of the user's.
    bool SelectedWordIsOpen() const;
    // The store got a new solved line: its words join the candidates.
    void RememberSolvedBoard(const QString &storedLine);
    // Mirrors box i; roomTwips is the room above the band (BoardRoomTwips), read
    // once for all the boxes a mirror changes rather than once a box.
    void ApplyBox(int i, int roomTwips);
    // The letter for the selected cell's symbol, as one undo step; the palette closes
    // once the letter was taken.
    board::LetterResult GiveLetterToSelected(QChar letter);
    // A palette letter typed on the board: given as a palette click gives it.
    void TypeLetter(QChar letter);
    void TakeLetterOffSelectedSymbol();
    void MoveSelection(int target);
    // Tab on the board; false at the board's ends, where focus moves on.
    bool TabOnBoard(bool forward);
    // Lets the cells of the symbol that holds the letter flash.
    void ShowClash(QChar letter);
    void UpdateHighlight();
    bool PaletteIsOpen() const;
    // Asks before a command throws away unsaved changes; true to go on.
    bool ConfirmDiscard();
    // The session is ending (the user logs out or the system shuts down): unsaved
    // work is asked about as at a close; No asks the session to stay.
    void GuardSessionEnd(QSessionManager &manager);
    // A new puzzle is on the board: the board takes focus.
    void BeginPuzzle();
    void AfterHistoryMove();
    // False while the window is in its normal state at a size other than the
    // design size, the one it always has there.
    bool KeepsDesignSize() const;
    QRect AroundChangedBoxes(const std::bitset<board::MaxCells> &changed) const;
    // Whether a full layout makes sense at the present size: not while the
    // window is minimised or too narrow for one cell between the margins.
    bool BoardFitsWindow() const;

    QString workFolder;   // the round pages, the work files and the store
    QSet<QByteArray> toldOddNames;   // names not in UTF-8 the user has been told of
    QString dataFolder;
    Dialogs &dialogs;
    // The board and every move on it; the window turns input into its intents and
    // mirrors the board after them.
    board::Session session;
    // What the handlers read of it: the board, and the selection and last press.
    const board::Puzzle &puzzle = session.Board();
    board::WindowState &state = session.State();
    QFont cellFont;   // the cell boxes print their letters in it
    std::array<QPixmap, board::SymbolCount> SymbolPictures;
    LetterPictures letterPictures;
    int widestSymbolTwips = 375;
    int normalWidthTwips;
    int normalHeightTwips;
    int boardScroll = 0;
    bool allBoxesMoved = false;   // the scroll changed: every box takes its new place
    QString openFolder;   // where the open box starts: the last folder a file came from
    QString titleFile;
    int wheelRest = 0;            // a touchpad's part of a wheel notch, not yet scrolled

    // The user has already agreed to lose the unsaved work on the way out.
    bool leavingConfirmed = false;
    std::array<CellHighlight, board::MaxCells> highlights{};
    std::bitset<board::MaxCells> clashCells;
    QTimer *clashTimer = nullptr;

    SuggestionRunner *suggestionRunner = nullptr;
    QShortcut *cancelShortcut = nullptr;
    std::shared_ptr<SuggestionSession> suggestionSession;
    OverviewToolWindow *toolWindow = nullptr;
    HelpWindow *helpWindow = nullptr;
    LetterShareReader *shareReader = nullptr;
    // Each palette letter's share of Hungarian text, once the language data is read.
    std::optional<std::array<double, 32>> letterShares;
};

} // namespace ui
