// The launcher's steps on a platform that records what it is asked to do.
#include "platform/OpenInBrowser.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace skyvarna {
namespace {

using Start = std::pair<std::string, std::string>; // program path, parameter text

class RecordingPlatform final : public BrowserPlatform
{
public:
    std::string command;
    bool readThrows = false;
    bool startThrows = false;
    int reads = 0;
    std::vector<Start> starts;

    std::string readHtmlOpenCommand() override
    {
        ++reads;
        if (readThrows)
            throw std::runtime_error("registry read failed");
        return command;
    }

    void startProgram(const std::string& programPath, const std::string& parameter) override
    {
        starts.emplace_back(programPath, parameter);
        if (startThrows)
            throw 5; // not even a std::exception
    }
};

TEST(OpenInBrowser, StartsTheRegisteredProgramWithTheAddressAsItIs)
{
    struct Case
    {
        const char* command;
        const char* address;
        std::vector<Start> starts;
    };
    const Case cases[] = {
        {"", "www.lan.com", {}},
        {R"(C:\Browser\browser.exe -nohome)", "www.lan.com", {{"", "www.lan.com"}}},
        {R"("C:\Program Files\Web Browser\browser.exe" -nohome)",
         "LAN Airlines  www.lan.com/ a b",
         {{R"(C:\Program Files\Web Browser\browser.exe)", "LAN Airlines  www.lan.com/ a b"}}},
        {R"("%ProgramFiles%\Web\browser.exe" "%1")",
         "https://example.org/",
         {{R"(%ProgramFiles%\Web\browser.exe)", "https://example.org/"}}},
        {R"(C:\Browser\browser.exe "%1")", "www.lan.com", {{"%1", "www.lan.com"}}},
        {R"(" "C:\b.exe")", "", {{" ", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        RecordingPlatform platform;
        platform.command = c.command;
        OpenInBrowser(platform, c.address);
        EXPECT_EQ(platform.starts, c.starts);
    }
}

TEST(OpenInBrowser, ReadsTheCommandAnewAndStartsAgainAtEveryCall)
{
    RecordingPlatform platform;
    platform.command = R"("C:\one\browser.exe" -nohome)";
    OpenInBrowser(platform, "www.first.com");
    platform.command = R"("C:\two\browser.exe")";
    OpenInBrowser(platform, "www.first.com");
    EXPECT_EQ(platform.reads, 2);
    const std::vector<Start> expected = {{R"(C:\one\browser.exe)", "www.first.com"},
                                         {R"(C:\two\browser.exe)", "www.first.com"}};
    EXPECT_EQ(platform.starts, expected);
}

TEST(OpenInBrowser, LetsNoErrorReachTheCaller)
{
    RecordingPlatform failingRead;
    failingRead.command = R"("C:\b.exe")";
    failingRead.readThrows = true;
    EXPECT_NO_THROW(OpenInBrowser(failingRead, "www.lan.com"));
    EXPECT_TRUE(failingRead.starts.empty());

    RecordingPlatform failingStart;
    failingStart.command = R"("C:\b.exe")";
    failingStart.startThrows = true;
    EXPECT_NO_THROW(OpenInBrowser(failingStart, "www.lan.com"));
    EXPECT_EQ(failingStart.starts.size(), 1u);
}

} // namespace
} // namespace skyvarna
