// Fuzzes the cut of the program path out of a registered open command against a plain
// scan for the first two double quotes, and the launcher's steps on a recording
// platform: a start request exactly when there is a command, with that path and the
// address unchanged.
#include "fuzz/FuzzCheck.h"
#include "platform/OpenInBrowser.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string expectedProgramPath(std::string_view command)
{
    const std::size_t first = command.find('"');
    if (first == std::string_view::npos)
        return {};
    const std::size_t second = command.find('"', first + 1);
    if (second == std::string_view::npos)
        return {};
    return std::string(command.substr(first + 1, second - first - 1));
}

class RecordingPlatform : public skyvarna::BrowserPlatform
{
public:
    explicit RecordingPlatform(std::string command) : command_(std::move(command)) {}

    std::string readHtmlOpenCommand() override { return command_; }
    void startProgram(const std::string& programPath, const std::string& parameter) override
    {
        starts.push_back({programPath, parameter});
    }

    struct Start
    {
        std::string programPath;
        std::string parameter;
    };
    std::vector<Start> starts;

private:
    std::string command_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string command = input.ConsumeRandomLengthString();
    const std::string address = input.ConsumeRemainingBytesAsString();

    const std::string path = skyvarna::ProgramPathFromCommand(command);
    FUZZ_CHECK(path == expectedProgramPath(command));
    FUZZ_CHECK(path.find('"') == std::string::npos);

    RecordingPlatform platform(command);
    skyvarna::OpenInBrowser(platform, address);
    if (command.empty()) {
        FUZZ_CHECK(platform.starts.empty());
    } else {
        FUZZ_CHECK(platform.starts.size() == 1);
        FUZZ_CHECK(platform.starts[0].programPath == path);
        FUZZ_CHECK(platform.starts[0].parameter == address);
    }
    return 0;
}
