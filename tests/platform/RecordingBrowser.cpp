// Stands in for a browser on Windows: writes the full path it was started from and its
// arguments as the C runtime splits its command line (CommandLineToArgvW), one a line,
// in UTF-8, to the file that SKYVARNA_BROWSER_RECORD names; so copies in other folders
// tell which of them ran, and with what. The text is renamed into place, so that a
// reader never sees half of it.
#include "tests/platform/Utf8.h"

#include <cstdio>
#include <string>
#include <windows.h>
// The shell's declarations need the Windows types above.
#include <shellapi.h>

using skyvarna::testing::utf8;

int main()
{
    wchar_t record[MAX_PATH];
    if (GetEnvironmentVariableW(L"SKYVARNA_BROWSER_RECORD", record, MAX_PATH) == 0)
        return 2;
    wchar_t path[MAX_PATH];
    std::string text = utf8(std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH)));
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments && i < count; ++i)
        text += '\n' + utf8(arguments[i]);
    LocalFree(arguments);

    const std::wstring draft = std::wstring(record) + L".draft";
    std::FILE* out = _wfopen(draft.c_str(), L"wb");
    if (!out)
        return 3;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return MoveFileExW(draft.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
