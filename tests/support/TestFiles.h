#pragma once

// Small makers of the files the program reads, for tests.

#include "files/Win1250.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace testsupport {

// The text as the program's files hold it, in Windows-1250.
inline QByteArray Win1250(const QString &text)
{
    QByteArray bytes;
    files::EncodeWin1250(text, bytes);
    return bytes;
}

// One image tag of a round page, as the contest writes it.
inline QByteArray ImageTag(int symbol)
{
    return "<IMG SRC=\"pic/t" + QByteArray::number(symbol) + ".gif\">";
}

// A round page whose cipher is the given symbols, with a blank between two tags
// where a word gap comes before the cell.
inline QByteArray RoundPage(const QList<int> &symbols, const QList<int> &gapsBefore = {})
{
    QByteArray cipher;
    for (int i = 0; i < symbols.size(); ++i) {
        if (gapsBefore.contains(i))
            cipher += ' ';
        cipher += ImageTag(symbols[i]);
    }
    return "<HTML><BODY>\r\n<P>Forduló</P>\r\n" + cipher + "\r\nOdakint esik.\r\n</BODY>\r\n";
}

// Copies the built program's symbol pictures into a program folder of a test.
inline bool CopySymbolPictures(const QString &programFolder)
{
    const QDir pictures(QStringLiteral(TITKOS_APP_DIR "/Pic"));
    if (!QDir().mkpath(programFolder + "/Pic"))
        return false;
    for (const QString &name : pictures.entryList(QDir::Files))
        if (!QFile::copy(pictures.filePath(name), programFolder + "/Pic/" + name))
            return false;
    return true;
}

// Whether the file system under folder takes x.kod and X.KOD for one name (Windows).
inline bool IgnoresCase(const QString &folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("kis.probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    const bool same = QFileInfo::exists(QDir(folder).filePath(QStringLiteral("KIS.PROBE")));
    probe.remove();
    return same;
}

} // namespace testsupport
