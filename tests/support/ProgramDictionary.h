#pragma once

#include "solver/WordChecker.h"

#include <memory>

// The dictionary the built program uses: dict/ in its folder where the folder brings
// one (the Windows build does), the system's otherwise.
inline std::unique_ptr<solver::WordChecker> ProgramWordChecker()
{
    const QString data = QStringLiteral(TITKOS_APP_DIR);
    return std::make_unique<solver::WordChecker>(solver::WordChecker::DefaultAffixPath(data),
                                                 solver::WordChecker::DefaultDictionaryPath(data));
}
