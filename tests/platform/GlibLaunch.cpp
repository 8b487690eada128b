// Starts a desktop entry on one address the way GLib's own launch does, for the tests
// that hold the launcher's command lines against GLib's:
//   glib_launch <desktop entry file> <address>
// Exits with 0 once the program is started, 1 when GLib does not take the entry, 2 when
// its launch fails.
#include <cstdio>
#include <gio/gdesktopappinfo.h>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 3;
    // Without a session bus GLib starts an entry through its Exec line, as the launcher does.
    g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
    GDesktopAppInfo* app = g_desktop_app_info_new_from_filename(argv[1]);
    if (!app)
        return 1;
    GList* addresses = g_list_append(nullptr, argv[2]);
    GError* error = nullptr;
    const gboolean launched = g_app_info_launch_uris(G_APP_INFO(app), addresses, nullptr, &error);
    if (!launched) {
        std::fprintf(stderr, "%s\n", error ? error->message : "no reason given");
        g_clear_error(&error);
    }
    g_list_free(addresses);
    g_object_unref(app);
    return launched ? 0 : 2;
}
