// Windows-1251 through Qt's converter.
#include "Windows1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace skyvarna {

QString fromWindows1251(std::string_view bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toWindows1251(QStringView text)
{
    // The converter puts 1Ah in place of a character it cannot encode and goes on.
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace skyvarna
