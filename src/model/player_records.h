#pragma once

// The 100-byte records that make up one player in a roster file or the free-agent file, and the
// records of the older layout's side files "PHOTO" and "STAT2000".
//
// Every record lists its fields once, in file order (see common/record_io.h). Arrays indexed by a
// category, formation or run type are 1-based, as the game's formulas index them: element 0 is
// never stored. Unnamed spare bytes are kept as byte arrays named by their offset, so a record
// read and written back unchanged is the same bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/record_io.h"

namespace huddle {

// Identity and base ratings of a player (record 1 of 7).
struct PlayerRecord {
  // Defined in player_records.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a PlayerRecord.
  PlayerRecord();
  ~PlayerRecord();
  PlayerRecord(const PlayerRecord&);
  PlayerRecord(PlayerRecord&&) noexcept;
  PlayerRecord& operator=(const PlayerRecord&);
  PlayerRecord& operator=(PlayerRecord&&) noexcept;

  uint8_t UniformNumber = 0;
  uint8_t League = 0;  // 1 or 2: the two leagues of a season
  uint8_t Team = 0;    // team location 1..192; 0 empty slot; 255 free agent
  std::array<uint8_t, 1> Spare3{};
  uint8_t Durability = 0;
  uint8_t Injury = 0;    // games still out
  uint8_t Inactive = 0;  // 0 active, 99 inactive
  std::string RushingStyle;
  uint8_t Breakaway = 0;
  uint8_t ShortYardage = 0;
  std::string FullName;  // "Last, First"
  std::string ShortName;
  uint8_t Age = 0;
  uint8_t AudibleRating = 0;
  uint8_t PressureRating = 0;
  uint8_t KickoffKickerFlag = 0;
  uint8_t LongSnapperSkill = 0;
  uint8_t HolderSkill = 0;
  std::array<uint8_t, 1> Spare46{};
  uint8_t LongSnapperFlag = 0;
  uint8_t HolderFlag = 0;
  std::array<uint8_t, 1> Spare49{};
  std::string OffensePosition;
  std::string DefensePosition;
  std::string SpecialPosition;
  // Two spare groups that are cleared when a free agent joins a team.
  std::array<uint8_t, 7> Spare65{};
  std::array<uint8_t, 7> Spare72{};
  uint8_t KickReturnerNumber = 0;  // 0, or kick returner 1..3
  uint8_t PuntReturnerFlag = 0;
  uint8_t PunterFlag = 0;
  uint8_t PlaceKickerFlag = 0;
  uint8_t BasePassBlock = 0;
  uint8_t BaseRunBlock = 0;
  uint8_t BaseRunDefense = 0;
  uint8_t BasePassDefense = 0;
  uint8_t BasePassRush = 0;
  uint8_t KickoffRating = 0;
  int16_t KickReturnAgainst = 0;
  uint8_t RunnerUsage = 0;
  uint8_t ReceiverUsage = 0;
  uint8_t PasserUsage = 0;
  uint8_t InjuryKind = 0;
  uint8_t GamesStarted = 0;  // the starts of the real-life season (the statistics conversion)
  int32_t Salary = 0;        // thousands of dollars

  template <class Io>
  void Fields(Io& io) {
    io(UniformNumber);
    io(League);
    io(Team);
    io(Spare3);
    io(Durability);
    io(Injury);
    io(Inactive);
    io.Text(RushingStyle, 1);
    io(Breakaway);
    io(ShortYardage);
    io.Text(FullName, 20);
    io.Text(ShortName, 10);
    io(Age);
    io(AudibleRating);
    io(PressureRating);
    io(KickoffKickerFlag);
    io(LongSnapperSkill);
    io(HolderSkill);
    io(Spare46);
    io(LongSnapperFlag);
    io(HolderFlag);
    io(Spare49);
    io.Text(OffensePosition, 5);
    io.Text(DefensePosition, 5);
    io.Text(SpecialPosition, 5);
    io(Spare65);
    io(Spare72);
    io(KickReturnerNumber);
    io(PuntReturnerFlag);
    io(PunterFlag);
    io(PlaceKickerFlag);
    io(BasePassBlock);
    io(BaseRunBlock);
    io(BaseRunDefense);
    io(BasePassDefense);
    io(BasePassRush);
    io(KickoffRating);
    io(KickReturnAgainst);
    io(RunnerUsage);
    io(ReceiverUsage);
    io(PasserUsage);
    io(InjuryKind);
    io(GamesStarted);
    io(Salary);
  }
};

// One season's (or one game's) statistics of a player (records 2 and 3 of 7).
struct StatLine {
  // Made in player_records.cpp: the members are many, so the code that sets them is generated
  // there once instead of in every file that makes a StatLine. Every member is a number, so a
  // copy is a copy of the bytes and a drop does nothing: kept trivial, an array of them is
  // copied and reset a block at a time instead of a member at a time.
  StatLine();
  ~StatLine() = default;
  StatLine(const StatLine&) = default;
  StatLine(StatLine&&) noexcept = default;
  StatLine& operator=(const StatLine&) = default;
  StatLine& operator=(StatLine&&) noexcept = default;

  uint8_t Games = 0;
  uint8_t Fumbles = 0;
  uint8_t FumblesRecovered = 0;
  uint8_t FumbleTouchdowns = 0;
  int16_t RushAttempts = 0;
  int16_t RushYards = 0;
  uint8_t RushTouchdowns = 0;
  int16_t RushLong = 0;
  uint8_t Runs10Plus = 0;
  uint8_t RushFirstDowns = 0;
  int16_t TimesTargeted = 0;
  uint8_t Receptions = 0;
  int16_t ReceivingYards = 0;
  int16_t ReceivingLong = 0;
  uint8_t ReceivingTouchdowns = 0;
  uint8_t Receptions25Plus = 0;
  uint8_t ReceivingFirstDowns = 0;
  uint8_t Drops = 0;
  int16_t YardsAfterCatch = 0;
  int16_t PassAttempts = 0;
  int16_t Completions = 0;
  int16_t PassYards = 0;
  uint8_t PassTouchdowns = 0;
  uint8_t PassInterceptions = 0;
  int16_t PassLong = 0;
  uint8_t TimesSacked = 0;
  uint8_t Passes25Plus = 0;
  uint8_t BadPasses = 0;
  uint8_t Tackles = 0;
  uint8_t Stuffs = 0;
  int16_t StuffYards = 0;
  uint8_t PassesDefended = 0;
  uint8_t Hurries = 0;
  uint8_t Sacks = 0;
  int16_t SackYards = 0;
  uint8_t Safeties = 0;
  uint8_t Interceptions = 0;
  int16_t InterceptionYards = 0;
  int16_t InterceptionLong = 0;
  uint8_t InterceptionTouchdowns = 0;
  uint8_t KickReturns = 0;
  int16_t KickReturnYards = 0;
  int16_t KickReturnLong = 0;
  uint8_t KickReturnTouchdowns = 0;
  int16_t PuntReturns = 0;
  int16_t PuntReturnYards = 0;
  uint8_t FairCatches = 0;
  uint8_t PuntReturnTouchdowns = 0;
  int16_t PuntReturnLong = 0;
  uint8_t ExtraPointAttempts = 0;
  uint8_t ExtraPointsMade = 0;
  uint8_t FieldGoalAttempts = 0;
  uint8_t FieldGoalsMade = 0;
  uint8_t FieldGoalLong = 0;
  uint8_t FieldGoalsMade40Plus = 0;
  uint8_t FieldGoalAttempts40Plus = 0;
  uint8_t FieldGoalsMade50Plus = 0;
  uint8_t FieldGoalAttempts50Plus = 0;
  uint8_t Punts = 0;
  int16_t PuntYards = 0;
  int16_t PuntLong = 0;
  uint8_t PuntTouchbacks = 0;
  uint8_t PuntsBlocked = 0;
  uint8_t PuntReturnsAllowed = 0;
  int16_t PuntReturnYardsAllowed = 0;
  uint8_t PuntsInside20 = 0;
  uint8_t TwoPointsScored = 0;
  uint8_t GameInjury = 0;
  uint8_t BaseYear = 0;  // season - 1850 (156 = 2006); 0 = no season
  int16_t SpareCount1 = 0;
  int16_t SpareCount2 = 0;
  int16_t SpareCount3 = 0;
  uint8_t ForcedFumbles = 0;
  std::array<uint8_t, 1> Spare99{};

  template <class Io>
  void Fields(Io& io) {
    io(Games);
    io(Fumbles);
    io(FumblesRecovered);
    io(FumbleTouchdowns);
    io(RushAttempts);
    io(RushYards);
    io(RushTouchdowns);
    io(RushLong);
    io(Runs10Plus);
    io(RushFirstDowns);
    io(TimesTargeted);
    io(Receptions);
    io(ReceivingYards);
    io(ReceivingLong);
    io(ReceivingTouchdowns);
    io(Receptions25Plus);
    io(ReceivingFirstDowns);
    io(Drops);
    io(YardsAfterCatch);
    io(PassAttempts);
    io(Completions);
    io(PassYards);
    io(PassTouchdowns);
    io(PassInterceptions);
    io(PassLong);
    io(TimesSacked);
    io(Passes25Plus);
    io(BadPasses);
    io(Tackles);
    io(Stuffs);
    io(StuffYards);
    io(PassesDefended);
    io(Hurries);
    io(Sacks);
    io(SackYards);
    io(Safeties);
    io(Interceptions);
    io(InterceptionYards);
    io(InterceptionLong);
    io(InterceptionTouchdowns);
    io(KickReturns);
    io(KickReturnYards);
    io(KickReturnLong);
    io(KickReturnTouchdowns);
    io(PuntReturns);
    io(PuntReturnYards);
    io(FairCatches);
    io(PuntReturnTouchdowns);
    io(PuntReturnLong);
    io(ExtraPointAttempts);
    io(ExtraPointsMade);
    io(FieldGoalAttempts);
    io(FieldGoalsMade);
    io(FieldGoalLong);
    io(FieldGoalsMade40Plus);
    io(FieldGoalAttempts40Plus);
    io(FieldGoalsMade50Plus);
    io(FieldGoalAttempts50Plus);
    io(Punts);
    io(PuntYards);
    io(PuntLong);
    io(PuntTouchbacks);
    io(PuntsBlocked);
    io(PuntReturnsAllowed);
    io(PuntReturnYardsAllowed);
    io(PuntsInside20);
    io(TwoPointsScored);
    io(GameInjury);
    io(BaseYear);
    io(SpareCount1);
    io(SpareCount2);
    io(SpareCount3);
    io(ForcedFumbles);
    io(Spare99);
  }
};

// Categories of the pass and reception breakdowns (1..10; 9 and 10 are spare).
enum PassCategory : int {
  kScreenPass = 1,
  kShortPass = 2,
  kMediumPass = 3,
  kLongPass = 4,
  kBombPass = 5,
  kMiscPass = 6,
  kThirdDownPass = 7,
  kFourthQuarterPass = 8,
};

// Run types of the rushing breakdowns (1..10; 8 to 10 are spare).
enum RunType : int {
  kDiveRun = 1,
  kDrawRun = 2,
  kTrapRun = 3,
  kOffTackleRun = 4,
  kSweepRun = 5,
  kPitchRun = 6,
  kMiscRun = 7,
};

// A ten-category breakdown, indexed 1..10.
template <class T>
using CategoryArray = std::array<T, 11>;

// A player's passing by category and his blocking and penalty figures (record 4 of 7; 99 bytes).
struct PassAnalysisLine {
  // Made in player_records.cpp: the members are many, so the code that sets them is generated
  // there once instead of in every file that makes a PassAnalysisLine. Every member is a number,
  // so a copy is a copy of the bytes: kept trivial, a game start empties a side's lines a block at
  // a time instead of through a call a line.
  PassAnalysisLine();
  ~PassAnalysisLine() = default;
  PassAnalysisLine(const PassAnalysisLine&) = default;
  PassAnalysisLine(PassAnalysisLine&&) noexcept = default;
  PassAnalysisLine& operator=(const PassAnalysisLine&) = default;
  PassAnalysisLine& operator=(PassAnalysisLine&&) noexcept = default;

  CategoryArray<int16_t> CategoryAttempts{};
  CategoryArray<int16_t> CategoryCompletions{};
  CategoryArray<int16_t> CategoryPassYards{};
  CategoryArray<uint8_t> CategoryTouchdowns{};
  CategoryArray<uint8_t> CategoryInterceptions{};
  CategoryArray<uint8_t> CategorySacks{};
  uint8_t BadRuns = 0;
  uint8_t BigHoles = 0;
  uint8_t SacksAllowed = 0;
  uint8_t PlayerPenalties = 0;
  int16_t PlayerPenaltyYards = 0;
  uint8_t MvpAwards = 0;
  uint8_t KicksBlocked = 0;
  uint8_t AudiblesCalled = 0;

  template <class Io>
  void Fields(Io& io) {
    io.Range(CategoryAttempts, 1, 10);
    io.Range(CategoryCompletions, 1, 10);
    io.Range(CategoryPassYards, 1, 10);
    io.Range(CategoryTouchdowns, 1, 10);
    io.Range(CategoryInterceptions, 1, 10);
    io.Range(CategorySacks, 1, 10);
    io(BadRuns);
    io(BigHoles);
    io(SacksAllowed);
    io(PlayerPenalties);
    io(PlayerPenaltyYards);
    io(MvpAwards);
    io(KicksBlocked);
    io(AudiblesCalled);
  }
};

// A player's receiving by pass category and rushing by run type (record 5 of 7).
struct RunRecAnalysisLine {
  CategoryArray<uint8_t> CategoryTargets{};
  CategoryArray<uint8_t> CategoryReceptions{};
  CategoryArray<int16_t> CategoryReceivingYards{};
  CategoryArray<uint8_t> CategoryReceivingTouchdowns{};
  CategoryArray<uint8_t> RunTypeAttempts{};
  CategoryArray<int16_t> RunTypeYards{};
  CategoryArray<uint8_t> RunTypeTouchdowns{};
  CategoryArray<uint8_t> RunTypeGains{};

  template <class Io>
  void Fields(Io& io) {
    io.Range(CategoryTargets, 1, 10);
    io.Range(CategoryReceptions, 1, 10);
    io.Range(CategoryReceivingYards, 1, 10);
    io.Range(CategoryReceivingTouchdowns, 1, 10);
    io.Range(RunTypeAttempts, 1, 10);
    io.Range(RunTypeYards, 1, 10);
    io.Range(RunTypeTouchdowns, 1, 10);
    io.Range(RunTypeGains, 1, 10);
  }
};

// A player's game ratings, lineup places and usage targets (record 6 of 7).
struct PlayerRatings {
  // Defined in player_records.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a PlayerRatings.
  PlayerRatings();
  ~PlayerRatings();
  PlayerRatings(const PlayerRatings&);
  PlayerRatings(PlayerRatings&&) noexcept;
  PlayerRatings& operator=(const PlayerRatings&);
  PlayerRatings& operator=(PlayerRatings&&) noexcept;

  std::string PhotoFile;
  std::string TeamAbbreviation;
  std::array<uint8_t, 1> Spare43{};
  std::string Contract;
  uint8_t PhotoMarker = 0;  // 9 once the default photo name was set
  uint8_t RunDefense = 0;
  uint8_t PassRush = 0;
  uint8_t PassDefense = 0;
  uint8_t RunBlock = 0;
  uint8_t PassBlock = 0;
  uint8_t TotalDefense = 0;
  std::array<uint8_t, 1> Spare57{};
  uint8_t Receiving = 0;
  std::array<uint8_t, 13> OffenseSlots{};  // formations 1..12: slot 1..11, 0 = not in it
  std::array<uint8_t, 16> DefenseSlots{};  // formations 1..15
  int16_t ConvertedMarker = 0;             // 32033 once converted from the real-life line
  uint8_t ReceiverCheckMarker = 0;         // 4 once a college receiver was rechecked
  uint8_t UsageMarker = 0;                 // 33 once the usage targets were filled
  int16_t RushTargetSeason = 0;
  int16_t RushTargetGame = 0;
  int16_t ReceiveTargetSeason = 0;
  int16_t ReceiveTargetGame = 0;
  int16_t PassTargetSeason = 0;

  template <class Io>
  void Fields(Io& io) {
    io.Text(PhotoFile, 40);
    io.Text(TeamAbbreviation, 3);
    io(Spare43);
    io.Text(Contract, 6);
    io(PhotoMarker);
    io(RunDefense);
    io(PassRush);
    io(PassDefense);
    io(RunBlock);
    io(PassBlock);
    io(TotalDefense);
    io(Spare57);
    io(Receiving);
    io.Range(OffenseSlots, 1, 12);
    io.Range(DefenseSlots, 1, 15);
    io(ConvertedMarker);
    io(ReceiverCheckMarker);
    io(UsageMarker);
    io(RushTargetSeason);
    io(RushTargetGame);
    io(ReceiveTargetSeason);
    io(ReceiveTargetGame);
    io(PassTargetSeason);
  }
};

// The computer coach's depth-chart ranks of a player (record 7 of 7; 95 bytes). A rank is 10 for
// the first choice down to 1; 0 = not on that chart.
struct DepthChartRecord {
  uint8_t QuarterbackDepth = 0;
  uint8_t RunningBackDepth = 0;
  uint8_t BlockingBackDepth = 0;
  uint8_t WideReceiverDepth = 0;
  uint8_t TightEndDepth = 0;
  uint8_t SalaryMarker = 0;      // 52 once the salary was computed at load
  uint8_t DurabilityMarker = 0;  // 66 once durability was rescaled for a short season
  std::array<uint8_t, 88> Spare7{};

  template <class Io>
  void Fields(Io& io) {
    io(QuarterbackDepth);
    io(RunningBackDepth);
    io(BlockingBackDepth);
    io(WideReceiverDepth);
    io(TightEndDepth);
    io(SalaryMarker);
    io(DurabilityMarker);
    io(Spare7);
  }
};

// A player's photo name in the older layout's "PHOTO" file (40 bytes).
struct PhotoRecord {
  std::string PhotoName;
  std::array<uint8_t, 1> Spare39{};

  template <class Io>
  void Fields(Io& io) {
    io.Text(PhotoName, 39);
    io(Spare39);
  }
};

// A player's season breakdowns as the older layout's "STAT2000" file (and the box file) keep
// them: 241 bytes in 250-byte slots. The record names its player itself. Completions are one byte
// each here, unlike in PassAnalysisLine; the trailing figures come in another order.
struct PlayerAnalysisRecord {
  // Made in player_records.cpp: the members are many, so the code that sets them is generated
  // there once instead of in every file that makes a PlayerAnalysisRecord. Every member is a number, so a
  // copy is a copy of the bytes and a drop does nothing: kept trivial, an array of them is
  // copied and reset a block at a time instead of a member at a time.
  PlayerAnalysisRecord();
  ~PlayerAnalysisRecord() = default;
  PlayerAnalysisRecord(const PlayerAnalysisRecord&) = default;
  PlayerAnalysisRecord(PlayerAnalysisRecord&&) noexcept = default;
  PlayerAnalysisRecord& operator=(const PlayerAnalysisRecord&) = default;
  PlayerAnalysisRecord& operator=(PlayerAnalysisRecord&&) noexcept = default;

  uint8_t AnalysisSlot = 0;    // 1 or 2; any other value makes the record invalid
  uint8_t AnalysisPlayer = 0;  // roster index 1..75
  CategoryArray<int16_t> CategoryAttempts{};
  CategoryArray<uint8_t> CategoryCompletions{};
  CategoryArray<int16_t> CategoryPassYards{};
  CategoryArray<uint8_t> CategoryTouchdowns{};
  CategoryArray<uint8_t> CategoryInterceptions{};
  CategoryArray<uint8_t> CategorySacks{};
  CategoryArray<uint8_t> CategoryTargets{};
  CategoryArray<uint8_t> CategoryReceptions{};
  CategoryArray<int16_t> CategoryReceivingYards{};
  CategoryArray<uint8_t> CategoryReceivingTouchdowns{};
  CategoryArray<uint8_t> RunTypeAttempts{};
  CategoryArray<int16_t> RunTypeYards{};
  CategoryArray<uint8_t> RunTypeTouchdowns{};
  CategoryArray<uint8_t> RunTypeGains{};
  uint8_t BadRuns = 0;
  uint8_t BigHoles = 0;
  uint8_t SacksAllowed = 0;
  uint8_t PlayerPenalties = 0;
  int16_t PlayerPenaltyYards = 0;
  uint8_t KicksBlocked = 0;
  uint8_t MvpAwards = 0;
  uint8_t AudiblesCalled = 0;
  std::array<uint8_t, 50> Spare191{};

  template <class Io>
  void Fields(Io& io) {
    io(AnalysisSlot);
    io(AnalysisPlayer);
    io.Range(CategoryAttempts, 1, 10);
    io.Range(CategoryCompletions, 1, 10);
    io.Range(CategoryPassYards, 1, 10);
    io.Range(CategoryTouchdowns, 1, 10);
    io.Range(CategoryInterceptions, 1, 10);
    io.Range(CategorySacks, 1, 10);
    io.Range(CategoryTargets, 1, 10);
    io.Range(CategoryReceptions, 1, 10);
    io.Range(CategoryReceivingYards, 1, 10);
    io.Range(CategoryReceivingTouchdowns, 1, 10);
    io.Range(RunTypeAttempts, 1, 10);
    io.Range(RunTypeYards, 1, 10);
    io.Range(RunTypeTouchdowns, 1, 10);
    io.Range(RunTypeGains, 1, 10);
    io(BadRuns);
    io(BigHoles);
    io(SacksAllowed);
    io(PlayerPenalties);
    io(PlayerPenaltyYards);
    io(KicksBlocked);
    io(MvpAwards);
    io(AudiblesCalled);
    io(Spare191);
  }
};

// True when a roster slot holds no player: its team byte is 0 or 255, its short name is blank,
// or all three positions are blank. Blank means empty once trailing spaces are removed (a text of
// code-0 characters is not blank).
bool IsEmptyPlayerSlot(const PlayerRecord& player);

// The player's photo, PhotoFile in the photo folder: the only way to turn the stored name into a
// path. A blank name, or one that could reach outside the folder, gives no file.
std::optional<std::filesystem::path> PhotoPictureFile(const PlayerRatings& ratings,
                                                      const std::filesystem::path& photoFolder);

}  // namespace huddle
