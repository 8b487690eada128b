// How long the platform tests wait for what should take a moment (the desktop taking
// note of a changed file, a started program's record), and how long the stand-in browser
// may be held: all from one figure, so that no wait of the one runs out before the other.
#pragma once

#include <chrono>

namespace skyvarna::testing {

/// The longest a test waits for something, looking every kPollEvery.
inline constexpr std::chrono::seconds kPatience{10};
inline constexpr std::chrono::milliseconds kPollEvery{20};
/// The longest the stand-in browser stays held: while it is held, a test waits for its
/// record and then releases it, so a browser held this long was left behind by a test
/// that ended first.
inline constexpr std::chrono::seconds kLongestHold = 2 * kPatience;

} // namespace skyvarna::testing
