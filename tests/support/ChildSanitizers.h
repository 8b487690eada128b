// The sanitizer build's options for a program that a test starts as a child process:
// the program carries no runtime options of its own.
#pragma once

#include <QProcessEnvironment>

namespace skyvarna::testing {

/// In a sanitizer build, the tests' leak suppressions, which match Qt's own leaks only
/// with the slow unwinder; nothing otherwise.
inline void addChildSanitizerOptions([[maybe_unused]] QProcessEnvironment& environment)
{
#ifdef SKYVARNA_LSAN_SUPPRESSIONS
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("fast_unwind_on_malloc=0"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" SKYVARNA_LSAN_SUPPRESSIONS));
#endif
}

} // namespace skyvarna::testing
