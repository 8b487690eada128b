// The started program shares no open file of ours, also where the kernel refuses the
// quick way of closing them: a child of the test installs a system call filter, as
// some container runtimes do, opens files that an exec would pass on, and starts the
// recording program. The filter stays with that child and whatever it starts.
#include "platform/DetachedStart.h"

#include "tests/platform/RecordingDesktop.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace skyvarna {
namespace {

using testing::RecordingDesktop;

struct Refusal
{
    long call;
    int error;
};

struct Filter
{
    const char* shape;
    std::vector<Refusal> refusals;
};

// What the child tells by its exit code.
enum ChildFailure
{
    kNoFilter = 10,
    kCallNotRefused = 11,
    kNoFilesToPassOn = 12,
    kNotStarted = 13,
};

bool installFilter(const std::vector<Refusal>& refusals)
{
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const Refusal& refusal : refusals) {
        program.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(refusal.call), 0, 1));
        const unsigned error = static_cast<unsigned>(refusal.error) & SECCOMP_RET_DATA;
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// Low, high and far apart, none closed on exec, and more than one reading of /proc
// lists. The limit is lowered so that closing up to it, and the recording program's look
// at every number below it, stay quick.
bool openFilesToPassOn()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const int file = open("/dev/null", O_RDONLY);
    if (file < 0 || dup2(file, 1000) != 1000)
        return false;
    for (int descriptor = 100; descriptor < 600; ++descriptor) {
        if (dup2(file, descriptor) != descriptor)
            return false;
    }
    return true;
}

[[noreturn]] void startInFilteredChild(const Filter& filter, const std::string& browser)
{
    if (!openFilesToPassOn())
        _exit(kNoFilesToPassOn);
    if (!installFilter(filter.refusals))
        _exit(kNoFilter);
    // A refusal that does not happen would test the quick way again.
    char listing[1024];
    for (const Refusal& refusal : filter.refusals) {
        const long result = refusal.call == SYS_close_range
                                ? syscall(SYS_close_range, 1023u, 1023u, 0u)
                                : syscall(refusal.call, 100, listing, sizeof listing);
        if (result != -1 || errno != refusal.error)
            _exit(kCallNotRefused);
    }
    _exit(startDetached(browser, {browser, "http://www.example.org"}) ? 0 : kNotStarted);
}

class DetachedStartDescriptors : public ::testing::TestWithParam<Filter>
{
};

TEST_P(DetachedStartDescriptors, TheProgramHoldsNoDescriptorAbove2)
{
    const RecordingDesktop& desktop = RecordingDesktop::get();
    desktop.clearRuns();
    const std::string browser = (desktop.binFolder() / "web browser").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        startInFilteredChild(GetParam(), browser);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child could not set up its test";

    const std::vector<testing::Run> runs = desktop.runsOnceThereAre(1);
    ASSERT_EQ(runs.size(), 1u);
    std::vector<int> above2;
    for (const int descriptor : runs[0].descriptors) {
        if (descriptor > 2)
            above2.push_back(descriptor);
    }
    EXPECT_EQ(above2, std::vector<int>{});
    EXPECT_EQ(runs[0].arguments, (testing::Arguments{browser, "http://www.example.org"}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfClosing, DetachedStartDescriptors,
    ::testing::Values(Filter{"nothing refused", {}},
                      Filter{"close_range missing", {{SYS_close_range, ENOSYS}}},
                      Filter{"close_range forbidden", {{SYS_close_range, EPERM}}},
                      Filter{"no listing of folders either",
                             {{SYS_close_range, EPERM}, {SYS_getdents64, EPERM}}}),
    [](const ::testing::TestParamInfo<Filter>& filter) {
        std::string name;
        for (const char* c = filter.param.shape; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        }
        return name;
    });

} // namespace
} // namespace skyvarna
