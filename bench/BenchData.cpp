/*
 * Builds benchmark input by drawing random Hungarian words and carrying the text through the
 * program's own board and file code. A SolutionLineWriter supplies the text, and CipherOf turns a
 * sentence into cells for MakeSearchCase and MakeFullBoard. MakeSearchCase has to run before
 * MakeStore, which uses its pattern and solved line to turn away unwanted lines. A writer's
 * generator moves on with every draw, so adding or reordering draws changes the text that follows.
 */
#include "BenchData.h"

#include "files/SolutionStore.h"
#include "files/Win1250.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <set>

namespace bench {

namespace {

// Words of the contest's kind of messages. The palette has no í, ó, ő, ú or ű,
// so solvers write those as i, o, ö, u and ü, and so do these words.
const char *const WordList[] = {
    "a", "az", "és", "egy", "hogy", "nem", "de", "ha", "mert", "vagy", "is", "már", "még",
    "kert", "alma", "fa", "alatt", "malom", "régi", "viz", "szél", "ház", "kapu", "erdö",
    "hegy", "völgy", "patak", "hid", "ut", "öreg", "molnár", "buza", "liszt", "kenyér",
    "tél", "nyár", "ösz", "tavasz", "ho", "esö", "nap", "hold", "csillag", "éjjel", "reggel",
    "este", "délben", "titok", "üzenet", "levél", "jelszo", "kulcs", "ajto", "ablak", "szoba",
    "asztal", "szék", "könyv", "toll", "papir", "betü", "szo", "mondat", "megfejtés",
    "verseny", "fordulo", "játék", "gyerek", "barát", "család", "város", "falu", "templom",
    "torony", "harang", "ora", "perc", "idö", "mindig", "soha", "néha", "talán", "igen",
    "akkor", "amikor", "ahol", "itt", "ott", "fent", "lent", "mellett", "között", "felett",
    "elött", "utan", "nagy", "kicsi", "szép", "jo", "rossz", "piros", "fehér", "fekete",
    "zöld", "kék", "sárga", "meleg", "hideg", "hosszu", "rövid", "gyors", "lassu", "megy",
    "jön", "lát", "hall", "mond", "kérdez", "válaszol", "ir", "olvas", "keres", "talál",
    "visz", "hoz", "ad", "kap", "szeret", "tud", "akar", "kell", "lehet", "van", "volt",
    "lesz", "kettö", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc", "tiz", "száz",
    "ezer", "elsö", "utolso", "minden", "semmi", "valami", "senki", "mindenki", "kutya",
    "macska", "lo", "tehén", "madár", "hal", "roka", "farkas", "medve", "nyul", "sas",
    "galamb", "kakas", "tyuk", "kacsa", "béka", "fecske", "malomkerék", "vizimalom",
    "molnárlegény", "hajnalban", "szürkület", "ködös", "csendes", "mezö", "buzatábla",
    "kalász", "aratás", "szüret", "szölö", "bor", "pince", "kut", "vödör", "kötél",
    "létra", "padlás", "kémény", "füst", "tüz", "parázs", "hamu", "quarc", "wigwam",
    "xilofon", "expressz", "taxi", "yacht", "watt", "zuzmara",
};

// In bytes, which are also characters, as Windows-1250 has one byte for each. Line clamps its
// target to them and MakeStore takes their mean as the expected line length.
constexpr int MinLine = 60;
constexpr int MaxLine = 400;

} // namespace

SolutionLineWriter::SolutionLineWriter(std::uint32_t seed) : rng(seed)
{
    // Encoding the words once here makes the sizes compared later character counts; in UTF-8 an
    // "á" would count twice.
    for (const char *w : WordList) {
        QByteArray bytes;
        files::EncodeWin1250(QString::fromUtf8(w), bytes);
        words.push_back(bytes);
    }
}

QByteArray SolutionLineWriter::Line(int targetLength, int passwordCells)
{
    targetLength = qBound(MinLine, targetLength, MaxLine);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    // Of the twelve equally likely values, 0 adds a full stop and 1 a comma; the other ten leave
    // the word bare.
    std::uniform_int_distribution<int> punctuation(0, 11);
    QByteArray line;
    line.reserve(MaxLine + 32);
    while (line.size() < targetLength) {
        // A copy, because a mark may be appended to it; through a reference the mark would stay in
        // the vocabulary.
        QByteArray word = words[pick(rng)];
        // Now and then a sentence or a clause ends after a word.
        const int p = punctuation(rng);
        if (p == 0)
            word += '.';
        else if (p == 1)
            word += ',';
        if (!line.isEmpty()) {
            // The 1 is the space. At 395 characters a five-letter word makes 401, so the line
            // stays at 395 even when the target is 400.
            if (line.size() + 1 + word.size() > MaxLine)
                break;
            line += ' ';
        }
        line += word;
    }
    // Password cells stand as "_" in place of their letters.
    std::uniform_int_distribution<qsizetype> at(0, line.size() - 1);
    // passwordCells is an upper limit: a draw that hits a space or an earlier "_" adds no new
    // cell. Spaces stay, so the word boundaries survive.
    for (int k = 0; k < passwordCells; ++k) {
        const qsizetype i = at(rng);
        if (line[i] != ' ')
            line[i] = '_';
    }
    return line;
}

QByteArray SolutionLineWriter::Line()
{
    std::uniform_int_distribution<int> length(MinLine, MaxLine);
    std::uniform_int_distribution<int> marks(3, 8);
    // Drawn in its own statement because C++ leaves the evaluation order of arguments open; two
    // draws inside one call could come out swapped with another compiler.
    const int target = length(rng);
    return Line(target, marks(rng));
}

QByteArray SolutionLineWriter::Sentence(int cells)
{
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    QByteArray text;
    int count = 0;
    while (count < cells) {
        const QByteArray &word = words[pick(rng)];
        if (!text.isEmpty())
            text += ' ';
        // Cuts the last word to make the count exact: at 298 of 300 cells, "malom" adds only "ma".
        // Spaces are not counted.
        const int take = qMin(int(word.size()), cells - count);
        text += word.left(take);
        count += take;
    }
    return text;
}

// Rejects the line at the first recurrence outside the pattern. A pattern position where the key
// character is absent does not fail it.
bool LineFits(QByteArrayView line, const files::RepeatPattern &pattern)
{
    if (line.isEmpty())
        return false;
    // Element 0 is not a position, so it stays out of the set and is tested separately at the end.
    const std::set<int> allowed(pattern.begin() + 1, pattern.end());
    const char key = line[0];
    // The cell number of line[i], with the key itself as cell 1. Spaces do not advance it: in "ab
    // ac" the second "a" is cell 3.
    int counter = 2;
    bool recurs = false;
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i] == key) {
            if (!allowed.count(counter))
                return false;
            recurs = true;
        }
        if (line[i] != ' ')
            ++counter;
    }
    return recurs && pattern[0] > 0;
}

std::vector<board::Cell> CipherOf(QByteArrayView sentence)
{
    std::vector<board::Cell> cells;
    std::vector<char> symbols;
    bool gap = false;
    for (const char c : sentence) {
        if (c == ' ') {
            gap = true;
            continue;
        }
        auto it = std::find(symbols.begin(), symbols.end(), c);
        // insert returns an iterator to the new element, so "it" stays valid even when the vector
        // reallocates.
        if (it == symbols.end())
            it = symbols.insert(symbols.end(), c);
        board::Cell cell;
        // The index in symbols is the symbol number, so "ab a" gives 0, 1, 0. The remainder keeps
        // it in range; distinct characters get distinct symbols only while there are at most
        // board::SymbolCount of them.
        cell.Symbol = int(it - symbols.begin()) % board::SymbolCount;
        // The first cell never has a gap, even after a leading space, and a run of spaces makes
        // one gap.
        cell.GapBefore = gap && !cells.empty();
        cell.Letter = files::DecodeWin1250(QByteArrayView(&c, 1)).at(0);
        cells.push_back(cell);
        gap = false;
    }
    return cells;
}

SearchCase MakeSearchCase()
{
    // Must stay outside the loop: a writer made anew from the same seed would repeat a rejected
    // sentence forever.
    SolutionLineWriter writer(20240601);
    for (;;) {
        SearchCase sc;
        sc.Cipher = CipherOf(writer.Sentence(300));
        board::Puzzle puzzle;
        for (const board::Cell &cell : sc.Cipher)
            puzzle.AppendCell(cell.Symbol, cell.GapBefore, cell.Letter);
        sc.Pattern = files::BuildRepeatPattern(puzzle);
        if (sc.Pattern[0] < 3)
            continue;
        // Solved, with the first word's cells as the password.
        std::vector<board::SolvedCell> marks;
        bool firstWord = true;
        for (int i = 0; i < puzzle.CellCount(); ++i) {
            // Once a gap turns this false it stays false, so just the cells before the first gap
            // become the password.
            firstWord = firstWord && (i == 0 || !puzzle.CellAt(i).GapBefore);
            board::SolvedCell cell;
            cell.InPassword = firstWord;
            cell.Spelled = true;
            cell.Letter = puzzle.CellAt(i).Letter;
            marks.push_back(cell);
        }
        puzzle.LayOverSolution(marks);
        const files::SolutionLineResult built = files::BuildSolutionLine(puzzle);
        // MakeStore compares these bytes directly with generated lines, so they must be in the
        // writer's encoding.
        files::EncodeWin1250(built.Line, sc.NewLine);
        return sc;
    }
}

QByteArray MakeStore(int lines, const SearchCase &searchCase)
{
    // The seed depends on the line count, so a longer store is not simply a shorter one with lines
    // added.
    SolutionLineWriter writer(std::uint32_t(7919 + lines));
    // A view into searchCase.NewLine, cut to that line's size if it is shorter than the key
    // length. NewLine must not be empty: an empty key would match every line and the loop below
    // would not end.
    const QByteArrayView key = QByteArrayView(searchCase.NewLine).first(
        qMin(searchCase.NewLine.size(), files::DuplicateKeyLength));
    QByteArray store;
    // Mean line length times count: 1000 lines reserve 231024 bytes. Widening to qsizetype first
    // keeps the product out of int range limits.
    store.reserve(qsizetype(lines) * (MinLine + MaxLine) / 2 + 1024);
    // n counts accepted lines only; a rejected line is drawn again, so the store ends with exactly
    // the number asked for.
    for (int n = 0; n < lines;) {
        const QByteArray line = writer.Line();
        // The size test comes first so that memcmp never reads past a short line.
        const bool duplicate = line.size() >= key.size()
            && std::memcmp(line.constData(), key.data(), size_t(key.size())) == 0;
        if (duplicate || LineFits(line, searchCase.Pattern))
            continue;
        store += line;
        store += "\r\n";
        ++n;
    }
    return store;
}

QByteArray MakeRoundPage(const std::vector<board::Cell> &cells)
{
    QByteArray page;
    const auto add = [&](const QByteArray &line) { page += line + "\r\n"; };
    add("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    add("<HTML>");
    add("<HEAD>");
    add("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">");
    add("<TITLE>Titkosiras-verseny - probafordulo</TITLE>");
    add("</HEAD>");
    add("<BODY BGCOLOR=\"#FFFFFF\">");
    add("<H2>Titkosiras-verseny</H2>");
    add("<H3>Probafordulo: a hosszu uzenet</H3>");
    for (int k = 0; k < 4; ++k)
        add("<P>Kedves Rejtvenyfejtok! Ebben a forduloban a leghosszabb uzenetet kell "
            "megfejtenetek: minden jel egy betut jelol, es ugyanaz a jel mindenutt ugyanazt a "
            "betut. A szavak kozott kis szunet van.</P>");
    add("<P ALIGN=\"center\">");
    QByteArray line;
    int tagsOnLine = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool endsWord = i + 1 == cells.size() || cells[i + 1].GapBefore;
        line += "<IMG SRC=\"pic/t" + QByteArray::number(cells[i].Symbol) + ".gif\">";
        ++tagsOnLine;
        if (endsWord && i + 1 < cells.size()) {
            line += ' ';
            // Lines break between words once they hold eight tags or so.
            if (tagsOnLine >= 8) {
                // Checked only at word ends, so a line can run over: words of five and six cells
                // give one line of eleven tags.
                add(line);
                line.clear();
                tagsOnLine = 0;
            }
        }
    }
    // The last word never triggers a break above, so its tags are still in line and are written
    // here.
    add(line + "<BR><BR>");
    add("Odakint mar esteledik, a molnar lampasa is kigyult az ablakban.</P>");
    add("<P>Bekuldesi hatarido: a kovetkezo fordulo megjelenese elotti pentek ejfel.</P>");
    add("</BODY>");
    add("</HTML>");
    return page;
}

std::vector<board::Cell> MakeFullBoard()
{
    SolutionLineWriter writer(4242);
    std::vector<board::Cell> cells = CipherOf(writer.Sentence(board::MaxCells));
    // CipherOf numbers symbols by first appearance, so the 16 characters met first keep their
    // letters and symbol 16 onward is unsolved.
    for (board::Cell &cell : cells)
        if (cell.Symbol >= 16)
            cell.Letter = board::NoLetter;
    return cells;
}

} // namespace bench
