// The Linux browser: the default application that GLib's desktop database names for web
// links, and its desktop entry started the way the desktop starts it.
#include "platform/DesktopBrowser.h"

#include "platform/DesktopCommandLine.h"
#include "platform/DetachedStart.h"
#include "platform/OpenInBrowser.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <memory>
#include <vector>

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

// The full path of `program` as the desktop finds it: as it stands when it has a slash,
// else in PATH; empty when there is no such program.
std::string programInPath(const std::string& program)
{
    const GText found(g_find_program_in_path(program.c_str()));
    return textOrEmpty(found.get());
}

// The terminals the desktop looks for, in its order, each with the option after which
// it runs a command; Debian's choice of terminal where none of them is there.
struct Terminal
{
    const char* program;
    const char* option;
};
constexpr Terminal kTerminals[] = {
    {"gnome-terminal", "--"}, {"mate-terminal", "-x"},
    {"xfce4-terminal", "-x"}, {"kgx", "-e"},
    {"tilix", "-e"},          {"konsole", "-e"},
    {"nxterm", "-e"},         {"color-xterm", "-e"},
    {"rxvt", "-e"},           {"dtterm", "-e"},
    {"xterm", "-e"},          {"x-terminal-emulator", "-e"},
};

// `commandLine` run in the first terminal there is; empty when there is none.
std::vector<std::string> inTerminal(const std::vector<std::string>& commandLine)
{
    for (const Terminal& terminal : kTerminals) {
        std::string path = programInPath(terminal.program);
        if (path.empty())
            continue;
        std::vector<std::string> inIt = {std::move(path), terminal.option};
        inIt.insert(inIt.end(), commandLine.begin(), commandLine.end());
        return inIt;
    }
    return {};
}

} // namespace

std::string webBrowserEntry()
{
    // Where a user opens HTML files in an editor, web links still go to the browser.
    for (const char* type : {"x-scheme-handler/https", "x-scheme-handler/http", "text/html"}) {
        const AppInfo app(g_app_info_get_default_for_type(type, FALSE));
        if (!app || !G_IS_DESKTOP_APP_INFO(app.get()))
            continue;
        std::string file =
            textOrEmpty(g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app.get())));
        if (!file.empty())
            return file;
    }
    return {};
}

// The entry is read anew, so that an entry changed since the default was looked up is
// started as it now stands.
LinkOutcome startDesktopEntry(const std::string& file, const std::string& address)
{
    const DesktopAppInfo app(g_desktop_app_info_new_from_filename(file.c_str()));
    if (!app)
        return LinkOutcome::BrowserFailed;
    const GText icon(g_desktop_app_info_get_string(app.get(), "Icon"));
    const DesktopEntryFields entry{textOrEmpty(icon.get()),
                                   textOrEmpty(g_app_info_get_name(G_APP_INFO(app.get()))), file};
    std::vector<std::string> commandLine = commandLineFromExec(
        textOrEmpty(g_app_info_get_commandline(G_APP_INFO(app.get()))), address, entry);
    // A text-mode browser ends at once without a terminal to run in.
    if (!commandLine.empty() && g_desktop_app_info_get_boolean(app.get(), "Terminal"))
        commandLine = inTerminal(commandLine);
    if (commandLine.empty())
        return LinkOutcome::BrowserFailed;
    // The program is given its name as the entry writes it, as the desktop gives it.
    const std::string program = programInPath(commandLine.front());
    const GText folder(g_desktop_app_info_get_string(app.get(), "Path"));
    return startDetached(program, commandLine, textOrEmpty(folder.get()))
               ? LinkOutcome::Opened
               : LinkOutcome::BrowserFailed;
}

LinkOutcome OpenInBrowser(const std::string& address)
{
    const std::string entry = webBrowserEntry();
    return entry.empty() ? LinkOutcome::NoBrowser : startDesktopEntry(entry, address);
}

} // namespace skyvarna
