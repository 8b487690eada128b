// The twin of LookupWindowStart: starts, shows an empty window of the size given on the
// command line (width and height in pixels), and quits after its first frame, or ends
// there when a third argument says "exit".
#include "bench/FirstFrame.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    skyvarna::bench::showUntilFirstFrame(
        window, skyvarna::bench::firstFrameEnd(argc == 4 ? argv[3] : nullptr));
    return application.exec();
}
