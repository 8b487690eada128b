// The Windows browser for real, in Wine: registry values written by reg.exe, read back
// by the launcher, and recording programs registered as the browsers.
#include "platform/RegistryBrowser.h"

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

// The cases replace the machine's web-link associations, which only a Wine prefix of the
// tests' own may have done to it.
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

const std::string kChoices =
    R"(HKCU\Software\Microsoft\Windows\Shell\Associations\UrlAssociations\)";

DWORD add(const std::string& key, const Arguments& value)
{
    Arguments arguments = {"add", key};
    arguments.insert(arguments.end(), value.begin(), value.end());
    arguments.push_back("/f");
    return reg(arguments);
}

// The key's default value as text.
void registerCommand(const std::string& className, const std::string& command)
{
    ASSERT_EQ(add("HKCR\\" + className + R"(\shell\open\command)", {"/ve", "/d", command}), 0u);
}

void chooseFor(const std::string& scheme, const std::string& progId)
{
    ASSERT_EQ(add(kChoices + scheme + "\\UserChoice", {"/v", "ProgId", "/d", progId}), 0u);
}

// No browser for web links at all; each delete fails harmlessly where there is no key.
void forgetEveryBrowser()
{
    for (const char* key : {R"(HKCR\https)", R"(HKCR\http)", R"(HKCR\htmlfile)",
                            R"(HKCR\SkyvarnaTest.WebLink)", R"(HKCR\SkyvarnaTest.Other)"})
        reg({"delete", key, "/f"});
    for (const char* scheme : {"https", "http"})
        reg({"delete", kChoices + scheme + "\\UserChoice", "/f"});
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
            GTEST_SKIP() << "replaces the web-link associations: runs only in Wine's test prefix";
        forgetEveryBrowser();
    }
};

TEST_F(RegistryBrowser, ReadsTheDefaultValueAsStoredOrNothing)
{
    const std::string key = R"(HKCR\htmlfile\shell\open\command)";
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
        reg({"delete", key, "/f"});
        for (const Arguments& addition : c.additions)
            ASSERT_EQ(add(key, addition), 0u);
        EXPECT_EQ(webLinkCommand(), c.command);
    }
}

// The user's choice for https, then the https class, then the same for http; the class
// of HTML files only where none of them has a command.
TEST_F(RegistryBrowser, TakesTheCommandForWebLinksBeforeTheHtmlFilesOne)
{
    const std::string web = R"("C:\Web\web.exe" -osint -url "%1")";
    const std::string other = R"("C:\Other\other.exe" "%1")";
    const std::string httpsClass = R"("C:\Https\https.exe" "%1")";
    const std::string httpClass = R"("C:\Http\http.exe" "%1")";
    const std::string html = R"("C:\Html\html.exe" "%1")";
    struct Case
    {
        const char* shape;
        const char* httpsChoice; // none when empty
        const char* httpChoice;
        bool httpsClassToo;
        bool httpClassToo;
        bool htmlToo;
        std::string command;
    };
    const Case cases[] = {
        {"chosen for https", "SkyvarnaTest.WebLink", "SkyvarnaTest.Other", true, true, true, web},
        {"the https class", "", "SkyvarnaTest.Other", true, true, true, httpsClass},
        {"a choice without a command", "SkyvarnaTest.Gone", "", true, true, true, httpsClass},
        {"chosen for http", "", "SkyvarnaTest.WebLink", false, true, true, web},
        {"the http class", "", "", false, true, true, httpClass},
        {"only HTML files", "", "", false, false, true, html},
        {"nothing", "", "", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        forgetEveryBrowser();
        std::vector<std::pair<std::string, std::string>> commands = {{"SkyvarnaTest.WebLink", web},
                                                                     {"SkyvarnaTest.Other", other}};
        if (c.httpsClassToo)
            commands.emplace_back("https", httpsClass);
        if (c.httpClassToo)
            commands.emplace_back("http", httpClass);
        if (c.htmlToo)
            commands.emplace_back("htmlfile", html);
        for (const auto& [className, command] : commands)
            ASSERT_NO_FATAL_FAILURE(registerCommand(className, command));
        for (const auto& [scheme, progId] :
             {std::pair{"https", c.httpsChoice}, std::pair{"http", c.httpChoice}}) {
            if (*progId) {
                ASSERT_NO_FATAL_FAILURE(chooseFor(scheme, progId));
            }
        }
        EXPECT_EQ(webLinkCommand(), c.command);
    }
}

// Two stand-in browsers, one the choice for web links, the other for HTML files.
TEST_F(RegistryBrowser, StartsTheWebLinkChoiceWithTheAddress)
{
    const std::string folder = folderOfThisProgram();
    const std::string record = folder + "browser-record.txt";
    const std::string htmlBrowser = folder + "html browser.exe";
    ASSERT_TRUE(CopyFileA((folder + "recording_browser.exe").c_str(), htmlBrowser.c_str(), FALSE));
    DeleteFileA(record.c_str());
    SetEnvironmentVariableA("SKYVARNA_BROWSER_RECORD", record.c_str());
    ASSERT_NO_FATAL_FAILURE(registerCommand(
        "SkyvarnaTest.WebLink", '"' + folder + "recording_browser.exe\" -osint -url \"%1\""));
    ASSERT_NO_FATAL_FAILURE(chooseFor("https", "SkyvarnaTest.WebLink"));
    ASSERT_NO_FATAL_FAILURE(registerCommand("htmlfile", '"' + htmlBrowser + "\" \"%1\""));

    EXPECT_EQ(OpenInBrowser("http://www.example.org/a b"), LinkOutcome::Opened);

    // The shell starts the program and returns; it writes its record a moment later.
    std::ifstream in;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !in.is_open() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        in.open(record, std::ios::binary);
    }
    ASSERT_TRUE(in.is_open()) << "the browser never ran";
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "recording_browser.exe\nhttp://www.example.org/a b");
}

TEST_F(RegistryBrowser, TellsWhenNoBrowserOpensTheLink)
{
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::NoBrowser);
    ASSERT_NO_FATAL_FAILURE(registerCommand("https", R"("C:\skyvarna\no such browser.exe" "%1")"));
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::BrowserFailed);
    ASSERT_NO_FATAL_FAILURE(registerCommand("https", R"(C:\skyvarna\unquoted.exe "%1")"));
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::BrowserFailed);
}

} // namespace
} // namespace skyvarna
