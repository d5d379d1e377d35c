#pragma once

#include <QString>

namespace files {

// The name a save answer is written under. A name whose file part has no
// extension at all gets ".kod", so the work lands where the saved-work list and
// the load look for it; a name with any extension is used exactly as given.
QString SaveNameWithEnding(const QString &answer);

// Where a save under that name writes: a bare or relative name goes into the work
// folder, where the saved-work list and the load look; a full path is honoured as typed.
QString SavePathOf(const QString &name, const QString &workFolder);

} // namespace files
