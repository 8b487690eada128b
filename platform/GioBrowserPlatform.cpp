// The Linux platform: the desktop's default application for text/html stands in for the
// registered open command, and starting its desktop entry the way the desktop does for
// the shell's start request.
#include "platform/BrowserPlatform.h"
#include "platform/DesktopCommandLine.h"
#include "platform/DetachedStart.h"

#include <gio/gdesktopappinfo.h>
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
using DesktopAppInfo = std::unique_ptr<GDesktopAppInfo, GObjectRelease>;
using GText = std::unique_ptr<gchar, GFreeRelease>;

std::string textOrEmpty(const char* text)
{
    return text ? text : "";
}

class GioBrowserPlatform final : public BrowserPlatform
{
public:
    // The default entry's file in double quotes, the place of a registered command's
    // program; a file name with a quote in it could not be cut out again.
    std::string readHtmlOpenCommand() override
    {
        const AppInfo app(g_app_info_get_default_for_type("text/html", FALSE));
        if (!app || !G_IS_DESKTOP_APP_INFO(app.get()))
            return {};
        const std::string file =
            textOrEmpty(g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app.get())));
        if (file.empty() || file.find('"') != std::string::npos)
            return {};
        return '"' + file + '"';
    }

    // The entry is read anew, so that an entry changed since the default was looked up
    // is started as it now stands; one that is gone or broken starts nothing.
    void startProgram(const std::string& programPath, const std::string& parameter) override
    {
        const DesktopAppInfo app(g_desktop_app_info_new_from_filename(programPath.c_str()));
        if (!app)
            return;
        const GText icon(g_desktop_app_info_get_string(app.get(), "Icon"));
        const DesktopEntryFields entry{textOrEmpty(icon.get()),
                                       textOrEmpty(g_app_info_get_name(G_APP_INFO(app.get()))),
                                       programPath};
        std::vector<std::string> commandLine = commandLineFromExec(
            textOrEmpty(g_app_info_get_commandline(G_APP_INFO(app.get()))), parameter, entry);
        if (commandLine.empty())
            return;
        // A program without a path is looked for as the desktop looks for it, in PATH.
        const GText program(g_find_program_in_path(commandLine.front().c_str()));
        if (!program)
            return;
        commandLine.front() = program.get();
        const GText folder(g_desktop_app_info_get_string(app.get(), "Path"));
        startDetached(commandLine, textOrEmpty(folder.get()));
    }
};

} // namespace

BrowserPlatform& systemBrowserPlatform()
{
    static GioBrowserPlatform platform;
    return platform;
}

} // namespace skyvarna
