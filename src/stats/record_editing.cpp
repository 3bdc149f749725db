/*
 * Numbers, captions and stores league records: game entries fill the first half of the numbering
 * and season entries the second, so both share one list of category names, and typed input is
 * fitted to its field before it is stored.
 */
#include "stats/record_editing.h"

#include <algorithm>
#include <limits>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "league/small_files.h"
#include "model/tables.h"

namespace huddle {

std::string RecordEntryCaption(const Tables& tables, int entry) {
  constexpr int kSeasonEntries = kLeagueRecordCount / 2;
  // Entry 100 is still game category 100; entry 101 becomes season category 1, so it takes the
  // same name as entry 1.
  const bool season = entry > kSeasonEntries;
  const int category = season ? entry - kSeasonEntries : entry;
  const size_t names = tables.StatCategoryNames.size() - 1;
  const std::string name = category >= 1 && static_cast<size_t>(category) <= names
                               ? tables.StatCategoryNames[static_cast<size_t>(category)]
                               : "Record " + std::to_string(category);
  return name + (season ? "/Season" : "/Game");
}

int PreviousRecordEntry(int entry) {
  return std::max(entry - 1, 1);
}

int NextRecordEntry(int entry) {
  return std::min(entry + 1, kLeagueRecordCount);
}

void StoreRecordHolder(LeagueRecordEntry& entry, std::string_view text) {
  entry.RecordHolder = FixedText(text, kRecordHolderWidth);
}

void StoreRecordTeam(LeagueRecordEntry& entry, std::string_view text) {
  entry.RecordTeam = FixedText(text, kRecordTeamWidth);
}

void StoreRecordDate(LeagueRecordEntry& entry, std::string_view text) {
  entry.RecordDate = FixedText(text, kRecordDateWidth);
}

std::optional<int16_t> TypedRecordValue(std::string_view text) {
  // The range is tested on the wider integer, before the cast: 32768 gives no value instead of
  // wrapping to -32768.
  const int32_t whole = ReadTypedWhole(text);
  if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(whole);
}

}  // namespace huddle
