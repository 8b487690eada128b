// The Linux platform: the desktop's default application for text/html stands in for the
// registered open command, and a detached start for the shell's.
#include "BrowserPlatform.h"
#include "DetachedStart.h"

#include <algorithm>
#include <gio/gio.h>
#include <memory>
#include <string_view>

namespace skyvarna {

namespace {

struct GObjectRelease
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GFreeRelease
{
    void operator()(gchar* text) const { g_free(text); }
};
using AppInfo = std::unique_ptr<GAppInfo, GObjectRelease>;
using GText = std::unique_ptr<gchar, GFreeRelease>;

// An Exec line split into its program and what follows it, the leading blank included.
// The program may be quoted; inside the quotes a backslash escapes the next character.
struct ExecLine
{
    std::string program;
    std::string_view arguments;
};

ExecLine splitExecLine(std::string_view exec)
{
    std::size_t at = std::min(exec.find_first_not_of(' '), exec.size());
    if (at == exec.size() || exec[at] != '"') {
        const std::size_t blank = std::min(exec.find(' ', at), exec.size());
        return {std::string(exec.substr(at, blank - at)), exec.substr(blank)};
    }
    std::string program;
    for (++at; at < exec.size() && exec[at] != '"'; ++at) {
        if (exec[at] == '\\' && at + 1 < exec.size())
            ++at;
        program += exec[at];
    }
    // An unclosed quote leaves no program.
    if (at == exec.size())
        return {};
    return {program, exec.substr(at + 1)};
}

class GioBrowserPlatform final : public BrowserPlatform
{
public:
    // Written as a registered command is: the program's absolute path in double
    // quotes, then the rest of its Exec line.
    std::string readHtmlOpenCommand() override
    {
        const AppInfo app(g_app_info_get_default_for_type("text/html", FALSE));
        if (!app)
            return {};
        // GIO's own executable name is cut at the first blank, quotes and all.
        const char* exec = g_app_info_get_commandline(app.get());
        if (!exec)
            return {};
        const ExecLine line = splitExecLine(exec);
        if (line.program.empty())
            return {};
        const GText program(g_find_program_in_path(line.program.c_str()));
        if (!program)
            return {};
        return '"' + std::string(program.get()) + '"' + std::string(line.arguments);
    }

    void startProgram(const std::string& programPath, const std::string& parameter) override
    {
        startDetached(programPath, parameter);
    }
};

} // namespace

BrowserPlatform& systemBrowserPlatform()
{
    static GioBrowserPlatform platform;
    return platform;
}

} // namespace skyvarna
