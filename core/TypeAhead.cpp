// The type-ahead text and its row.
#include "core/TypeAhead.h"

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
        typed_ += byte;
    }
    if (typed_.empty())
        return 0;
    // The same search as the search box's: the lowest-index row that begins with it.
    return rows.table().rowsBeginningWith(typed_).lowest;
}

} // namespace skyvarna
