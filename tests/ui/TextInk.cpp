// Finding the ink of a text in a picture of a control.
#include "tests/ui/TextInk.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace skyvarna {

namespace {

/// A pixel is ink when it stands this far from the background in one of its channels:
/// far enough to pass over a button's shading, near enough to catch a smoothed edge.
constexpr int kInkContrast = 96;

QRgb background(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QRgb{} : most.key();
}

bool standsOut(QRgb pixel, QRgb ground)
{
    return std::abs(qRed(pixel) - qRed(ground)) > kInkContrast ||
           std::abs(qGreen(pixel) - qGreen(ground)) > kInkContrast ||
           std::abs(qBlue(pixel) - qBlue(ground)) > kInkContrast;
}

} // namespace

TextInk textInk(const QImage& image)
{
    const QRgb ground = background(image);
    QRect inked;
    TextInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (standsOut(image.pixel(x, y), ground)) {
                inked |= QRect(x, y, 1, 1);
                ++ink.pixels;
            }
    ink.height = inked.height();
    ink.width = inked.width();
    return ink;
}

TextInk textInk(QWidget& widget, const QRect& area)
{
    // Taken from the window as it draws itself, with every effect on its controls.
    QWidget& window = *widget.window();
    return textInk(
        window.grab(QRect(widget.mapTo(&window, area.topLeft()), area.size())).toImage());
}

} // namespace skyvarna
