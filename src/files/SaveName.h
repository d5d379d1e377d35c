#pragma once

#include <QString>

namespace files {

// The name a save answer is written under. A name whose file part has no
// extension at all gets ".kod", so the work lands where the saved-work list and
// the load look for it; a name with any extension is used exactly as given.
QString SaveNameWithEnding(const QString &answer);

} // namespace files
