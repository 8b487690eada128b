// skyvarna-find.exe, the command line's console twin on Windows: Skyvarna.exe is a
// windowed program, whose output no console shows and which a console does not wait
// for, so there the command line is this console program of its own, which loads no Qt.
#include "lookup/CommandLine.h"

int main(int argc, char** argv)
{
    return skyvarna::runCommandLine(argc, argv, "skyvarna-find");
}
