// Reading the built-in pictures.
#include "Pictures.h"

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

QPixmap picture(QStringView name)
{
    // Stored uncompressed, a resource's bytes lie in the program's image for as long as
    // it runs, so the image can stand on them until the pixmap has its own copy.
    const QResource resource(QStringLiteral(":/pictures/%1.ppm").arg(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QPixmap::fromImage(portablePixmap(
        QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size())));
}

QIcon programIcon()
{
    return QIcon(picture(u"skyvarna-icon"));
}

} // namespace skyvarna
