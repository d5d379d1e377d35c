// Opening a page or a work file from anywhere (Ctrl+O, a drop), and what the
// window tells after a command: Ctrl+S, the fading note, the title's file and its
// unsaved mark, and the selection a new puzzle starts with. Through the real window.
#include "TestWindow.h"

#include "ui/widgets/CellBoxWidget.h"
#include "ui/widgets/FadingNote.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using testsupport::RoundPage;
using testsupport::TestWindow;

namespace {

// The two ciphers differ in length and symbols, so boardSymbols tells which one is loaded. Both
// repeat symbols: 3 stands in cells 0 and 2 of the first, 1 in cells 0 and 2 of the second.
const QList<int> FirstCipher = {3, 7, 3, 9, 12};
const QList<int> OtherCipher = {1, 2, 1, 2};

// Qt keeps the [*] placeholder in windowTitle() whether or not the mark is shown, so this text
// fits both states; the mark itself is checked through isWindowModified().
QString titleWith(const QString &file) { return file + QStringLiteral("[*] – Titkosírás megfejtő"); }

// A failed check returns only from this helper: the test is marked failed, but the caller goes on.
// The QFile closes at the end of the scope, so the bytes are on disk before the window reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Lists the symbols in cell order, to be compared with a whole cipher at once; a board without
// cells gives an empty list.
QList<int> boardSymbols(const ui::Form1 &window)
{
    QList<int> symbols;
    for (int i = 0; i < window.Puzzle().CellCount(); ++i)
        symbols << window.Puzzle().CellAt(i).Symbol;
    return symbols;
}

} // namespace

class OpenAnywhereTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { fixture.Close(); }

    void ctrlOCopiesAndImports_data();
    void ctrlOCopiesAndImports();
    void ctrlOLoadsAWorkFile();
    void dropOpensTheFirstAndCopiesTheRest();
    void dropOfOtherFilesIsRefused();
    void ctrlSSavesAndSaysSo();
    void storeAddAndSearchSaySo();
    void titleMarksUnsavedWork();
    void newPuzzleStartsAtItsFirstCell();
    void emptyRoundNameNamesTheWorkFolder();
    void longNamesShowFromTheirStart();

private:
    TestWindow fixture;
    // init puts a new folder here before each test; the old QTemporaryDir deletes its files as it
    // goes, so no name is left over to collide.
    std::unique_ptr<QTemporaryDir> elsewhere;   // the user's downloads
    QString outside(const QString &name) const { return elsewhere->filePath(name); }
};

void OpenAnywhereTest::init()
{
    // Key shortcuts and hasFocus() work only in an active window, hence the wait for Active.
    fixture.Open(TestWindow::Wait::Active);
    elsewhere = std::make_unique<QTemporaryDir>();
    QVERIFY(elsewhere->isValid());
}

void OpenAnywhereTest::ctrlOCopiesAndImports_data()
{
    QTest::addColumn<bool>("nameInWorkFolder");   // another page of that name is there
    QTest::addColumn<bool>("replace");            // the answer to the question
    QTest::addColumn<QString>("openedAs");
    // The answer column has no effect in this row, since a free name raises no question.
    QTest::newRow("a new name: copied as it is") << false << false << "kör.htm";
    QTest::newRow("the name taken, Yes: replaced") << true << true << "kör.htm";
    QTest::newRow("the name taken, No: a free name") << true << false << "kör (2).htm";
}

void OpenAnywhereTest::ctrlOCopiesAndImports()
{
    QFETCH(bool, nameInWorkFolder);
    QFETCH(bool, replace);
    QFETCH(QString, openedAs);
    ui::Form1 &window = *fixture.window;
    const QByteArray page = RoundPage(FirstCipher, {2});
    // Different bytes from page, so reading kör.htm back tells whether it was overwritten.
    const QByteArray theirs = RoundPage(OtherCipher);
    writeFile(outside("kör.htm"), page);
    if (nameInWorkFolder)
        fixture.driver->Write("kör.htm", theirs);
    fixture.dialogs->openAnswers.enqueue(outside("kör.htm"));
    // Queued in every row, though the first must not use it; the count of boxes below proves that
    // the question was not asked.
    fixture.dialogs->yesNoAnswers.enqueue(replace);

    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);

    const QList<ScriptedDialogs::Box> boxes = fixture.driver->TakeBoxes();
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes[0].kind, ScriptedDialogs::Kind::OpenFile);
    QVERIFY(boxes[0].prompt.contains(QStringLiteral("*.htm")));
    QVERIFY(boxes[0].prompt.contains(QStringLiteral("*.kod")));
    // The question only when another file has the name; No is its default.
    QCOMPARE(boxes.size(), nameInWorkFolder ? 2 : 1);
    if (nameInWorkFolder) {
        QCOMPARE(boxes[1].kind, ScriptedDialogs::Kind::YesNo);
        // With No as the default, a hasty Enter cannot overwrite the page already in the work
        // folder.
        QCOMPARE(boxes[1].defaultAnswer, ui::Dialogs::Answer::No);
        // The question has to name the free name, so the user knows what No will lead to before
        // answering.
        QVERIFY(boxes[1].prompt.contains(QStringLiteral("kör (2).htm")));
    }
    QCOMPARE(fixture.driver->Read(openedAs), page);
    // Only the row answered No keeps their page: true && !false picks theirs, while Yes gives true
    // && !true and so the opened page, as does the row without a clash.
    QCOMPARE(fixture.driver->Read("kör.htm"), nameInWorkFolder && !replace ? theirs : page);
    QCOMPARE(boardSymbols(window), FirstCipher);
    QCOMPARE(window.Combo1[ui::FileList::Rounds]->currentText(), openedAs);
    // The combo box is editable and could show a name that is not in its list, so the list is
    // searched too: it must have been refreshed after the copy.
    QVERIFY(window.Combo1[ui::FileList::Rounds]->findText(openedAs) >= 0);
    QCOMPARE(window.windowTitle(), titleWith(openedAs));
    // The file opened stays where it was, as it was.
    QFile original(outside("kör.htm"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), page);
}

void OpenAnywhereTest::ctrlOLoadsAWorkFile()
{
    ui::Form1 &window = *fixture.window;
    fixture.driver->ImportPage(RoundPage(FirstCipher));
    // The 3 is a symbol, not a cell: it stands in cells 0 and 2, and the letter is read back from
    // cell 0 after loading. The puzzle is changed directly here, so ShowBoard follows to bring the
    // window up to date.
    window.RawPuzzleForTests().GiveLetter(3, u'a');
    window.ShowBoard();
    // Saved elsewhere by a full path, then the board emptied by another page.
    fixture.dialogs->inputAnswers.enqueue(outside("munka.kod"));
    window.Command1_Click(ui::Command::Save);
    // Without another board in between, the checks after loading would pass on what was still
    // there from before the save.
    fixture.driver->ImportPage(RoundPage(OtherCipher), "masik.htm");
    QCOMPARE(boardSymbols(window), OtherCipher);
    // Drops the boxes recorded so far.
    fixture.driver->TakeBoxes();

    fixture.dialogs->openAnswers.enqueue(outside("munka.kod"));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(boardSymbols(window), FirstCipher);
    QCOMPARE(window.Puzzle().CellAt(0).Letter, QChar(u'a'));
    QCOMPARE(window.Combo1[ui::FileList::SavedWork]->currentText(), QStringLiteral("munka.kod"));
    // Read answers "(missing)" for a file that is not there, so this shows that the work file was
    // copied into the work folder, not just loaded from outside.
    QVERIFY(fixture.driver->Read("munka.kod") != QByteArray("(missing)"));
    QCOMPARE(window.windowTitle(), titleWith("munka.kod"));
    // A cancelled box changes nothing.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    // No answer was queued for this second box, which makes it a cancelled one; the board must
    // stay as loaded.
    QCOMPARE(boardSymbols(window), FirstCipher);
}

void OpenAnywhereTest::dropOpensTheFirstAndCopiesTheRest()
{
    ui::Form1 &window = *fixture.window;
    writeFile(outside("elso.htm"), RoundPage(FirstCipher));
    writeFile(outside("masodik.HTM"), RoundPage(OtherCipher));
    writeFile(outside("jegyzet.txt"), "nem forduló");
    QMimeData data;
    // The text file lies between the two pages, so skipping it must not end the copying, and the
    // upper-case .HTM shows that the ending is matched regardless of case.
    data.setUrls({QUrl::fromLocalFile(outside("elso.htm")), QUrl::fromLocalFile(outside("jegyzet.txt")),
                  QUrl::fromLocalFile(outside("masodik.HTM"))});
    const QPointF at(100, 100);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and returns after handling, so the accepted flag can be read on
    // the next line, and data on the stack outlives its use.
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(boardSymbols(window), FirstCipher);
    // The second page is copied under its own name but not opened: board and title belong to the
    // first.
    QCOMPARE(fixture.driver->Read("masodik.HTM"), RoundPage(OtherCipher));
    QCOMPARE(fixture.driver->Read("jegyzet.txt"), QByteArray("(missing)"));
    QCOMPARE(window.windowTitle(), titleWith("elso.htm"));
    QVERIFY(fixture.driver->TakeBoxes().isEmpty());
}

void OpenAnywhereTest::dropOfOtherFilesIsRefused()
{
    ui::Form1 &window = *fixture.window;
    writeFile(outside("jegyzet.txt"), "nem forduló");
    QMimeData data;
    // Neither entry will do: one is a local file with the wrong ending, the other has the right
    // ending but is not a local file.
    data.setUrls({QUrl::fromLocalFile(outside("jegyzet.txt")), QUrl("https://example.org/lap.htm")});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so an accepted flag after sending could only come from its
    // handling.
    enter.ignore();
    QApplication::sendEvent(&window, &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(window.Puzzle().CellCount(), 0);
}

void OpenAnywhereTest::ctrlSSavesAndSaysSo()
{
    ui::Form1 &window = *fixture.window;
    fixture.driver->ImportPage(RoundPage(FirstCipher));
    QTest::keyClick(window.PictureBox[0], Qt::Key_A);
    QVERIFY(window.isWindowModified());
    QVERIFY(window.Note->isHidden());
    // Given without an ending; the file and the title below must carry .kod.
    fixture.dialogs->inputAnswers.enqueue(QStringLiteral("proba"));

    // The key goes to the control that has the focus, not to the window, so the shortcut must also
    // work from within the board.
    QTest::keyClick(window.focusWidget(), Qt::Key_S, Qt::ControlModifier);

    const QList<ScriptedDialogs::Box> boxes = fixture.driver->TakeBoxes();
    // The question for the name is the only box: success is told by the note, which needs no
    // click.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].prompt, QStringLiteral("Milyen néven mentsem?"));
    QVERIFY(fixture.driver->Read("proba.kod") != QByteArray("(missing)"));
    QCOMPARE(window.windowTitle(), titleWith("proba.kod"));
    QVERIFY(!window.isWindowModified());
    // The note says so, lies inside the window clear of every group, and fades.
    QVERIFY(window.Note->isVisible());
    QCOMPARE(window.Note->text(), QStringLiteral("Mentve: proba.kod"));
    QVERIFY(window.rect().contains(window.Note->geometry()));
    // The groups are cast to QWidget * because a braced list in a range-for needs one common type.
    for (const QWidget *group : {static_cast<QWidget *>(window.Frame1), static_cast<QWidget *>(window.Frame2),
                                 static_cast<QWidget *>(window.Frame3), static_cast<QWidget *>(window.KDX)})
        QVERIFY(!window.Note->geometry().intersects(group->geometry()));
    // Waits for the full showing and fading time, with a second to spare for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(window.Note->isHidden(),
                             ui::FadingNote::ShownMs + ui::FadingNote::FadeMs + 1000);
}

void OpenAnywhereTest::storeAddAndSearchSaySo()
{
    ui::Form1 &window = *fixture.window;
    fixture.driver->ImportPage(RoundPage(FirstCipher, {2}));
    // The solution follows the cipher 3, 7, 3, 9, 12: both cells with symbol 3 get 'a'.
    fixture.driver->Solve(QStringLiteral("abacd"), {4});
    window.Command1_Click(ui::Command::AddToStore);
    QVERIFY(fixture.driver->TakeBoxes().isEmpty());
    QVERIFY(window.Note->isVisible());
    QVERIFY(window.Note->text().contains(QStringLiteral("szövegtárba")));

    // The same cipher again, found in the store.
    fixture.driver->ImportPage(RoundPage(FirstCipher, {2}), "ujra.htm");
    // The note about storing may still be up; hidden first, it can be visible below only if the
    // search showed it again.
    window.Note->hide();
    window.Command1_Click(ui::Command::Search);
    QVERIFY(fixture.driver->TakeBoxes().isEmpty());
    // Cell 1 holds symbol 7, whose letter in the stored solution "abacd" is 'b'.
    QCOMPARE(window.Puzzle().CellAt(1).Letter, QChar(u'b'));
    QVERIFY(window.Note->isVisible());
    QVERIFY(window.Note->text().contains(QStringLiteral("kitöltötte")));
}

void OpenAnywhereTest::titleMarksUnsavedWork()
{
    ui::Form1 &window = *fixture.window;
    // With no file open the title is the bare program name, without the placeholder.
    QCOMPARE(window.windowTitle(), QStringLiteral("Titkosírás megfejtő"));
    fixture.driver->ImportPage(RoundPage(FirstCipher));
    QCOMPARE(window.windowTitle(), titleWith("lap.htm"));
    QVERIFY(!window.isWindowModified());
    window.SelectCell(0);
    QTest::keyClick(window.PictureBox[0], Qt::Key_E);
    QCOMPARE(window.Puzzle().CellAt(0).Letter, QChar(u'e'));
    QVERIFY(window.isWindowModified());
    // Undoing the only change brings back the state as imported, so the mark must go, and redoing
    // must set it again; a flag that is merely raised at each edit would fail here.
    window.Undo();
    QVERIFY(!window.isWindowModified());
    window.Redo();
    QVERIFY(window.isWindowModified());
}

void OpenAnywhereTest::newPuzzleStartsAtItsFirstCell()
{
    ui::Form1 &window = *fixture.window;
    fixture.driver->ImportPage(RoundPage(FirstCipher));
    // Cell 2 exists in the next puzzle too, so a selection wrongly carried over would still be
    // valid and would show up as 2.
    window.SelectCell(2);
    QCOMPARE(window.State().SelectedCell, 2);
    fixture.driver->ImportPage(RoundPage(OtherCipher), "masik.htm");
    QCOMPARE(window.State().SelectedCell, 0);
    QCOMPARE(window.HighlightOf(0), ui::CellHighlight::Selected);
    // The new cipher is 1, 2, 1, 2, so cell 2 shares symbol 1 with the selected cell 0.
    QCOMPARE(window.HighlightOf(2), ui::CellHighlight::SameSymbol);
    // Focus has to follow the selection, so that a letter typed right after importing goes to the
    // first cell.
    QVERIFY(window.PictureBox[0]->hasFocus());
}

void OpenAnywhereTest::emptyRoundNameNamesTheWorkFolder()
{
    ui::Form1 &window = *fixture.window;
    window.Combo1[ui::FileList::Rounds]->setEditText(QString());
    window.Command1_Click(ui::Command::Import);
    const QList<ScriptedDialogs::Box> boxes = fixture.driver->TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].prompt.startsWith(QStringLiteral(
        "Válassz egy fordulót a listából, vagy másolj be egy olyat ebbe a könyvtárba, amelyik a "
        "titkosírást tartalmazza.")));
    // The path is compared in the platform's own form, with backslashes on Windows; on failure the
    // whole prompt is printed.
    QVERIFY2(boxes[0].prompt.contains(QDir::toNativeSeparators(fixture.folder->path())),
             qPrintable(boxes[0].prompt));
    QVERIFY(boxes[0].prompt.contains(QStringLiteral("Ctrl+O")));
}

void OpenAnywhereTest::longNamesShowFromTheirStart()
{
    ui::Form1 &window = *fixture.window;
    const QString longName =
        QStringLiteral("2027_tavaszi_forduló_harmadik_feladvány_a_régi_malom_megfejtése.kod");
    // Only the names matter in this test, so the contents need not be a real work file.
    fixture.driver->Write(longName, "x");
    fixture.driver->Write("rovid.kod", "x");
    window.RefreshFileLists();
    QLineEdit *field = window.Combo1[ui::FileList::SavedWork]->lineEdit();
    // Set by the program (after a save, say), the name shows from its start.
    window.LastSavedName = longName;
    window.RefreshFileLists();
    QCOMPARE(field->text(), longName);
    // Polled, since the cursor may be moved only once the event loop runs, after the text is set.
    QTRY_COMPARE(field->cursorPosition(), 0);
    // Picked in the list with the keys.
    window.Combo1[ui::FileList::SavedWork]->setFocus();
    window.Combo1[ui::FileList::SavedWork]->setCurrentIndex(window.Combo1[ui::FileList::SavedWork]->findText(QStringLiteral("rovid.kod")));
    // One step up from rovid.kod must reach the long name, which relies on the list being sorted
    // with "2027" just above it.
    QTest::keyClick(window.Combo1[ui::FileList::SavedWork], Qt::Key_Up);
    QCOMPARE(field->text(), longName);
    QTRY_COMPARE(field->cursorPosition(), 0);
    // Typed: the cursor stays at the typing, and leaving the field shows the start.
    field->setText(QString());
    QTest::keyClicks(field, QStringLiteral("proba_egy_nagyon_hosszu_nev"));
    // While typing goes on the cursor must stay at the end, or the next letter would land at the
    // front of the name.
    QCOMPARE(field->cursorPosition(), field->text().size());
    window.PictureBox[0]->setFocus();
    window.Combo1[ui::FileList::Rounds]->setFocus();
    // Only leaving the field may move the cursor to the start, so focus has gone to another combo
    // box before this check.
    QTRY_COMPARE(field->cursorPosition(), 0);
}

QTEST_MAIN(OpenAnywhereTest)
#include "tst_openanywhere.moc"
