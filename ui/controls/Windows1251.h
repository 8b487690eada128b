// The one conversion between the rows' Windows-1251 bytes and the text Qt shows.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace skyvarna {

/// The bytes as text; every byte has a character, so nothing is lost.
QString fromWindows1251(std::string_view bytes);

/// The text as bytes, one byte a character. A character that Windows-1251 lacks
/// becomes the control byte 1Ah, which no row holds, so it never matches a row.
std::string toWindows1251(QStringView text);

} // namespace skyvarna
