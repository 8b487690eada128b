// The Windows platform: the registered open command of the htmlfile class, and the
// shell's start request.
#include "platform/BrowserPlatform.h"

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
    ReadOnlyKey(HKEY root, const char* path)
    {
        if (RegOpenKeyExA(root, path, 0, KEY_READ, &key_) != ERROR_SUCCESS)
            key_ = nullptr;
    }
    ~ReadOnlyKey()
    {
        if (key_)
            RegCloseKey(key_);
    }
    ReadOnlyKey(const ReadOnlyKey&) = delete;
    ReadOnlyKey& operator=(const ReadOnlyKey&) = delete;

    // The default value's text up to its first NUL, as stored; empty when there is no
    // such value, it is not text, or it cannot be read.
    std::string defaultText() const
    {
        if (!key_)
            return {};
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExA(key_, "", nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0)
            return {};
        std::vector<char> data(size);
        // The value may have changed since its size was asked for; then it counts as
        // unreadable.
        DWORD read = size;
        if (RegQueryValueExA(key_, "", nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                             &read) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ))
            return {};
        const std::string text(data.data(), read);
        return text.substr(0, text.find('\0'));
    }

private:
    HKEY key_ = nullptr;
};

class RegistryBrowserPlatform final : public BrowserPlatform
{
public:
    std::string readHtmlOpenCommand() override
    {
        return ReadOnlyKey(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command").defaultText();
    }

    void startProgram(const std::string& programPath, const std::string& parameter) override
    {
        // What the shell makes of a path that names no program is its own affair.
        ShellExecuteA(nullptr, "open", programPath.c_str(), parameter.c_str(), nullptr, SW_SHOW);
    }
};

} // namespace

BrowserPlatform& systemBrowserPlatform()
{
    static RegistryBrowserPlatform platform;
    return platform;
}

} // namespace skyvarna
