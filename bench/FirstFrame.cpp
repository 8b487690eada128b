// The end of the start-up twins, after their first frame.
#include "bench/FirstFrame.h"

#include "ui/looks/FirstFrame.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace skyvarna::bench {

FirstFrameEnd firstFrameEnd(const char* argument)
{
    return argument && std::strcmp(argument, "exit") == 0 ? FirstFrameEnd::Exit
                                                          : FirstFrameEnd::Quit;
}

void showUntilFirstFrame(QWidget& window, FirstFrameEnd end)
{
    afterFirstFrame(window, [end] {
        if (end == FirstFrameEnd::Quit)
            QCoreApplication::quit();
        else
            std::_Exit(0);
    });
    window.show();
}

} // namespace skyvarna::bench
