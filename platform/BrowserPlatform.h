// The two things the browser launcher asks of the system: the registered command for
// opening HTML documents, and starting its program with one parameter text.
#pragma once

#include <string>

namespace skyvarna {

class BrowserPlatform
{
public:
    virtual ~BrowserPlatform() = default;

    /// The command registered for opening HTML documents, read anew at every call;
    /// empty when none is registered or it cannot be read. On Linux it is the file of
    /// the default text/html desktop entry, in double quotes.
    virtual std::string readHtmlOpenCommand() = 0;

    /// Starts `programPath` with `parameter` as its whole parameter text, without waiting
    /// for it and without keeping a handle to it. On Linux `programPath` is a desktop
    /// entry's file, started with the command line its Exec line makes for `parameter`.
    virtual void startProgram(const std::string& programPath, const std::string& parameter) = 0;
};

/// The platform of the machine the program runs on: the desktop's default application
/// for HTML on Linux, the registry and the shell on Windows.
BrowserPlatform& systemBrowserPlatform();

} // namespace skyvarna
