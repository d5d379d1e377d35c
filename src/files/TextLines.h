#pragma once

#include <QByteArrayView>
#include <cstring>
#include <type_traits>

namespace files {

// Which line ends a reader takes.
enum class LineEnds {
    // CR or CR LF; a lone LF does not end a line and stays in its text. The round
    // page and the saved work are read so, as they always were.
    Cr,
    // CR LF, CR or LF: the store, which an editor or another system may have saved
    // with LF line ends.
    Any,
};

// Splits text into lines: a line ends as `ends` says, and its end does not belong
// to it. A last line without an ending is still a line; an empty text has no
// lines. Lines are views into the text, nothing is copied.
class TextLines {
public:
    explicit TextLines(QByteArrayView text, LineEnds ends = LineEnds::Cr)
        : data(text.data()), end(text.data() + text.size()), anyEnd(ends == LineEnds::Any)
    {
    }

    // Gives the next line; false once the text is used up.
    bool Next(QByteArrayView &line)
    {
        if (data == end)
            return false;
        const char *stop = nextEnd();
        if (!stop) {
            line = QByteArrayView(data, end - data);
            data = end;
            return true;
        }
        line = QByteArrayView(data, stop - data);
        data = stop + 1;
        if (*stop == '\r' && data != end && *data == '\n')
            ++data;
        return true;
    }

private:
    // The first line end from data on, or null. With any end, the next CR and the
    // next LF are each looked for once and kept until passed, so a text with only
    // one kind is not searched again for the other on every line.
    const char *nextEnd()
    {
        if (!anyEnd)
            return static_cast<const char *>(std::memchr(data, '\r', size_t(end - data)));
        if (nextCr != nullptr && nextCr < data)
            nextCr = nullptr;
        if (nextLf != nullptr && nextLf < data)
            nextLf = nullptr;
        if (nextCr == nullptr && crLeft)
            crLeft = (nextCr = static_cast<const char *>(std::memchr(data, '\r', size_t(end - data)))) != nullptr;
        if (nextLf == nullptr && lfLeft)
            lfLeft = (nextLf = static_cast<const char *>(std::memchr(data, '\n', size_t(end - data)))) != nullptr;
        if (nextCr && nextLf)
            return nextCr < nextLf ? nextCr : nextLf;
        return nextCr ? nextCr : nextLf;
    }

    const char *data;
    const char *end;
    bool anyEnd;
    const char *nextCr = nullptr;
    const char *nextLf = nullptr;
    bool crLeft = true;
    bool lfLeft = true;
};

// Calls f(QByteArrayView line) for each line in order. When f returns bool,
// false stops the walk early.
template <typename F>
void ForEachLine(QByteArrayView text, F &&f, LineEnds ends = LineEnds::Cr)
{
    TextLines lines(text, ends);
    QByteArrayView line;
    while (lines.Next(line)) {
        if constexpr (std::is_same_v<decltype(f(line)), bool>) {
            if (!f(line))
                return;
        } else {
            f(line);
        }
    }
}

} // namespace files
