/*
 * Keeps a what-if play board: it lists estimated results for the plays of a picked offensive
 * player against a chosen defence. Activation resets the game's calls and refills the team lists,
 * and choosing teams loads them into slots 1 and 2 with their lineups. Control handlers store the
 * new position, set the game fields that depend on it and lead to DisplayGrid, which rebuilds the
 * pre-play state and then the run and pass lists through the engine's formulas. Everything is kept
 * in the Session and AnalysisBoard passed in, so the board works on the session's own game fields.
 * Handlers call one another, and the unchanged-value test in Change ends those chains.
 */
#include "teamreports/analysis_board.h"

#include <algorithm>
#include <exception>
#include <string>

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/kicking.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "engine/play_log_text.h"
#include "engine/presnap.h"
#include "engine/run_formulas.h"
#include "league/parks.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "model/unit_ratings.h"

namespace huddle {

namespace {

constexpr int kOffense = 1;  // the board's offence is always team slot 1, its defence slot 2
constexpr int kDefense = 2;
// These three are list positions, not values: the handler turns position 79 into 80 yards to goal,
// while position 10 of the to-go list is 10 yards, as that list starts at 0.
constexpr int kYardsToGoalDefault = 79;  // "80"
constexpr int kTemperatureDefault = 90;  // "70"
constexpr int kToGoDefault = 10;
constexpr double kQuickKickDefaultAverage = 30;
constexpr size_t kDoublesNeeded = 5;  // the doubles list holds "None" and the players once filled

// The game's texts of the defensive lists' entries, in list order.
constexpr std::array<const char*, 5> kCalls = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};
constexpr std::array<const char*, 3> kStyles = {"NORMAL", "AGGRESSIVE", "CONSERVATIVE"};
// The first three entries go with zone coverage and the last three with man, which is why NORMAL
// stands twice. SelectCoverage splits at position 3, so position 4 means MAN with TIGHT.
constexpr std::array<const char*, 6> kDepths = {"NORMAL", "SHORT", "DEEP", "NORMAL", "TIGHT", "LOOSE"};
constexpr std::array<const char*, 3> kSpreads = {"NORMAL", "OUT", "IN"};
constexpr std::array<const char*, 5> kSlants = {"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};

// A play the board offers: its label, call and direction or route.
struct BoardPlay {
  // Labels are padded to 11 characters so that the result text joined to them starts in the same
  // column on every line.
  const char* Label;
  const char* Call;
  const char* Detail;
  // The comparison is strict: 19 offers the play from 20 yards to goal on, and -1 sets no limit.
  // AddPasses applies it; AddRuns does not look at it.
  int MinYardsToGoal;  // offered when YardsToGoal is above this
};

constexpr BoardPlay kReceiverPasses[] = {
    {"Screen     ", "SCREEN", "", -1},      {"Sho-Quick  ", "SHORT", "QUICK", -1},
    {"Sho-Cross  ", "SHORT", "CROSS", -1},  {"Sho-Slant  ", "SHORT", "SLANT", -1},
    {"Sho-Hitch  ", "SHORT", "HITCH", -1},  {"Sho-Out    ", "SHORT", "OUT", -1},
    {"Med-Cross  ", "MEDIUM", "CROSS", -1}, {"Med-Slant  ", "MEDIUM", "SLANT", -1},
    {"Med-Hitch  ", "MEDIUM", "HITCH", -1}, {"Med-Out    ", "MEDIUM", "OUT", -1},
    {"Long-Cross ", "LONG", "CROSS", 19},   {"Long-Slant ", "LONG", "SLANT", 19},
    {"Long-Hitch ", "LONG", "HITCH", 19},   {"Long-Out   ", "LONG", "OUT", 19},
    {"Long-Slugo ", "LONG", "SLUGO", 19},   {"Bomb-Post  ", "BOMB", "POST", 29},
    {"Bomb-Fly   ", "BOMB", "FLY", 29},
};

constexpr BoardPlay kQuarterbackRuns[] = {
    {"Draw       ", "DRAW", "", -1},    {"Dive       ", "DIVE", "", -1},
    {"Sweep-L    ", "SWEEP", "L", -1},  {"Sweep-R    ", "SWEEP", "R", -1},
    {"Bootleg    ", "BOOTLEG", "", -1}, {"Sneak      ", "QBSNEAK", "", -1},
    {"Kneel      ", "QBKNEEL", "", -1}, {"QB Option  ", "SWEEP", "", -1},
};

constexpr BoardPlay kBackRuns[] = {
    {"Draw       ", "DRAW", "", -1},       {"Dive       ", "DIVE", "", -1},
    {"Trap-L     ", "TRAP", "L", -1},      {"Trap-R     ", "TRAP", "R", -1},
    {"Off Tkle-L ", "OFFTACKLE", "L", -1}, {"Off Tkle-R ", "OFFTACKLE", "R", -1},
    {"Sweep-L    ", "SWEEP", "L", -1},     {"Sweep-R    ", "SWEEP", "R", -1},
    {"Pitch-L    ", "PITCH", "L", -1},     {"Pitch-R    ", "PITCH", "R", -1},
};

constexpr BoardPlay kBackPasses[] = {
    {"Screen     ", "SCREEN", "", -1},
    {"Short-Flat ", "SHORT", "FLAT", -1},
};

// Sets a selection; true when it changed (only then does the control's handler run).
bool Change(int& control, int position) {
  // This return also stops handlers that call each other, such as SetPlayAction and SetCounter,
  // from going round without end.
  if (control == position) return false;
  control = position;
  return true;
}

bool Change(bool& control, bool value) {
  if (control == value) return false;
  control = value;
  return true;
}

const char* YesNo(bool checked) {
  return checked ? "Y" : "N";
}

size_t Index(int value) {
  // A negative value becomes entry 0 and not a huge unsigned index. The upper bound is left to the
  // caller.
  return static_cast<size_t>(std::max(value, 0));
}

int32_t OffensePlayerAt(const Session& s, int slot) {
  const Game& g = s.game;
  // Any side, formation or slot out of range gives player 0, and callers then read record 0 of the
  // roster arrays. Formation 0 is within range, so it reads the lineup's own entry.
  if (g.OffenseSide < 1 || g.OffenseSide > 2 || g.OffenseFormation < 0 ||
      g.OffenseFormation > kOffenseFormations || slot < 0 || slot > kFormationSlots)
    return 0;
  return s.slots.lineups.OffenseLineup[Index(g.OffenseSide)][Index(g.OffenseFormation)][Index(slot)];
}

int32_t DefensePlayerAt(const Session& s, int slot) {
  const Game& g = s.game;
  if (g.DefenseSide < 1 || g.DefenseSide > 2 || g.DefenseFormation < 0 ||
      g.DefenseFormation > kDefenseFormations || slot < 0 || slot > kFormationSlots)
    return 0;
  return s.slots.lineups.DefenseLineup[Index(g.DefenseSide)][Index(g.DefenseFormation)][Index(slot)];
}

const PlayerRecord& PlayerOf(const Session& s, int side, int32_t player) {
  return s.slots.SlotPlayers[Index(side)][Index(player)];
}

std::string PlayerLine(const Session& s, int slot) {
  const PlayerRecord& p = PlayerOf(s, s.game.OffenseSide, OffensePlayerAt(s, slot));
  return std::to_string(slot) + " " + std::string(Trim(p.ShortName)) + " " +
         std::string(Trim(p.OffensePosition));
}

// The position table is indexed by slot and then formation, the reverse of the lineup arrays. An
// empty text for bad input matches no position, so no plays or boxes are offered for it.
std::string OffenseSlotPosition(const Session& s, int slot) {
  const int f = s.game.OffenseFormation;
  if (slot < 1 || slot > kFormationSlots || f < 0 || f > kOffenseFormations) return "";
  return std::string(Trim(s.tables.OffenseSlotPositions[Index(slot)][Index(f)]));
}

// The split-wide choices of one kind of player: the first two of the formation's slots from
// `first` to 5 that want `position`, with their boxes captioned and shown.
struct SplitWideChoices {
  // The members are references to game fields and board controls, so filling them changes the game
  // and the window state directly. Entry 0 is unused, as boxes are numbered from 1.
  std::array<int32_t, 3>& Players;
  std::array<int32_t, 3>& Slots;
  std::array<std::string, kBoardWideBoxes + 1>& Captions;
  std::array<bool, kBoardWideBoxes + 1>& Visible;
};

void OfferSplitWide(const Session& s, const char* position, int first, SplitWideChoices choices) {
  // With "RB" wanted at slots 2 and 4, box 1 gets slot 2 and box 2 gets slot 4. Only boxes that
  // find a player are written, so the caller must hide them all first.
  int found = 0;
  for (int slot = first; slot <= 5 && found < kBoardWideBoxes; ++slot) {
    if (OffenseSlotPosition(s, slot) != position) continue;
    const auto n = Index(++found);
    const int32_t p = OffensePlayerAt(s, slot);
    choices.Players[n] = p;
    choices.Slots[n] = slot;
    choices.Captions[n] =
        std::string(Trim(PlayerOf(s, s.game.OffenseSide, p).ShortName)).substr(0, 9) + "-wide";
    choices.Visible[n] = true;
  }
}

FormulaContext Formulas(Session& s) {
  // The dice pointer is dereferenced here, so the session must have its dice set before any
  // estimate is made.
  return FormulaContext(s.game, s.slots, s.tables, s.league, *s.dice);
}

// The doubles list's "None" chosen from code: a click when it was not chosen yet.
void SelectDoubleNone(Session& s, AnalysisBoard& b) {
  BoardSettings& c = b.controls;
  // DisplayOPlist sizes DoubleSelected together with DoubleList, so a filled list has an entry 0
  // to look at.
  if (c.DoubleList.empty() || c.DoubleSelected[0]) return;
  ClickDouble(s, b, 0, true);
}

void ClearOveruse(TeamSlots& slots) {
  // The counters of both teams go back to zero so that an estimate does not carry the use of
  // players from earlier plays.
  for (int side = 1; side <= kTeamSlots; ++side) {
    std::fill(slots.RushingOveruse[Index(side)].begin(), slots.RushingOveruse[Index(side)].end(), uint8_t{0});
    std::fill(slots.ReceivingOveruse[Index(side)].begin(), slots.ReceivingOveruse[Index(side)].end(),
              uint8_t{0});
    std::fill(slots.PassingOveruse[Index(side)].begin(), slots.PassingOveruse[Index(side)].end(), uint8_t{0});
  }
}

// The park of the hypothetical game: the home team's, or record 1 when its number is below 1 or
// the stadium list holds fewer than two records.
void SetBoardPark(Session& s, const AnalysisBoard& b) {
  Game& g = s.game;
  const int home = b.controls.HomeTeamCheck ? kOffense : kDefense;
  g.GameParkNumber = s.slots.SlotTeams[Index(home)].HomePark;
  uint64_t length = 0;
  try {
    length = RecordFile(s.setup.ProgramFolder, kParksFile, kParkSlotLength).Length();
  } catch (const std::exception&) {
    length = 0;  // a stadium list that cannot be read counts as one without its records
  }
  // The conditional operator binds last, so either test alone gives park 1. GameParkNumber keeps
  // the team's own number, while GamePark holds the record that is used.
  g.GamePark = length < 2 * kParkSlotLength || g.GameParkNumber < 1 ? 1 : g.GameParkNumber;
}

uint8_t ParkFieldByte(const Session& s) {
  const auto park = static_cast<size_t>(s.game.GamePark);
  // A park beyond the loaded list gives 0, which FieldConditionOfParkByte takes as a sign to keep
  // the current condition.
  return park < s.league.Parks.size() ? s.league.Parks[park].ParkPrecipitation : 0;
}

void AddRunLine(Session& s, AnalysisBoard& b, const char* label) {
  FormulaContext c = Formulas(s);
  // PlayCall, RunDirection and BallCarrier must be set before this point. The formula leaves its
  // text in ResultColumnText, which the next call overwrites, so the line is stored at once.
  const double longest = RealLine(s.slots, s.game.OffenseSide, s.game.BallCarrier).RushLong;
  RunYardageFormula(c, b.PlayerRushAverage, longest);
  b.controls.RunList.push_back(std::string(label) + s.game.ResultColumnText);
}

void AddPassLine(Session& s, AnalysisBoard& b, const char* label) {
  FormulaContext c = Formulas(s);
  // The call needs a PassRates to fill, but the list line uses only ResultColumnText.
  PassRates rates;
  PassResultFormula(c, rates, s.game.PlayCall, PassYardageFormula);
  b.controls.PassList.push_back(std::string(label) + s.game.ResultColumnText);
}

template <size_t N>
void AddRuns(Session& s, AnalysisBoard& b, const BoardPlay (&plays)[N]) {
  // The loop works through the shared game fields, so afterwards PlayCall and RunDirection hold
  // the last play of the table.
  for (const BoardPlay& play : plays) {
    s.game.PlayCall = play.Call;
    s.game.RunDirection = play.Detail;
    AddRunLine(s, b, play.Label);
  }
}

template <size_t N>
void AddPasses(Session& s, AnalysisBoard& b, const BoardPlay (&plays)[N]) {
  for (const BoardPlay& play : plays) {
    // At 19 yards to goal the long passes are left out and at 20 they appear; the bombs need at
    // least 30.
    if (s.game.YardsToGoal <= play.MinYardsToGoal) continue;
    s.game.PlayCall = play.Call;
    s.game.PassRoute = play.Detail;
    AddPassLine(s, b, play.Label);
  }
}

void AddQuarterbackExtras(Session& s, AnalysisBoard& b) {
  Game& g = s.game;
  BoardSettings& c = b.controls;
  // Offered from 80 yards to goal upwards, that is, on the offence's own 20 or closer to its own
  // goal line. The line ends in a fixed word instead of the formula's text.
  if (g.YardsToGoal > 79) {
    g.PlayCall = "TAKESAFETY";
    FormulaContext context = Formulas(s);
    const double longest = RealLine(s.slots, g.OffenseSide, g.BallCarrier).RushLong;
    RunYardageFormula(context, b.PlayerRushAverage, longest);
    c.RunList.push_back(std::string("Take Safety") + "       Safety");
  }
  g.PlayCall = "PUNTQUICK";
  const StatLine& real = RealLine(s.slots, g.OffenseSide, g.BallCarrier);
  // The cast keeps the fraction: 3 punts for 125 yards average 41.7, not 41. A player without
  // punts gets the default, which also avoids dividing by zero.
  double average =
      real.Punts > 0 ? static_cast<double>(real.PuntYards) / real.Punts : kQuickKickDefaultAverage;
  FormulaContext context = Formulas(s);
  // The computed distance goes into the game, while the list line shows the average.
  g.KickDistance = PuntDistance(context, average);
  c.RunList.push_back("Quick Kick         " + FormatNumber(average, "#0.0"));
  if (g.ClockWasStopped != "Y") c.RunList.push_back("Intentional Delay");
}

}  // namespace

// ---- Mapping ----------------------------------------------------------------------------------

BoardWind WindOfPosition(int position) {
  // Positions 1 to 8 give speeds 3 to 10, and 9 to 16 give the same speeds with a minus sign:
  // position 8 is 10, and position 9 is "-" with 3. Any other position keeps the defaults of
  // BoardWind.
  BoardWind wind;
  if (position >= 1 && position <= 8) wind.WindSpeed = position + 2;
  if (position >= 9 && position <= 16) {
    wind.Sign = "-";
    wind.WindSpeed = position - 6;
  }
  return wind;
}

int32_t YardsToGoalOfPosition(int position) {
  return position + 1;
}

int32_t YardsToGoOfPosition(int position) {
  // No offset here, unlike the yards-to-goal and down lists: position 0 is 0 yards to go.
  return position;
}

int32_t DownOfPosition(int position) {
  return position + 1;
}

int32_t TemperatureOfPosition(int position) {
  return position + kBoardLowestTemperature;
}

double FieldConditionOfParkByte(int fieldByte, double current) {
  // A byte of 3 gives 0.15. Values outside 1 to 5 carry no condition, so the current one stays.
  return fieldByte >= 1 && fieldByte <= 5 ? 0.05 * fieldByte : current;
}

BoardPrecipitation PrecipitationOfPosition(int position, double field, Dice& dice) {
  // Position 0, or one not listed, keeps the field value passed in and has no rain or snow. The
  // other cases replace that value instead of adding to it. Positions 3 and 6 roll the dice, so
  // their level can differ at each recomputation: a roll of 2 gives 6.
  BoardPrecipitation w{field, 0, 0};
  switch (position) {
    case 1:
      w.FieldCondition = -0.2;
      w.RainLevel = 1;
      break;
    case 2:
      w.FieldCondition = -0.3;
      w.RainLevel = 3;
      break;
    case 3:
      w.FieldCondition = -0.4;
      w.RainLevel = 4 + dice.RollDice(3);
      break;
    case 4:
      w.FieldCondition = -0.5;
      w.SnowLevel = 1;
      break;
    case 5:
      w.FieldCondition = -0.7;
      w.SnowLevel = 3;
      break;
    case 6:
      w.FieldCondition = -0.9;
      w.SnowLevel = 4 + dice.RollDice(3);
      break;
    default:
      break;
  }
  return w;
}

// ---- Window life ------------------------------------------------------------------------------

void FirstLoadBoard(Session& s, AnalysisBoard& b) {
  for (int side = 1; side <= kTeamSlots; ++side) {
    for (auto& p : s.slots.SlotPlayers[Index(side)]) p = PlayerRecord{};
    for (int set = 1; set <= 3; ++set)
      for (auto& line : s.slots.SlotStats[Index(set)][Index(side)]) line = StatLine{};
  }
  BoardSettings& c = b.controls;
  c.BlitzVisible.fill(false);
  // Setting the list to -1 first makes the selection a change, so the handler runs and Down is set
  // even when the list already stood at 0.
  c.DownList = -1;
  SelectDown(s, b, 0);
  c.ToGoList = -1;
  SelectToGo(s, b, kToGoDefault);
  SetHeadOutOfBounds(s, b, false);
  b.FirstLoadDone = true;
}

void ActivateBoard(Session& s, AnalysisBoard& b) {
  // At 1 the activation leaves the game fields, the lists and the selections as they are.
  if (b.GameBoardReady == 1) return;
  Game& g = s.game;
  BoardSettings& c = b.controls;
  // 1-2: estimate mode and the neutral calls.
  g.EstimateMode = 1;
  g.BoardOffenseAtHome = 0;
  g.GameInProgress = "N";
  c.CoverList.clear();
  g.CornerbackSwap.fill(0);
  g.DefenseStyle = "NORMAL";
  g.DefenseCall = "BASIC";
  g.DefenseLineSlant = "NORMAL";
  g.CoverageType = "ZONE";
  g.PassSpread = "NORMAL";
  g.CoverageDepth = "NORMAL";
  g.ShotgunOption = "N";
  g.QbMustPass = "N";
  g.BlitzFlag.fill(0);
  g.BlitzerCount = 0;
  g.SpecialFormation = 0;
  g.PlayHistoryCount = 0;
  // With no teams in the slots, ResetCover and SelectOffensePlatoon stop early until a team is
  // chosen.
  g.GameTeams.fill(0);
  g.OffenseSide = kOffense;
  g.DefenseSide = kDefense;
  g.OffenseFormation = 0;
  // Formation 0 keeps DisplayGrid from building the play lists during the selections below, each
  // of which calls it.
  g.DefenseFormation = 0;

  // 3: the team lists, by city name in character order (an exchange sort).
  std::vector<int32_t> teams;
  for (int t = 1; t <= kBoardTeamLocations; ++t)
    if (!RTrim(s.league.CityNames[Index(t)]).empty()) teams.push_back(t);
  auto name = [&](int32_t t) { return std::string(RTrim(s.league.CityNames[Index(t)])); };
  for (size_t j = 0; j < teams.size(); ++j)
    for (size_t i = j; i < teams.size(); ++i)
      if (name(teams[j]) > name(teams[i])) std::swap(teams[j], teams[i]);
  // Entry 0 is a filler that TeamNames does not have, so list position p belongs to entry p + 1.
  // Position -1 then reads team 0, which loads nothing.
  b.SortedTeamList.assign(1, 0);
  c.TeamNames.clear();
  for (int32_t t : teams) {
    b.SortedTeamList.push_back(t);
    c.TeamNames.push_back(name(t));
  }
  c.TeamListOffense = -1;
  c.TeamListDefense = -1;

  // 4: the lists are refilled, which clears their selections, and then selected; each selection
  // runs its handler.
  c.YardsToGoalList = -1;
  SelectYardsToGoal(s, b, kYardsToGoalDefault);
  c.GameTempList = -1;
  SelectTemperature(s, b, kTemperatureDefault);
  c.PrecipList = -1;
  SelectPrecipitation(s, b, 0);
  c.WindList = -1;
  SelectWind(s, b, 0);
  c.SpecialFormationsList = -1;
  SelectSpecialFormation(s, b, g.SpecialFormation);
  c.DefLineList = -1;
  SelectLineSlant(s, b, 0);
  c.StyleList = -1;
  SelectStyle(s, b, 0);
  c.PassspreadList = -1;
  SelectPassSpread(s, b, 0);
  c.CoverageList = -1;
  SelectCoverage(s, b, 0);
  // These are set without running handlers. At -1, the first team chosen finds its platoon
  // selection of 0 to be a change, which sets up the formation.
  c.DplatList = -1;
  c.OplatList = -1;
  c.DefenseList = -1;
  c.DoubleListEnabled = false;
  c.KeyListEnabled = false;
}

void ExitBoard(Session& s) {
  s.game.GameInProgress = "N";
}

// ---- Recomputation ------------------------------------------------------------------------------

void DisplayGrid(Session& s, AnalysisBoard& b) {
  // This must come first, because it derives OffenseFormation from the platoon list and the test
  // below reads that field.
  SetupGridStuff(s, b);
  Game& g = s.game;
  if (b.controls.DefenseList < 0) g.DefenseCall = "BASIC";
  if (g.OffenseFormation != 0 && g.DefenseFormation != 0 && g.OffenseSide != 0 && g.DefenseSide != 0) {
    PrePlaySetup(s);
    BuildPlayerPASSLIST(s, b);
  }
}

bool SetupGridStuff(Session& s, AnalysisBoard& b) {
  Game& g = s.game;
  const BoardSettings& c = b.controls;
  // 1-2: formation, passer and the carrier's real yards per carry.
  g.OffenseFormation = c.OplatList + 1;
  g.Passer = OffensePlayerAt(s, kQuarterbackSlot);
  // The average belongs to the carrier picked before this call: 25 carries for 120 yards give 4.8,
  // and no carries give 0 without a division.
  const StatLine& carrier = RealLine(s.slots, g.OffenseSide, g.BallCarrier);
  b.PlayerRushAverage =
      carrier.RushAttempts != 0 ? static_cast<double>(carrier.RushYards) / carrier.RushAttempts : 0.0;
  // 3-5.
  if (g.DefenseCall == "GOALLINE") g.CoverageDepth = "SHORT";
  g.BoardOffenseAtHome = c.HomeTeamCheck ? 1 : 0;
  g.TrickPlaysUsed.fill(0);
  g.QbSpy = 0;
  ClearOveruse(s.slots);
  g.AudibleCalled = "N";
  g.QuickPlayMode = "N";
  g.DriveSeconds = 0;
  // 6.
  ComputeUnitRatings(s.slots, s.tables, kOffense);
  ComputeUnitRatings(s.slots, s.tables, kDefense);
  // 7-10: park, field, weather, temperature.
  SetBoardPark(s, b);
  // The order matters: the park's value is the base, and precipitation then replaces it. Park byte
  // 3 gives 0.15, but precipitation position 2 turns that into -0.3.
  g.FieldCondition = FieldConditionOfParkByte(ParkFieldByte(s), g.FieldCondition);
  const BoardPrecipitation weather = PrecipitationOfPosition(c.PrecipList, g.FieldCondition, *s.dice);
  g.FieldCondition = weather.FieldCondition;
  g.RainLevel = weather.RainLevel;
  g.SnowLevel = weather.SnowLevel;
  // The weather check below needs this value. Snow stops the setup at 36 degrees but not at 35,
  // and rain stops it at 29 but not at 30; fields set up to there keep their new values.
  g.GameTemperature = TemperatureOfPosition(c.GameTempList);
  // 11: snow in the warm or rain in the freezing cold stops here.
  if ((g.GameTemperature > 35 && g.SnowLevel > 0) || (g.GameTemperature < 30 && g.RainLevel > 0))
    return false;
  // 12-14.
  g.Passer = OffensePlayerAt(s, kQuarterbackSlot);
  g.PlayHistoryCount = 0;
  ClearOveruse(s.slots);
  // The key and the doubles are emptied and then taken again from the controls, so a choice
  // removed from a list does not linger in the game.
  g.KeyedPlayer = 0;
  g.DoubledReceivers.fill(0);
  g.ShotgunOption = YesNo(c.ShotgunCheck);
  g.RolloutOption = YesNo(c.RolloutCheck);
  g.PlayActionOption = YesNo(c.PlayActionCheck);
  if (c.DefenseList >= 0 && c.DefenseList < 5) g.DefenseCall = kCalls[Index(c.DefenseList)];
  // 15: a call the defensive formation does not allow stops here.
  const int f = g.DefenseFormation;
  // Formations 4 to 9 do not take RUN, and 10 to 13 take neither PASS nor PREVENT. A stop here
  // leaves the key and doubles at the zeros set above.
  if ((f >= 4 && f <= 9 && g.DefenseCall == "RUN") ||
      (f >= 10 && f <= 13 && (g.DefenseCall == "PASS" || g.DefenseCall == "PREVENT")))
    return false;
  // 16-18: key, doubles, style.
  if ((g.DefenseCall == "RUN" || g.DefenseCall == "BASIC") && c.KeyListIndex >= 1 &&
      c.KeyListIndex <= kBoardOffenseListSlots)
    g.KeyedPlayer = OffensePlayerAt(s, c.KeyListIndex);
  if (g.CoverageType == "MAN" && c.DoubleList.size() > 4) {
    // Place 0 of the list is "None", so place n is also lineup slot n: a mark at place 3 doubles
    // the player in slot 3. The key list is numbered the same way.
    for (size_t n = 1; n <= 5 && n < c.DoubleSelected.size(); ++n)
      if (c.DoubleSelected[n]) g.DoubledReceivers[n] = OffensePlayerAt(s, static_cast<int>(n));
  }
  if (c.StyleList >= 0 && c.StyleList < 3) g.DefenseStyle = kStyles[Index(c.StyleList)];
  // 19.
  PrePlaySetup(s);
  return true;
}

// SelectOffensePlatoon calls this function, and this function calls it back with the formation in
// force. The inner call finds the position unchanged and returns, so the nesting ends.
void DisplayOPlist(Session& s, AnalysisBoard& b) {
  Game& g = s.game;
  BoardSettings& c = b.controls;
  // 1-2: the player lines of slots 1..6 in all three lists.
  g.PassBlockFlags.fill(0);
  c.OPlist.clear();
  c.OPlistIndex = -1;
  c.KeyList.assign(1, "None");
  // At -1, the selection of "None" further down is a change and runs DisplayGrid, even when the
  // platoon selection does nothing.
  c.KeyListIndex = -1;
  c.DoubleList.assign(1, "None");
  for (int slot = 1; slot <= kBoardOffenseListSlots; ++slot) {
    const std::string line = PlayerLine(s, slot);
    c.OPlist.push_back(line);
    c.KeyList.push_back(line);
    c.DoubleList.push_back(line);
  }
  c.DoubleSelected.assign(c.DoubleList.size(), false);
  // 3: selections that change run their handlers.
  SelectOffensePlatoon(s, b, g.OffenseFormation - 1);
  SelectKey(s, b, 0);
  SelectDoubleNone(s, b);
  // 4: the backs who may split wide.
  const int f = g.OffenseFormation;
  c.RbWideVisible.fill(false);
  OfferSplitWide(s, "RB", 1, {g.SplitWideBackPlayer, g.SplitWideBackSlot, c.RbWideCaption, c.RbWideVisible});
  // 5: the tight ends, from the slot after the backs and receivers.
  c.TeWideVisible.fill(false);
  // A formation without tight ends leaves their boxes hidden, as cleared just above.
  if (f < 0 || f > kOffenseFormations || s.tables.FormationTightEnds[Index(f)] <= 0) return;
  // With one back and two receivers, the search starts at slot 4. OfferSplitWide looks no further
  // than slot 5.
  const int first = s.tables.FormationBacks[Index(f)] + s.tables.FormationReceivers[Index(f)] + 1;
  OfferSplitWide(s, "TE", first,
                 {g.SplitWideTightEndPlayer, g.SplitWideTightEndSlot, c.TeWideCaption, c.TeWideVisible});
}

void SetGameboardBlitzList(Session& s, AnalysisBoard& b) {
  Game& g = s.game;
  BoardSettings& c = b.controls;
  g.BlitzFlag.fill(0);
  g.BlitzListMarks.fill(0);
  b.BlitzCandidates.fill(0);
  g.BlitzerCount = 0;
  const int f = std::clamp(g.DefenseFormation, 0, kDefenseFormations);
  // Boxes stand for the slots behind the line: with four linemen, box 1 is slot 5 and box 2 is
  // slot 6. ClickBlitz uses the same start to find the defender.
  b.FirstBlitzSlot = s.tables.FormationLinemen[Index(f)] + 1;
  // Unchecking from here marks nobody.
  c.BlitzCheck.fill(false);
  c.BlitzVisible.fill(false);
  // No defence chosen yet: no player to send, so no box (an empty record would read as "1").
  if (g.DefenseSide < 1 || g.DefenseSide > 2 || g.GameTeams[Index(g.DefenseSide)] == 0) return;
  int n = 0;
  for (int slot = b.FirstBlitzSlot; slot <= kFormationSlots && n < kBoardBlitzBoxes; ++slot) {
    // The number rises before the checks, so an empty slot or a lineman leaves a hidden box and
    // the later boxes keep their slots. Counting only the shown boxes would make ClickBlitz mark
    // the wrong defender.
    ++n;
    const int32_t p = DefensePlayerAt(s, slot);
    if (p <= 0) continue;
    b.BlitzCandidates[Index(n)] = p;
    const PlayerRecord& r = PlayerOf(s, g.DefenseSide, p);
    g.CurrentDefensePosition = std::string(RTrim(r.DefensePosition));
    if (IsOneOf(g.CurrentDefensePosition, {"DE", "DT", "DL"})) continue;
    const int rush = s.slots.SlotRatings[Index(g.DefenseSide)][Index(p)].PassRush;
    // The caption shows the pass rush rating plus one, so a rating of 2 appears as 3.
    c.BlitzCaption[Index(n)] =
        std::string(Trim(r.ShortName)) + " " + g.CurrentDefensePosition + " " + SignedNumber(rush + 1);
    c.BlitzVisible[Index(n)] = true;
  }
}

void ResetCover(Session& s, AnalysisBoard& b) {
  Game& g = s.game;
  BoardSettings& c = b.controls;
  // The list is emptied before the checks, so until both teams are loaded it shows nothing instead
  // of old pairings.
  c.CoverList.clear();
  if (g.OffenseSide < 1 || g.OffenseSide > 2 || g.DefenseSide < 1 || g.DefenseSide > 2) return;
  if (g.GameTeams[Index(g.OffenseSide)] == 0 || g.GameTeams[Index(g.DefenseSide)] == 0) return;
  // The loop reads CoverageDefender, so the pairings must be made first.
  AssignCoverage(s);
  for (int slot = 1; slot <= 5; ++slot) {
    const int32_t receiver = OffensePlayerAt(s, slot);
    const int32_t defender = g.CoverageDefender[Index(receiver)];
    const PlayerRecord& r = PlayerOf(s, g.OffenseSide, receiver);
    const StatLine& real = RealLine(s.slots, g.OffenseSide, receiver);
    // 20 catches for 250 yards show as 20/12.5; a receiver without catches shows 0.0.
    const double average =
        real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0.0;
    const PlayerRecord& d = PlayerOf(s, g.DefenseSide, defender);
    const int rating = s.slots.SlotRatings[Index(g.DefenseSide)][Index(defender)].PassDefense;
    c.CoverList.push_back(std::string(Trim(r.ShortName)) + " (" + std::to_string(real.Receptions) + "/" +
                          FormatNumber(average, "#0.0") + ")" + " vs " + std::string(Trim(d.ShortName)) +
                          SignedNumber(rating) + " " + FixedText(d.DefensePosition, 5));
  }
}

void BuildPlayerPASSLIST(Session& s, AnalysisBoard& b) {
  Game& g = s.game;
  BoardSettings& c = b.controls;
  // 1-2: the picked player and the position whose plays are offered.
  const int slot = c.OPlistIndex + 1;
  b.PickedPlayerSlot = slot;
  g.BallCarrierSlot = slot;
  g.BallCarrier = OffensePlayerAt(s, slot);
  g.EstimateMode = 1;
  std::string position = c.OPlistIndex >= 0 ? OffenseSlotPosition(s, slot) : "";
  // A back sent wide is treated as a receiver: if box 1 holds slot 2 and its flag is 1, picking
  // slot 2 offers the receiver passes and no runs.
  if (position == "RB")
    for (int n = 1; n <= kBoardWideBoxes; ++n)
      if (g.SplitWideBackSlot[Index(n)] == slot && g.SplitWideBackFlag[Index(n)] == 1) position = "WR";
  // 3-4.
  c.PassList.clear();
  c.RunList.clear();
  if (position == "WR" || position == "TE") {
    AddPasses(s, b, kReceiverPasses);
  } else if (position == "QB") {
    AddRuns(s, b, kQuarterbackRuns);
    AddQuarterbackExtras(s, b);
  } else if (position == "RB") {
    AddRuns(s, b, kBackRuns);
    AddPasses(s, b, kBackPasses);
  }
}

// ---- Handlers ---------------------------------------------------------------------------------

namespace {

// Loads a team into the board's slot for it, with its lineups filled and rated.
bool LoadBoardTeam(Session& s, AnalysisBoard& b, int slot, int position) {
  s.game.TeamSlot = slot;
  // A position past the end of the list, like "no selection", leads to team 0. The false result
  // then tells the caller to leave the slot with the team it has.
  const size_t entry = Index(position + 1);
  const int32_t team = entry < b.SortedTeamList.size() ? b.SortedTeamList[entry] : 0;
  if (team == 0) return false;
  s.game.GameTeams[Index(slot)] = team;
  TeamTransfer transfer;
  transfer.CurrentTeam = team;
  transfer.TeamSlot = slot;
  // The roster has to be in the slot before lineups can be built from it, and the filling then
  // works on those lineups.
  LoadTeam(s, transfer);
  BuildFormationLineups(s.slots, slot, SessionLineupState(s, slot));
  AutofillLineups(SessionAutofill(s), slot);
  return true;
}

}  // namespace

void ChooseOffenseTeam(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.TeamListOffense, position)) return;
  if (!LoadBoardTeam(s, b, kOffense, position)) return;
  // Set before the list is rebuilt, because DisplayOPlist reads its players from this formation
  // and selects the platoon one below it, here 0.
  s.game.OffenseFormation = 1;
  DisplayOPlist(s, b);
  ResetCover(s, b);
  PrePlaySetup(s);
}

void ChooseDefenseTeam(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.TeamListDefense, position)) return;
  if (!LoadBoardTeam(s, b, kDefense, position)) return;
  // When the list already stands at 0 this returns at once. The steps below therefore repeat the
  // formation, blitz and coverage work, so that a second team chosen in a row replaces the first
  // one's players.
  SelectDefensePlatoon(s, b, 0);
  s.game.DefenseFormation = 1;
  SetGameboardBlitzList(s, b);
  s.game.BlitzerCount = 0;
  ResetCover(s, b);
  DisplayGrid(s, b);
}

void SelectOffensePlatoon(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.OplatList, position)) return;
  Game& g = s.game;
  // Without an offensive team, the position is stored but no lineup is read.
  if (g.GameTeams[Index(g.OffenseSide)] == 0) return;
  g.OffenseFormation = position + 1;
  DisplayOPlist(s, b);
  // The pick referred to a slot of the previous formation. Dropping it before DisplayGrid runs
  // leaves the play lists empty until a player is picked again.
  g.BallCarrier = 0;
  b.controls.OPlistIndex = -1;
  ResetCover(s, b);
  DisplayGrid(s, b);
  PrePlaySetup(s);
}

void SelectBallCarrier(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.OPlistIndex, position)) return;
  if (b.controls.OPlist.empty()) {
    s.game.BallCarrier = 0;
    return;
  }
  // The carrier must be known before DisplayGrid, which works out the rushing average from it.
  s.game.BallCarrier = OffensePlayerAt(s, position + 1);
  DisplayGrid(s, b);
}

void SelectTemperature(Session& s, AnalysisBoard& b, int position) {
  // No game field is set here: SetupGridStuff reads the temperature from the list itself, as it
  // does for precipitation and style.
  if (Change(b.controls.GameTempList, position)) DisplayGrid(s, b);
}

void SelectPrecipitation(Session& s, AnalysisBoard& b, int position) {
  if (Change(b.controls.PrecipList, position)) DisplayGrid(s, b);
}

void SelectWind(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.WindList, position)) return;
  const BoardWind wind = WindOfPosition(position);
  s.game.BoardWindSign = wind.Sign;
  s.game.WindSpeed = wind.WindSpeed;
  DisplayGrid(s, b);
}

void SelectYardsToGoal(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.YardsToGoalList, position)) return;
  // Set before the redraw, since the distance decides which long passes, and whether a safety, are
  // offered.
  s.game.YardsToGoal = YardsToGoalOfPosition(position);
  DisplayGrid(s, b);
}

void SelectDown(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.DownList, position)) return;
  s.game.Down = DownOfPosition(position);
  DisplayGrid(s, b);
}

void SelectToGo(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.ToGoList, position)) return;
  s.game.YardsToGo = YardsToGoOfPosition(position);
  DisplayGrid(s, b);
}

void SetMotion(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.MotionCheck, checked)) return;
  s.game.MotionOption = YesNo(checked);
  DisplayGrid(s, b);
}

void SetPlayAction(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.PlayActionCheck, checked)) return;
  s.game.PlayActionOption = YesNo(checked);
  // Play action and counter exclude each other. The nested call clears the counter with false, a
  // path that does not call back, so the two handlers cannot loop.
  if (checked) {
    s.game.CounterOption = "N";
    SetCounter(s, b, false);
  }
  DisplayGrid(s, b);
}

void SetRollout(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.RolloutCheck, checked)) return;
  s.game.RolloutOption = YesNo(checked);
  // Here the counter goes off when the box is cleared, whereas SetPlayAction removes it when its
  // box is checked.
  if (!checked) {
    s.game.CounterOption = "N";
    SetCounter(s, b, false);
  }
  DisplayGrid(s, b);
}

void SetShotgun(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.ShotgunCheck, checked)) return;
  s.game.ShotgunOption = YesNo(checked);
  DisplayGrid(s, b);
}

void SetCounter(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.CounterCheck, checked)) return;
  s.game.CounterOption = YesNo(checked);
  // The mirror of SetPlayAction: checking the counter removes play action, and clearing it touches
  // nothing else.
  if (checked) {
    s.game.PlayActionOption = "N";
    SetPlayAction(s, b, false);
  }
  DisplayGrid(s, b);
}

void SetHeadOutOfBounds(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.HeadOBCheck, checked)) return;
  s.game.HeadOutOfBounds = YesNo(checked);
  // Heading out of bounds rules out staying in; clearing the box does not bring the other option
  // back.
  if (checked) s.game.StayInBoundsOption = "N";
  DisplayGrid(s, b);
}

void SetQbMustPass(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.NoDumpOffCheck, checked)) return;
  s.game.QbMustPass = YesNo(checked);
  DisplayGrid(s, b);
}

void SetOffenseAtHome(Session& s, AnalysisBoard& b, bool checked) {
  if (Change(b.controls.HomeTeamCheck, checked)) DisplayGrid(s, b);
}

void SetBackWide(Session& s, AnalysisBoard& b, int n, bool checked) {
  if (n < 1 || n > kBoardWideBoxes || !Change(b.controls.RbWideCheck[Index(n)], checked)) return;
  // BuildPlayerPASSLIST reads this flag, so the redraw can change a picked back's plays from runs
  // to receiver passes.
  s.game.SplitWideBackFlag[Index(n)] = checked ? 1 : 0;
  DisplayGrid(s, b);
}

void SetTightEndWide(Session& s, AnalysisBoard& b, int n, bool checked) {
  if (n < 1 || n > kBoardWideBoxes || !Change(b.controls.TeWideCheck[Index(n)], checked)) return;
  s.game.SplitWideTightEndFlag[Index(n)] = checked ? 1 : 0;
  DisplayGrid(s, b);
}

void ToggleStrongSide(Session& s, AnalysisBoard& b) {
  // Any value other than "L", including an empty one, becomes "L" at the first click.
  s.game.StrongSide = s.game.StrongSide == "L" ? "R" : "L";
  b.controls.StrongCaption = "Strong-" + s.game.StrongSide;
  DisplayGrid(s, b);
}

void SelectSpecialFormation(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.SpecialFormationsList, position)) return;
  s.game.SpecialFormation = position;
  DisplayGrid(s, b);
}

void SelectDefensePlatoon(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.DplatList, position)) return;
  Game& g = s.game;
  g.DefenseFormation = position + 1;
  SetGameboardBlitzList(s, b);
  // The list builder has just set the boxes and FirstBlitzSlot, which stay. ClickBlitz finds its
  // defender through that slot, so it does not need the candidates cleared here.
  b.BlitzCandidates.fill(0);
  g.BlitzFlag.fill(0);
  g.BlitzerCount = 0;
  ResetCover(s, b);
  DisplayGrid(s, b);
}

void SelectDefenseCall(Session& s, AnalysisBoard& b, int position) {
  BoardSettings& c = b.controls;
  if (!Change(c.DefenseList, position)) return;
  // No selection, or a position past the five calls, keeps the call the game already has.
  if (position < 0 || position >= 5) return;
  Game& g = s.game;
  g.DefenseCall = kCalls[Index(position)];
  g.DoubledReceivers.fill(0);
  c.DoubleListEnabled = false;
  // A list still empty has no "None" to select: that step is passed over.
  const bool keyed = g.DefenseCall == "BASIC" || g.DefenseCall == "RUN";
  // A new call drops the previous key by going back to "None". Only BASIC and RUN then leave the
  // list open, the same two calls for which SetupGridStuff accepts a key.
  if (!c.KeyList.empty()) SelectKey(s, b, 0);
  c.KeyListEnabled = keyed;
  if (!keyed && c.KeyList.size() >= 5) {
    SelectKey(s, b, 0);
    c.KeyListEnabled = false;
  }
  DisplayGrid(s, b);
}

void SelectCoverage(Session& s, AnalysisBoard& b, int position) {
  BoardSettings& c = b.controls;
  if (!Change(c.CoverageList, position)) return;
  // Until an offence has filled the doubles list, only the position is stored. Type and depth keep
  // their values, which ActivateBoard sets to ZONE and NORMAL before it selects position 0.
  if (c.DoubleList.size() < kDoublesNeeded) return;
  for (size_t n = 1; n <= 5 && n < c.DoubleSelected.size(); ++n) c.DoubleSelected[n] = false;
  SelectDoubleNone(s, b);
  Game& g = s.game;
  if (position < 0 || position >= 6) return;
  g.CoverageDepth = kDepths[Index(position)];
  if (position < 3) {
    g.CoverageType = "ZONE";
    c.DoubleListEnabled = false;
    // Doubling belongs to man coverage alone, so switching to zone empties the doubles as well as
    // closing their list.
    g.DoubledReceivers.fill(0);
    g.KeyedPlayer = 0;
  } else {
    g.CoverageType = "MAN";
    c.DoubleListEnabled = true;
  }
  DisplayGrid(s, b);
}

void SelectPassSpread(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.PassspreadList, position)) return;
  // An out-of-range position keeps the last spread, but the board is still recomputed.
  if (position >= 0 && position < 3) s.game.PassSpread = kSpreads[Index(position)];
  DisplayGrid(s, b);
}

void SetSwapCorners(Session& s, AnalysisBoard& b, bool checked) {
  if (!Change(b.controls.SwapCBCheck, checked)) return;
  const int side = std::clamp(s.game.DefenseSide, 0, 2);
  // The swap is kept per side, and it changes who covers whom, so the pairings are remade before
  // the redraw.
  s.game.CornerbackSwap[Index(side)] = checked ? 1 : 0;
  ResetCover(s, b);
  DisplayGrid(s, b);
}

void SelectLineSlant(Session& s, AnalysisBoard& b, int position) {
  if (!Change(b.controls.DefLineList, position)) return;
  if (position >= 0 && position < 5) s.game.DefenseLineSlant = kSlants[Index(position)];
  DisplayGrid(s, b);
}

void SelectStyle(Session& s, AnalysisBoard& b, int position) {
  if (Change(b.controls.StyleList, position)) DisplayGrid(s, b);
}

void ClickBlitz(Session& s, AnalysisBoard& b, int n, bool checked) {
  if (n < 1 || n > kBoardBlitzBoxes) return;
  b.controls.BlitzCheck[Index(n)] = checked;
  Game& g = s.game;
  // With FirstBlitzSlot at 5, box 3 is the defender in slot 7.
  const int32_t defender = DefensePlayerAt(s, b.FirstBlitzSlot + n - 1);
  int32_t& mark = g.BlitzListMarks[Index(n)];
  // The stored mark decides, not the checked value: one click sets the mark, raises the count and
  // flags the defender, and the next click undoes all three, which keeps the count equal to the
  // marks.
  if (mark == 0) {
    mark = 1;
    ++g.BlitzerCount;
    g.BlitzFlag[Index(defender)] = 1;
  } else if (mark == 1) {
    mark = 0;
    --g.BlitzerCount;
    g.BlitzFlag[Index(defender)] = 0;
  }
  DisplayGrid(s, b);
}

void SelectKey(Session& s, AnalysisBoard& b, int position) {
  BoardSettings& c = b.controls;
  // Positions past the end are ignored, so a key cannot be selected before the list has been
  // filled.
  if (position >= static_cast<int>(c.KeyList.size())) return;
  if (Change(c.KeyListIndex, position)) DisplayGrid(s, b);
}

void ClickDouble(Session& s, AnalysisBoard& b, int position, bool selected) {
  BoardSettings& c = b.controls;
  if (position < 0 || position >= static_cast<int>(c.DoubleSelected.size())) return;
  c.DoubleSelected[Index(position)] = selected;
  // A click on "None" clears the marks of the players at places 1 to 5. There is no
  // unchanged-value test in this handler, so every valid click recomputes the board.
  if (position == 0)
    for (size_t n = 1; n <= 5 && n < c.DoubleSelected.size(); ++n) c.DoubleSelected[n] = false;
  DisplayGrid(s, b);
}

}  // namespace huddle
