#pragma once

#include <array>
#include <filesystem>

#include "model/tables.h"

namespace huddle {

// One built-in season row: the season, the league's name and twelve league averages in this order:
// games per team, rushing average, rushing attempts, completion %, interception %, yards per
// completion, pass attempts, sack rate, punt-return average, kickoff-return average, punting average,
// field-goal rate. A 0 marks a value missing for that season.
struct EraRow {
  int year;
  const char* league;
  std::array<double, 12> values;
};

inline constexpr size_t kEraRowCount = 90;

// The built-in rows: ascending season, the second league's row before the "NFL" row of its season.
extern const std::array<EraRow, kEraRowCount> kEraRows;

// The scratch file the build passes the built-in rows through.
inline constexpr const char* kEraScratchFileName = "Football Era.txt";

// Builds the fourteen era arrays of `tables`: the built-in rows are written to "Football Era.txt" in
// `programFolder`, read back into the twelve averages, the file is left empty, the seasons without a
// row are filled from their neighbours and the two derived arrays computed. Building again gives the
// same table. A scratch file that cannot be written or read throws (std::runtime_error or
// std::filesystem::filesystem_error); the arrays then keep what the build had set so far.
void LoadEraTable(Tables& tables, const std::filesystem::path& programFolder);

}  // namespace huddle
