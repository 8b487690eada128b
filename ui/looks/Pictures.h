// The program's pictures, built into it as binary portable pixmaps: uncompressed, so
// that a picture is shown without decoding and without Qt's image plugins. Each is drawn
// twice, for screens of 1 and of 2 device pixels a pixel.
#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringView>

class QLabel;

namespace skyvarna {

/// The image that `file` holds as a binary portable pixmap: "P6", the width, the height
/// and the largest value 255, each after white space, then one white-space character and
/// exactly width x height RGB byte triples. The image is over the bytes of `file`, which
/// must outlive it. A null image when `file` is not such a pixmap.
QImage portablePixmap(QByteArrayView file);

/// The picture of the resources named `name` (its file name without ".ppm") for a screen
/// of `devicePixelRatio` device pixels a pixel: drawn for 1x or for 2x, and at any other
/// ratio the nearer drawing smoothly scaled to the screen's pixels. It covers the 1x
/// picture's size whatever the ratio. A null pixmap when there is no such picture.
QPixmap picture(QStringView name, qreal devicePixelRatio);
/// Shows the picture named `name` on `label`, drawn for the ratio of the screen that the
/// label is on, from its first showing on and again whenever its window moves to a
/// screen of another ratio.
void showPicture(QLabel& label, QStringView name);

/// The program's icon, shown in both windows' title bars, drawn for 1x and 2x: Qt picks
/// the one for each screen.
QIcon programIcon();

} // namespace skyvarna
