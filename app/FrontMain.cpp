// The program as the user, the desktop and the bus start it, on Linux: the command line
// it answers itself, in plain C++ that loads no Qt, so that a lookup from a script costs
// what a small tool costs; any other start it hands over to the window program, which
// then runs in its place, in the same process.
#include "app/WindowProgram.h"
#include "lookup/CommandLine.h"

int main(int argc, char** argv)
{
    if (skyvarna::wantsCommandLine(argc, argv))
        return skyvarna::runCommandLine(argc, argv, "skyvarna");
    return skyvarna::runWindowProgram(argv);
}
