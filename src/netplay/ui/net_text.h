#pragma once

#include <QString>
#include <string>

#include "common/fixed_text.h"

namespace huddle {

// Record and message texts are Windows-1252 bytes; widgets show and take Unicode.
inline QString ShownText(const std::string& bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}
inline std::string StoredText(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

}  // namespace huddle
