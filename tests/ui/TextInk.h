// What a reader sees of a text on a control: how far its ink reaches, in device pixels.
#pragma once

#include <QImage>
#include <QRect>

class QWidget;

namespace skyvarna {

struct TextInk
{
    int height = 0; ///< from the topmost to the lowest inked row
    int width = 0;  ///< from the leftmost to the rightmost inked column
    int pixels = 0; ///< how many pixels are inked
};

/// The ink of `image`: the pixels that stand out from its background, the colour most of
/// its pixels have.
TextInk textInk(const QImage& image);

/// The ink of `area` of `widget` as its window draws it on its screen.
TextInk textInk(QWidget& widget, const QRect& area);

} // namespace skyvarna
