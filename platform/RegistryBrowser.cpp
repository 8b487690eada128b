// The Windows browser: the open command of the user's choice for web links, as the
// shell resolves a link, and the shell's start request for its program.
#include "platform/RegistryBrowser.h"

#include "platform/OpenInBrowser.h"
#include "platform/ProgramPathFromCommand.h"

#include <cstdint>
#include <vector>
#include <windows.h>
// The shell's declarations need the Windows types above.
#include <shellapi.h>

namespace skyvarna {

namespace {

// Open for reading only: the key is never written, and a standard user may not open
// the machine-wide classes with write access.
class ReadOnlyKey
{
public:
    ReadOnlyKey(HKEY root, const std::string& path)
    {
        if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key_) != ERROR_SUCCESS)
            key_ = nullptr;
    }
    ~ReadOnlyKey()
    {
        if (key_)
            RegCloseKey(key_);
    }
    ReadOnlyKey(const ReadOnlyKey&) = delete;
    ReadOnlyKey& operator=(const ReadOnlyKey&) = delete;

    // The named value's text ("" names the default value) up to its first NUL, as
    // stored; empty when there is no such value, it is not text, or it cannot be read.
    std::string text(const char* name = "") const
    {
        if (!key_)
            return {};
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExA(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0)
            return {};
        std::vector<char> data(size);
        // The value may have changed since its size was asked for; then it counts as
        // unreadable.
        DWORD read = size;
        if (RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                             &read) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ))
            return {};
        const std::string value(data.data(), read);
        return value.substr(0, value.find('\0'));
    }

private:
    HKEY key_ = nullptr;
};

std::string openCommandOf(const std::string& className)
{
    return ReadOnlyKey(HKEY_CLASSES_ROOT, className + "\\shell\\open\\command").text();
}

} // namespace

std::string webLinkCommand()
{
    // The htmlfile class belongs to the system's own old browser: browsers register
    // through a class of their own, which the user's choice for the scheme names.
    for (const std::string scheme : {"https", "http"}) {
        const std::string choice =
            ReadOnlyKey(HKEY_CURRENT_USER,
                        "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\" +
                            scheme + "\\UserChoice")
                .text("ProgId");
        if (std::string command = choice.empty() ? "" : openCommandOf(choice); !command.empty())
            return command;
        if (std::string command = openCommandOf(scheme); !command.empty())
            return command;
    }
    return openCommandOf("htmlfile");
}

LinkOutcome OpenInBrowser(const std::string& address)
{
    const std::string command = webLinkCommand();
    if (command.empty())
        return LinkOutcome::NoBrowser;
    // Above 32 the shell started the program; at or below, it could not.
    const auto result = reinterpret_cast<std::intptr_t>(
        ShellExecuteA(nullptr, "open", ProgramPathFromCommand(command).c_str(), address.c_str(),
                      nullptr, SW_SHOW));
    return result > 32 ? LinkOutcome::Opened : LinkOutcome::BrowserFailed;
}

} // namespace skyvarna
