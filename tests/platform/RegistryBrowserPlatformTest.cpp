// The Windows platform for real, in Wine: registry values written by reg.exe, read back
// by the platform, and a recording program registered as the browser.
#include "platform/OpenInBrowser.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <vector>
#include <windows.h>

namespace skyvarna {
namespace {

using Arguments = std::vector<std::string>;

const std::string kCommandKey = R"(HKCR\htmlfile\shell\open\command)";

// The cases replace the machine's HTML association, which only a throwaway Wine prefix
// may have done to it.
bool runningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// One argument of a Windows command line, as the C runtime splits it again: quotes
// escaped, and the backslashes before them doubled.
std::string quoted(const std::string& argument)
{
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, '\\');
    return text + '"';
}

// Runs reg.exe with `arguments`, no shell in between, and gives its exit code.
DWORD reg(const Arguments& arguments)
{
    std::string commandLine = "reg.exe";
    for (const std::string& argument : arguments)
        commandLine += ' ' + quoted(argument);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process))
        return GetLastError();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

void registerCommand(const std::vector<Arguments>& additions)
{
    reg({"delete", kCommandKey, "/f"}); // fails harmlessly when there is no key
    for (const Arguments& addition : additions) {
        Arguments arguments = {"add", kCommandKey};
        arguments.insert(arguments.end(), addition.begin(), addition.end());
        arguments.push_back("/f");
        ASSERT_EQ(reg(arguments), 0u);
    }
}

std::string folderOfThisProgram()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program(path, length);
    return program.substr(0, program.rfind('\\') + 1);
}

class RegistryBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!runningUnderWine())
            GTEST_SKIP() << "replaces the HTML association: runs only in Wine's test prefix";
    }
};

TEST_F(RegistryBrowser, ReadsTheDefaultValueAsStoredOrNothing)
{
    struct Case
    {
        const char* shape;
        std::vector<Arguments> additions;
        std::string command;
    };
    const Case cases[] = {
        {"quoted path and a switch",
         {{"/ve", "/t", "REG_SZ", "/d", R"("C:\Program Files\Web Browser\browser.exe" -nohome)"}},
         R"("C:\Program Files\Web Browser\browser.exe" -nohome)"},
        {"expandable text, not expanded",
         {{"/ve", "/t", "REG_EXPAND_SZ", "/d", R"("%ProgramFiles%\Web Browser\browser.exe" "%1")"}},
         R"("%ProgramFiles%\Web Browser\browser.exe" "%1")"},
        {"empty text", {{"/ve", "/t", "REG_SZ", "/d", ""}}, ""},
        {"a number", {{"/ve", "/t", "REG_DWORD", "/d", "1"}}, ""},
        {"several texts", {{"/ve", "/t", "REG_MULTI_SZ", "/d", R"("C:\b.exe"\0-x)"}}, ""},
        {"bytes that read as a command",
         {{"/ve", "/t", "REG_BINARY", "/d", "22433a5c622e65786522"}},
         ""},
        {"only a named value", {{"/v", "Other", "/t", "REG_SZ", "/d", R"("C:\b.exe")"}}, ""},
        {"no key", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ASSERT_NO_FATAL_FAILURE(registerCommand(c.additions));
        EXPECT_EQ(systemBrowserPlatform().readHtmlOpenCommand(), c.command);
    }
}

TEST_F(RegistryBrowser, StartsTheRegisteredProgramWithTheAddress)
{
    const std::string folder = folderOfThisProgram();
    const std::string record = folder + "browser-record.txt";
    DeleteFileA(record.c_str());
    SetEnvironmentVariableA("SKYVARNA_BROWSER_RECORD", record.c_str());
    ASSERT_NO_FATAL_FAILURE(registerCommand(
        {{"/ve", "/t", "REG_SZ", "/d", '"' + folder + "recording_browser.exe\" -nohome \"%1\""}}));

    OpenInBrowser("www.example.org/a b");

    // The shell starts the program and returns; it writes its record a moment later.
    std::ifstream in;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !in.is_open() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        in.open(record, std::ios::binary);
    }
    ASSERT_TRUE(in.is_open()) << "the browser never ran";
    std::ostringstream parameter;
    parameter << in.rdbuf();
    EXPECT_EQ(parameter.str(), "www.example.org/a b");
}

} // namespace
} // namespace skyvarna
