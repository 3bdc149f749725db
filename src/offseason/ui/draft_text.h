#pragma once

#include <QString>
#include <string_view>

#include "common/fixed_text.h"

namespace huddle {

// A text of the league files (Windows-1252 bytes) as the draft windows show it, trailing blanks
// removed.
inline QString DraftText(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(RTrim(bytes)));
}

}  // namespace huddle
