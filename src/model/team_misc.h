#pragma once

// A team's record in "TEAMMISC" (1000 bytes per team location): display colours, logo, fight
// song and field pictures, the team tallies kept in pairs, its split won-lost records and the
// markers of its one-time upgrades.
//
// A pair holds a league-season value at element 1 and this game's value at element 2 (so the
// element for statistics set s is s - 1); element 0 is not stored. A table is a pair of 1-based
// arrays: Table[element][k].

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/record_io.h"

namespace huddle {

inline constexpr const char* kTeamMiscFileName = "TEAMMISC";
inline constexpr size_t kTeamMiscRecordLength = 1000;

// The two elements of a pair.
inline constexpr int kSeasonElement = 1;
inline constexpr int kGameElement = 2;

template <class T>
using TallyPair = std::array<T, 3>;
template <class T, size_t N>
using TallyTable = std::array<std::array<T, N + 1>, 3>;

// The marks of a record whose colours and home park are already in the current form.
inline constexpr uint8_t kColorMarker = 1;
inline constexpr uint8_t kParkMarker = 99;

struct TeamMiscRecord {
  // Defined in team_misc.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a TeamMiscRecord.
  TeamMiscRecord();
  ~TeamMiscRecord();
  TeamMiscRecord(const TeamMiscRecord&);
  TeamMiscRecord(TeamMiscRecord&&) noexcept;
  TeamMiscRecord& operator=(const TeamMiscRecord&);
  TeamMiscRecord& operator=(TeamMiscRecord&&) noexcept;

  int32_t HomeForeColor = 0;  // colours as 0xBBGGRR values
  int32_t HomeBackColor = 0;
  int32_t RoadForeColor = 0;
  int32_t RoadBackColor = 0;
  std::string LogoPicture;
  uint8_t ColorMarker = 0;  // 1 once the colours were set from the team record's colour codes
  TallyPair<int16_t> RunPlaysCalled{};
  TallyPair<int16_t> PassPlaysCalled{};
  TallyTable<int16_t, 7> RunPlayKinds{};  // by run type 1..7
  TallyTable<int16_t, 6> PassDepths{};    // by depth 1..6
  TallyTable<int16_t, 6> PassRoutes{};    // by route 1..6
  std::array<uint8_t, 28> Spare151{};
  std::array<uint8_t, 15> Spare179{};
  TallyPair<uint8_t> ChallengesUsed{};
  TallyPair<uint8_t> ChallengesWon{};
  uint8_t ParkMarker = 0;                   // 99 once HomePark was taken over from OldHomePark
  TallyTable<int16_t, 6> PointsByPeriod{};  // 1..4 quarters, 5 overtime, 6 sixth entry
  TallyTable<int16_t, 6> OpponentPointsByPeriod{};
  TallyTable<int16_t, 20> DefenseOptionsCalled{};  // 1..3 counted; 4..20 spare
  TallyPair<int16_t> SpareDefenseCalls{};
  std::array<uint8_t, 8> Spare331{};
  TallyPair<int16_t> BasicBlitzCalls{};
  TallyPair<int16_t> RunBlitzCalls{};
  TallyPair<int16_t> PassBlitzCalls{};
  // [element][down 1..3][to-go band 1..5]; on disk the down varies fastest.
  std::array<std::array<std::array<int16_t, 6>, 4>, 3> RunCallsBySituation{};
  std::array<std::array<std::array<int16_t, 6>, 4>, 3> PassCallsBySituation{};
  TallyTable<int16_t, 2> RunsLeftRight{};  // 1 left, 2 right
  TallyPair<int16_t> BasicDefenseCalls{};
  TallyPair<int16_t> RunDefenseCalls{};
  TallyPair<int16_t> PassDefenseCalls{};
  TallyPair<int16_t> PreventDefenseCalls{};
  TallyPair<int16_t> GoalLineDefenseCalls{};
  std::array<uint8_t, 4> Spare499{};
  TallyPair<int16_t> ManCoverageCalls{};
  TallyPair<int16_t> ZoneCoverageCalls{};
  TallyPair<int16_t> ShortCoverageCalls{};
  TallyPair<int16_t> NormalCoverageCalls{};
  TallyPair<int16_t> DeepCoverageCalls{};
  std::array<uint8_t, 24> Spare523{};
  uint8_t PicturesMarker = 0;  // 22 once the stadium pictures were chosen
  int16_t MiscSeasonYear = 0;
  std::string FightSong;
  uint8_t FightSongMarker = 0;  // 23 once the default fight song was set
  TallyPair<int16_t> TeamRushFirstDowns{};
  TallyPair<int16_t> TeamPassFirstDowns{};
  TallyPair<int16_t> TeamPenaltyFirstDowns{};
  TallyPair<int16_t> OppRushFirstDowns{};
  TallyPair<int16_t> OppPassFirstDowns{};
  TallyPair<int16_t> OppPenaltyFirstDowns{};
  TallyPair<int16_t> FourthDownTries{};
  TallyPair<int16_t> FourthDownsMade{};
  TallyPair<int16_t> OppFourthDownTries{};
  TallyPair<int16_t> OppFourthDownsMade{};
  std::array<TallyPair<uint8_t>, 7> SpareTallies{};  // tallies 1..6, each a pair
  TallyPair<uint8_t> FumblesLost{};
  TallyPair<uint8_t> OppFumblesLost{};
  TallyPair<double> PossessionSeconds{};
  TallyPair<double> OppPossessionSeconds{};
  std::array<uint8_t, 1> Spare663{};
  uint8_t HomeWins = 0;
  uint8_t HomeLosses = 0;
  uint8_t HomeTies = 0;
  uint8_t DivisionWins = 0;
  uint8_t DivisionLosses = 0;
  uint8_t DivisionTies = 0;
  int16_t MiscVersion = 0;
  std::array<uint8_t, 76> GameInjurySnapshot{};     // index = roster index 1..75; 0 spare
  std::array<uint8_t, 76> GameSidelinedSnapshot{};  // the same
  uint8_t NetWins = 0;
  uint8_t NetLosses = 0;
  uint8_t NetTies = 0;
  uint8_t ConferenceWins = 0;
  uint8_t ConferenceLosses = 0;
  uint8_t ConferenceTies = 0;
  std::array<std::string, 3> SparePictures;  // 1..2
  std::array<std::string, 4> FieldPictures;  // 1 dry, 2 wet, 3 snowy field
  std::array<uint8_t, 1> Spare980{};
  std::array<uint8_t, 18> Spare981{};
  uint8_t MiscEndMarker = 0;

  template <class Io>
  void Fields(Io& io) {
    io(HomeForeColor);
    io(HomeBackColor);
    io(RoadForeColor);
    io(RoadBackColor);
    io.Text(LogoPicture, 50);
    io(ColorMarker);
    Pair(io, RunPlaysCalled);
    Pair(io, PassPlaysCalled);
    Table(io, RunPlayKinds);
    Table(io, PassDepths);
    Table(io, PassRoutes);
    io(Spare151);
    io(Spare179);
    Pair(io, ChallengesUsed);
    Pair(io, ChallengesWon);
    io(ParkMarker);
    Table(io, PointsByPeriod);
    Table(io, OpponentPointsByPeriod);
    Table(io, DefenseOptionsCalled);
    Pair(io, SpareDefenseCalls);
    io(Spare331);
    Pair(io, BasicBlitzCalls);
    Pair(io, RunBlitzCalls);
    Pair(io, PassBlitzCalls);
    SituationTable(io, RunCallsBySituation);
    SituationTable(io, PassCallsBySituation);
    Table(io, RunsLeftRight);
    Pair(io, BasicDefenseCalls);
    Pair(io, RunDefenseCalls);
    Pair(io, PassDefenseCalls);
    Pair(io, PreventDefenseCalls);
    Pair(io, GoalLineDefenseCalls);
    io(Spare499);
    Pair(io, ManCoverageCalls);
    Pair(io, ZoneCoverageCalls);
    Pair(io, ShortCoverageCalls);
    Pair(io, NormalCoverageCalls);
    Pair(io, DeepCoverageCalls);
    io(Spare523);
    io(PicturesMarker);
    io(MiscSeasonYear);
    io.Text(FightSong, 24);
    io(FightSongMarker);
    Pair(io, TeamRushFirstDowns);
    Pair(io, TeamPassFirstDowns);
    Pair(io, TeamPenaltyFirstDowns);
    Pair(io, OppRushFirstDowns);
    Pair(io, OppPassFirstDowns);
    Pair(io, OppPenaltyFirstDowns);
    Pair(io, FourthDownTries);
    Pair(io, FourthDownsMade);
    Pair(io, OppFourthDownTries);
    Pair(io, OppFourthDownsMade);
    for (int t = 1; t <= 6; ++t) Pair(io, SpareTallies[t]);
    Pair(io, FumblesLost);
    Pair(io, OppFumblesLost);
    Pair(io, PossessionSeconds);
    Pair(io, OppPossessionSeconds);
    io(Spare663);
    io(HomeWins);
    io(HomeLosses);
    io(HomeTies);
    io(DivisionWins);
    io(DivisionLosses);
    io(DivisionTies);
    io(MiscVersion);
    io(GameInjurySnapshot);
    io(GameSidelinedSnapshot);
    io(NetWins);
    io(NetLosses);
    io(NetTies);
    io(ConferenceWins);
    io(ConferenceLosses);
    io(ConferenceTies);
    for (int i = 1; i <= 2; ++i) io.Text(SparePictures[i], 30);
    for (int i = 1; i <= 3; ++i) io.Text(FieldPictures[i], 30);
    io(Spare980);
    io(Spare981);
    io(MiscEndMarker);
  }

 private:
  template <class Io, class T>
  static void Pair(Io& io, TallyPair<T>& pair) {
    io.Range(pair, 1, 2);
  }
  template <class Io, class T, size_t N>
  static void Table(Io& io, std::array<std::array<T, N>, 3>& table) {
    for (int e = 1; e <= 2; ++e) io.Range(table[e], 1, N - 1);
  }
  template <class Io>
  static void SituationTable(Io& io, std::array<std::array<std::array<int16_t, 6>, 4>, 3>& table) {
    for (int e = 1; e <= 2; ++e) {
      for (int band = 1; band <= 5; ++band) {
        for (int down = 1; down <= 3; ++down) io(table[e][down][band]);
      }
    }
  }
};

// Clears this game's element of every tally that a game counts, as a team load does right after
// reading the record. Season elements, SpareDefenseCalls, the record splits, names and markers
// keep their values.
void ResetTeamGameCounters(TeamMiscRecord& misc);

// The files the record names, each in its folder: the only way to turn a stored name into a path.
// The names come from shared leagues, so a blank name, or one that could reach outside the folder
// (a "..", a '/', a '\\', a control character), gives no file.
// LogoPicture in the logo folder.
std::optional<std::filesystem::path> LogoPictureFile(const TeamMiscRecord& misc,
                                                     const std::filesystem::path& logoFolder);
// FieldPictures 1 (dry), 2 (wet) or 3 (snowy field) in the stadium folder; nothing for another number.
std::optional<std::filesystem::path> FieldPictureFile(const TeamMiscRecord& misc, int field,
                                                      const std::filesystem::path& stadiumFolder);
// The fight song, FightSong followed by ".wav", in the sound folder.
std::optional<std::filesystem::path> FightSongFile(const TeamMiscRecord& misc,
                                                   const std::filesystem::path& soundFolder);

}  // namespace huddle
