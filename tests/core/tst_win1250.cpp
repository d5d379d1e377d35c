/*
 * Checks files::DecodeWin1250 and files::EncodeWin1250 byte by byte and character by character
 * against a converter the platform supplies. The two reference functions hide which platform that
 * is, so the tests call them alike on each. Decoding is tried for the 256 byte values, encoding
 * for the characters the reference gives for those bytes. Further rows cover text that has no
 * byte, where the encoder must return false and still deliver the bytes with 0x1A in the gaps.
 */
#include "files/Win1250.h"

#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

// The program's own Windows-1250 table against the system's converter: Qt's (ICU) on
// Linux, the Windows code page 1250 on Windows. Each byte and each character is a row
// of its own, so a wrong table entry is named by the row that fails.
namespace {

QString referenceDecode(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // Code page 1250 is a single-byte one, so one UTF-16 unit per input byte is room enough.
    QString text(bytes.size(), Qt::Uninitialized);
    const int n = MultiByteToWideChar(1250, 0, bytes.constData(), int(bytes.size()),
                                      reinterpret_cast<wchar_t *>(text.data()), int(text.size()));
    text.resize(n);
    return text;
#else
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
#endif
}

// The bytes, and whether every character had one.
std::pair<QByteArray, bool> referenceEncode(const QString &text)
{
#ifdef Q_OS_WIN
    QByteArray bytes(text.size() * 2 + 1, Qt::Uninitialized);
    BOOL usedDefault = FALSE;
    // Without WC_NO_BEST_FIT_CHARS Windows may put a similar-looking letter for a missing one and
    // not report it. The default character is 0x1A, the substitute the test rows expect.
    const int n = WideCharToMultiByte(1250, WC_NO_BEST_FIT_CHARS,
                                      reinterpret_cast<const wchar_t *>(text.utf16()), int(text.size()),
                                      bytes.data(), int(bytes.size()), "\x1a", &usedDefault);
    bytes.resize(n);
    return {bytes, !usedDefault};
#else
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes = encoder.encode(text);
    return {bytes, !encoder.hasError()};
#endif
}

// Pads to four digits, so 0x151 becomes "0151"; both the row names and the failure output then
// show a character in the usual U+ form.
QString hex(int value) { return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper(); }

} // namespace

class TestWin1250 : public QObject {
    Q_OBJECT

private slots:
    void everyByteDecodesAsTheSystemDecodesIt_data();
    void everyByteDecodesAsTheSystemDecodesIt();
    void everyCharacterEncodesToItsByte_data();
    void everyCharacterEncodesToItsByte();
    void charactersWithoutByteAreSubstituted_data();
    void charactersWithoutByteAreSubstituted();
    void textSurvivesTheRoundTrip();
};

void TestWin1250::everyByteDecodesAsTheSystemDecodesIt_data()
{
    QTest::addColumn<int>("byte");
    for (int b = 0; b < 256; ++b)
        QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(b, 2, 16, QLatin1Char('0'))))
            << b;
}

void TestWin1250::everyByteDecodesAsTheSystemDecodesIt()
{
    QFETCH(int, byte);
    const QByteArray one(1, char(byte));
    const QString ours = files::DecodeWin1250(one);
    const QString system = referenceDecode(one);
    // Checked first because at(0) below needs a string that is not empty.
    QCOMPARE(ours.size(), 1);
    QCOMPARE(hex(ours.at(0).unicode()), hex(system.at(0).unicode()));
}

void TestWin1250::everyCharacterEncodesToItsByte_data()
{
    QTest::addColumn<QString>("character");
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The characters come from the reference and not from DecodeWin1250, so an error in the
    // program's decoding cannot change which characters the encoder is tried with.
    const QString characters = referenceDecode(all);
    for (const QChar c : characters)
        QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(hex(c.unicode())))) << QString(c);
}

void TestWin1250::everyCharacterEncodesToItsByte()
{
    QFETCH(QString, character);
    QByteArray ours;
    const bool complete = files::EncodeWin1250(character, ours);
    const auto [system, systemComplete] = referenceEncode(character);
    // The reference must have a byte for its own character, or the comparison below would prove
    // nothing.
    QVERIFY(systemComplete);
    QVERIFY(complete);
    QCOMPARE(ours.toHex(), system.toHex());
}

void TestWin1250::charactersWithoutByteAreSubstituted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The literal is split because a hex escape takes in every hex digit that follows: "\x1ab"
    // would be read as one escape, not as 0x1A and "b".
    QTest::newRow("a Latin letter of another code page")
        << QString::fromUtf16(u"a\u0100b") << QByteArray("a\x1a" "b");
    QTest::newRow("a Cyrillic word") << QString::fromUtf16(u"\u0434\u0430") << QByteArray("\x1a\x1a");
    QTest::newRow("a character beyond 16 bits is one substitute")
        << QString::fromUtf16(u"x\U0001F600y") << QByteArray("x\x1ay");
    // The "b" is not the second half of a pair, so it must survive and the lone surrogate alone be
    // replaced.
    QTest::newRow("a lone high surrogate") << (QString(QChar(0xd800)) + u'b') << QByteArray("\x1a" "b");
}

void TestWin1250::charactersWithoutByteAreSubstituted()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QByteArray ours;
    // False means something was substituted, not that the output is unusable: the bytes compared
    // next must be complete.
    QVERIFY(!files::EncodeWin1250(text, ours));
    QCOMPARE(ours.toHex(), bytes.toHex());
#ifndef Q_OS_WIN
    // Windows puts a substitute for each half of a pair; ICU, like us, one per character.
    const auto [system, systemComplete] = referenceEncode(text);
    QVERIFY(!systemComplete);
    QCOMPARE(ours.toHex(), system.toHex());
#endif
}

void TestWin1250::textSurvivesTheRoundTrip()
{
    const QString text = QString::fromUtf16(u"Árvíztűrő tükörfúrógép – „ŐŰ” 10 €\r\n");
    QByteArray bytes;
    QVERIFY(files::EncodeWin1250(text, bytes));
    // None of these characters needs a surrogate pair, so bytes and UTF-16 units must agree in
    // number.
    QCOMPARE(bytes.size(), text.size());
    QCOMPARE(files::DecodeWin1250(bytes), text);
}

QTEST_APPLESS_MAIN(TestWin1250)
#include "tst_win1250.moc"
