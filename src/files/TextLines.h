#pragma once

#include <QByteArrayView>
#include <cstring>
#include <type_traits>

namespace files {

// Splits text into lines the way every reader of the program does: a line ends
// at CR or at CR LF, and neither belongs to the line. A lone LF does not end a
// line and stays in its text. A last line without an ending is still a line; an
// empty text has no lines. Lines are views into the text, nothing is copied.
class TextLines {
public:
    explicit TextLines(QByteArrayView text) : data(text.data()), end(text.data() + text.size()) {}

    // Gives the next line; false once the text is used up.
    bool Next(QByteArrayView &line)
    {
        if (data == end)
            return false;
        const auto *cr = static_cast<const char *>(std::memchr(data, '\r', size_t(end - data)));
        if (!cr) {
            line = QByteArrayView(data, end - data);
            data = end;
            return true;
        }
        line = QByteArrayView(data, cr - data);
        data = cr + 1;
        if (data != end && *data == '\n')
            ++data;
        return true;
    }

private:
    const char *data;
    const char *end;
};

// Calls f(QByteArrayView line) for each line in order. When f returns bool,
// false stops the walk early.
template <typename F>
void ForEachLine(QByteArrayView text, F &&f)
{
    TextLines lines(text);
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
