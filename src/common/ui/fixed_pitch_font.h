#pragma once
// The fixed-pitch font of the windows' grids and lists; record texts and stored colours come along
// (common/ui/qt_text.h), as every window that sets the font also shows records.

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
