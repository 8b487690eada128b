// The Windows browser: the class of the user's choice for web links, as the shell
// resolves a link, and the shell's own run of that class's open command on the address.
// Everything goes through the wide calls, so that a browser in a folder whose name the
// ANSI code page cannot hold is found and started.
#include "platform/RegistryBrowser.h"

#include "core/Windows1251.h"
#include "platform/OpenInBrowser.h"

#include <windows.h>
// The shell's declarations need the Windows types above.
#include <shellapi.h>

namespace skyvarna {

namespace {

// Read-only: the keys are never written, and a standard user may not open the
// machine-wide classes with write access.
std::wstring registryText(HKEY root, const std::wstring& key, const wchar_t* name)
{
    // Text of either kind, environment references left as stored.
    const DWORD kinds = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    DWORD size = 0;
    if (RegGetValueW(root, key.c_str(), name, kinds, nullptr, nullptr, &size) != ERROR_SUCCESS ||
        size < sizeof(wchar_t))
        return {};
    std::wstring text(size / sizeof(wchar_t), L'\0');
    // The value may have changed since its size was asked for; then it counts as
    // unreadable.
    if (RegGetValueW(root, key.c_str(), name, kinds, nullptr, text.data(), &size) != ERROR_SUCCESS)
        return {};
    return text.substr(0, text.find(L'\0'));
}

} // namespace

std::wstring openCommandOf(const std::wstring& className)
{
    return registryText(HKEY_CLASSES_ROOT, className + L"\\shell\\open\\command", nullptr);
}

std::wstring webLinkClass()
{
    // The htmlfile class belongs to the system's own old browser: browsers register
    // through a class of their own, which the user's choice for the scheme names.
    for (const std::wstring scheme : {L"https", L"http"}) {
        const std::wstring choice =
            registryText(HKEY_CURRENT_USER,
                         L"Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\" +
                             scheme + L"\\UserChoice",
                         L"ProgId");
        for (const std::wstring& className : {choice, scheme}) {
            if (!className.empty() && !openCommandOf(className).empty())
                return className;
        }
    }
    return openCommandOf(L"htmlfile").empty() ? std::wstring() : L"htmlfile";
}

// The shell runs the class's command as it runs it for a link: %1 (and %L) replaced by
// the address, every other argument of the command kept.
LinkOutcome OpenInBrowser(const std::string& address)
{
    const std::wstring className = webLinkClass();
    if (className.empty())
        return LinkOutcome::NoBrowser;
    // The addresses are the tables' Windows-1251 bytes, whatever the system's code page.
    const std::u16string text = fromWindows1251(address);
    const std::wstring file(text.begin(), text.end());
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    // The window says itself when no browser starts.
    request.fMask = SEE_MASK_CLASSNAME | SEE_MASK_FLAG_NO_UI;
    request.lpClass = className.c_str();
    request.lpVerb = L"open";
    request.lpFile = file.c_str();
    request.nShow = SW_SHOW;
    return ShellExecuteExW(&request) ? LinkOutcome::Opened : LinkOutcome::BrowserFailed;
}

} // namespace skyvarna
