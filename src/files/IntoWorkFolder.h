#pragma once

#include "files/WholeFile.h"

#include <QString>

namespace files {

// A round page or a work file opened from anywhere (the open box, a drop on the
// window) is worked on from a copy in the work folder, where the lists, the load
// and the save find it. This plans and makes that copy.
struct CopyPlan {
    // The file lies in the folder already: nothing is copied.
    bool AlreadyThere = false;
    // Another file of that name lies in the folder, with other bytes: the user
    // chooses between replacing it and FreeName.
    bool NameTaken = false;
    // A file of that name with the very same bytes lies there: it is used as it is.
    bool SameFileThere = false;
    QString Target;     // the folder's file of the same name
    QString FreeName;   // a name not yet taken in the folder, for when NameTaken
};

CopyPlan PlanCopyInto(const QString &source, const QString &folder);

// The name itself when no file in folder has it, else "name (2).ext", "name (3).ext", ...
QString FreeNameIn(const QString &folder, const QString &name);

// Copies source's bytes (a regular file of at most limit bytes) to target through
// a save file: a failed copy leaves no half file and an existing target untouched.
FileStatus CopyFileTo(const QString &source, const QString &target, qint64 limit);

} // namespace files
