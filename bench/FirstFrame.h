// Ends a start-up twin once its window has been exposed and has drawn its first frame:
// the finish line of the start-up twins.
#pragma once

class QWidget;

namespace skyvarna::bench {

/// How a twin ends after its first frame.
enum class FirstFrameEnd
{
    Quit, ///< leaves the event loop, and the program runs on to its end as it would
    Exit, ///< ends the process there, so that nothing after the frame is timed
};

/// The end a twin's command line asks for: Exit when `argument` is "exit".
FirstFrameEnd firstFrameEnd(const char* argument);

/// Shows `window` and, just after its first expose has been handled, that is after its
/// first frame has been drawn, ends as `end` says.
void showUntilFirstFrame(QWidget& window, FirstFrameEnd end);

} // namespace skyvarna::bench
