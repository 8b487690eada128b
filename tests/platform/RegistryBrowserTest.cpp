// The Windows browser for real, in Wine: registry values written by reg.exe, read back
// by the launcher, and recording programs registered as the browsers, started by the
// shell.
#include "platform/RegistryBrowser.h"

#include "platform/OpenInBrowser.h"
#include "tests/platform/Utf8.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <vector>
#include <windows.h>

namespace skyvarna {
namespace {

using Arguments = std::vector<std::wstring>;
using testing::utf8;

// The cases replace the machine's web-link associations, which only a Wine prefix of the
// tests' own may have done to it.
bool runningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// One argument of a Windows command line, as CommandLineToArgvW splits it again: quotes
// escaped, and the backslashes before them doubled.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L'"';
}

// Runs reg.exe with `arguments`, no shell in between, and gives its exit code.
DWORD reg(const Arguments& arguments)
{
    std::wstring commandLine = L"reg.exe";
    for (const std::wstring& argument : arguments)
        commandLine += L' ' + quoted(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process))
        return GetLastError();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

const std::wstring kChoices =
    LR"(HKCU\Software\Microsoft\Windows\Shell\Associations\UrlAssociations\)";

DWORD add(const std::wstring& key, const Arguments& value)
{
    Arguments arguments = {L"add", key};
    arguments.insert(arguments.end(), value.begin(), value.end());
    arguments.push_back(L"/f");
    return reg(arguments);
}

// The key's default value as text.
void registerCommand(const std::wstring& className, const std::wstring& command)
{
    ASSERT_EQ(add(L"HKCR\\" + className + LR"(\shell\open\command)", {L"/ve", L"/d", command}), 0u);
}

void chooseFor(const std::wstring& scheme, const std::wstring& progId)
{
    ASSERT_EQ(add(kChoices + scheme + L"\\UserChoice", {L"/v", L"ProgId", L"/d", progId}), 0u);
}

// No browser for web links at all; each delete fails harmlessly where there is no key.
void forgetEveryBrowser()
{
    for (const wchar_t* key : {LR"(HKCR\https)", LR"(HKCR\http)", LR"(HKCR\htmlfile)",
                               LR"(HKCR\SkyvarnaTest.WebLink)", LR"(HKCR\SkyvarnaTest.Other)"})
        reg({L"delete", key, L"/f"});
    for (const wchar_t* scheme : {L"https", L"http"})
        reg({L"delete", kChoices + scheme + L"\\UserChoice", L"/f"});
}

std::wstring folderOfThisProgram()
{
    wchar_t path[MAX_PATH];
    const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return program.substr(0, program.rfind(L'\\') + 1);
}

// What the recording browser wrote, once it is there.
std::string recordOnceWritten(const std::wstring& record)
{
    // The shell starts the program and returns; it writes its record a moment later.
    std::ifstream in;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !in.is_open() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        in.open(std::filesystem::path(record), std::ios::binary);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return in.is_open() ? text.str() : "<the browser never ran>";
}

class RegistryBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!runningUnderWine())
            GTEST_SKIP() << "replaces the web-link associations: runs only in Wine's test prefix";
        forgetEveryBrowser();
    }
};

TEST_F(RegistryBrowser, ReadsTheDefaultValueAsStoredOrNothing)
{
    const std::wstring key = LR"(HKCR\htmlfile\shell\open\command)";
    struct Case
    {
        const char* shape;
        std::vector<Arguments> additions;
        std::wstring command;
    };
    const Case cases[] = {
        {"quoted path and a switch",
         {{L"/ve", L"/t", L"REG_SZ", L"/d",
           LR"("C:\Program Files\Web Browser\browser.exe" -nohome)"}},
         LR"("C:\Program Files\Web Browser\browser.exe" -nohome)"},
        {"expandable text, not expanded",
         {{L"/ve", L"/t", L"REG_EXPAND_SZ", L"/d",
           LR"("%ProgramFiles%\Web Browser\browser.exe" "%1")"}},
         LR"("%ProgramFiles%\Web Browser\browser.exe" "%1")"},
        {"empty text", {{L"/ve", L"/t", L"REG_SZ", L"/d", L""}}, L""},
        {"a number", {{L"/ve", L"/t", L"REG_DWORD", L"/d", L"1"}}, L""},
        {"several texts", {{L"/ve", L"/t", L"REG_MULTI_SZ", L"/d", LR"("C:\b.exe"\0-x)"}}, L""},
        {"bytes that read as a command",
         {{L"/ve", L"/t", L"REG_BINARY", L"/d", L"22433a5c622e65786522"}},
         L""},
        {"only a named value", {{L"/v", L"Other", L"/t", L"REG_SZ", L"/d", LR"("C:\b.exe")"}}, L""},
        {"no key", {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        reg({L"delete", key, L"/f"});
        for (const Arguments& addition : c.additions)
            ASSERT_EQ(add(key, addition), 0u);
        EXPECT_EQ(openCommandOf(L"htmlfile"), c.command);
        EXPECT_EQ(webLinkClass(), c.command.empty() ? L"" : L"htmlfile");
    }
}

// The user's choice for https, then the https class, then the same for http; the class
// of HTML files only where none of them has a command.
TEST_F(RegistryBrowser, TakesTheClassForWebLinksBeforeTheHtmlFilesOne)
{
    struct Case
    {
        const char* shape;
        const wchar_t* httpsChoice; // none when empty
        const wchar_t* httpChoice;
        bool httpsClassToo;
        bool httpClassToo;
        bool htmlToo;
        std::wstring className;
    };
    const Case cases[] = {
        {"chosen for https", L"SkyvarnaTest.WebLink", L"SkyvarnaTest.Other", true, true, true,
         L"SkyvarnaTest.WebLink"},
        {"the https class", L"", L"SkyvarnaTest.Other", true, true, true, L"https"},
        {"a choice without a command", L"SkyvarnaTest.Gone", L"", true, true, true, L"https"},
        {"chosen for http", L"", L"SkyvarnaTest.WebLink", false, true, true,
         L"SkyvarnaTest.WebLink"},
        {"the http class", L"", L"", false, true, true, L"http"},
        {"only HTML files", L"", L"", false, false, true, L"htmlfile"},
        {"nothing", L"", L"", false, false, false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        forgetEveryBrowser();
        std::vector<std::wstring> classes = {L"SkyvarnaTest.WebLink", L"SkyvarnaTest.Other"};
        if (c.httpsClassToo)
            classes.emplace_back(L"https");
        if (c.httpClassToo)
            classes.emplace_back(L"http");
        if (c.htmlToo)
            classes.emplace_back(L"htmlfile");
        for (const std::wstring& className : classes)
            ASSERT_NO_FATAL_FAILURE(
                registerCommand(className, L"\"C:\\" + className + L".exe\" \"%1\""));
        for (const auto& [scheme, progId] :
             {std::pair{L"https", c.httpsChoice}, std::pair{L"http", c.httpChoice}}) {
            if (*progId) {
                ASSERT_NO_FATAL_FAILURE(chooseFor(scheme, progId));
            }
        }
        EXPECT_EQ(webLinkClass(), c.className);
    }
}

// The choice for web links, its command run whole by the shell: its own arguments kept,
// the address in place of %1; also from a folder whose name the ANSI code page (1252
// under Wine) cannot hold. A second browser, for HTML files, must not run.
TEST_F(RegistryBrowser, RunsTheChosenCommandWholeWithTheAddress)
{
    const std::wstring here = folderOfThisProgram();
    const std::wstring record = here + L"browser-record.txt";
    const std::wstring htmlBrowser = here + L"html browser.exe";
    ASSERT_TRUE(CopyFileW((here + L"recording_browser.exe").c_str(), htmlBrowser.c_str(), FALSE));
    SetEnvironmentVariableW(L"SKYVARNA_BROWSER_RECORD", record.c_str());
    ASSERT_NO_FATAL_FAILURE(registerCommand(L"htmlfile", quoted(htmlBrowser) + L" \"%1\""));
    struct Case
    {
        const char* shape;
        std::wstring folder; // below this program's, made for the case
        std::wstring arguments;
        std::string address;
        std::vector<std::string> received;
    };
    const Case cases[] = {
        {"a switch before the address",
         L"Web Browser",
         L"--single-argument %1",
         "http://www.lufthansagroup.com/",
         {"--single-argument", "http://www.lufthansagroup.com/"}},
        {"a folder in Cyrillic",
         L"\u041e\u0431\u043e\u0437\u0440\u0435\u0432\u0430\u0442\u0435\u043b\u044c",
         L"--single-argument %1",
         "http://www.lufthansagroup.com/",
         {"--single-argument", "http://www.lufthansagroup.com/"}},
        {"switches and a quoted address with blanks",
         L"Web Browser",
         L"-osint -url \"%1\"",
         "http://Air Two  airtwo.example/",
         {"-osint", "-url", "http://Air Two  airtwo.example/"}},
        {"the address as the long name too",
         L"Web Browser",
         L"\"%L\" --new-tab",
         "http://www.example.org/",
         {"http://www.example.org/", "--new-tab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::wstring folder = here + c.folder;
        CreateDirectoryW(folder.c_str(), nullptr);
        const std::wstring browser = folder + L"\\browser.exe";
        ASSERT_TRUE(CopyFileW((here + L"recording_browser.exe").c_str(), browser.c_str(), FALSE));
        DeleteFileW(record.c_str());
        ASSERT_NO_FATAL_FAILURE(
            registerCommand(L"SkyvarnaTest.WebLink", L'"' + browser + L"\" " + c.arguments));
        ASSERT_NO_FATAL_FAILURE(chooseFor(L"https", L"SkyvarnaTest.WebLink"));

        EXPECT_EQ(OpenInBrowser(c.address), LinkOutcome::Opened);
        std::string expected = utf8(browser);
        for (const std::string& argument : c.received)
            expected += '\n' + argument;
        EXPECT_EQ(recordOnceWritten(record), expected);
    }
}

TEST_F(RegistryBrowser, TellsWhenNoBrowserOpensTheLink)
{
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::NoBrowser);
    ASSERT_NO_FATAL_FAILURE(
        registerCommand(L"https", LR"("C:\skyvarna\no such browser.exe" "%1")"));
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::BrowserFailed);
    ASSERT_NO_FATAL_FAILURE(registerCommand(L"https", LR"(C:\skyvarna\unquoted.exe "%1")"));
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::BrowserFailed);
}

} // namespace
} // namespace skyvarna
