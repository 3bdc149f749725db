#pragma once
// Small conversions the team windows share: record texts to Qt, stored colours, the fixed-pitch
// font of their grids.

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

namespace huddle {

// A record's bytes (Windows-1252) as a Qt text.
inline QString TeamText(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

// Colours are stored as 0xBBGGRR.
inline QColor StoredColour(int32_t stored) {
  return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

// The fixed-pitch font of grids and lists: "Courier New" where installed, else the system's.
inline QFont FixedPitchFont() {
  if (QFontDatabase::families().contains("Courier New")) return QFont("Courier New", 9);
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

}  // namespace huddle
