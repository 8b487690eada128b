// An Exec line read one character at a time: blanks end an argument, double quotes
// hold text as it stands, and a percent sign outside quotes starts a field code. Every
// argument is a separate string for the program; no shell ever sees the line.
#include "platform/DesktopCommandLine.h"

namespace skyvarna {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Inside quotes a backslash escapes only these; before anything else it is text.
bool isEscapedInQuotes(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

class CommandLine
{
public:
    CommandLine(std::string_view exec, std::string_view address, const DesktopEntryFields& entry)
        : exec_(exec), address_(address), entry_(entry)
    {
    }

    std::vector<std::string> arguments()
    {
        for (at_ = 0; at_ < exec_.size(); ++at_) {
            if (!readFrom(exec_[at_]))
                return {};
        }
        if (!endArgument() || arguments_.empty())
            return {};
        if (!addressGiven_ && !address_.empty())
            arguments_.emplace_back(address_);
        return std::move(arguments_);
    }

private:
    bool readFrom(char c)
    {
        if (isBlank(c))
            return endArgument();
        if (c == '"')
            return readQuoted();
        if (c == '%')
            return readFieldCode();
        argument_ += c;
        return true;
    }

    // An argument made only of field codes that stand for nothing is left out; a pair
    // of quotes makes one even when it holds nothing.
    bool endArgument()
    {
        if (!argument_.empty() || quoted_) {
            // The program is the line's own text: no address or name becomes the program,
            // and a shell's variable assignment in its place is no program at all.
            if (arguments_.empty() &&
                (argument_.empty() || argument_.find('=') != std::string::npos))
                return false;
            arguments_.push_back(std::move(argument_));
        }
        argument_.clear();
        quoted_ = false;
        return true;
    }

    bool readQuoted()
    {
        quoted_ = true;
        for (++at_; at_ < exec_.size() && exec_[at_] != '"'; ++at_) {
            if (exec_[at_] == '\\' && at_ + 1 < exec_.size() && isEscapedInQuotes(exec_[at_ + 1]))
                ++at_;
            argument_ += exec_[at_];
        }
        return at_ < exec_.size();
    }

    bool readFieldCode()
    {
        if (++at_ == exec_.size())
            return false;
        const char code = exec_[at_];
        if (code == '%') {
            argument_ += '%';
            return true;
        }
        if (arguments_.empty())
            return false;
        switch (code) {
        case 'u':
        case 'U':
        case 'f':
        case 'F':
            if (!addressGiven_)
                argument_ += address_;
            addressGiven_ = true;
            return true;
        case 'c':
            argument_ += entry_.name;
            return true;
        case 'k':
            argument_ += entry_.location;
            return true;
        case 'i':
            return readIcon();
        case 'd':
        case 'D':
        case 'n':
        case 'N':
        case 'v':
        case 'm':
            return true;
        default:
            return false;
        }
    }

    // Two arguments of their own, so %i must stand alone.
    bool readIcon()
    {
        const bool alone = argument_.empty() && !quoted_ &&
                           (at_ + 1 == exec_.size() || isBlank(exec_[at_ + 1])) &&
                           isBlank(exec_[at_ - 2]);
        if (alone && !entry_.icon.empty()) {
            arguments_.emplace_back("--icon");
            arguments_.push_back(entry_.icon);
        }
        return alone;
    }

    std::string_view exec_;
    std::string_view address_;
    const DesktopEntryFields& entry_;
    std::size_t at_ = 0;
    std::vector<std::string> arguments_;
    std::string argument_;
    bool quoted_ = false;
    bool addressGiven_ = false;
};

} // namespace

std::vector<std::string> commandLineFromExec(std::string_view exec, std::string_view address,
                                             const DesktopEntryFields& entry)
{
    return CommandLine(exec, address, entry).arguments();
}

} // namespace skyvarna
