// The speed figures of the program, each measured against a baseline that does
// the least possible work on the same data in the same run. scripts/bench.sh
// turns the results into ratios; the names pair each figure with its baseline.

#include "BenchData.h"
#include "Windows.h"

#include "files/RoundPage.h"
#include "files/SolutionSearch.h"
#include "files/SolutionStore.h"
#include "files/WholeFile.h"
#include "ui/widgets/CellBoxWidget.h"
#include "ui/window/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace {

const QString ProgramFolder = QStringLiteral(TITKOS_APP_DIR);
// Ascending order matters: PeakMemoryLargeStore takes the last entry as the largest store. Each
// size is both a generated file and a benchmark argument, so a size registered without its file
// would make stores.at() throw.
constexpr int StoreSizes[] = {10000, 100000, 1000000};

// Inputs written once per run into a folder of their own.
struct Inputs {
    // Deletes the directory when Inputs is destroyed, so the paths in stores and page are only
    // good until then.
    QTemporaryDir folder;
    // One case shared by stores of every size: MakeStore gets it when the lines are generated, and
    // the benchmarks later search with its Pattern and NewLine.
    bench::SearchCase searchCase;
    std::map<int, QString> stores;   // by line count
    QString page;
    std::vector<board::Cell> board;
};
// Set by makeInputs and deleted at the end of main. The benchmark bodies dereference it without a
// test, so they may run only between the two.
Inputs *inputs = nullptr;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The order counts: the search case must exist before the stores are made from it, and the board
// before the page. A failure ends the whole run through qFatal.
void makeInputs()
{
    inputs = new Inputs;
    if (!inputs->folder.isValid())
        qFatal("no temporary folder for the benchmark data");
    inputs->searchCase = bench::MakeSearchCase();
    for (const int lines : StoreSizes) {
        const QString path = inputs->folder.filePath(QStringLiteral("store%1.txt").arg(lines));
        writeFile(path, bench::MakeStore(lines, inputs->searchCase));
        inputs->stores[lines] = path;
    }
    // The page's cipher: a full board's worth of references.
    inputs->board = bench::MakeFullBoard();
    inputs->page = inputs->folder.filePath(QStringLiteral("fordulo400.htm"));
    writeFile(inputs->page, bench::MakeRoundPage(inputs->board));
}

// A file that cannot be opened gives an empty array. StoreLines then counts 0 lines and reports
// the mismatch.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// --- Solution store --------------------------------------------------------------

// Baseline: read the store and count its lines, nothing more.
void StoreLines(benchmark::State &state)
{
    const QString &path = inputs->stores.at(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes = readBytes(path);
        const char *at = bytes.constData();
        const char *const end = at + bytes.size();
        qsizetype lines = 0;
        // Each hit moves one past the '\r', so the remaining length shrinks to 0 at the latest and
        // memchr returns null. For "a\rb\r" the hits are at 0-based places 1 and 3, then at equals
        // end and lines is 2.
        while ((at = static_cast<const char *>(std::memchr(at, '\r', size_t(end - at))))) {
            ++lines;
            ++at;
        }
        benchmark::DoNotOptimize(lines);
        if (lines != state.range(0))
            state.SkipWithError("the store has a different number of lines");
    }
    state.counters["lines"] = double(state.range(0));
}

// Reads the whole store, as the commands do, and hands it to work, which
// returns an error text when the store did not behave as generated.
template <class Work>
void overStore(benchmark::State &state, Work work)
{
    const QString &path = inputs->stores.at(int(state.range(0)));
    for (auto _ : state) {
        // A fresh array in each round keeps the read inside the timed work, as in the StoreLines
        // baseline.
        QByteArray store;
        if (files::ReadWholeFile(path, files::StoreSizeLimit, store) != files::FileStatus::Ok)
            state.SkipWithError("store not read");
        // A null result means the store behaved as generated. Any text marks the run as failed, so
        // a time taken on the wrong kind of work does not pass as a figure.
        if (const char *error = work(store))
            state.SkipWithError(error);
    }
    state.counters["lines"] = double(state.range(0));
}

// SearchSolutions without a fitting line: read the whole store, match every line.
void SearchNoMatch(benchmark::State &state)
{
    overStore(state, [](const QByteArray &store) -> const char * {
        const auto fitting = files::FindFittingLine(store, inputs->searchCase.Pattern);
        benchmark::DoNotOptimize(fitting);
        return fitting ? "a stored line fits" : nullptr;
    });
}

// AddSolution's duplicate test of a new line that no stored line duplicates.
void DuplicateTest(benchmark::State &state)
{
    overStore(state, [](const QByteArray &store) -> const char * {
        const bool duplicate = files::StoreHasDuplicate(store, inputs->searchCase.NewLine);
        benchmark::DoNotOptimize(duplicate);
        return duplicate ? "a stored line counts as a duplicate" : nullptr;
    });
}

// --- Round page import -----------------------------------------------------------

void PageRead(benchmark::State &state)
{
    for (auto _ : state) {
        const QByteArray bytes = readBytes(inputs->page);
        benchmark::DoNotOptimize(bytes.constData());
    }
}

void PageReadAndParse(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray bytes;
        files::ReadWholeFile(inputs->page, files::PageSizeLimit, bytes);
        const files::RoundPageResult read = files::ReadRoundPage(bytes);
        benchmark::DoNotOptimize(read.Page.Cells.data());
        // Guards the figure: a page that parses to fewer cells would look faster than it is.
        if (read.Page.Cells.size() != size_t(board::MaxCells))
            state.SkipWithError("the page did not give 400 cells");
    }
}

// The parse alone, of bytes already in memory.
void PageParse(benchmark::State &state)
{
    // Read before the loop, so that no file access enters the time.
    const QByteArray bytes = readBytes(inputs->page);
    for (auto _ : state) {
        const files::RoundPageResult read = files::ReadRoundPage(bytes);
        benchmark::DoNotOptimize(read.Page.Cells.data());
    }
}

// --- Full relayout ---------------------------------------------------------------

// Two inner widths that reflow every row of the full board.
constexpr std::array<int, 2> InnerWidths = {14280, 11280};

std::unique_ptr<ui::Form1> windowWithFullBoard(ui::Dialogs &dialogs)
{
    auto window = bench::StartProgramWindow(ProgramFolder, dialogs);
    window->ResetBoard();
    window->State().InnerWidth = InnerWidths[0];
    window->Session().PutOnBoard(inputs->board, false);
    window->ShowBoard();
    QCoreApplication::processEvents();
    return window;
}

void RelayoutProgram(benchmark::State &state)
{
    bench::SilentDialogs dialogs;
    auto window = windowWithFullBoard(dialogs);
    size_t k = 0;
    for (auto _ : state) {
        // The window was set up at InnerWidths[0], so flipping first makes round one use width 1,
        // round two width 0, and so on. Without the flip each round would repeat a layout already
        // in place.
        k ^= 1;
        window->State().InnerWidth = InnerWidths[k];
        window->ShowBoard();
        // Handling the events paints what moved.
        QCoreApplication::processEvents();
    }
    state.counters["cells"] = board::MaxCells;
}

// Baseline for RelayoutProgram: the places of the program's boxes are recorded at both widths,
// then as many bare widgets are moved between them with no layout to compute.
void RelayoutPlain(benchmark::State &state)
{
    // The places the program's boxes take at either width.
    std::array<std::vector<QRect>, 2> places;
    QSize windowSize;
    {
        // The inner scope destroys the program's window before the timing, so only the plain
        // window is left to handle events.
        bench::SilentDialogs dialogs;
        auto window = windowWithFullBoard(dialogs);
        windowSize = window->size();
        // The window starts at width 0, so going to width 1 first makes both recordings follow a
        // real change of width.
        for (size_t k : {1, 0}) {
            window->State().InnerWidth = InnerWidths[k];
            window->ShowBoard();
            for (ui::CellBoxWidget *box : window->PictureBox)
                places[k].push_back(box->geometry());
        }
    }
    QWidget window;
    window.setFixedSize(windowSize);
    std::vector<QWidget *> boxes;
    for (const QRect &place : places[0]) {
        // The parent window owns the boxes; the vector only borrows them.
        auto *box = new QWidget(&window);
        box->setGeometry(place);
        boxes.push_back(box);
    }
    window.show();
    QCoreApplication::processEvents();
    size_t k = 0;
    for (auto _ : state) {
        k ^= 1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Index i must mean the same box in both lists, and places[1] must be as long as
            // places[0], from which the boxes were made. Both were filled by walking PictureBox in
            // order.
            boxes[i]->setGeometry(places[k][i]);
            boxes[i]->show();
        }
        QCoreApplication::processEvents();
    }
    state.counters["cells"] = board::MaxCells;
}

// --- Start-up --------------------------------------------------------------------

void StartupProgram(benchmark::State &state)
{
    bench::SilentDialogs dialogs;
    for (auto _ : state) {
        auto window = bench::StartProgramWindow(ProgramFolder, dialogs);
        // Only the start is timed. Closing the window and handling the events left over happen
        // while the clock stands, so they do not burden the next start.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Starts the real window once to take its measures, which the plain baselines copy. Callers do
// this before their loops, as it costs a full program start.
bench::PlainShape programShape()
{
    bench::SilentDialogs dialogs;
    auto window = bench::StartProgramWindow(ProgramFolder, dialogs);
    return bench::ShapeOf(*window);
}

void StartupPlain(benchmark::State &state)
{
    const bench::PlainShape shape = programShape();
    for (auto _ : state) {
        auto window = bench::StartPlainWindow(shape);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["children"] = shape.Children;
}

// Peak resident memory of a start-up in a process of its own.
long peakOfHelper(const QStringList &args)
{
    QProcess helper;
    helper.start(QStringLiteral(TITKOS_BENCH_RSS_HELPER), args);
    // The start with the largest store reads its words for a while, off the window's thread.
    if (!helper.waitForFinished(300000) || helper.exitCode() != 0)
        return -1;
    return helper.readAllStandardOutput().trimmed().toLong();
}

void reportPeak(benchmark::State &state, const QStringList &args)
{
    std::vector<long> peaks;
    for (auto _ : state) {
        const long kb = peakOfHelper(args);
        // Catches both the -1 of a failed helper and the 0 that toLong gives for output that is
        // not a number.
        if (kb <= 0)
            state.SkipWithError("the memory helper failed");
        peaks.push_back(kb);
    }
    std::sort(peaks.begin(), peaks.end());
    // The median, so one odd start does not set the figure: of 5 sorted peaks index 2, of 3 index
    // 1. The result is this counter, not the time of the loop.
    state.counters["peak_rss_kB"] = double(peaks[peaks.size() / 2]);
}

void PeakMemoryProgram(benchmark::State &state)
{
    reportPeak(state, {QStringLiteral("program"), ProgramFolder});
}

void PeakMemoryPlain(benchmark::State &state)
{
    const bench::PlainShape s = programShape();
    // The helper gets these by position, so their order must match what it reads.
    reportPeak(state, {QStringLiteral("plain"), QString::number(s.Width), QString::number(s.Height),
                       QString::number(s.Children), QString::number(s.Hidden)});
}

// The window once its language data and the store's words are read, on a work
// folder holding the largest generated store, against one holding an empty store.
QString workFolderWithStore(const char *name, const QString &store)
{
    const QString folder = inputs->folder.filePath(QString::fromLatin1(name));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(files::SolutionStoreName);
    // The folder lasts for the whole run, so a second call finds the store in place; linking again
    // would fail on the existing name.
    if (!QFileInfo::exists(path)) {
        if (store.isEmpty())
            writeFile(path, QByteArray());
        else if (!QFile::link(store, path))
            qFatal("cannot link the store into %s", qPrintable(folder));
    }
    return folder;
}

void PeakMemoryLargeStore(benchmark::State &state)
{
    const QString store = inputs->stores.at(StoreSizes[std::size(StoreSizes) - 1]);
    reportPeak(state, {QStringLiteral("loaded"), ProgramFolder, workFolderWithStore("full", store)});
    state.counters["store_kB"] = double(QFileInfo(store).size() / 1024);
}

void PeakMemoryEmptyStore(benchmark::State &state)
{
    reportPeak(state, {QStringLiteral("loaded"), ProgramFolder, workFolderWithStore("empty", QString())});
}

void registerAll()
{
    using benchmark::RegisterBenchmark;
    for (const int lines : StoreSizes) {
        RegisterBenchmark("store/lines", StoreLines)->Arg(lines);
        RegisterBenchmark("store/search", SearchNoMatch)->Arg(lines);
        RegisterBenchmark("store/duplicate", DuplicateTest)->Arg(lines);
    }
    RegisterBenchmark("import/read", PageRead);
    RegisterBenchmark("import/read_parse", PageReadAndParse);
    RegisterBenchmark("import/parse", PageParse);
    RegisterBenchmark("relayout/program", RelayoutProgram);
    RegisterBenchmark("relayout/plain", RelayoutPlain);
    RegisterBenchmark("startup/program", StartupProgram);
    RegisterBenchmark("startup/plain", StartupPlain);
    // Each iteration starts a process of its own, so the count is fixed here instead of letting
    // the library repeat until it has gathered enough time. An odd count gives reportPeak a true
    // middle value.
    RegisterBenchmark("peak_memory/program", PeakMemoryProgram)->Iterations(5)->Repetitions(1);
    RegisterBenchmark("peak_memory/plain", PeakMemoryPlain)->Iterations(5)->Repetitions(1);
    RegisterBenchmark("peak_memory/store_full", PeakMemoryLargeStore)->Iterations(3)->Repetitions(1);
    RegisterBenchmark("peak_memory/store_empty", PeakMemoryEmptyStore)->Iterations(3)->Repetitions(1);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform when constructed. A value set by the
    // caller is kept, so the run can also use a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown only the program name, so the benchmark flags stay untouched for Initialize.
    // QApplication keeps a reference to this count, so it must live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is a mistake. Stopping here
    // comes before any data is written.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    makeInputs();
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removes the temporary folder with all generated files, so it has to follow the last
    // benchmark.
    delete inputs;
    return 0;
}
