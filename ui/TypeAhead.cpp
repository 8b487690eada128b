// The type-ahead text and its row.
#include "TypeAhead.h"

#include "UpperText.h"

namespace skyvarna {

int TypeAhead::type(char byte, const ResultList& rows)
{
    const auto now = now_();
    if (!typedBefore_ || now - last_ >= kDelay)
        typed_.clear();
    typedBefore_ = true;
    last_ = now;

    if (byte == kBackspace) {
        if (!typed_.empty())
            typed_.pop_back();
    } else {
        typed_ += upperByte(byte);
    }
    if (typed_.empty())
        return 0;
    const int count = rows.rowCount();
    for (int i = 0; i < count; ++i) {
        const std::string& row = rows.rowText(i);
        if (row.size() >= typed_.size() && UpperText(row.substr(0, typed_.size())) == typed_)
            return i;
    }
    return -1;
}

} // namespace skyvarna
