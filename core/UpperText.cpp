// The case fold of the search.
#include "UpperText.h"

#include <algorithm>

namespace skyvarna {

std::string UpperText(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), upperByte);
    return folded;
}

} // namespace skyvarna
