#pragma once

// A team's record in "TEAMS" (420 bytes per team location): names, kind, season, the older
// layout's colour codes, won-lost-tied, the season totals of the team and of its opponents, the
// team editor's settings, the network coach's contact details and the roster-format marker; and
// the checks a team load and a team save make on it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/record_io.h"
#include "model/team_misc.h"

namespace huddle {

inline constexpr const char* kTeamsFileName = "TEAMS";
inline constexpr size_t kTeamRecordLength = 420;

struct TeamRecord {
  // Defined in team_record.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a TeamRecord.
  TeamRecord();
  ~TeamRecord();
  TeamRecord(const TeamRecord&);
  TeamRecord(TeamRecord&&) noexcept;
  TeamRecord& operator=(const TeamRecord&);
  TeamRecord& operator=(TeamRecord&&) noexcept;

  std::string City;
  std::string Nickname;
  std::string CoachName;
  uint8_t PenaltySetting = 0;  // 1..5
  std::string TeamKind;        // "P" pro, "D" draft, "C" college
  std::string Abbreviation;
  uint8_t OldHomePark = 0;
  int16_t SeasonYear = 0;
  uint8_t ColorCode1 = 0;  // colour codes 0..15 of the older layout
  uint8_t ColorCode2 = 0;
  uint8_t Won = 0;
  uint8_t Lost = 0;
  uint8_t Tied = 0;
  // Season totals: Own* the team's own figures, Opp* its opponents' in the same games.
  std::array<int16_t, 2> SpareTotals63{};
  int16_t OwnSackYards = 0;
  int16_t OppSackYards = 0;
  int16_t OwnPenalties = 0;
  int16_t OppPenalties = 0;
  int16_t OwnPenaltyYards = 0;
  int16_t OppPenaltyYards = 0;
  int16_t OwnPoints = 0;
  int16_t OppPoints = 0;
  int16_t OwnFumbles = 0;
  int16_t OwnRushAttempts = 0;
  int16_t OwnRushYards = 0;
  int16_t OwnRushTouchdowns = 0;
  int16_t OwnPassAttempts = 0;
  int16_t OwnCompletions = 0;
  int16_t OwnPassYards = 0;
  int16_t OwnTimesSacked = 0;
  int16_t OwnInterceptionsThrown = 0;
  int16_t OwnPassTouchdowns = 0;
  int16_t OwnSafeties = 0;
  int16_t OwnTurnovers = 0;
  int16_t OwnFirstDowns = 0;
  std::array<int16_t, 8> SpareTotals109{};
  int16_t OwnThirdDownConversions = 0;
  int16_t OwnThirdDownAttempts = 0;
  int16_t OppThirdDownConversions = 0;
  int16_t OppThirdDownAttempts = 0;
  std::array<int16_t, 5> SpareTotals133{};
  int16_t OppFumbles = 0;
  int16_t OppRushAttempts = 0;
  int16_t OppRushYards = 0;
  int16_t OppRushTouchdowns = 0;
  int16_t OppPassAttempts = 0;
  int16_t OppCompletions = 0;
  int16_t OppPassYards = 0;
  int16_t OppTimesSacked = 0;
  int16_t OppInterceptionsThrown = 0;
  int16_t OppPassTouchdowns = 0;
  int16_t OppSafeties = 0;
  int16_t OppTurnovers = 0;
  int16_t OppFirstDowns = 0;
  std::array<int16_t, 7> SpareTotals169{};
  int16_t OwnPuntReturns = 0;
  int16_t OwnPuntReturnYards = 0;
  int16_t OwnKickReturns = 0;
  int16_t OwnKickReturnYards = 0;
  int16_t OwnExtraPointAttempts = 0;
  int16_t OwnExtraPointsMade = 0;
  int16_t OwnFieldGoalAttempts = 0;
  int16_t OwnFieldGoalsMade = 0;
  int16_t OwnPunts = 0;
  int16_t OwnPuntYards = 0;
  int16_t OppPuntReturns = 0;
  int16_t OppPuntReturnYards = 0;
  int16_t OppKickReturns = 0;
  int16_t OppKickReturnYards = 0;
  int16_t OppExtraPointAttempts = 0;
  int16_t OppExtraPointsMade = 0;
  int16_t OppFieldGoalAttempts = 0;
  int16_t OppFieldGoalsMade = 0;
  int16_t OppPunts = 0;
  int16_t OppPuntYards = 0;
  // Spare bytes in five groups, written back as read.
  std::array<uint8_t, 10> Spare223{};
  std::array<uint8_t, 10> Spare233{};
  std::array<uint8_t, 40> Spare243{};
  std::array<uint8_t, 10> Spare283{};
  std::array<uint8_t, 20> Spare293{};
  uint8_t ScheduleSetting = 0;  // 1..10
  int16_t RatingPoints = 0;     // 0..1999
  std::string CoachAddress;
  std::string CoachCity;
  std::string CoachState;
  std::string CoachZip;
  std::string CoachPhone;
  std::string CoachEmail;
  uint8_t ContactMarker = 0;  // 1 once the team editor saved the contact texts
  int16_t RosterFormat = 0;   // 2004 = seven roster records per player
  int16_t HomePark = 0;       // record number in the stadium list

  template <class Io>
  void Fields(Io& io) {
    io.Text(City, 15);
    io.Text(Nickname, 15);
    io.Text(CoachName, 20);
    io(PenaltySetting);
    io.Text(TeamKind, 1);
    io.Text(Abbreviation, 3);
    io(OldHomePark);
    io(SeasonYear);
    io(ColorCode1);
    io(ColorCode2);
    io(Won);
    io(Lost);
    io(Tied);
    io(SpareTotals63);
    io(OwnSackYards);
    io(OppSackYards);
    io(OwnPenalties);
    io(OppPenalties);
    io(OwnPenaltyYards);
    io(OppPenaltyYards);
    io(OwnPoints);
    io(OppPoints);
    io(OwnFumbles);
    io(OwnRushAttempts);
    io(OwnRushYards);
    io(OwnRushTouchdowns);
    io(OwnPassAttempts);
    io(OwnCompletions);
    io(OwnPassYards);
    io(OwnTimesSacked);
    io(OwnInterceptionsThrown);
    io(OwnPassTouchdowns);
    io(OwnSafeties);
    io(OwnTurnovers);
    io(OwnFirstDowns);
    io(SpareTotals109);
    io(OwnThirdDownConversions);
    io(OwnThirdDownAttempts);
    io(OppThirdDownConversions);
    io(OppThirdDownAttempts);
    io(SpareTotals133);
    io(OppFumbles);
    io(OppRushAttempts);
    io(OppRushYards);
    io(OppRushTouchdowns);
    io(OppPassAttempts);
    io(OppCompletions);
    io(OppPassYards);
    io(OppTimesSacked);
    io(OppInterceptionsThrown);
    io(OppPassTouchdowns);
    io(OppSafeties);
    io(OppTurnovers);
    io(OppFirstDowns);
    io(SpareTotals169);
    io(OwnPuntReturns);
    io(OwnPuntReturnYards);
    io(OwnKickReturns);
    io(OwnKickReturnYards);
    io(OwnExtraPointAttempts);
    io(OwnExtraPointsMade);
    io(OwnFieldGoalAttempts);
    io(OwnFieldGoalsMade);
    io(OwnPunts);
    io(OwnPuntYards);
    io(OppPuntReturns);
    io(OppPuntReturnYards);
    io(OppKickReturns);
    io(OppKickReturnYards);
    io(OppExtraPointAttempts);
    io(OppExtraPointsMade);
    io(OppFieldGoalAttempts);
    io(OppFieldGoalsMade);
    io(OppPunts);
    io(OppPuntYards);
    io(Spare223);
    io(Spare233);
    io(Spare243);
    io(Spare283);
    io(Spare293);
    io(ScheduleSetting);
    io(RatingPoints);
    io.Text(CoachAddress, 30);
    io.Text(CoachCity, 20);
    io.Text(CoachState, 2);
    io.Text(CoachZip, 5);
    io.Text(CoachPhone, 12);
    io.Text(CoachEmail, 30);
    io(ContactMarker);
    io(RosterFormat);
    io(HomePark);
  }
};

// The colour (0xBBGGRR) of an older colour code. Codes 8..15 repeat 0..7; a code above 15 gives
// white as the first colour and pure red (255) as the second.
int32_t OldColorCodeColor(int code, bool firstColor);

// Repairs a team record just read for location `currentTeam`, with its miscellany record: network
// results above the team's won/lost/tied become 0, contact texts are blanked unless the team
// editor saved them, a blank abbreviation is taken from the location's city in `cityNames`, an
// unknown kind becomes "P", and the miscellany record's end marker is set. `cityNames` is the
// league's city list, index = team location 1..192.
void RepairTeamRecord(TeamRecord& team, TeamMiscRecord& misc, int currentTeam,
                      const std::array<std::string, 193>& cityNames);

// The checks a team load makes on the record as soon as it is read, in order: the miscellany
// record's season stamp, RepairTeamRecord, the season year range, the strength points, and the
// one-time take-over of the home park.
void CheckTeamRecordOnLoad(TeamRecord& team, TeamMiscRecord& misc, int currentTeam,
                           const std::array<std::string, 193>& cityNames);

// The team editor's scales back in range (a full load does this once the players are read).
void RepairTeamSettings(TeamRecord& team);

// Once per team (until ColorMarker is 1): the four display colours from the older colour codes,
// and the default logo. Returns true when it ran, so the loader can make the other one-time
// changes that go with it.
bool ApplyOldColorCodes(const TeamRecord& team, TeamMiscRecord& misc);

// The checks a team save makes before the record is written: the roster-format marker, the
// miscellany record's season stamp, and the colour codes kept in range and apart.
void CheckTeamRecordOnSave(TeamRecord& team, TeamMiscRecord& misc);

}  // namespace huddle
