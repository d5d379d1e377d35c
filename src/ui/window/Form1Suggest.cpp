// The key suggestion in the window: the Javaslat button and F5, the search off
// the interface thread, confirming suggested letters, the overview's alternatives
// and the word candidates of the selected cell's word.
#include "ui/window/Form1.h"

#include "board/Palette.h"
#include "board/Words.h"
#include "files/SolutionStore.h"
#include "solver/Alphabet.h"
#include "solver/StoreWords.h"
#include "solver/SuggestionSession.h"
#include "solver/Suggester.h"
#include "solver/WordCandidates.h"
#include "ui/window/SuggestionRunner.h"
#include "ui/overview/SymbolOverviewView.h"

#include <QDir>
#include <QShortcut>

namespace ui {

namespace {

const QString SuggestionTitle = QStringLiteral("Javaslat");
// The overview shows no more candidates than fit its two lines; more are never drawn.
constexpr int CandidateLimit = 40;

} // namespace

// What the window remembers between a search's start and its answer.
struct SuggestionSession {
    solver::SuggestionSession Search;   // the running search and the last answer
    QString Note;
    bool NoteWarns = false;   // the note tells of a refusal
    int NoteCell = -1;   // the note is about this selection and goes with it
    solver::WordList StoreWords;              // the store's words, kept up to date here
    bool StoreWordsTaken = false;
    bool ShortfallTold = false;               // the box about missing data came once
};

namespace {

void SetNote(SuggestionSession &session, int cell, const QString &note, bool warns = false)
{
    session.Note = note;
    session.NoteWarns = warns;
    session.NoteCell = cell;
}

} // namespace

void Form1::BuildSuggestion()
{
    suggestionSession = std::make_shared<SuggestionSession>();
    suggestionRunner = new SuggestionRunner(
        dataFolder, QDir(workFolder).filePath(files::SolutionStoreName), this);
    connect(suggestionRunner, &SuggestionRunner::finished, this, &Form1::SuggestionArrived);
    connect(suggestionRunner, &SuggestionRunner::dataLoaded, this, [this] {
        if (!suggestionSession->StoreWordsTaken) {
            // Lines added while the data was read are in the list already.
            solver::WordList read = suggestionRunner->Data()->StoreWords;
            suggestionSession->StoreWords = std::move(read);
            suggestionSession->StoreWordsTaken = true;
        }
        MirrorCandidates();
    });
    connect(Overview, &SymbolOverviewView::suggestRequested, this, &Form1::Suggest);
    connect(Overview, &SymbolOverviewView::cancelRequested, this, &Form1::CancelSuggestion);
    connect(Overview, &SymbolOverviewView::alternativeClicked, this, &Form1::GiveAlternative);
    connect(Overview, &SymbolOverviewView::candidateClicked, this, &Form1::GiveCandidate);

    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &Form1::Suggest);
    // Escape stops a search wherever focus is; otherwise it is the board's (it
    // closes the palette) or a list's own.
    cancelShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelShortcut->setEnabled(false);
    connect(cancelShortcut, &QShortcut::activated, this, &Form1::CancelSuggestion);
}

void Form1::PrepareSuggestion()
{
    suggestionRunner->StartLoading();
}

bool Form1::LanguageDataReady() const
{
    return suggestionRunner->Data() != nullptr;
}

bool Form1::SuggestionRunning() const
{
    return suggestionRunner->IsRunning();
}

QString Form1::SuggestionNote() const
{
    return suggestionSession->Note;
}

void Form1::SetSuggestionNote(const QString &note)
{
    SetNote(*suggestionSession, state.SelectedCell, note);
    MirrorCandidates();
}

void Form1::Suggest()
{
    StartSearch(false);
}

bool Form1::StartSearch(bool hintOnly)
{
    // F5 in a list, or the button, leaves the keys with the board, where Enter
    // confirms what comes and Escape stops it.
    ReturnFocusToWork();
    if (suggestionRunner->IsRunning())
        return false;
    if (puzzle.CellCount() <= 0) {
        dialogs.Message(QStringLiteral("Nincs betöltött feladvány: nincs mit javasolni."),
                        SuggestionTitle);
        ReturnFocusToWork();
        return false;
    }
    const solver::Problem problem = solver::SuggestionSession::ProblemOf(puzzle);
    if (!solver::SuggestionSession::HasOpenSymbol(problem)) {
        dialogs.Message(QStringLiteral("Minden jelnek van már betűje: nincs mit javasolni."),
                        SuggestionTitle);
        ReturnFocusToWork();
        return false;
    }
    // The last answer still fits a board whose cells, gaps and user's letters are
    // as they were: a hint takes its letter from there without a new search.
    if (hintOnly) {
        if (const auto hints = suggestionSession->Search.HintsStillFitting(problem)) {
            GiveHintFrom(*hints);
            return true;
        }
    }
    const solver::Suggestion *previous = suggestionSession->Search.Begin(problem, hintOnly);
    suggestionSession->Note.clear();
    suggestionRunner->Start(problem, previous);
    cancelShortcut->setEnabled(true);
    Overview->SetBusy(true);
    setCursor(Qt::BusyCursor);
    MirrorCandidates();
    return true;
}

void Form1::CancelSuggestion()
{
    suggestionRunner->Cancel();
}

void Form1::SuggestionArrived(const solver::Suggestion &suggestion, bool cancelled,
                              const QString &dataError)
{
    cancelShortcut->setEnabled(false);
    Overview->SetBusy(false);
    unsetCursor();
    if (!dataError.isEmpty()) {
        dialogs.Message(QStringLiteral("A javaslathoz szükséges nyelvi adatok nem tölthetők be: %1")
                            .arg(dataError),
                        SuggestionTitle);
    } else if (cancelled) {
        SetNote(*suggestionSession, state.SelectedCell,
                QStringLiteral("A javaslat leállítva, a tábla nem változott."));
    } else if (!suggestionSession->Search.StillFits(solver::SuggestionSession::ProblemOf(puzzle))) {
        // Half of it might no longer fit the letters the user has given since.
        SetNote(*suggestionSession, state.SelectedCell,
                QStringLiteral("A tábla közben változott: a javaslat elmaradt."));
    } else if (!suggestion.Ok) {
        dialogs.Message(suggestion.Error, SuggestionTitle);
    } else {
        const std::array<board::SymbolHint, board::SymbolCount> hints =
            suggestionSession->Search.Accept(suggestion);
        if (suggestionSession->Search.HintOnly()) {
            GiveHintFrom(hints);
        } else {
            session.ApplySuggestion(hints);
            MirrorPuzzle();
        }
        // The palette may be open for a cell that has just got its letter.
        ClosePalette();
        const std::shared_ptr<const solver::LanguageData> data = suggestionRunner->Data();
        if (data && !data->Shortfall().isEmpty() && !suggestionSession->ShortfallTold) {
            suggestionSession->ShortfallTold = true;
            dialogs.Message(data->Shortfall(), SuggestionTitle);
        }
    }
    // Focus stays where it is: the search took the keys to the board when it
    // started, and a user who has since moved to a list is left typing there.
    MirrorCandidates();
    emit suggestionFinished();
}

void Form1::ConfirmSuggestedLetters()
{
    session.ConfirmSuggestions();
    MirrorPuzzle();
}

void Form1::GiveAlternative(int symbol, QChar letter)
{
    if (!board::IsSymbol(symbol) || !puzzle.IsSuggested(symbol))
        return;
    const int cell = puzzle.FirstCellOf(symbol);
    if (cell < 0 || board::PalettePlaceOfLetter(letter) < 0)
        return;
    SelectCell(cell);
    const board::LetterResult result = GiveLetterToSelected(letter);
    if (result.Outcome == board::LetterOutcome::Refused) {
        SetNote(*suggestionSession, state.SelectedCell,
                QStringLiteral("A(z) „%1” betű már egy másik jelé.").arg(letter), true);
        ShowClash(letter);
        MirrorCandidates();
    }
    ReturnFocusToWork();
}

bool Form1::SelectedWordIsOpen() const
{
    return puzzle.OnBoard(state.SelectedCell) && board::PatternOfWord(puzzle, state.SelectedCell).Open;
}

std::vector<QString> Form1::WordCandidates() const
{
    const std::shared_ptr<const solver::LanguageData> data = suggestionRunner->Data();
    if (!data)
        return {};
    return solver::WordCandidatesAt(puzzle, state.SelectedCell, &suggestionSession->StoreWords,
                                    data->Words ? &*data->Words : nullptr, CandidateLimit);
}

void Form1::GiveCandidate(const QString &word)
{
    const board::WordFill fill = session.GiveWord(word);
    if (fill.Outcome == board::LetterOutcome::Given)
        suggestionSession->Note.clear();
    MirrorPuzzle();
    if (fill.Outcome == board::LetterOutcome::Refused) {
        SetNote(*suggestionSession, state.SelectedCell,
                QStringLiteral("„%1”: a(z) „%2” betű már egy másik jelé.").arg(word).arg(fill.Clash),
                true);
        ShowClash(fill.Clash);
        MirrorCandidates();
    } else if (fill.Outcome == board::LetterOutcome::Given) {
        ClosePalette();
    }
    ReturnFocusToWork();
}

void Form1::MirrorCandidates()
{
    if (!Overview || !suggestionSession || Overview->isHidden())
        return;
    SuggestionSession &session = *suggestionSession;
    if (!session.Note.isEmpty() && session.NoteCell != state.SelectedCell)
        session.Note.clear();
    if (session.Note.isEmpty())
        session.NoteCell = state.SelectedCell;
    const std::vector<QString> words = WordCandidates();
    QString line = session.Note;
    if (line.isEmpty() && suggestionRunner->IsLoading())
        line = QStringLiteral("A szólista betöltése folyik…");
    // A word whose every letter is the user's needs no candidates, and is told none.
    if (line.isEmpty() && words.empty() && LanguageDataReady() && SelectedWordIsOpen())
        line = QStringLiteral("Nincs illő szó.");
    Overview->ShowCandidates(words, line, line == session.Note && session.NoteWarns);
}

void Form1::RememberSolvedBoard(const QString &storedLine)
{
    // The line as the store holds it, password cells as "_": the candidates get the same
    // words as from the store read afresh, never a word with a password cell in it.
    if (suggestionSession)
        solver::AddStoreLineWords(storedLine, suggestionSession->StoreWords);
}

} // namespace ui
