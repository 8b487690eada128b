// The program's pictures, built into it as binary portable pixmaps: uncompressed, so
// that a picture is shown without decoding and without Qt's image plugins.
#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringView>

namespace skyvarna {

/// The image that `file` holds as a binary portable pixmap: "P6", the width, the height
/// and the largest value 255, each after white space, then one white-space character and
/// exactly width x height RGB byte triples. The image is over the bytes of `file`, which
/// must outlive it. A null image when `file` is not such a pixmap.
QImage portablePixmap(QByteArrayView file);

/// The picture of the resources named `name` (its file name without ".ppm"); a null
/// pixmap when there is none.
QPixmap picture(QStringView name);

/// The program's icon, shown in both windows' title bars.
QIcon programIcon();

} // namespace skyvarna
