// An Exec line read one character at a time, as the desktop reads it: field codes put
// in where they stand, and the words split by the rules of a POSIX shell's quoting.
// Every word is a separate string for the program; no shell ever sees the line, and the
// address is never read again for quotes or blanks.
#include "platform/DesktopCommandLine.h"

namespace skyvarna {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Inside double quotes a backslash escapes only these; before anything else it is text.
bool isEscapedInDoubleQuotes(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\' || c == '\n';
}

// `text` in single quotes, as a shell reads it back whole.
std::string shellQuoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + '\'';
}

enum class Quote
{
    None,
    Single,
    Double,
};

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
        if (quote_ != Quote::None || !endArgument() || arguments_.empty())
            return {};
        if (!addressGiven_ && !address_.empty())
            arguments_.emplace_back(address_);
        return std::move(arguments_);
    }

private:
    bool readFrom(char c)
    {
        if (c == '%')
            return readFieldCode();
        switch (quote_) {
        case Quote::Single:
            if (c == '\'')
                quote_ = Quote::None;
            else
                argument_ += c;
            return true;
        case Quote::Double:
            if (c == '"')
                quote_ = Quote::None;
            else if (c == '\\' && at_ + 1 < exec_.size() && isEscapedInDoubleQuotes(exec_[at_ + 1]))
                escaped(exec_[++at_]);
            else
                argument_ += c;
            return true;
        case Quote::None:
            break;
        }
        if (isBlank(c))
            return endArgument();
        if (c == '#' && !inWord_) {
            skipComment();
            return true;
        }
        started_ = true;
        inWord_ = true;
        if (c == '\'' || c == '"') {
            quote_ = c == '\'' ? Quote::Single : Quote::Double;
            return true;
        }
        if (c == '\\') {
            if (++at_ == exec_.size())
                return false;
            escaped(exec_[at_]);
            return true;
        }
        argument_ += c;
        return true;
    }

    // An escaped line break joins the lines.
    void escaped(char c)
    {
        if (c != '\n')
            argument_ += c;
    }

    void skipComment()
    {
        while (at_ + 1 < exec_.size() && exec_[at_ + 1] != '\n')
            ++at_;
    }

    // A word made only of field codes that stand for nothing is left out; a pair of
    // quotes makes one even when it holds nothing.
    bool endArgument()
    {
        if (started_) {
            // The program is the line's own text: no address or name becomes the program,
            // and a shell's variable assignment in its place is no program at all.
            if (arguments_.empty() &&
                (argument_.empty() || argument_.find('=') != std::string::npos))
                return false;
            arguments_.push_back(std::move(argument_));
        }
        argument_.clear();
        started_ = false;
        inWord_ = false;
        return true;
    }

    // A percent sign at the line's end is text; before any other character it starts a
    // field code, inside quotes as well.
    bool readFieldCode()
    {
        // Whatever the code stands for, a "#" after it is text: the address never decides
        // how the rest of the line reads.
        inWord_ = true;
        if (at_ + 1 == exec_.size()) {
            argument_ += '%';
            started_ = true;
            return true;
        }
        const char code = exec_[++at_];
        if (code == '%') {
            argument_ += '%';
            started_ = true;
            return true;
        }
        if (arguments_.empty())
            return false;
        switch (code) {
        case 'u':
        case 'U':
        case 'f':
        case 'F':
            if (!addressGiven_ && !address_.empty())
                putIn(address_);
            addressGiven_ = true;
            return true;
        case 'c':
            putIn(entry_.name, true);
            return true;
        case 'k':
            putIn(entry_.location, true);
            return true;
        case 'i':
            putInIcon();
            return true;
        default:
            return true;
        }
    }

    // Outside quotes the text joins the word as it is; inside them, in single quotes.
    // The name and the location make a word even when empty, the address does not.
    void putIn(std::string_view text, bool alwaysAWord = false)
    {
        if (quote_ == Quote::None) {
            argument_ += text;
            started_ = started_ || alwaysAWord || !text.empty();
        } else {
            argument_ += shellQuoted(text);
        }
    }

    // "--icon" and the icon are two words: the word before ends with "--icon", and the
    // icon begins the next.
    void putInIcon()
    {
        if (entry_.icon.empty())
            return;
        if (quote_ != Quote::None) {
            argument_ += "--icon " + shellQuoted(entry_.icon);
            return;
        }
        argument_ += "--icon";
        started_ = true;
        endArgument();
        argument_ = entry_.icon;
        started_ = true;
        inWord_ = true;
    }

    std::string_view exec_;
    std::string_view address_;
    const DesktopEntryFields& entry_;
    std::size_t at_ = 0;
    std::vector<std::string> arguments_;
    std::string argument_;
    Quote quote_ = Quote::None;
    bool started_ = false; ///< a word is begun, maybe an empty quoted one
    bool inWord_ = false;  ///< a character or a field code stands since the last blank
    bool addressGiven_ = false;
};

} // namespace

std::vector<std::string> commandLineFromExec(std::string_view exec, std::string_view address,
                                             const DesktopEntryFields& entry)
{
    return CommandLine(exec, address, entry).arguments();
}

} // namespace skyvarna
