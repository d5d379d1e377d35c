#pragma once

// The window with the key suggestion's data in a folder of its own, for the tests of
// the suggestion, the hint and the word candidates; and the small helpers they share.
#include "CommandDriver.h"
#include "PrivateMounts.h"
#include "ProgramDictionary.h"
#include "ScriptedDialogs.h"
#include "SessionSteps.h"
#include "TestFiles.h"
#include "TestWindow.h"
#include "board/BoardText.h"
#include "board/Palette.h"
#include "files/SolutionStore.h"
#include "solver/Alphabet.h"
#include "solver/LanguageModel.h"
#include "solver/Suggester.h"
#include "solver/WordChecker.h"
#include "solver/WordList.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"
#include "ui/widgets/PaletteLabel.h"
#include "ui/overview/SuggestionLook.h"
#include "ui/overview/SymbolOverviewView.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace testsupport {

// Generous for a loaded machine: the search itself keeps to a fraction of a second,
// reading the dictionary takes about as long again.
constexpr int SolveBudgetMs = 30000;

inline QByteArray demoPage()
{
    QFile page(QStringLiteral(TITKOS_SOURCE_DIR "/app/fordulo1.htm"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

inline bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

inline int codeOf(QChar letter)
{
    const int place = board::PalettePlaceOfLetter(letter);
    return place < 0 ? -1 : board::Palette()[size_t(place)].Code;
}

// The first palette letter that no symbol of the board holds.
inline QChar freeLetter(const board::Puzzle &p)
{
    for (const board::PaletteLetter &l : board::Palette())
        if (!p.IsLetterInUse(l.Letter) && l.Letter.isLetter())
            return l.Letter;
    return board::NoLetter;
}

// The symbols whose letter is a suggestion.
inline QList<int> suggestedSymbols(const board::Puzzle &p)
{
    QList<int> symbols;
    for (int s = 0; s < board::SymbolCount; ++s)
        if (p.IsSuggested(s))
            symbols << s;
    return symbols;
}

inline int suggestedBoxes(const ui::Form1 &window)
{
    int n = 0;
    for (int i = 0; i < window.Puzzle().CellCount(); ++i)
        n += window.Puzzle().Box(i).Suggested ? 1 : 0;
    return n;
}

// The window and its folders: a work folder, and a data folder with the symbol
// pictures, the language data and the dictionary the program brings.
class SuggestionWindow {
protected:
    void SetUp()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        const QString work = folder->filePath(QStringLiteral("munka"));
        dataFolder = folder->filePath(QStringLiteral("adat"));
        QVERIFY(QDir().mkpath(work));
        QVERIFY(testsupport::CopySymbolPictures(dataFolder));
        QVERIFY(copyFolder(QStringLiteral(TITKOS_APP_DIR "/nyelv"), dataFolder + "/nyelv"));
        // A program folder that brings its own dictionary (the Windows one) has it in dict/.
        if (QFileInfo::exists(QStringLiteral(TITKOS_APP_DIR "/dict")))
            QVERIFY(copyFolder(QStringLiteral(TITKOS_APP_DIR "/dict"), dataFolder + "/dict"));
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
    }

    void openWindow()
    {
        const QString work = folder->filePath(QStringLiteral("munka"));
        window = std::make_unique<ui::Form1>(work, dataFolder, *dialogs);
        window->QuitProgram = [] {};
        window->Form_Load();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        driver = std::make_unique<testsupport::CommandDriver>(*window, *dialogs, work);
    }

    void TearDown()
    {
        driver.reset();
        window.reset();
        dialogs.reset();
        mounts.UnmountAll();
        folder.reset();
    }

    void importDemo()
    {
        const QByteArray page = demoPage();
        QVERIFY(!page.isEmpty());
        driver->ImportPage(page, QStringLiteral("fordulo1.htm"));
        QVERIFY(window->Puzzle().CellCount() > 50);
        QVERIFY(dialogs->shown.isEmpty());
    }

    bool suggestAndWait()
    {
        QSignalSpy done(window.get(), &ui::Form1::suggestionFinished);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        Qt::Key_F5);
        return done.count() > 0 || done.wait(SolveBudgetMs);
    }

    void waitForData()
    {
        window->PrepareSuggestion();
        QTRY_VERIFY_WITH_TIMEOUT(window->LanguageDataReady(), SolveBudgetMs);
    }

    void expectRefusal(const QString &board, const QString &forced,
                                       const QString &message, void (ui::Form1::*ask)())
    {
        if (!board.isEmpty()) {
            driver->Write(QStringLiteral("proba.kod"), board.toLatin1());
            window->Combo1[ui::FileList::SavedWork]->setEditText(QStringLiteral("proba.kod"));
            window->Command1_Click(ui::Command::Load);
            QVERIFY(window->Puzzle().CellCount() > 0);
            QVERIFY(dialogs->shown.isEmpty());
        }
        for (int i = 0; i < forced.size(); ++i)
            if (forced[i] != u'-')
                window->RawPuzzleForTests().ShowCellLetter(i, forced[i]);
        if (!forced.isEmpty())
            window->ShowBoard();
        const board::Puzzle before = window->Puzzle();
        QSignalSpy done(window.get(), &ui::Form1::suggestionFinished);
        (window.get()->*ask)();
        if (window->SuggestionRunning())
            QVERIFY(done.wait(SolveBudgetMs));
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY2(dialogs->shown[0].prompt.contains(message), qPrintable(dialogs->shown[0].prompt));
        QCOMPARE(testsupport::BoardDifference(window->Puzzle(), before), QString());
        QCOMPARE(window->Session().StepCount(), 0);
    }

    // The boards that give nothing to suggest, and what the box says (board, forced,
    // message): the rows of both the suggestion's and the hint's refusal.
    static void refusalRows()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("forced");
        QTest::addColumn<QString>("message");
        QTest::newRow("an empty board") << "" << "" << "Nincs betöltött feladvány";
        QTest::newRow("every symbol has the user's letter") << "<e0><b1><e0><k2><t3><t3>\r\n" << ""
                                                            << "Minden jelnek van már betűje";
        // A load takes such letters off and says so; the board is made here the way a
        // damaged file once loaded.
        QTest::newRow("two symbols hold the same letter") << "<-0><-1><-2>\r\n" << "ee-" << "két jelhez";
    }

    std::unique_ptr<QTemporaryDir> folder;
    QString dataFolder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ui::Form1> window;
    std::unique_ptr<testsupport::CommandDriver> driver;
    testsupport::PrivateMounts mounts;
};

} // namespace testsupport
