// Stands in for a browser on Linux: writes the folder it runs in and its arguments,
// argv[0] included, one a line, to <pid>.run in the folder that SKYVARNA_RECORD_DIR
// names. The file is renamed into place, so that a reader never sees half of it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

bool writeFile(const std::string& path, const std::string& text)
{
    const std::string draft = path + ".draft";
    std::FILE* out = std::fopen(draft.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* folder = std::getenv("SKYVARNA_RECORD_DIR");
    if (!folder)
        return 2;
    char here[4096];
    std::string record = std::string("folder ") + (getcwd(here, sizeof here) ? here : "?") + '\n';
    for (int i = 0; i < argc; ++i)
        record += std::string(argv[i]) + '\n';
    const std::string stem = std::string(folder) + '/' + std::to_string(getpid());
    return writeFile(stem + ".run", record) ? 0 : 3;
}
