// Stands in for a browser on Windows: writes its own file name, a line break and the
// parameter text it was started with (its command line without the program) to the
// file that SKYVARNA_BROWSER_RECORD names, so that copies under other names tell which
// of them ran. The text is renamed into place, so that a reader never sees half of it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

int main()
{
    const char* record = std::getenv("SKYVARNA_BROWSER_RECORD");
    if (!record)
        return 2;
    const std::string commandLine = GetCommandLineA();
    // The program comes first, quoted or up to the first blank.
    std::size_t at = commandLine[0] == '"' ? commandLine.find('"', 1) : commandLine.find(' ');
    at = at == std::string::npos ? commandLine.size() : at + 1;
    at = std::min(commandLine.find_first_not_of(' ', at), commandLine.size());
    const std::string parameter = commandLine.substr(at);
    char path[MAX_PATH];
    const std::string program(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    const std::string text = program.substr(program.rfind('\\') + 1) + '\n' + parameter;

    const std::string draft = std::string(record) + ".draft";
    std::FILE* out = std::fopen(draft.c_str(), "wb");
    if (!out)
        return 3;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return MoveFileExA(draft.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
