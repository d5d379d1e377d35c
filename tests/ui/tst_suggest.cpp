// The key suggestion in the window: F5 and the Javaslat button, the suggested
// letters' ink, confirming them, the overview's alternatives, the search off the
// interface thread, and the boards and data it refuses.
#include "SuggestionWindow.h"

#include <QtTest>

using ui::Form1;
using namespace testsupport;

// Drives the main window with simulated keys and clicks and checks what a key suggestion does to
// the board, the undo steps, the overview and the message boxes. Most tests import the demo round,
// ask for a suggestion, wait for its answer, and then read the result back from window->Puzzle(),
// from the cell boxes and from dialogs->shown. The window, the scripted dialogs, the command
// driver and the data folder are shared state reached through the fixture, and are set up and torn
// down around each test row. Steps are counted relative to a value read just before the action, or
// against zero after a plain import. QObject has to stay the first base class, because moc
// requires it.
class SuggestTest : public QObject, protected testsupport::SuggestionWindow {
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function, and again for each row of a
    // data-driven one, so SetUp and TearDown run once per row.
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void f5FillsEverySymbolInTheSuggestionInkAndUndoTakesItBackWhole();
    void buttonSuggestsAndShowsTheSearchIsBusy();
    void enterConfirmsEverySuggestedLetter();
    void aGivenLetterConfirmsOnlyItsSymbol_data();
    void aGivenLetterConfirmsOnlyItsSymbol();
    void backspaceTakesASuggestedLetterOff();
    void aSecondSuggestionKeepsTheUsersLetters();
    void overviewShowsConfidenceAndAlternatives();
    void alternativeClickGivesThatLetter();
    void alternativeHeldByAnotherSymbolIsRefused();
    void escapeCancelsTheSearch();
    void aBoardChangedDuringTheSearchKeepsItsLetters();
    void nothingToSuggestSaysSo_data();
    void nothingToSuggestSaysSo();
    void missingOrDamagedDataSaysSoInABox_data();
    void missingOrDamagedDataSaysSoInABox();
    void aMissingWordListIsToldAndTheSuggestionStillComes_data();
    void aMissingWordListIsToldAndTheSuggestionStillComes();
    void aMissingDictionaryIsToldOnceAndTheSuggestionStillComes();
    void savedLikeAnyLetter();
    void aClickOnTheOverviewGivesTheKeysToTheBoard_data();
    void aClickOnTheOverviewGivesTheKeysToTheBoard();
    void enterAfterAClickedCommandConfirmsTheSuggestion();
    void everyTileShowsAtTheDesignSize_data();
    void everyTileShowsAtTheDesignSize();
};

void SuggestTest::f5FillsEverySymbolInTheSuggestionInkAndUndoTakesItBackWhole()
{
    importDemo();
    // Taken by value: the live board changes below, and this copy is what undo has to restore.
    const board::Puzzle before = window->Puzzle();
    const int steps = window->Session().StepCount();
    QVERIFY(suggestAndWait());
    QVERIFY(dialogs->shown.isEmpty());
    // A reference to the live board, unlike the copy above. Tests that change the board after
    // binding p see the change through it.
    const board::Puzzle &p = window->Puzzle();
    const QColor suggestionInk = QColor::fromRgba(ui::SuggestionInk);
    for (int i = 0; i < p.CellCount(); ++i) {
        QVERIFY2(p.CellAt(i).Letter != board::NoLetter, qPrintable(QString::number(i)));
        QVERIFY(p.IsSuggested(p.CellAt(i).Symbol));
        QCOMPARE(window->PictureBox[size_t(i)]->Printed(), QString(p.CellAt(i).Letter));
        QCOMPARE(window->PictureBox[size_t(i)]->Ink(), suggestionInk);
    }
    // Other than black and the password red, so the user tells them apart.
    QVERIFY(suggestionInk != QColor(Qt::black) && suggestionInk != QColor(Qt::red));
    // The board reads as Hungarian: most of its words are spelled right (not all need
    // be: the search has a time budget, and a loaded machine gives it fewer restarts).
    const std::unique_ptr<solver::WordChecker> checker = ProgramWordChecker();
    // Checked first, so that an unreadable dictionary fails here with its own error and not as a
    // board full of misspelled words.
    QVERIFY2(checker->IsReady(), qPrintable(checker->Error()));
    const QStringList words = solver::FoldToContest(board::BoardText(p)).split(u' ');
    QStringList unknown;
    for (const QString &w : words)
        if (!checker->IsWord(w))
            unknown << w;
    // At most a quarter of the words may be unknown. With 20 words, 5 unknown ones pass (5 * 4 =
    // 20) and 6 fail (6 * 4 = 24).
    QVERIFY2(unknown.size() * 4 <= words.size(),
             qPrintable(board::BoardText(p) + QStringLiteral(" / ") + unknown.join(u' ')));
    // However many symbols were filled, the suggestion is one step, which is why a single Ctrl+Z
    // below can take it back whole.
    QCOMPARE(window->Session().StepCount(), steps + 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // BoardDifference gives an empty string for equal boards, so a failing comparison prints what
    // differs.
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    for (int i = 0; i < p.CellCount(); ++i)
        QVERIFY(window->PictureBox[size_t(i)]->Printed().isEmpty());
    // Redo gives the whole suggestion back, still to be confirmed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(suggestedBoxes(*window), p.CellCount());
}

void SuggestTest::buttonSuggestsAndShowsTheSearchIsBusy()
{
    importDemo();
    QPushButton *button = window->Overview->SuggestButton();
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Javaslat"));
    // The spy is connected before the click. Connected later, it could miss the signal and the
    // wait below would run to its time limit.
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    // Asked straight after the click: the click has to return while the search is still going, and
    // the busy bar has to be up by then.
    QVERIFY(window->SuggestionRunning());
    QVERIFY(window->Overview->BusyBar()->isVisible());
    // The board keeps the keyboard while the search runs.
    QVERIFY(qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget()));
    // wait() runs the event loop until the signal comes, which lets the answer reach the window.
    // It gives false when the time limit passes first.
    QVERIFY(done.wait(SolveBudgetMs));
    QVERIFY(!window->SuggestionRunning());
    QVERIFY(!window->Overview->BusyBar()->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Javaslat"));
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
}

void SuggestTest::enterConfirmsEverySuggestedLetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    // The text is compared before and after Enter: confirming changes the letters' standing and
    // ink, not the letters.
    const QString text = board::BoardText(window->Puzzle());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QCOMPARE(suggestedBoxes(*window), 0);
    QCOMPARE(window->PictureBox[0]->Ink(), QColor(Qt::black));
    // Confirming is a step of its own: undo makes them suggestions again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
}

void SuggestTest::aGivenLetterConfirmsOnlyItsSymbol_data()
{
    // The two flags are crossed, giving four rows: the same letter or a free one, each given from
    // the palette and by the keyboard.
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("sameLetter");
    QTest::newRow("the suggested letter again, from the palette") << false << true;
    QTest::newRow("the suggested letter again, typed") << true << true;
    QTest::newRow("a free letter instead, from the palette") << false << false;
    QTest::newRow("a free letter instead, typed") << true << false;
}

void SuggestTest::aGivenLetterConfirmsOnlyItsSymbol()
{
    QFETCH(bool, byKeyboard);
    QFETCH(bool, sameLetter);
    importDemo();
    QVERIFY(suggestAndWait());
    const board::Puzzle &p = window->Puzzle();
    const int cell = 3;
    const int symbol = p.CellAt(cell).Symbol;
    const QChar letter = sameLetter ? p.CellAt(cell).Letter : freeLetter(p);
    QVERIFY(letter != board::NoLetter);
    const int others = suggestedBoxes(*window);
    // A letter belongs to a symbol and not to a cell, so confirming it takes the suggestion mark
    // off all the symbol's cells. If the symbol of cell 3 stands on 4 of 60 suggested cells,
    // ofSymbol is 4 and 56 suggested boxes must remain.
    int ofSymbol = 0;
    for (int i = 0; i < p.CellCount(); ++i)
        ofSymbol += p.CellAt(i).Symbol == symbol ? 1 : 0;

    if (byKeyboard) {
        window->SelectCell(cell);
        // The letter travels as the event's text with Key_unknown, so this works for a letter that
        // has no key code of its own, such as an accented one.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    } else {
        // The right press opens the palette for this cell. The click then goes to the palette
        // label found by the letter's code.
        RightPress(window->PictureBox[cell]);
        QTest::mouseClick(window->Label3.value(codeOf(letter)), Qt::LeftButton);
    }
    QCOMPARE(p.CellAt(cell).Letter, letter);
    QVERIFY(!p.IsSuggested(symbol));
    QCOMPARE(window->PictureBox[cell]->Ink(), QColor(Qt::black));
    QCOMPARE(suggestedBoxes(*window), others - ofSymbol);
}

void SuggestTest::backspaceTakesASuggestedLetterOff()
{
    importDemo();
    QVERIFY(suggestAndWait());
    const board::Puzzle &p = window->Puzzle();
    const int symbol = p.CellAt(2).Symbol;
    const QChar letter = p.CellAt(2).Letter;
    window->SelectCell(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(p.CellAt(2).Letter, board::NoLetter);
    QVERIFY(!p.IsSuggested(symbol));
    // Taking the letter off also frees it for other symbols, since no cell holds it any more.
    QVERIFY(!p.IsLetterInUse(letter));
    // One step: undo gives the suggested letter back, still suggested.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.CellAt(2).Letter, letter);
    QVERIFY(p.IsSuggested(symbol));
}

void SuggestTest::aSecondSuggestionKeepsTheUsersLetters()
{
    importDemo();
    QVERIFY(suggestAndWait());
    const board::Puzzle &p = window->Puzzle();
    // The user gives the first symbol another letter, free on this board.
    const int symbol = p.CellAt(0).Symbol;
    // A letter in use would be held by another symbol, so the test takes one that is free on this
    // board.
    const QChar mine = freeLetter(p);
    RightPress(window->PictureBox[0]);
    QTest::mouseClick(window->Label3.value(codeOf(mine)), Qt::LeftButton);
    QCOMPARE(p.CellAt(0).Letter, mine);
    // Read after the user's letter is in place: this is the board that one undo of the second
    // suggestion must bring back, with the user's letter still on it.
    const QString withMine = board::BoardText(p);
    const int steps = window->Session().StepCount();

    QVERIFY(suggestAndWait());
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(window->Session().StepCount(), steps + 1);
    QCOMPARE(p.CellAt(0).Letter, mine);
    QVERIFY(!p.IsSuggested(symbol));
    // Every other symbol has a suggested letter again, none of them the user's.
    for (int i = 0; i < p.CellCount(); ++i) {
        const board::Cell &c = p.CellAt(i);
        QVERIFY(c.Letter != board::NoLetter);
        if (c.Symbol != symbol) {
            QVERIFY(p.IsSuggested(c.Symbol));
            // Letters are not shared between symbols, so the search has to treat the user's letter
            // as taken and not hand it to another symbol.
            QVERIFY(c.Letter != mine);
        }
    }
    // One undo gives back the board as it was before the second suggestion.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board::BoardText(p), withMine);
}

void SuggestTest::overviewShowsConfidenceAndAlternatives()
{
    importDemo();
    QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    const board::SymbolOverview &shown = view->Shown();
    QVERIFY(shown.HasSuggestions());
    // Every entry is selected in turn, because the detail line, and with it the alternatives'
    // rectangles, belongs to the selected symbol alone.
    for (int k = 0; k < shown.Distinct(); ++k) {
        const board::SymbolEntry &e = shown.Entries[size_t(k)];
        QVERIFY(e.Suggested);
        QCOMPARE(e.Hint.Letter, e.Letter);
        QVERIFY(e.Hint.Confidence >= 0 && e.Hint.Confidence <= 1);
        QVERIFY(e.Hint.Alternatives[0] != e.Letter && e.Hint.Alternatives[1] != e.Letter);
        // The line under the tiles details the selected symbol and offers its alternatives.
        window->SelectCell(e.FirstCell);
        QCOMPARE(view->DetailSymbol(), e.Symbol);
        // An alternative that rounds to 0 % is not offered.
        for (int a = 0; a < 2; ++a) {
            // The rectangle is empty exactly when the alternative is not offered, so a hidden one
            // leaves no place to click. The rule is the rounded percentage: 0.004 gives 0 and is
            // hidden, 0.006 gives 1 and is shown.
            QCOMPARE(!view->AlternativeRect(k, a).isEmpty(), board::ShowsAlternative(e, a));
            QCOMPARE(board::ShowsAlternative(e, a),
                     qRound(e.Hint.AlternativeConfidence[size_t(a)] * 100) > 0);
            // Asked just for an alternative that is offered, since QRect::contains gives false for
            // a null rectangle.
            if (board::ShowsAlternative(e, a))
                QVERIFY(view->DetailRect().contains(view->AlternativeRect(k, a)));
        }
        QVERIFY(!view->AlternativeRect(k, 0).intersects(view->AlternativeRect(k, 1)));
        // Any entry other than k will do. It is not selected, so it must have no clickable
        // alternative.
        const int other = k == 0 ? 1 : 0;
        QVERIFY(view->AlternativeRect(other, 0).isEmpty());
        // The tooltip gives the figures: the letter, its share and the alternatives'.
        const QString tip = view->EntryToolTip(k);
        // The share is printed as a whole percentage: a confidence of 0.874 for the letter e has
        // to read „e”, 87 %.
        QVERIFY2(tip.contains(QStringLiteral("„%1”, %2 %").arg(e.Letter).arg(qRound(e.Hint.Confidence * 100))),
                 qPrintable(tip));
        QCOMPARE(tip.contains(QStringLiteral("Helyette: „%1”").arg(e.Hint.Alternatives[1])),
                 board::ShowsAlternative(e, 1));
        // The comma and space before the zero matter: they keep figures such as 10 % or 20 % from
        // matching.
        QVERIFY(!tip.contains(QStringLiteral(", 0 %")));
        QCOMPARE(tip.contains(QStringLiteral("bizonytalan")),
                 e.Hint.Confidence < solver::UncertainConfidence);
    }
    // The alternatives read as easily as the palette buttons' captions.
    const QRect altGlyph = QFontMetrics(view->AlternativeFont()).tightBoundingRect(QStringLiteral("b"));
    // tightBoundingRect measures the ink of the glyph and not the line height, so the two fonts
    // are compared by how tall a "b" really looks.
    const QRect paletteGlyph =
        QFontMetrics(window->Command2[ui::PaletteButton::Cancel]->font()).tightBoundingRect(QStringLiteral("b"));
    QVERIFY2(altGlyph.height() >= paletteGlyph.height(),
             qPrintable(QStringLiteral("%1 < %2").arg(altGlyph.height()).arg(paletteGlyph.height())));
    // Looks for the first entry that offers an alternative. If there is none, the index ends at
    // Distinct() and the check after the loop fails before the index is used.
    int offered = 0;
    while (offered < shown.Distinct() && !board::ShowsAlternative(shown.Entries[size_t(offered)], 0))
        ++offered;
    QVERIFY(offered < shown.Distinct());
    window->SelectCell(shown.Entries[size_t(offered)].FirstCell);
    QVERIFY(view->AlternativeRect(offered, 0).height() >= paletteGlyph.height());
    // An uncertain tile looks different from a sure one with the same letter look.
    board::SymbolOverview unsure = shown;
    // The two copies differ in the confidence of entry 0 alone, so a difference between the
    // grabbed tiles comes from that figure. Both are shown with the same empty pictures.
    board::SymbolOverview sure = shown;
    unsure.Entries[0].Hint.Confidence = 0.2f;
    sure.Entries[0].Hint.Confidence = 1.0f;
    std::array<QPixmap, board::SymbolCount> none{};
    view->Show(unsure, none);
    const QImage unsureTile = view->grab(view->EntryRect(0)).toImage();
    view->Show(sure, none);
    const QImage sureTile = view->grab(view->EntryRect(0)).toImage();
    QVERIFY(unsureTile != sureTile);
    // Ties the difference to one place: a pixel near the tile's top right corner has to differ,
    // not just some pixel of the letter or the figures.
    QVERIFY(unsureTile.pixelColor(unsureTile.width() - 3, 3) != sureTile.pixelColor(sureTile.width() - 3, 3));
}

void SuggestTest::alternativeClickGivesThatLetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    const board::Puzzle &p = window->Puzzle();
    // Some symbol's alternative is free when a letter is taken off first.
    int k = 0;
    while (k < view->Shown().Distinct() && !board::ShowsAlternative(view->Shown().Entries[size_t(k)], 0))
        ++k;
    QVERIFY(k < view->Shown().Distinct());
    // Copied, because the letters taken off and given below change what the overview holds, while
    // the checks still need the old letter and alternative.
    const board::SymbolEntry entry = view->Shown().Entries[size_t(k)];
    const QChar alternative = entry.Hint.Alternatives[0];
    // No two symbols hold the same letter, so deleting it on the first cell found frees it on the
    // whole board and the loop can stop.
    for (int i = 0; i < p.CellCount(); ++i) {
        if (p.CellAt(i).Letter == alternative) {
            window->SelectCell(i);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            break;
        }
    }
    QVERIFY(!p.IsLetterInUse(alternative));
    // Selecting the entry again is needed because the deletion may have moved the selection, and
    // the alternatives are offered for the selected symbol alone. The index k must still mean the
    // same symbol here, so the overview has to keep its order when a letter goes.
    window->SelectCell(entry.FirstCell);
    // Read after the deletion, so that the step counted below is the click's own.
    const int steps = window->Session().StepCount();
    QVERIFY(!view->AlternativeRect(k, 0).isEmpty());
    QTest::mouseClick(view, Qt::LeftButton, {}, view->AlternativeRect(k, 0).center());
    for (int i = 0; i < p.CellCount(); ++i)
        if (p.CellAt(i).Symbol == entry.Symbol)
            QCOMPARE(p.CellAt(i).Letter, alternative);
    QVERIFY(!p.IsSuggested(entry.Symbol));
    QVERIFY(!p.IsLetterInUse(entry.Letter));
    QCOMPARE(window->Session().StepCount(), steps + 1);
}

void SuggestTest::alternativeHeldByAnotherSymbolIsRefused()
{
    importDemo();
    QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    const board::Puzzle &p = window->Puzzle();
    // Find an entry whose first alternative another symbol of the board holds.
    int k = 0;
    // Both conditions are needed: the alternative must be held by another symbol to be refused,
    // and it must be offered, or there would be no rectangle to click.
    for (; k < view->Shown().Distinct(); ++k)
        if (p.IsLetterInUse(view->Shown().Entries[size_t(k)].Hint.Alternatives[0])
            && board::ShowsAlternative(view->Shown().Entries[size_t(k)], 0))
            break;
    QVERIFY(k < view->Shown().Distinct());
    const board::SymbolEntry entry = view->Shown().Entries[size_t(k)];
    window->SelectCell(entry.FirstCell);
    QVERIFY(view->contentsRect().contains(view->AlternativeRect(k, 0)));
    const QString text = board::BoardText(p);
    const int steps = window->Session().StepCount();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->AlternativeRect(k, 0).center());
    // A refusal leaves the text, the suggestion mark and the step count alone. What the user gets
    // is a note naming the letter, the same in the window and in the overview.
    QCOMPARE(board::BoardText(p), text);
    QVERIFY(p.IsSuggested(entry.Symbol));
    QCOMPARE(window->Session().StepCount(), steps);
    QVERIFY2(window->SuggestionNote().contains(entry.Hint.Alternatives[0]),
             qPrintable(window->SuggestionNote()));
    QCOMPARE(view->Note(), window->SuggestionNote());
}

void SuggestTest::escapeCancelsTheSearch()
{
    importDemo();
    const QString text = board::BoardText(window->Puzzle());
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(window->SuggestionRunning());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The finished signal comes for a cancelled search too, so a waiting caller is always
    // released.
    QVERIFY(done.wait(SolveBudgetMs));
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QCOMPARE(window->Session().StepCount(), 0);
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(window->SuggestionNote().contains(QStringLiteral("leállítva")));
    // Escape closes the palette again once no search runs.
    RightPress(window->PictureBox[0]);
    // The palette's closing is seen by Frame3 leaving the position it had while open.
    const QPoint open = window->Frame3->pos();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window->Frame3->pos() != open);
}

void SuggestTest::aBoardChangedDuringTheSearchKeepsItsLetters()
{
    importDemo();
    QSignalSpy done(window.get(), &Form1::suggestionFinished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(window->SuggestionRunning());
    // The window answers while the search runs: a letter typed goes on the board.
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
    QCOMPARE(window->Puzzle().CellAt(0).Letter, QChar(u'q'));
    QVERIFY(done.wait(SolveBudgetMs));
    // The answer was for another board: none of it is shown.
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QCOMPARE(window->Puzzle().CellAt(0).Letter, QChar(u'q'));
    int lettered = 0;
    for (int i = 0; i < window->Puzzle().CellCount(); ++i)
        lettered += window->Puzzle().CellAt(i).Letter != board::NoLetter ? 1 : 0;
    // The typed letter shows on all the cells of its symbol. If that symbol stands on 3 cells,
    // exactly 3 cells may hold a letter; a larger number would mean that part of the late answer
    // reached the board.
    int ofSymbol = 0;
    for (int i = 0; i < window->Puzzle().CellCount(); ++i)
        ofSymbol += window->Puzzle().CellAt(i).Symbol == window->Puzzle().CellAt(0).Symbol;
    QCOMPARE(lettered, ofSymbol);
    QVERIFY(window->SuggestionNote().contains(QStringLiteral("változott")));
}

void SuggestTest::nothingToSuggestSaysSo_data()
{
    refusalRows();
}

void SuggestTest::nothingToSuggestSaysSo()
{
    QFETCH(QString, board);
    QFETCH(QString, forced);
    QFETCH(QString, message);
    // The command is passed as a member pointer, so the same loading and checking can serve any
    // command of the window that takes no arguments.
    expectRefusal(board, forced, message, &Form1::Suggest);
}

void SuggestTest::missingOrDamagedDataSaysSoInABox_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("the letter model is missing") << "missing";
    QTest::newRow("the letter model is cut short") << "truncated";
    QTest::newRow("a byte of the letter model is changed") << "flipped";
}

void SuggestTest::missingOrDamagedDataSaysSoInABox()
{
    QFETCH(QString, damage);
    // The damage is done in dataFolder before the first suggestion asks for the model.
    const QString model = QDir(dataFolder).filePath(solver::LanguageModelFileName());
    QFile file(model);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Removing the file is the whole of the "missing" row. The other two rows write it again
    // below: one with the first half of its bytes, the other at full length with one bit changed,
    // which the length alone cannot reveal.
    QVERIFY(QFile::remove(model));
    if (damage == QLatin1String("truncated"))
        bytes.truncate(bytes.size() / 2);
    else if (damage == QLatin1String("flipped"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    if (damage != QLatin1String("missing")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
    }
    importDemo();
    const board::Puzzle before = window->Puzzle();
    // True although no letter is given: the finished signal also ends a suggestion that fails on
    // its data.
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].prompt.contains(QStringLiteral("nyelvi adat")),
             qPrintable(dialogs->shown[0].prompt));
    QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
    // Everything else works: a letter typed is given.
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
    QCOMPARE(window->Puzzle().CellAt(0).Letter, QChar(u'e'));
    // The failed suggestion left no step behind, so the typed letter is the first one.
    QCOMPARE(window->Session().StepCount(), 1);
}

void SuggestTest::aMissingWordListIsToldAndTheSuggestionStillComes_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("the word list is missing") << true;
    QTest::newRow("the word list is cut short") << false;
}

void SuggestTest::aMissingWordListIsToldAndTheSuggestionStillComes()
{
    QFETCH(bool, missing);
    const QString list = QDir(dataFolder).filePath(solver::WordListFileName());
    QFile file(list);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(QFile::remove(list));
    if (!missing) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first third of the file is kept, so it exists and opens but is incomplete. Both rows
        // must lead to the same message and to a full suggestion, since the search can do without
        // the word list.
        file.write(bytes.left(bytes.size() / 3));
        file.close();
    }
    importDemo();
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].prompt.contains(QStringLiteral("szólista")),
             qPrintable(dialogs->shown[0].prompt));
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
    // Told once: the next suggestion says nothing more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
}

void SuggestTest::aMissingDictionaryIsToldOnceAndTheSuggestionStillComes()
{
    // The machine without hunspell-hu: an empty file system over the dictionary's folder,
    // seen by this process alone. The window is opened again so that it reads the data
    // afresh.
    if (!mounts.Entered() && !mounts.Enter())
        QSKIP(qPrintable(mounts.WhyNot()));
    const QString dictionaryFolder = QFileInfo(solver::WordChecker::DefaultAffixPath()).path();
    // The driver goes before the window it works on, and both go before the mount, so that the new
    // window meets the hidden folder from its start.
    driver.reset();
    window.reset();
    if (!mounts.MountTmpfs(dictionaryFolder, QStringLiteral("1m")))
        QSKIP(qPrintable(mounts.WhyNot()));
    // Makes sure the mount took effect. With the dictionary still readable, the rest of the test
    // would show nothing.
    QVERIFY(!solver::WordChecker().IsReady());
    openWindow();

    importDemo();
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
    const QString told = dialogs->shown[0].prompt;
    // The message must name the dictionary and the package that brings it, and must not blame the
    // word list, which is still in place.
    QVERIFY2(told.contains(QStringLiteral("szótár")) && told.contains(QStringLiteral("hunspell-hu"))
                 && !told.contains(QStringLiteral("szólista")),
             qPrintable(told));
    QCOMPARE(suggestedBoxes(*window), window->Puzzle().CellCount());
    // The candidates still come from the word list.
    window->SelectCell(0);
    QVERIFY(!window->Overview->Candidates().empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(suggestAndWait());
    QCOMPARE(dialogs->shown.size(), 1);
}

void SuggestTest::savedLikeAnyLetter()
{
    importDemo();
    QVERIFY(suggestAndWait());
    // The answer is queued before the command, because Save asks for the file's name through the
    // scripted dialogs while it runs.
    dialogs->inputAnswers.enqueue(QStringLiteral("javasolt.kod"));
    window->Command1_Click(ui::Command::Save);
    const QByteArray saved = driver->Read(QStringLiteral("javasolt.kod"));
    QVERIFY(!saved.isEmpty());
    const QString text = board::BoardText(window->Puzzle());
    window->Combo1[ui::FileList::SavedWork]->setEditText(QStringLiteral("javasolt.kod"));
    window->Command1_Click(ui::Command::Load);
    // Loaded back, the letters are the same and all of them the user's.
    QCOMPARE(board::BoardText(window->Puzzle()), text);
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
    QCOMPARE(suggestedBoxes(*window), 0);
}

// The cipher word "XYXZZ" with X = "a": words like "alatt".

void SuggestTest::aClickOnTheOverviewGivesTheKeysToTheBoard_data()
{
    QTest::addColumn<bool>("candidate");   // else the tile of a symbol
    QTest::newRow("a word candidate") << true;
    QTest::newRow("a symbol's tile") << false;
}

void SuggestTest::aClickOnTheOverviewGivesTheKeysToTheBoard()
{
    QFETCH(bool, candidate);
    // Seven cells with a word break before cell 5: the first word has the symbols 1 2 1 3 3, the
    // second 4 5. With "a" on symbol 1, "alatt" fits as a, l, a, t, t.
    driver->ImportPage(testsupport::RoundPage({1, 2, 1, 3, 3, 4, 5}, {5}));
    // Candidates come from the word list, so the language data must be loaded before any can be
    // expected.
    waitForData();
    window->SelectCell(0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    window->SelectCell(1);
    // The user was typing a name into a list before reaching for the mouse.
    window->Combo1[ui::FileList::Rounds]->setFocus();
    QVERIFY(window->Combo1[ui::FileList::Rounds]->hasFocus());
    QRect place;
    if (candidate) {
        const std::vector<QString> words = window->Overview->Candidates();
        const auto found = std::find(words.begin(), words.end(), QStringLiteral("alatt"));
        QVERIFY(found != words.end());
        place = window->Overview->CandidateRect(int(found - words.begin()));
    } else {
        // The last tile: the board has five different symbols, so this is entry 4.
        place = window->Overview->EntryRect(window->Overview->Shown().Distinct() - 1);
    }
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(window->Overview, Qt::LeftButton, {}, place.center());
    auto *box = qobject_cast<ui::CellBoxWidget *>(QApplication::focusWidget());
    QVERIFY(box);
    // The focus has to land on the box of the selected cell and not on just any box, or the next
    // key typed would go to another symbol.
    QCOMPARE(box->Index(), window->State().SelectedCell);
    if (candidate)
        QCOMPARE(board::BoardText(window->Puzzle()), QStringLiteral("alatt --"));
}

void SuggestTest::enterAfterAClickedCommandConfirmsTheSuggestion()
{
    importDemo();
    // The save box, cancelled: the button was clicked, not reached with Tab.
    QTest::mouseClick(window->Command1[ui::Command::Save], Qt::LeftButton);
    // TakeBoxes also empties its record, so the second call below sees just the boxes opened since
    // this one.
    QCOMPARE(driver->TakeBoxes().size(), 1);
    QVERIFY(suggestAndWait());
    QVERIFY(window->Puzzle().HasSuggestedLetters());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The button clicked earlier must not answer Enter: the key belongs to the board, where it
    // confirms the suggestion.
    QVERIFY2(driver->TakeBoxes().isEmpty(), "Enter opened the save box again");
    QVERIFY(!window->Puzzle().HasSuggestedLetters());
}

void SuggestTest::everyTileShowsAtTheDesignSize_data()
{
    QTest::addColumn<bool>("suggested");
    QTest::newRow("before a suggestion") << false;
    QTest::newRow("after a suggestion") << true;
}

void SuggestTest::everyTileShowsAtTheDesignSize()
{
    QFETCH(bool, suggested);
    importDemo();
    // The layout checks below hold for this window size, so a different one must fail first.
    QCOMPARE(window->size(), QSize(952, 619));
    if (suggested)
        QVERIFY(suggestAndWait());
    ui::SymbolOverviewView *view = window->Overview;
    QCOMPARE(view->Shown().Distinct(), 24);
    QCOMPARE(view->Shown().HasSuggestions(), suggested);
    QVERIFY2(!view->ScrollBar()->isVisible(),
             qPrintable(QStringLiteral("%1x%2, tiles down to %3, detail at %4")
                            .arg(view->contentsRect().width()).arg(view->contentsRect().height())
                            .arg(view->EntryRect(23).bottom()).arg(view->DetailRect().top())));
    // A tile counts when its edge is painted at all four corners, inside the
    // overview and above the line under the tiles, and no other tile covers it.
    const QImage look = view->grab().toImage();
    // Moves the bottom edge up to the row just above the detail line. With the contents ending at
    // row 399 and the detail starting at 350, the change is 350 - 399 - 1 = -50, which gives 349.
    const QRect room = view->contentsRect().adjusted(0, 0, 0, view->DetailRect().top() - view->contentsRect().bottom() - 1);
    // The edge of a tile: grey, the selected symbol's blue, or the hint's frame.
    const QList<QColor> edges{QColor(170, 170, 170), QColor(0, 70, 200),
                              QColor::fromRgba(ui::SuggestionInk)};
    auto edge = [&](const QPoint &p) { return edges.contains(look.pixelColor(p)); };
    int painted = 0;
    for (int k = 0; k < view->Shown().Distinct(); ++k) {
        const QRect tile = view->EntryRect(k);
        if (!room.contains(tile))
            continue;
        // QRect's corner points are the last pixels inside the rectangle, so they lie on the
        // painted edge. All four are asked for, since a tile partly covered by another can still
        // show some of them.
        if (edge(tile.topLeft()) && edge(tile.topRight()) && edge(tile.bottomLeft())
            && edge(tile.bottomRight()))
            ++painted;
    }
    QCOMPARE(painted, 24);
}

// Makes the main function with a QApplication and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(SuggestTest)
#include "tst_suggest.moc"
