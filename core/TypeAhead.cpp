// The type-ahead text and its row.
#include "core/TypeAhead.h"

namespace skyvarna {

int TypeAhead::type(char byte, Time at, const ResultList& rows)
{
    if (!typedBefore_ || at < last_ || at - last_ >= kDelay)
        typed_.clear();
    typedBefore_ = true;
    last_ = at;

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
