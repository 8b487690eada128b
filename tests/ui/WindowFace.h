// The face the window font is drawn in, as the tests expect it on each platform.
#pragma once

#include <QString>

namespace skyvarna {

/// Whether the bitmap "MS Sans Serif" is in the font database. Windows' font database
/// takes no font of bitmap strikes from memory, so there Tahoma letters the windows at
/// every ratio.
#ifdef Q_OS_WIN
inline constexpr bool kBitmapFaceBuiltIn = false;
#else
inline constexpr bool kBitmapFaceBuiltIn = true;
#endif

/// The window font's family at `devicePixelRatio`: the bitmap face only where it is drawn
/// pixel for pixel.
inline QString windowFaceAt(qreal devicePixelRatio)
{
    return devicePixelRatio == 1.0 && kBitmapFaceBuiltIn ? QStringLiteral("MS Sans Serif")
                                                         : QStringLiteral("Tahoma");
}

} // namespace skyvarna
