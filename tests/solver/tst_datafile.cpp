#include "solver/DataFile.h"

#include <QtTest>

class TestDataFile : public QObject {
    Q_OBJECT

private slots:
    void crcMatchesTheStandardCheckValues_data();
    void crcMatchesTheStandardCheckValues();
    void crcContinuesAcrossPieces();
    void readerNeverReadsPastTheEnd();
};

void TestDataFile::crcMatchesTheStandardCheckValues_data()
{
    // The check values published with the CRC-32 of zlib and PNG; the generator in
    // tools/ seals the files with Python's zlib.crc32, so the two must agree.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("nothing") << QByteArray() << quint32(0);
    QTest::newRow("the check string") << QByteArray("123456789") << quint32(0xCBF43926u);
    QTest::newRow("a sentence") << QByteArray("The quick brown fox jumps over the lazy dog") << quint32(0x414FA339u);
}

void TestDataFile::crcMatchesTheStandardCheckValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, crc);
    QCOMPARE(solver::Crc32(bytes), crc);
}

void TestDataFile::crcContinuesAcrossPieces()
{
    const QByteArray whole("The quick brown fox jumps over the lazy dog");
    for (qsizetype cut = 0; cut <= whole.size(); ++cut)
        QCOMPARE(solver::Crc32(whole.mid(cut), solver::Crc32(whole.left(cut))), solver::Crc32(whole));
}

void TestDataFile::readerNeverReadsPastTheEnd()
{
    const QByteArray bytes("\x01\x02\x03\x04\x05\x06", 6);
    solver::DataReader in(QByteArrayView(bytes).first(5));
    QCOMPARE(in.U32(), quint32(0x04030201u));
    QVERIFY(in.Ok());
    QCOMPARE(in.Remaining(), qsizetype(1));
    QCOMPARE(in.U16(), quint16(0));   // one byte left: the read fails and yields zero
    QVERIFY(!in.Ok());
    QCOMPARE(in.U8(), quint8(0));     // and so does every read after it
    QVERIFY(in.Take(0) == nullptr);
    QCOMPARE(in.Remaining(), qsizetype(0));
    solver::DataReader negative(bytes);
    QVERIFY(negative.Take(-1) == nullptr);
    QVERIFY(!negative.Ok());
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
