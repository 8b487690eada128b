// The Linux browser: the default application that GLib's desktop database names for web
// links, started by GLib's own launch, which knows the desktop entries' rules (the Exec
// line, Terminal, Path, DBusActivatable) and reports a start that fails.
#include "platform/DesktopBrowser.h"

#include "platform/OpenInBrowser.h"

#include <cstring>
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
    void operator()(gpointer text) const { g_free(text); }
};
struct GStrvRelease
{
    void operator()(gchar** texts) const { g_strfreev(texts); }
};
struct GKeyFileRelease
{
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using AppInfo = std::unique_ptr<GAppInfo, GObjectRelease>;
using GText = std::unique_ptr<gchar, GFreeRelease>;
using GTexts = std::unique_ptr<gchar*, GStrvRelease>;
using KeyFile = std::unique_ptr<GKeyFile, GKeyFileRelease>;

constexpr const char* kWebLinkTypes[] = {"x-scheme-handler/https", "x-scheme-handler/http"};

bool declaresWebLinks(GAppInfo* app)
{
    for (const char* const* type = g_app_info_get_supported_types(app); type && *type; ++type) {
        for (const char* webLinks : kWebLinkTypes) {
            if (std::strcmp(*type, webLinks) == 0)
                return true;
        }
    }
    return false;
}

// The desktop's files of default applications, in all the folders GLib reads them from,
// each as mimeapps.list and under the names of the current desktops.
std::vector<std::string> defaultApplicationFiles()
{
    std::vector<std::string> folders = {g_get_user_config_dir()};
    for (const char* const* folder = g_get_system_config_dirs(); *folder; ++folder)
        folders.emplace_back(*folder);
    folders.push_back(
        GText(g_build_filename(g_get_user_data_dir(), "applications", nullptr)).get());
    for (const char* const* folder = g_get_system_data_dirs(); *folder; ++folder)
        folders.push_back(GText(g_build_filename(*folder, "applications", nullptr)).get());
    std::vector<std::string> names = {"mimeapps.list"};
    const char* current = g_getenv("XDG_CURRENT_DESKTOP");
    const GTexts desktops(g_strsplit(current ? current : "", ":", -1));
    for (gchar** desktop = desktops.get(); *desktop; ++desktop) {
        if (**desktop)
            names.push_back(GText(g_ascii_strdown(*desktop, -1)).get() +
                            std::string("-mimeapps.list"));
    }
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        for (const std::string& name : names)
            files.push_back(folder + '/' + name);
    }
    return files;
}

// Whether the user has chosen an application for web links. GLib passes over a choice
// whose application has gone (uninstalled, or its program missing), and so does not
// tell it from no choice at all; the choice is still there in the files.
bool webLinksChosen()
{
    for (const std::string& file : defaultApplicationFiles()) {
        const KeyFile choices(g_key_file_new());
        if (!g_key_file_load_from_file(choices.get(), file.c_str(), G_KEY_FILE_NONE, nullptr))
            continue;
        for (const char* type : kWebLinkTypes) {
            const GText chosen(
                g_key_file_get_string(choices.get(), "Default Applications", type, nullptr));
            if (chosen && *chosen)
                return true;
        }
    }
    return false;
}

AppInfo webBrowser()
{
    for (const char* type : kWebLinkTypes) {
        if (AppInfo app(g_app_info_get_default_for_type(type, FALSE)); app)
            return app;
    }
    // Where a user opens HTML files in an editor, web links never go to it: the HTML
    // files' application counts only where it takes web links too, or where nothing on
    // the desktop is meant to take them.
    AppInfo html(g_app_info_get_default_for_type("text/html", FALSE));
    if (html && (declaresWebLinks(html.get()) || !webLinksChosen()))
        return html;
    return {};
}

// GLib gives an entry that takes only files (%f, %F or no field code) each address's
// local path, which a web address has none of: the browser would start without it. Such
// an entry's program is started as though its Exec line were the program and %u; the
// browsers whose entries ask for files (dillo, links2, Konqueror's) take an address so.
AppInfo takingAddresses(GAppInfo* app)
{
    if (g_app_info_supports_uris(app))
        return AppInfo(G_APP_INFO(g_object_ref(app)));
    const char* commandLine = g_app_info_get_commandline(app);
    gchar** words = nullptr;
    if (!commandLine || !g_shell_parse_argv(commandLine, nullptr, &words, nullptr))
        return {};
    const GTexts owned(words);
    const GText program(g_shell_quote(words[0]));
    const bool inTerminal = G_IS_DESKTOP_APP_INFO(app) &&
                            g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(app), "Terminal");
    const auto flags = static_cast<GAppInfoCreateFlags>(
        G_APP_INFO_CREATE_SUPPORTS_URIS |
        (inTerminal ? G_APP_INFO_CREATE_NEEDS_TERMINAL : G_APP_INFO_CREATE_NONE));
    return AppInfo(g_app_info_create_from_commandline(program.get(), g_app_info_get_name(app),
                                                      flags, nullptr));
}

LinkOutcome launch(GAppInfo* app, const std::string& address)
{
    const AppInfo launched = takingAddresses(app);
    if (!launched)
        return LinkOutcome::BrowserFailed;
    GList addresses{const_cast<char*>(address.c_str()), nullptr, nullptr};
    GError* error = nullptr;
    const bool started = g_app_info_launch_uris(launched.get(), &addresses, nullptr, &error);
    g_clear_error(&error);
    return started ? LinkOutcome::Opened : LinkOutcome::BrowserFailed;
}

} // namespace

std::string webBrowserEntry()
{
    const AppInfo app = webBrowser();
    const char* file = app && G_IS_DESKTOP_APP_INFO(app.get())
                           ? g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app.get()))
                           : nullptr;
    return file ? file : "";
}

LinkOutcome startDesktopEntry(const std::string& file, const std::string& address)
{
    const AppInfo app(G_APP_INFO(g_desktop_app_info_new_from_filename(file.c_str())));
    return app ? launch(app.get(), address) : LinkOutcome::BrowserFailed;
}

LinkOutcome OpenInBrowser(const std::string& address)
{
    const AppInfo app = webBrowser();
    return app ? launch(app.get(), address) : LinkOutcome::NoBrowser;
}

} // namespace skyvarna
