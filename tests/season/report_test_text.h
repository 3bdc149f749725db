#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "model/team_slots.h"

namespace huddle::test {

// The whole file as bytes (empty when it is missing).
inline std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// `text` with its first character in column `column` of a report line that begins with `before`.
inline std::string AtColumn(int column, std::string_view text, std::string_view before = "") {
  std::string line(before);
  line.resize(static_cast<size_t>(column - 1), ' ');
  return line + std::string(text);
}

// A box score's two teams: the visitors from Dallas (DAL) in slot 1, the home team from Denver (DEN).
inline void SetBoxScoreTeams(TeamSlots& slots) {
  slots.SlotTeams[1].City = FixedText("Dallas", 15);
  slots.SlotTeams[1].Abbreviation = "DAL";
  slots.SlotTeams[2].City = FixedText("Denver", 15);
  slots.SlotTeams[2].Abbreviation = "DEN";
}

}  // namespace huddle::test
