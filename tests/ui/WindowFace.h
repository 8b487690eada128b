// The face the window font is drawn in, as the tests expect it.
#pragma once

#include <QString>

namespace skyvarna {

/// The window font's family at `devicePixelRatio`: the bitmap face only where it is drawn
/// pixel for pixel.
inline QString windowFaceAt(qreal devicePixelRatio)
{
    return devicePixelRatio == 1.0 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
}

} // namespace skyvarna
