#pragma once

#include "files/RoundPage.h"

#include <QByteArrayView>

namespace files {

// Reads the cipher out of a round page as a browser may have saved it: line ends
// of any kind (CR LF, LF, CR), tags and attributes in any case, order and quoting,
// and the symbol pictures referred to by their own file names (t0.gif to t31.gif,
// in any case) in whatever folder or address the page names: "pic/t3.gif",
// "fordulo1_files/t3.gif", "./t3.GIF", "https://example.hu/pic/t3.gif?v=2".
//
// The cipher is the image tags of symbol pictures from the first of them up to
// the first later line that begins with "Odakint" (or to the end of the page).
// A blank (a space, a tab or a non-breaking space written as an entity) in the
// text between two of them is a word gap before the second; a line end alone is
// not, as in the plain rule. Comments, scripts and styles are passed over. Only
// ASCII takes part, so a page in Windows-1250 and one in UTF-8 read alike.
RoundPageResult ReadPageMarkup(QByteArrayView pageBytes);

} // namespace files
