#pragma once
// The rules of the league records editor: which entry a move reaches, how an entry is captioned,
// and how typed texts and values are stored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace huddle {

struct LeagueRecordEntry;
struct Tables;

// The caption of entry 1..200: the statistics category's name followed by "/Game" (entries
// 1..100) or "/Season" (101..200). Categories past the last name read "Record <category>".
std::string RecordEntryCaption(const Tables& tables, int entry);

// "&Previous" and "&Next": one entry back or on, never past 1 or 200.
int PreviousRecordEntry(int entry);
int NextRecordEntry(int entry);

// The widths of an entry's holder, team abbreviation and date.
constexpr int kRecordHolderWidth = 10;
constexpr int kRecordTeamWidth = 3;
constexpr int kRecordDateWidth = 12;

// The typed holder, abbreviation and date (Windows-1252 bytes) stored cut or padded to their widths.
void StoreRecordHolder(LeagueRecordEntry& entry, std::string_view text);
void StoreRecordTeam(LeagueRecordEntry& entry, std::string_view text);
void StoreRecordDate(LeagueRecordEntry& entry, std::string_view text);

// The value a typed text gives: the number it begins with (0 without one), halves to even. A value
// the 16-bit field cannot hold gives none.
std::optional<int16_t> TypedRecordValue(std::string_view text);

}  // namespace huddle
