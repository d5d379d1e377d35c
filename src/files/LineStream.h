#pragma once

#include "files/TextLines.h"
#include "files/WholeFile.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace files {

// Walks the lines of a file without holding more of it than one piece and the
// line in hand, splitting them as TextLines does with the same line ends. The same checks as ReadWholeFile come first, and the
// walk stops with TooLarge once limit bytes have gone by, so a file that grows
// while it is read cannot keep it going. onLine returns false to stop early,
// which still counts as Ok.
FileStatus ForEachLineOfFile(const QString &path, qint64 limit,
                             const std::function<bool(QByteArrayView line)> &onLine,
                             LineEnds ends = LineEnds::Cr);

} // namespace files
