#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"

namespace huddle {

// Record text (Windows-1252 bytes) as a Qt string.
inline QString RecordText(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

// A Qt string as record text (Windows-1252 bytes).
inline std::string RecordBytes(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

// A colour as the records store it (0xBBGGRR).
inline QColor StoredColour(int32_t stored) {
  return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}
inline int32_t StoredColourValue(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

}  // namespace huddle
