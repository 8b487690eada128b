// Reading the built-in pictures.
#include "ui/looks/Pictures.h"

#include "ui/looks/ScreenRatio.h"

#include <QLabel>
#include <QResource>
#include <cctype>
#include <optional>

namespace skyvarna {

namespace {

/// Reads the header's fields one by one: white space, then a decimal number.
class HeaderReader
{
public:
    explicit HeaderReader(QByteArrayView file) : file_(file) {}

    std::optional<int> number()
    {
        const qsizetype start = skipSpace();
        if (start == at_) // a field follows only after white space
            return std::nullopt;
        int value = 0;
        const qsizetype digits = at_;
        for (; at_ < file_.size() && std::isdigit(static_cast<unsigned char>(file_[at_])); ++at_) {
            value = value * 10 + (file_[at_] - '0');
            if (value > kLargest)
                return std::nullopt;
        }
        if (at_ == digits)
            return std::nullopt;
        return value;
    }

    /// The position after the one white-space character that ends the header.
    std::optional<qsizetype> endOfHeader()
    {
        if (at_ >= file_.size() || !isSpace(file_[at_]))
            return std::nullopt;
        return at_ + 1;
    }

private:
    static constexpr int kLargest = 1 << 15; // far larger than any picture of the program

    static bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    qsizetype skipSpace()
    {
        const qsizetype start = at_;
        while (at_ < file_.size() && isSpace(file_[at_]))
            ++at_;
        return start;
    }

    QByteArrayView file_;
    qsizetype at_ = 2; // after the magic number
};

} // namespace

QImage portablePixmap(QByteArrayView file)
{
    if (!file.startsWith("P6"))
        return {};
    HeaderReader header(file);
    const std::optional<int> width = header.number();
    const std::optional<int> height = header.number();
    const std::optional<int> largest = header.number();
    const std::optional<qsizetype> pixels = header.endOfHeader();
    if (!width || !height || !largest || !pixels || *width == 0 || *height == 0 || *largest != 255)
        return {};
    const qsizetype bytesPerLine = qsizetype{3} * *width;
    if (file.size() - *pixels != bytesPerLine * *height)
        return {};
    return QImage(reinterpret_cast<const uchar*>(file.data() + *pixels), *width, *height,
                  bytesPerLine, QImage::Format_RGB888);
}

namespace {

/// The image of the resource file `file`, over the resource's bytes: stored uncompressed,
/// they lie in the program's image for as long as it runs.
QImage builtInImage(const QString& file)
{
    const QResource resource(QStringLiteral(":/pictures/") + file);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return portablePixmap(
        QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

} // namespace

QPixmap picture(QStringView name, qreal devicePixelRatio)
{
    const QImage oneX = builtInImage(name.toString() + QStringLiteral(".ppm"));
    if (oneX.isNull() || devicePixelRatio == 1.0)
        return QPixmap::fromImage(oneX);
    const QImage twoX = builtInImage(name.toString() + QStringLiteral("@2x.ppm"));
    const QImage& nearer = devicePixelRatio > 1.0 && !twoX.isNull() ? twoX : oneX;
    const QSize pixels = (QSizeF(oneX.size()) * devicePixelRatio).toSize();
    QPixmap shown =
        QPixmap::fromImage(nearer.size() == pixels ? nearer
                                                   : nearer.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
    shown.setDevicePixelRatio(devicePixelRatio);
    return shown;
}

void showPicture(QLabel& label, QStringView name)
{
    followScreenRatio(label, [&label, name = name.toString()] {
        const qreal ratio = label.devicePixelRatioF();
        if (label.pixmap().isNull() || label.pixmap().devicePixelRatio() != ratio)
            label.setPixmap(picture(name, ratio));
    });
}

QIcon programIcon()
{
    QIcon icon(picture(u"skyvarna-icon", 1.0));
    icon.addPixmap(picture(u"skyvarna-icon", 2.0));
    return icon;
}

} // namespace skyvarna
