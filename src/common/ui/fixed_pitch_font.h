#pragma once
// Small conversions the team windows share: record texts and stored colours (common/ui/qt_text.h)
// and the fixed-pitch font of their grids.

#include <QFont>
#include <QFontDatabase>

#include "common/ui/qt_text.h"

namespace huddle {

// The fixed-pitch font of grids and lists: "Courier New" where installed, else the system's.
inline QFont FixedPitchFont() {
  if (QFontDatabase::families().contains("Courier New")) return QFont("Courier New", 9);
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

}  // namespace huddle
