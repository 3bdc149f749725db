#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "league/league_list.h"
#include "league/parks.h"
#include "league/rules_file.h"
#include "league/rules_record.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "model/default_phrases.h"
#include "model/player_records.h"

namespace huddle {

// League-wide data of the active league: rules, cities, divisions, parks, schedule, phrases, records.
struct League {
  // Defined in league.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a League.
  League();
  ~League();
  League(const League&);
  League(League&&) noexcept;
  League& operator=(const League&);
  League& operator=(League&&) noexcept;

  // --- Stadium list, record book, playoffs, draft, address book and phrase library ---
  // The program-wide stadium list, 1-based; entry 1 is the neutral park.
  std::vector<ParkRecord> Parks = std::vector<ParkRecord>(kMaxParks + 1);
  int32_t ParkCount = 0;
  // 1-based: 1..100 single-game records, 101..200 season records.
  std::vector<LeagueRecordEntry> LeagueRecords = std::vector<LeagueRecordEntry>(kLeagueRecordCount + 1);
  PlayoffRecord PlayoffBracket;
  DraftLogRecord CurrentDraft;
  // 1-based: the names taken in each round (records 1..75 of the round file).
  std::vector<DraftRoundRecord> DraftRounds = std::vector<DraftRoundRecord>(kDraftRoundRecords + 1);
  // Books 0 and 1 are stored; the program uses book 1 and leaves book 0 blank.
  std::array<AddressBookRecord, 2> AddressBook;
  // The built-in phrase of every slot, 30 characters each.
  PhraseSlots DefaultPhrases;
  // The phrase library: PlayPhrases[variant 1..20][slot 1..200], 30 characters each.
  std::vector<PhraseSlots> PlayPhrases = std::vector<PhraseSlots>(kPhraseVariants + 1);
  // Rules and schedule.
  RulesRecord LeagueRules;
  std::vector<ScheduledGame> Schedule = std::vector<ScheduledGame>(kMaxScheduledGames + 1);  // 1..4000
  int32_t ScheduleCount = 0;

  // --- Free-agent pool ("AGENTS"), indexed 1..AgentCount (element 0 unused) ---
  std::vector<PlayerRecord> AgentPlayers;
  // [agent][1] the real-life season, [agent][2] the league season.
  std::vector<std::array<StatLine, 3>> AgentStatLines;
  std::vector<PassAnalysisLine> AgentPassAnalysis;
  std::vector<RunRecAnalysisLine> AgentRunRecAnalysis;
  std::vector<PlayerRatings> AgentRatings;
  std::vector<DepthChartRecord> AgentDepthCharts;
  // Draft values at the offensive position, defensive position and special-teams role; 0 for
  // an agent who has been taken.
  std::vector<int32_t> AgentPrimaryValue;
  std::vector<int32_t> AgentSecondaryValue;
  std::vector<int32_t> AgentSpecialValue;
  // Agents in the file, taken ones included.
  int32_t AgentCount = 0;
  // True while the arrays hold the file's current content; false makes the next user reload it.
  bool AgentsLoaded = false;
  // The draft window's sort of the pool (1 Alphabetical, 2 Rating, 3 Salary, 4 Age; below 1 means
  // Rating), kept from one opening of the window to the next.
  int AgentSortKey = 0;

  // --- Cities, divisions and the legacy rules text ---
  CityNameList CityNames;          // 1..192, trailing spaces removed; "" marks a free location
  DivisionNameList DivisionNames;  // 1..18
  LegacyRulesText RulesText;
};

}  // namespace huddle
