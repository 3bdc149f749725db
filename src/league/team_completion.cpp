/*
 * Brings a team that has just been read into a slot up to the state the rest of the program
 * expects, repairing stored figures and deriving the ones that are not stored. CompleteTeamLoad
 * builds a TeamCompletion over the session's slots, and its Run applies the steps in a fixed
 * order, all editing the same slot records in place. The free functions at the top hold the
 * arithmetic for one player or one roster, and the steps call them in their loops. Markers in the
 * records make several conversions happen once, while overuse levels, expected games and lineup
 * tables are worked out on each load. Later steps rely on earlier ones, so the order matters.
 */
#include "league/team_completion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "coach/autofill.h"
#include "coach/default_plans.h"
#include "coach/depth_chart.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/rounding.h"
#include "common/session.h"
#include "league/era_values.h"
#include "league/league_load.h"
#include "league/player_repair.h"
#include "league/player_value.h"
#include "league/ratings_converter.h"
#include "league/stadium_pictures.h"
#include "league/team_load.h"
#include "model/history_rates.h"
#include "model/lineups.h"
#include "model/team_record.h"

namespace huddle {

namespace {

constexpr size_t kPhotoFileLength = 40;

}  // namespace

// Only this team's players are counted, from index 1 on, but once the count passes kMaxOddUniforms
// the numbers of the whole span are cleared, entry 0 and players of other teams included. A real
// 32 or a few odd numbers therefore survive.
bool ClearPlaceholderUniforms(std::span<PlayerRecord> players, int team) {
  int odd = 0;
  for (size_t p = 1; p < players.size(); ++p) {
    const auto& player = players[p];
    if (player.Team == team && (player.UniformNumber > 99 || player.UniformNumber == 32)) ++odd;
  }
  if (odd <= kMaxOddUniforms) return false;
  for (auto& player : players) player.UniformNumber = 0;
  return true;
}

// The parts are joined as last name, underscore, first name and ending. Slashes, backslashes and
// control characters are dropped one by one, and a name that is still not a plain file name
// becomes blank, so typed player names cannot lead to another folder.
std::string DefaultPhotoFile(std::string_view lastName, std::string_view firstName, std::string_view ending) {
  std::string joined = std::string(lastName) + "_" + std::string(firstName) + std::string(ending);
  std::string name;
  for (char ch : joined) {
    auto c = static_cast<unsigned char>(ch);
    if (ch == '/' || ch == '\\' || c < 0x20 || c == 0x7F) continue;
    name += ch;
  }
  if (!IsPlainFileName(name)) name.clear();
  return FixedText(name, kPhotoFileLength);
}

// Maps the share of games played to 1..5. With 9 of 12 games, 3.75 + 0.4 gives 4; with 13 of 14,
// 4.64 + 0.4 gives 5, which is lowered to 4 because 5 is kept for players who missed no game. The
// season length must not be zero.
uint8_t ShortSeasonDurability(int realGames, int realSeasonGames) {
  int d = VbInt(static_cast<double>(realGames) / realSeasonGames * 5 + 0.4);
  d = std::clamp(d, 1, 5);
  if (d == 5 && realGames < realSeasonGames) d = 4;
  return static_cast<uint8_t>(d);
}

// Recorded games override the durability estimate, and the result is never below 6. For a 16-game
// season durability 3 gives 12.5, which rounds to the even 12; a durability outside 1..5 gives 12.
int ExpectedGames(int durability, int realSeasonGames, int realGames) {
  int games = 12;
  switch (durability) {
    case 5:
      games = realSeasonGames;
      break;
    case 4:
      games = realSeasonGames - 1;
      break;
    case 3:
      games = RoundHalfEven(realSeasonGames - 3.5);
      break;
    case 2:
      games = RoundHalfEven(realSeasonGames - 5.5);
      break;
    case 1:
      games = RoundHalfEven(realSeasonGames - 7.5);
      break;
    default:
      break;
  }
  if (realGames != 0) games = realGames;
  return std::max(games, 6);
}

// Tests run from the highest threshold down, so t1 to t3 must ascend. A ratio equal to a threshold
// stays at the lower level.
int OveruseLevel(double ratio, double t1, double t2, double t3) {
  if (ratio > t3) return 3;
  if (ratio > t2) return 2;
  if (ratio > t1) return 1;
  return 0;
}

// Each level setting counts steps of 5 percent above real usage, so a setting of 4 gives a
// threshold of 1.2. Adding 1 to the real count avoids division by zero: 250 carries against 199
// real ones at scale 1 give 250 / 200 = 1.25, which passes 1.2. A usage scale below 1 is raised to
// 1. Overused follows only the figure of the player's main job, and every position that is neither
// passer nor running back is judged by receptions.
SeasonOveruse SeasonOveruseOf(const StatLine& real, const StatLine& season, std::string_view offensePosition,
                              const std::array<uint8_t, 4>& levels, double usageScale) {
  auto threshold = [&](int level) { return (levels[static_cast<size_t>(level)] * 5.0 + 100) / 100; };
  const double t1 = threshold(1), t2 = threshold(2), t3 = threshold(3);
  const double s = std::max(usageScale, 1.0);
  double rushing = season.RushAttempts / ((real.RushAttempts + 1.0) * s);
  double receiving = 1.03 * season.Receptions / ((real.Receptions + 1.0) * s);
  double passing = season.PassAttempts / ((real.PassAttempts + 1.0) * s);
  SeasonOveruse o;
  o.Rushing = static_cast<uint8_t>(OveruseLevel(rushing, t1, t2, t3));
  o.Receiving = static_cast<uint8_t>(OveruseLevel(receiving, t1, t2, t3));
  o.Passing = static_cast<uint8_t>(OveruseLevel(passing, t1, t2, t3));
  auto position = Trim(offensePosition);
  uint8_t primary = IsOneOf(position, {"QB", "QB-RB"})   ? o.Passing
                    : IsOneOf(position, {"RB", "RB-WR"}) ? o.Rushing
                                                         : o.Receiving;
  o.Overused = primary > 0 ? 1 : 0;
  return o;
}

// Estimates a longest gain only where none is recorded and there are more than 10 yards. A rusher
// with 200 carries, 900 yards and 6 touchdowns gets 10 * 4.5 + 18 = 63. A receiver with 4 catches,
// 60 yards and 1 touchdown reaches 3 * 15 + 3 = 48, then is held to 30 because he has fewer than 5
// catches. Neither estimate exceeds 99.
void FillMissingLongestGains(StatLine& real) {
  if (real.RushLong == 0 && real.RushYards > 10) {
    double a = real.RushAttempts != 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    a = std::clamp(a, 0.0, 6.0);
    real.RushLong = static_cast<int16_t>(std::min(RoundHalfEven(10 * a + 3 * real.RushTouchdowns), 99));
  }
  if (real.ReceivingLong == 0 && real.ReceivingYards > 10) {
    double a = real.Receptions != 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
    a = std::clamp(a, 0.0, 25.0);
    int longest = std::min(RoundHalfEven(3 * a + 3 * real.ReceivingTouchdowns), 99);
    if (real.Receptions < 5) longest = std::min(longest, 30);
    real.ReceivingLong = static_cast<int16_t>(longest);
  }
}

// A count above 10 is discarded as a whole rather than cut down, so 12 becomes 0 in any season,
// while 8 becomes 5 in an early one.
void RepairForcedFumbles(StatLine& real) {
  if (real.ForcedFumbles > 10) real.ForcedFumbles = 0;
  // Seasons before 1999 (base year 149) counted few forced fumbles.
  if (real.BaseYear < 149 && real.ForcedFumbles > 5) real.ForcedFumbles = 5;
}

// Pass rush counts at 45 percent and only when that beats pass defense. Run 4, pass 3 and rush 10
// give 3.4 + 4.5 + 0.5 = 8.4, so 8. The total is never below the run or pass rating, but it can be
// below the pass rush.
uint8_t TotalDefenseOf(int runDefense, int passDefense, int passRush) {
  double p = std::max<double>(passDefense, 0.45 * passRush);
  int t = VbInt(0.85 * runDefense + p + 0.5);
  return static_cast<uint8_t>(std::clamp(std::max({t, runDefense, passDefense}), 0, 255));
}

// Per-game targets are rounded to the nearest whole number: 104 carries in 16 games are 6.5 and
// give 7. Zero games count as one to avoid a division by zero.
void SetUsageTargets(const StatLine& real, PlayerRatings& ratings) {
  double g = std::max<int>(real.Games, 1);
  ratings.RushTargetSeason = real.RushAttempts;
  ratings.RushTargetGame = static_cast<int16_t>(VbInt(0.5 + real.RushAttempts / g));
  ratings.ReceiveTargetSeason = real.Receptions;
  ratings.ReceiveTargetGame = static_cast<int16_t>(VbInt(0.5 + real.Receptions / g));
  ratings.PassTargetSeason = real.PassAttempts;
  ratings.UsageMarker = kUsageMarker;
}

// ---- The completion of a full team load ---------------------------------------------------

namespace {

// Each of these values means that a step has been done for the record holding it. Changing one
// makes the step run again on records already marked with the old value.
constexpr uint8_t kSalaryMarker = 52;
constexpr uint8_t kReceiverCheckMarker = 4;
constexpr uint8_t kPicturesMarker = 22;
constexpr int16_t kCompletedMiscVersion = 2000;
constexpr int kMinExpectedSeasonGames = 12;
// Real-life base years (season − 1850).
constexpr int kBaseYear2006 = 156;

bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

bool IsOffensiveLineman(std::string_view position) {
  return IsOneOf(position, {"C", "G", "T", "C-G", "C-T", "C-G-T", "G-T", "OL"});
}

// Everything the steps work on, named once.
class TeamCompletion {
 public:
  TeamCompletion(Session& s, const TeamTransfer& t)
      : s_(s),
        t_(t),
        game_(SessionTeamGameState(s)),
        slots_(s.slots),
        slot_(t.TeamSlot),
        team_(t.CurrentTeam),
        era_(EraLookupOf(s.tables)),
        teamRecord_(s.slots.SlotTeams[static_cast<size_t>(t.TeamSlot)]),
        misc_(s.slots.SlotTeamMisc[static_cast<size_t>(t.TeamSlot)]) {}

  // Several steps feed later ones. Names are split before photo names are made from them,
  // SeasonFigures sets the marks RestOverusedPassers reads, and TeamVolume supplies the pass
  // attempts the ratings converter starts from. Total defense and salaries follow RatingsPass
  // because it can still change ratings, and the forward tables come last because they depend on
  // the finished players and plans.
  void Run() {
    CheckLineups();
    SplitPlayerNames(slots_, slot_);
    ClearPlaceholderUniforms(slots_.SlotPlayers[slot_], team_);
    if (teamRecord_.RosterFormat != kCurrentRosterFormat) LoadPhotos(s_.setup, slots_, team_, slot_);
    SetDefaultPhotos();
    RescaleDurability();
    if (teamRecord_.RosterFormat != kCurrentRosterFormat) LoadAnalysisRecords(s_.setup, slots_, team_, slot_);
    const bool oldColors = misc_.ColorMarker != 1;
    if (oldColors) ClearSalaries();
    RepairPersonalRatings();
    misc_.MiscVersion = kCompletedMiscVersion;
    // This floor has to come after RescaleDurability, which needs the true season length. In a
    // 10-game season durability is scaled against 10, while SeasonFigures then estimates expected
    // games from 12.
    if (slots_.RealSeasonGames[slot_] < kMinExpectedSeasonGames)
      slots_.RealSeasonGames[slot_] = kMinExpectedSeasonGames;
    SeasonFigures();
    RestOverusedPassers();
    RepairTeamSettings(teamRecord_);
    ApplyOldColorCodes(teamRecord_, misc_);
    TeamVolume();
    LinemenFloors();
    EarlySeasonGames();
    RatingsPass();
    CheckPlanKind();
    TotalDefense();
    // The adjustments take all slots rather than this one, so they wait for the last load of a
    // series.
    if (!t_.AnotherLoadFollows) ComputePlayerAdjustments(slots_, era_);
    Salaries();
    ClearImplausibleBlockingCounts();
    ReceivingChecks();
    UsageTargets();
    // The picture choice can rewrite a pro "New York" in the team record to name one of its two
    // teams, so it must precede TeamHistoryRates, which is given that city. The marker is set even
    // if the picture checks ended early, so they are not repeated on a later load.
    if (misc_.PicturesMarker != kPicturesMarker) {
      ChooseStadiumPictures(StadiumFolder(s_.setup), s_.league.CityNames, teamRecord_, misc_);
      misc_.PicturesMarker = kPicturesMarker;
    }
    slots_.SlotHistoryRates[slot_] =
        TeamHistoryRates(teamRecord_.TeamKind, teamRecord_.SeasonYear, teamRecord_.City);
    if (Trim(misc_.LogoPicture) == "KVNHELM3.WMF") misc_.LogoPicture = FixedText("KVNHELM5.WMF", 50);
    BuildForwardTables();
  }

 private:
  PlayerRecord& Player(int p) { return slots_.SlotPlayers[slot_][static_cast<size_t>(p)]; }
  StatLine& Real(int p) { return slots_.SlotStats[kRealStats][slot_][static_cast<size_t>(p)]; }
  StatLine& Season(int p) { return slots_.SlotStats[kSeasonStats][slot_][static_cast<size_t>(p)]; }
  PlayerRatings& Ratings(int p) { return slots_.SlotRatings[slot_][static_cast<size_t>(p)]; }
  DepthChartRecord& Depth(int p) { return slots_.SlotDepthCharts[slot_][static_cast<size_t>(p)]; }
  // RatingsPass sets Team to 0 for unusable entries, so steps after it that ask this question skip
  // players who earlier steps still counted.
  bool OnTeam(int p) { return Player(p).Team == team_; }
  bool InGame() const { return game_.GameInProgress; }

  LineupGameState LineupState() const {
    LineupGameState state;
    state.GameInProgress = InGame() ? "Y" : "N";
    state.GameType = game_.GameType;
    state.SideController = s_.game.SideController[static_cast<size_t>(slot_)];
    return state;
  }

  // The autofill runs as in or outside a game as the load asks, the game's own mark held meanwhile.
  void Autofill(bool inGame) {
    const std::string held = s_.game.GameInProgress;
    s_.game.GameInProgress = inGame ? "Y" : "N";
    AutofillLineups(SessionAutofill(s_), slot_);
    s_.game.GameInProgress = held;
  }

  // Stored lineups that put players without a position on the field are not trusted.
  void CheckLineups() {
    int misplaced = 0;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (!OnTeam(p)) continue;
      if (Ratings(p).DefenseSlots[1] != 0 && IsBlank(Player(p).DefensePosition)) ++misplaced;
      if (Ratings(p).OffenseSlots[1] != 0 && IsBlank(Player(p).OffensePosition)) ++misplaced;
    }
    // One misplaced slot is tolerated. A single player misplaced on both offense and defense
    // counts twice and is enough to have the lineups rebuilt.
    if (misplaced < 2) return;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      Ratings(p).OffenseSlots.fill(0);
      Ratings(p).DefenseSlots.fill(0);
    }
    EraseLineups(slots_, slot_);
    // The autofill takes only the players of the side's team: the slot's team must be this one,
    // or the lineups would stay empty.
    s_.game.GameTeams[static_cast<size_t>(slot_)] = team_;
    Autofill(InGame());
  }

  void SetDefaultPhotos() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRatings& r = Ratings(p);
      // Only unmarked entries get a made-up name, and all entries are marked afterwards, so a
      // photo name changed later is not overwritten at the next load.
      if (r.PhotoMarker != kPhotoMarker) {
        r.PhotoFile = DefaultPhotoFile(slots_.SlotLastNames[slot_][static_cast<size_t>(p)],
                                       slots_.SlotFirstNames[slot_][static_cast<size_t>(p)]);
      }
      r.PhotoMarker = kPhotoMarker;
    }
  }

  void RescaleDurability() {
    const int seasonGames = slots_.RealSeasonGames[slot_];
    // Seasons outside 8 to 14 games keep their stored durability and get no marker. Within the
    // range the marker stops a second load from replacing a durability edited since.
    if (seasonGames < 8 || seasonGames > 14) return;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (Depth(p).DurabilityMarker == kDurabilityMarker) continue;
      Depth(p).DurabilityMarker = kDurabilityMarker;
      Player(p).Durability = ShortSeasonDurability(Real(p).Games, seasonGames);
    }
  }

  // The colour upgrade of an older team also starts its salaries afresh.
  void ClearSalaries() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      Player(p).Salary = 0;
      Season(p).SpareCount1 = Season(p).SpareCount2 = Season(p).SpareCount3 = 0;
    }
  }

  void RepairPersonalRatings() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& r = Player(p);
      // Out-of-range values become 0 first, and only then do quarterbacks get the middle value for
      // a 0. A quarterback with an audible rating of 9 ends with 3, a receiver with the same 9
      // ends with 0.
      if (r.Age > 45) r.Age = 0;
      if (r.AudibleRating > 5) r.AudibleRating = 0;
      if (r.PressureRating > 5) r.PressureRating = 0;
      if (Trim(r.OffensePosition) == "QB") {
        if (r.AudibleRating == 0) r.AudibleRating = 3;
        if (r.PressureRating == 0) r.PressureRating = 3;
      }
    }
  }

  void SeasonFigures() {
    const RulesRecord& rules = s_.league.LeagueRules;
    const auto i = static_cast<size_t>(slot_);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const auto pi = static_cast<size_t>(p);
      // Expected games are held to 255 because the slot keeps them in one byte.
      slots_.SlotRealGames[i][pi] = static_cast<uint8_t>(
          std::min(ExpectedGames(Player(p).Durability, slots_.RealSeasonGames[i], Real(p).Games), 255));
      // Levels left by the slot's previous team never carry over.
      SeasonOveruse o;
      if (rules.SeasonUsagePenalties == 1) {
        o = SeasonOveruseOf(Real(p), Season(p), Player(p).OffensePosition, rules.SeasonUsageLevels,
                            slots_.UsageScale[i]);
      }
      slots_.RushingOveruse[i][pi] = o.Rushing;
      slots_.ReceivingOveruse[i][pi] = o.Receiving;
      slots_.PassingOveruse[i][pi] = o.Passing;
      slots_.Overused[i][pi] = o.Overused;
      RepairForcedFumbles(Real(p));
      FillMissingLongestGains(Real(p));
    }
    // Season over-use counts only in a league game.
    if (!InGame() || game_.GameType == "E") {
      // Both sides are cleared, not just the slot being loaded, so levels computed by an earlier
      // load of the other team vanish as well.
      for (int side = 1; side <= kTeamSlots; ++side) {
        for (auto* marks :
             {&slots_.RushingOveruse, &slots_.ReceivingOveruse, &slots_.PassingOveruse, &slots_.Overused}) {
          auto& m = (*marks)[static_cast<size_t>(side)];
          std::fill(m.begin(), m.end(), uint8_t{0});
        }
      }
    }
  }

  // A computer coach does not start an over-used passer.
  void RestOverusedPassers() {
    const auto i = static_cast<size_t>(slot_);
    // Outside a game this step finds nothing to do, since SeasonFigures has just cleared the
    // marks.
    if (game_.GameType == "E" || s_.game.SideController[i] != "C") return;
    Lineups& l = slots_.lineups;
    for (int f = 1; f <= kOffenseFormations; ++f) {
      const int p = l.OffenseLineup[i][f][kQuarterbackSlot];
      if (p == 0) continue;
      const auto pi = static_cast<size_t>(p);
      if (slots_.PassingOveruse[i][pi] > 0 || slots_.Overused[i][pi] == 1) {
        // The lineup is stored by position and the platoon slot by player, so both have to be
        // emptied for the two tables to agree.
        l.OffenseLineup[i][f][kQuarterbackSlot] = 0;
        l.OffensePlatoonSlot[i][f][pi] = 0;
      }
    }
  }

  // The slots hold a single attempts figure, not one per side, so it describes the team loaded
  // last. Converter copies it, which is why this step comes before RatingsPass.
  void TeamVolume() {
    int32_t attempts = 0;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (OnTeam(p)) attempts += Real(p).PassAttempts;
    }
    slots_.RosterPassAttempts = attempts;
    s_.game.GameTeams[static_cast<size_t>(slot_)] = team_;
  }

  // Two floors of 3 add up to 6, the least RatingsLookUnconverted accepts for a lineman. Low
  // figures alone then no longer cause a new conversion, though a sum below his base ratings still
  // does.
  void LinemenFloors() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (!IsOffensiveLineman(Trim(Player(p).OffensePosition))) continue;
      Ratings(p).RunBlock = std::max<uint8_t>(Ratings(p).RunBlock, 3);
      Ratings(p).PassBlock = std::max<uint8_t>(Ratings(p).PassBlock, 3);
    }
  }

  // Early lines that count a few games for a full season's carries.
  void EarlySeasonGames() {
    // Three games with 90 carries are 30 a game, so the games become 10; four games with 40
    // carries are exactly 10 a game and stay. The new count reaches the receiving checks and usage
    // targets, but not the expected games, which SeasonFigures has already stored.
    if (teamRecord_.SeasonYear >= 1950) return;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      StatLine& real = Real(p);
      if (!OnTeam(p) || real.Games < 1 || real.Games > 4 || real.RushAttempts <= 20) continue;
      if (static_cast<double>(real.RushAttempts) / real.Games > 10) real.Games = 10;
    }
  }

  // Whether the player's converted ratings look wrong for his positions.
  bool RatingsLookUnconverted(int p) {
    PlayerRecord& r = Player(p);
    PlayerRatings& g = Ratings(p);
    const std::string_view off = Trim(r.OffensePosition);
    const std::string_view def = Trim(r.DefensePosition);
    bool redo = false;
    if (def.empty()) g.RunDefense = g.PassDefense = g.PassRush = 0;
    if (IsOffensiveLineman(off) &&
        (g.RunBlock + g.PassBlock < 6 || g.RunBlock + g.PassBlock < r.BaseRunBlock + r.BasePassBlock)) {
      redo = true;
    }
    if (!def.empty()) {
      const int sum = g.RunDefense + g.PassDefense + g.PassRush;
      if (sum < 3) redo = true;
      if (Real(p).BaseYear < kBaseYear2006 && sum < r.BaseRunDefense + r.BasePassDefense + r.BasePassRush)
        redo = true;
    }
    if (IsOneOf(def, {"DT", "DE", "DL"}) && g.PassDefense != 0) redo = true;
    // Equal ratings count as wrong for a defensive back: 4 against the run and 4 against the pass
    // cause a new conversion. Linebackers are tested the other way round, and there equality
    // passes.
    if (IsOneOf(def, {"CB", "S", "DB"}) && g.PassDefense <= g.RunDefense) redo = true;
    if (IsOneOf(def, {"LB", "OLB", "ILB", "DE-LB"}) &&
        (g.RunDefense == 0 || g.PassDefense == 0 || g.RunDefense < g.PassDefense)) {
      redo = true;
    }
    if (off == "WR" && (g.RunBlock != 0 || g.PassBlock != 0)) redo = true;
    if (off == "TE" && (g.RunBlock == 0 || g.PassBlock == 0)) redo = true;
    if (off == "RB" && (g.RunBlock + g.PassBlock == 0 || g.RunBlock + g.PassBlock > 5)) redo = true;
    return redo;
  }

  // The receiving rating against an estimate from the player's catches per game.
  void CheckReceiving(int p, RatingsConverter& conv) {
    const StatLine& real = Real(p);
    PlayerRatings& g = Ratings(p);
    const bool college = teamRecord_.TeamKind == "C";
    const int season = real.BaseYear + 1850;
    const EraValues e = era_(1, season);
    // A team with under a quarter of the era's attempts is treated as having incomplete passing
    // data and takes the era's figure: with 500 for the era, 100 becomes 500.
    if (conv.RosterPassAttempts < 0.25 * e.PassAttempts)
      conv.RosterPassAttempts = static_cast<int32_t>(e.PassAttempts);
    // The extra attempt keeps the divisor above zero. The count belongs to the shared converter,
    // so it grows with each receiver checked and later players are measured against the larger
    // figure.
    conv.RosterPassAttempts += 1;
    // Catches on a team that passed less than its era count for more, within 10 percent. An era
    // figure of 500 against 401 gives (2.49 + 1) / 3 = 1.16, held to 1.1. College teams get no
    // such correction.
    double f = std::clamp((e.PassAttempts / conv.RosterPassAttempts * 2 + 1) / 3, 0.9, 1.1);
    if (college) f = 1;
    const double gamesPerTeam = e.GamesPerTeam < 1 ? 16 : e.GamesPerTeam;
    const double b = e.CatchBenchmark / gamesPerTeam;
    // A season without a catch benchmark gives no estimate to check against.
    if (!(b > 0)) return;
    const double c = real.Games != 0 ? static_cast<double>(real.Receptions) / real.Games : 0;
    double x = c / b * f;
    if (college) {
      x *= season < 1950 ? 1.4 : season < 1960 ? 1.3 : season < 1970 ? 1.2 : season < 1980 ? 1.1 : 1.0;
    }
    int r = 0;
    // A ratio of 1, catches per game right at the benchmark, is worth 5. Both formulas meet there,
    // and above it the rating rises more slowly: a ratio of 2 gives 8.75 + 0.5 = 9.25, so 9.
    if (x <= 1) {
      r = VbInt(5 * x + 0.5);
    } else {
      conv.FamousReceiverFactor = 1;
      r = VbInt(5 * (1 + 3 * x) / 4 + 0.5);
    }
    const double q = real.Games / (gamesPerTeam + 1);
    // The limit is written to the stored rating as well as to the estimate. After it has applied,
    // the two agree and the player is not rated anew below.
    auto cap = [&](int value) {
      r = value;
      g.Receiving = static_cast<uint8_t>(value);
    };
    // Few games limit how high a rating can go. Four games in a 16-game season are 4 / 17 = 0.24,
    // so an estimate of 9 is cut to 7.
    if (q < 0.25 && r > 7) {
      cap(7);
    } else if (q < 0.5 && r > 8) {
      cap(8);
    }
    if (real.Games < 2 && r >= 5) cap(5);
    if (real.Games < 3 && r >= 6) cap(6);
    // A stored rating above 8 is kept when the catches support it: 80 in 16 games are 80 / 17 =
    // 4.7, more than 4. For others a gap of 2 or more leads to a new rating.
    const bool busyStar = g.Receiving > 8 && static_cast<double>(real.Receptions) / (real.Games + 1) > 4;
    if (std::abs(r - g.Receiving) > 1.5 && !busyStar) RateReceiver(slots_, slot_, p, conv);
  }

  // Each converter starts from the slots' current attempts figure. Both callers write the figure
  // back when they finish, so changes made while rating carry over to the next step.
  RatingsConverter Converter() {
    RatingsConverter conv;
    conv.CurrentTeam = team_;
    conv.RawTeamLoad = false;
    conv.Era = era_;
    conv.RosterPassAttempts = slots_.RosterPassAttempts;
    return conv;
  }

  void RatingsPass() {
    RatingsConverter conv = Converter();
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRecord& r = Player(p);
      PlayerRatings& g = Ratings(p);
      const StatLine& real = Real(p);
      // An entry without a base year or a name leaves the team here, before the membership test
      // below, so its blocking and defense ratings are cleared with those of other non-members.
      if (real.BaseYear == 0 || IsBlank(r.FullName)) r.Team = 0;
      if (real.BaseYear > 155) g.ConvertedMarker = kRatingsConvertedMarker;
      if (r.Team != team_) {
        g.RunBlock = g.PassBlock = g.RunDefense = g.PassDefense = g.PassRush = g.TotalDefense = 0;
        g.ConvertedMarker = kRatingsConvertedMarker;
      } else {
        if (RatingsLookUnconverted(p)) g.ConvertedMarker = 0;
        if (teamRecord_.TeamKind != "D") {
          if (real.Receptions == 0)
            g.Receiving = 0;
          else
            CheckReceiving(p, conv);
        }
        // The order of these tests decides who is converted. For 2006 this line overrules
        // RatingsLookUnconverted, and only the two range tests after it can still ask for a
        // conversion. For later seasons the marker set at the top of the loop can also be
        // withdrawn by the position tests.
        if (real.BaseYear == kBaseYear2006) g.ConvertedMarker = kRatingsConvertedMarker;
        if (real.Receptions > 0 && (g.Receiving == 0 || g.Receiving > 14)) g.ConvertedMarker = 0;
        if (std::max({g.RunDefense, g.PassDefense, g.PassRush, g.RunBlock, g.PassBlock}) > 12)
          g.ConvertedMarker = 0;
        // The limits apply before any conversion: a rating of 9 from two games becomes 6, and from
        // one game 5.
        if (real.Games < 2 && g.Receiving > 4) g.Receiving = 5;
        if (real.Games < 3 && g.Receiving > 5) g.Receiving = 6;
        if (g.ConvertedMarker != kRatingsConvertedMarker) ConvertRatings(slots_, slot_, p, conv);
        g.ConvertedMarker = kRatingsConvertedMarker;
      }
      if (g.Receiving > 13) g.Receiving = 13;
    }
    slots_.RosterPassAttempts = conv.RosterPassAttempts;
  }

  // A game plan made for another kind of team (or never made) is made again, with the depth
  // chart and lineups it relies on, as outside any game.
  void CheckPlanKind() {
    GamePlan& plan = slots_.SlotGamePlans[slot_];
    const std::string_view kind = teamRecord_.TeamKind;
    int16_t wanted = 0;
    if (kind == "D")
      wanted = kPlanStampDraft;
    else if (kind == "P" || kind == "C")
      wanted = kPlanStampProCollege;
    // Other team kinds have no wanted stamp and keep their plan as it is.
    if (wanted == 0 || plan.PlanKindStamp == wanted) return;
    plan.PlanKindStamp = wanted;
    // As in CheckLineups, the side must name this team before the autofill runs, or it would find
    // no players.
    s_.game.GameTeams[static_cast<size_t>(slot_)] = team_;
    ComputerDepth(slots_, slot_, team_);
    for (auto& side : slots_.lineups.PlayAnyway) side.fill(0);
    EraseLineups(slots_, slot_);
    Autofill(false);
    // A team number outside the league's locations gives an empty city name instead of an index
    // past the list.
    const std::string_view city = team_ >= 1 && team_ <= kTeamLocations
                                      ? std::string_view(s_.league.CityNames[static_cast<size_t>(team_)])
                                      : std::string_view{};
    ProgramDefaultOffense(slots_, slot_, team_, city);
    ProgramDefaultDefense(s_.tables, slots_, slot_, team_);
  }

  void TotalDefense() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRatings& g = Ratings(p);
      g.TotalDefense = TotalDefenseOf(g.RunDefense, g.PassDefense, g.PassRush);
      // Conversion may have given defense ratings to a player without a defensive position, so
      // they are removed again here, together with the total just computed.
      if (IsBlank(Player(p).DefensePosition)) {
        g.RunDefense = g.PassDefense = g.PassRush = g.TotalDefense = 0;
        Player(p).BaseRunDefense = 0;
      }
    }
  }

  void Salaries() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (Depth(p).SalaryMarker != kSalaryMarker) {
        ComputePlayerSalary(slots_, slot_, p, era_);
        Depth(p).SalaryMarker = kSalaryMarker;
      }
      if (Player(p).Salary < 0) Player(p).Salary = 0;
    }
  }

  void ClearImplausibleBlockingCounts() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PassAnalysisLine& a = slots_.SlotPassAnalysis[slot_][static_cast<size_t>(p)];
      // One implausible count discredits the whole group, so all of these figures are cleared,
      // including those within their limits.
      if (a.BadRuns > 150 || a.SacksAllowed > 50 || a.BigHoles > 100 || a.PlayerPenalties > 50 ||
          a.KicksBlocked > 10) {
        a.BadRuns = a.SacksAllowed = a.BigHoles = a.PlayerPenalties = a.KicksBlocked = 0;
        a.PlayerPenaltyYards = 0;
      }
    }
  }

  void ReceivingChecks() {
    RatingsConverter conv = Converter();
    if (teamRecord_.TeamKind == "C") {
      for (int p = 1; p <= kRosterPlayers; ++p) {
        // College ratings not yet marked are redone for the whole roster, whatever their value.
        // The next loop then zeroes players without a catch, so its place after this one matters.
        if (Ratings(p).ReceiverCheckMarker != kReceiverCheckMarker) RateReceiver(slots_, slot_, p, conv);
      }
    }
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRatings& g = Ratings(p);
      if (OnTeam(p)) g.ReceiverCheckMarker = kReceiverCheckMarker;
      if (Real(p).Receptions == 0) {
        g.Receiving = 0;
      } else if (g.Receiving == 0) {
        RateReceiver(slots_, slot_, p, conv);
      }
    }
    slots_.RosterPassAttempts = conv.RosterPassAttempts;
  }

  void UsageTargets() {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PlayerRatings& g = Ratings(p);
      if (g.UsageMarker == kUsageMarker) continue;
      // Targets use the games as corrected by EarlySeasonGames. Entries of other teams are marked
      // too, but get no targets.
      if (OnTeam(p)) SetUsageTargets(Real(p), g);
      g.UsageMarker = kUsageMarker;
    }
  }

  // The forward tables from the completed players and plans. Roles the lineup autofill gave in a
  // game are the game's own and carry no mark in the records, so they are kept as long as their
  // player can still be fielded; a game start fills the empty roles itself next, and keeps none.
  void BuildForwardTables() {
    const LineupGameState state = LineupState();
    if (t_.GameStart) {
      BuildFormationLineups(slots_, slot_, state);
      return;
    }
    Lineups& l = slots_.lineups;
    const auto i = static_cast<size_t>(slot_);
    // These point into the lineup tables themselves, so after the rebuild they show the new values
    // while the list of old ones keeps what was there. Both lists share one order and are compared
    // by index.
    std::vector<int32_t*> roles = {&l.KickoffKicker[i], &l.FieldGoalKicker[i], &l.Punter[i],
                                   &l.PuntReturner[i],  &l.Holder[i],          &l.LongSnapper[i]};
    for (int r = 1; r <= kKickReturners; ++r) roles.push_back(&l.KickReturners[i][r]);
    std::vector<int32_t> before;
    for (const int32_t* role : roles) before.push_back(*role);
    BuildFormationLineups(slots_, slot_, state);
    for (size_t k = 0; k < roles.size(); ++k) {
      // Only a role the rebuild left empty is restored. If player 23 held it and it is now 0, he
      // returns provided he can be fielded; if the rebuild chose player 31, that choice stands.
      if (*roles[k] == 0 && before[k] != 0 && IsFieldable(slots_, slot_, before[k], state))
        *roles[k] = before[k];
    }
  }

  Session& s_;
  const TeamTransfer& t_;
  // Taken once at construction, so InGame() keeps its answer while Autofill briefly changes the
  // session's own mark.
  TeamGameState game_;
  TeamSlots& slots_;
  int slot_;
  int team_;
  EraLookup era_;
  TeamRecord& teamRecord_;
  TeamMiscRecord& misc_;
};

}  // namespace

// The working object lives only for this call, so its references to the session and the transfer
// need to stay valid just until Run returns.
void CompleteTeamLoad(Session& session, const TeamTransfer& transfer) {
  TeamCompletion(session, transfer).Run();
}

}  // namespace huddle
