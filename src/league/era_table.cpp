#include "league/era_table.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/rounding.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

// The twelve averages read from the rows, in the rows' column order.
template <class F>
void ForEachAverage(Tables& t, F&& f) {
  f(t.EraGamesPerTeam);
  f(t.EraRushAverage);
  f(t.EraRushAttempts);
  f(t.EraCompletionPct);
  f(t.EraInterceptionPct);
  f(t.EraYardsPerCompletion);
  f(t.EraPassAttempts);
  f(t.EraSackRate);
  f(t.EraPuntReturnAverage);
  f(t.EraKickReturnAverage);
  f(t.EraPuntAverage);
  f(t.EraFieldGoalRate);
}

// Plain decimal notation: whole values without a point, others in the shortest form that reads back
// as the same number.
void AppendNumber(std::string& out, double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) throw std::runtime_error("cannot format an era value");
  out.append(buf, end);
}

std::string ScratchText() {
  std::string text;
  for (const EraRow& row : kEraRows) {
    text += std::to_string(row.year);
    text += ",\"";
    text += row.league;
    text += '"';
    for (double v : row.values) {
      text += ',';
      AppendNumber(text, v);
    }
    text += "\r\n";
  }
  return text;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    fields.push_back(
        line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

template <class T>
T ParseNumber(std::string_view field) {
  field = Trim(field);
  T value{};
  auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc() || ptr != field.data() + field.size()) {
    throw std::runtime_error("bad number in " + std::string(kEraScratchFileName) + ": " + std::string(field));
  }
  return value;
}

// Reads one scratch-file line into the twelve averages of its league and season.
void ReadRow(Tables& t, std::string_view line) {
  auto fields = SplitFields(line);
  if (fields.size() != 14) throw std::runtime_error("bad line in " + std::string(kEraScratchFileName));
  int year = ParseNumber<int>(fields[0]);
  std::string_view name = Trim(fields[1]);
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  int league = (!name.empty() && name.front() == 'N') ? 1 : 2;
  size_t column = 2;
  ForEachAverage(t, [&](auto& array) {
    double value = ParseNumber<double>(fields[column++]);
    auto& cell = array(league, year);
    if constexpr (std::is_integral_v<std::remove_reference_t<decltype(cell)>>) {
      cell = RoundHalfEven(value);
    } else {
      cell = value;
    }
  });
}

void ReadScratchFile(Tables& t, const fs::path& scratch) {
  if (EntryKindOf(scratch) == EntryKind::kMissing)
    throw std::runtime_error("cannot open " + scratch.string());
  std::string text = ReadFileText(scratch);
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!Trim(line).empty()) ReadRow(t, line);
  }
}

}  // namespace

void LoadEraTable(Tables& t, const fs::path& programFolder) {
  // The rows pass through a scratch file, which is written, read back and left empty.
  const fs::path scratch = ResolveFile(programFolder, kEraScratchFileName);
  ReplaceFile(scratch, std::string_view(ScratchText()));
  ReadScratchFile(t, scratch);
  ReplaceFile(scratch, std::string_view());

  // Seasons after the last row repeat the season before them.
  for (int year = 2006; year <= kEraLastYear; ++year) {
    if (t.EraGamesPerTeam(1, year) == 0) ForEachAverage(t, [&](auto& a) { a(1, year) = a(1, year - 1); });
  }
  // Walking down, each missing value takes the nearest later season's, so seasons before the first
  // row and values a row lacks are filled alike.
  for (int year = 2005; year >= kEraFirstUsableYear; --year) {
    ForEachAverage(t, [&](auto& a) {
      if (a(1, year) == 0) a(1, year) = a(1, year + 1);
    });
  }
  // A season without a second league plays by the first league's averages.
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    if (t.EraGamesPerTeam(2, year) == 0) ForEachAverage(t, [&](auto& a) { a(2, year) = a(1, year); });
  }
  // Sack rates still missing (the second league's early seasons) take a typical rate.
  for (int league = 1; league <= 2; ++league) {
    for (int year = 2005; year >= kEraFirstUsableYear; --year) {
      if (t.EraSackRate(league, year) == 0) t.EraSackRate(league, year) = 8;
    }
  }
  for (int year = kEraFirstUsableYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= 2; ++league) {
      int32_t benchmark =
          RoundHalfEven(t.EraCompletionPct(league, year) / 100 * t.EraPassAttempts(league, year) /
                        t.EraGamesPerTeam(league, year) * 2.210526315789474);
      // The strike-shortened 1982 season gets a lower benchmark.
      if (year == 1982) benchmark = RoundHalfEven(benchmark * 0.5625);
      t.EraCatchBenchmark(league, year) = benchmark;
    }
  }
  for (int year = kEraFirstUsableYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= 2; ++league) {
      double passes = t.EraPassAttempts(league, year);
      t.EraPlaysPerGame(league, year) =
          (t.EraRushAttempts(league, year) + passes + passes / 100 * t.EraSackRate(league, year)) /
          t.EraGamesPerTeam(league, year);
    }
  }
}

}  // namespace huddle
