// F5 in the window, timed as a user meets it. The real window runs over a work folder of
// its own; each cipher is saved there as a puzzle (.kod), picked in the list of saved work
// and loaded with the "Elmentett feladvány betöltése" button, and then F5 is pressed as a
// key event, so the shortcut, the start of the search, the search off the interface
// thread, the answer put on the board as one undo step, the overview and the word
// candidates of the selected word all run as they do for a user. The time runs from the key
// press until the board has been painted with the suggested letters, with the event loop
// running throughout. The first F5 of the process is told apart: the window starts reading
// the language data as the program does once it is shown, and the first cipher is loaded
// and F5 pressed at once, so that F5 waits for what is left of the reading. Every cipher is
// also solved by "titkosiras --suggest" in a process of its own (on the same cores, timed
// too), and the window's letters must be that call's. Run by scripts/bench.sh; not part of
// ctest.
//
// Usage: window_suggest_bench [--texts FILE] [--lengths 100,110] [--keys N] [--program PATH]
//                             [--answers FILE] [--limit MS]
//   --texts: the paragraphs, one a line (bench/data/contest_heldout_hu.txt).
//   --lengths: the cipher lengths in cells, cut and enciphered with word gaps as
//     suggest_bench and make_cipher_files cut them (100,110).
//   --keys: keys per text and length (3).
//   --program: the titkosiras whose --suggest the answers are held against (the one built
//     beside this program).
//   --answers: write each cipher's name and the window's letters, one line each, so that the
//     runs on two cores and on every core can be compared with diff.
//   --limit: exit 1 when the mean time of the F5s after the first is over MS milliseconds.
// It also exits 1 when an answer differs from --suggest's, a box was shown, or a search did
// not end within two minutes.

#include "CipherCases.h"

#include "board/Cell.h"
#include "board/Puzzle.h"
#include "solver/UsableCores.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/window/Form1.h"
#include "ui/window/SuggestionRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int WaitLimitMs = 120000;

// Answers the question about discarding the suggested board before the next load as a user
// going on would; any other box is counted, as none should come.
class BenchDialogs : public ui::Dialogs {
public:
    QStringList Shown;
    void Message(const QString &prompt, const QString &) override { Shown << prompt; }
    bool AskYesNo(const QString &, const QString &, Answer) override { return true; }
    QString Input(const QString &prompt, const QString &, const QString &) override
    {
        Shown << prompt;
        return {};
    }
};

// Watches the events of one F5: the search's answer reaching the interface thread (a queued
// call to the runner), the window telling that the answer is applied, and the first paint in
// the window after it. The board counts as shown once that paint's round of painting has
// ended, which a zero timer started in it marks.
class F5Watch : public QObject {
public:
    F5Watch(ui::Form1 &form, QObject *runner) : form(form), runner(runner)
    {
        sinceStart.start();
        connect(&form, &ui::Form1::suggestionFinished, this, [this] {
            applied = true;
        });
        qApp->installEventFilter(this);
    }

    struct Times {
        bool Shown = false;
        double ArrivedMs = 0;   // the answer reached the interface thread
        double ShownMs = 0;     // on the board, the overview and candidates mirrored, painted
    };

    Times Press()
    {
        applied = painted = false;
        arrivedNs = shownNs = 0;
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        clock.start();
        QTest::keyClick(target, Qt::Key_F5);
        Times times;
        if (!form.SuggestionRunning() && !applied)
            return times;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);
        watchdog.start(WaitLimitMs);
        loop.exec();
        times.Shown = shownNs > 0;
        times.ArrivedMs = double(arrivedNs) / 1e6;
        times.ShownMs = double(shownNs) / 1e6;
        return times;
    }

    // Since the watch began, at the start of the reading: the press of the first F5, and
    // the end of the reading (negative while it is not over).
    double SinceStartMs() const { return double(sinceStart.nsecsElapsed()) / 1e6; }
    double DataReadMs() const { return double(dataReadNs) / 1e6; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && watched == runner) {
            // The first call the runner gets tells that the language data has been read.
            if (dataReadNs < 0)
                dataReadNs = sinceStart.nsecsElapsed();
            if (clock.isValid() && !applied)
                arrivedNs = clock.nsecsElapsed();
        }
        // The window paints its board's boxes itself, beneath them; any paint in it counts.
        if (event->type() == QEvent::Paint && applied && !painted && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == &form) {
            painted = true;
            QTimer::singleShot(0, this, [this] {
                shownNs = clock.nsecsElapsed();
                loop.quit();
            });
        }
        return false;
    }

private:
    ui::Form1 &form;
    QObject *runner;
    QElapsedTimer sinceStart;
    QElapsedTimer clock;
    QEventLoop loop;
    bool applied = false;
    bool painted = false;
    qint64 dataReadNs = -1;
    qint64 arrivedNs = 0, shownNs = 0;
};

// The letters on the board, a blank before each cell with a gap: the line --suggest prints.
QString boardLine(const board::Puzzle &puzzle)
{
    QString line;
    for (int i = 0; i < puzzle.CellCount(); ++i) {
        const board::Cell &cell = puzzle.CellAt(i);
        if (i > 0 && cell.GapBefore)
            line += u' ';
        line += cell.Letter == board::NoLetter ? QChar(u'?') : cell.Letter;
    }
    return line;
}

struct CommandAnswer {
    QString Line;
    QString Error;
    double Ms = 0;
};

CommandAnswer suggestCommand(const QString &program, const QString &file)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {QStringLiteral("--suggest"), file});
    const bool ended = process.waitForFinished(WaitLimitMs);
    CommandAnswer answer;
    answer.Ms = double(clock.nsecsElapsed()) / 1e6;
    answer.Line = QString::fromUtf8(process.readAllStandardOutput()).section(u'\n', 0, 0);
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        answer.Error = QStringLiteral("--suggest failed: %1").arg(QString::fromUtf8(process.readAllStandardError()).trimmed());
    return answer;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

struct Case {
    QString Name;
    int Length = 0;
    int Cells = 0;
};

struct Row {
    int Ciphers = 0;
    int Cells = 0;
    std::vector<double> F5, Arrived, AfterArrival, Command;
    int Differ = 0;
};

QString meanMax(const std::vector<double> &values)
{
    if (values.empty())
        return QStringLiteral("–");
    double sum = 0;
    for (double v : values)
        sum += v;
    return QStringLiteral("%1 / %2 ms")
        .arg(sum / double(values.size()), 0, 'f', 0)
        .arg(*std::max_element(values.begin(), values.end()), 0, 'f', 0);
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto text = [&](const char *name, const QString &fallback) {
        const int at = int(arguments.indexOf(QLatin1String(name)));
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    const QString textsPath = text("--texts", QStringLiteral(TITKOS_SOURCE_DIR "/bench/data/contest_heldout_hu.txt"));
    const QString program = text("--program", QStringLiteral(TITKOS_PROGRAM));
    const QString answersPath = text("--answers", QString());
    const int keys = text("--keys", QStringLiteral("3")).toInt();
    const double limitMs = text("--limit", QStringLiteral("0")).toDouble();
    std::vector<int> lengths;
    for (const QString &item : text("--lengths", QStringLiteral("100,110")).split(u',', Qt::SkipEmptyParts))
        lengths.push_back(item.toInt());
    if (keys < 1 || lengths.empty()
        || std::any_of(lengths.begin(), lengths.end(), [](int l) { return l < 1 || l > board::MaxCells; })) {
        std::fprintf(stderr, "Usage: window_suggest_bench [--texts FILE] [--lengths 100,110] [--keys N] "
                             "[--program PATH] [--answers FILE] [--limit MS]\n");
        return 2;
    }
    const bench::TextFile read = bench::ReadTexts(textsPath);
    if (!read.Error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.Error));
        return 2;
    }
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "The program is missing: %s\n", qPrintable(program));
        return 2;
    }

    // The ciphers, saved where the window lists its saved work, before the window starts.
    QTemporaryDir folder;
    const QString work = folder.filePath(QStringLiteral("munka"));
    if (!folder.isValid() || !QDir().mkpath(work)) {
        std::fprintf(stderr, "No work folder could be made.\n");
        return 2;
    }
    std::vector<Case> cases;
    for (const int length : lengths)
        for (size_t t = 0; t < read.Texts.size(); ++t) {
            const std::vector<bench::Cipher> ciphers =
                bench::KeyedCiphers(read.Texts[t], int(t), length, keys, true, board::MaxCells);
            for (int k = 0; k < int(ciphers.size()); ++k) {
                const bench::Cipher &cipher = ciphers[size_t(k)];
                Case c{bench::CaseName(int(t), length, k, true), length, int(cipher.Truth.size())};
                QFile file(QDir(work).filePath(c.Name + QStringLiteral(".kod")));
                const QByteArray bytes = bench::WorkFileOf(cipher);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                    std::fprintf(stderr, "Cannot write %s\n", qPrintable(file.fileName()));
                    return 2;
                }
                cases.push_back(c);
            }
        }
    if (cases.empty()) {
        std::fprintf(stderr, "No text reaches the lengths asked.\n");
        return 2;
    }

    const QString loadBefore = loadAverage();
    BenchDialogs dialogs;
    // The window as the program starts it, its data beside the program.
    ui::Form1 form(work, QFileInfo(program).absolutePath(), dialogs);
    form.QuitProgram = [] {};
    form.Form_Load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "The window was not shown.\n");
        return 1;
    }
    QObject *runner = form.findChild<ui::SuggestionRunner *>();
    if (!runner) {
        std::fprintf(stderr, "The window has no suggestion runner.\n");
        return 1;
    }
    F5Watch watch(form, runner);
    // The program starts reading once the window is on the screen.
    form.PrepareSuggestion();

    QFile answers(answersPath);
    if (!answersPath.isEmpty() && !answers.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(answersPath));
        return 2;
    }
    std::map<int, Row> rows;
    Row all;
    QStringList faults;
    double firstMs = 0, firstAtMs = 0;
    bool firstWaitedForData = false;
    QComboBox *saved = form.Combo1[ui::FileList::SavedWork];
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case &c = cases[n];
        const QString fileName = c.Name + QStringLiteral(".kod");
        const int at = saved->findText(fileName);
        if (at < 0) {
            faults << QStringLiteral("%1: not in the list of saved work").arg(fileName);
            continue;
        }
        saved->setCurrentIndex(at);
        QTest::mouseClick(form.Command1[ui::Command::Load], Qt::LeftButton);
        if (form.Puzzle().CellCount() != c.Cells) {
            faults << QStringLiteral("%1: %2 cells loaded of %3").arg(c.Name).arg(form.Puzzle().CellCount()).arg(c.Cells);
            continue;
        }
        // A user looks at the board before pressing F5; the first one is pressed at once.
        if (n > 0)
            QTest::qWait(30);
        else
            firstWaitedForData = !form.LanguageDataReady();
        if (n == 0)
            firstAtMs = watch.SinceStartMs();
        const F5Watch::Times times = watch.Press();
        if (!times.Shown) {
            faults << QStringLiteral("%1: no suggestion was shown").arg(c.Name);
            continue;
        }
        const QString line = boardLine(form.Puzzle());
        const CommandAnswer command = suggestCommand(program, QDir(work).filePath(fileName));
        if (!command.Error.isEmpty())
            faults << QStringLiteral("%1: %2").arg(c.Name, command.Error);
        Row &row = rows[c.Length];
        for (Row *r : {&row, &all}) {
            ++r->Ciphers;
            r->Cells += c.Cells;
            if (line != command.Line)
                ++r->Differ;
            if (n == 0)
                continue;   // the first F5 is told on its own
            r->F5.push_back(times.ShownMs);
            r->Arrived.push_back(times.ArrivedMs);
            r->AfterArrival.push_back(times.ShownMs - times.ArrivedMs);
            r->Command.push_back(command.Ms);
        }
        if (line != command.Line)
            faults << QStringLiteral("%1: the window suggests \"%2\", --suggest \"%3\"").arg(c.Name, line, command.Line);
        if (n == 0)
            firstMs = times.ShownMs;
        if (answers.isOpen())
            answers.write((c.Name + u'\t' + line + u'\n').toUtf8());
    }
    if (!dialogs.Shown.isEmpty())
        faults << QStringLiteral("boxes shown: %1").arg(dialogs.Shown.join(QStringLiteral(" / ")));

    QTextStream out(stdout);
    out << "F5 in the window, " << cases.size() << " ciphers with word gaps from "
        << QFileInfo(textsPath).fileName() << ", " << keys << " key(s) each; search threads: "
        << solver::UsableCores() << " (the cores this process may use); load average before "
        << loadBefore << ", after " << loadAverage() << ".\n\n";
    out << "| Cells asked (mean) | Ciphers | F5, key press to board shown (mean / max) "
           "| of which: answer reached the window (mean) | after it: applied and painted (mean) "
           "| titkosiras --suggest, whole call (mean / max) | Same letters as --suggest |\n";
    out << "|---|---:|---:|---:|---:|---:|---:|\n";
    const auto printRow = [&](const QString &name, const Row &row) {
        out << "| " << name << " (" << QString::number(double(row.Cells) / qMax(1, row.Ciphers), 'f', 0) << ") | "
            << row.Ciphers << " | " << meanMax(row.F5) << " | " << QString::number(mean(row.Arrived), 'f', 0)
            << " ms | " << QString::number(mean(row.AfterArrival), 'f', 1) << " ms | " << meanMax(row.Command)
            << " | " << (row.Ciphers - row.Differ) << " of " << row.Ciphers << " |\n";
    };
    for (const auto &[length, row] : rows)
        printRow(QString::number(length), row);
    if (rows.size() > 1)
        printRow(QStringLiteral("all"), all);
    out << "\nThe first F5 of the process (the first cipher, not in the table): " << QString::number(firstMs, 'f', 0)
        << " ms, pressed " << QString::number(firstAtMs, 'f', 0) << " ms after the window began reading the language data"
        << (firstWaitedForData ? ", which it was still reading, so the time includes the rest of the reading"
                               : ", which was read by then")
        << "; the reading (letter model, word list, dictionary) took " << QString::number(watch.DataReadMs(), 'f', 0)
        << " ms.\n";
    const double meanF5 = mean(all.F5);
    bool failed = !faults.isEmpty();
    if (limitMs > 0 && meanF5 > limitMs) {
        out << "Over the limit: the F5s after the first took " << QString::number(meanF5, 'f', 0)
            << " ms in the mean, more than " << QString::number(limitMs, 'f', 0) << " ms.\n";
        failed = true;
    }
    for (const QString &fault : faults)
        out << "error: " << fault << '\n';
    out.flush();
    return failed ? 1 : 0;
}
