#include "engine/snap_records.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/game_situation.h"
#include "engine/penalty_state.h"
#include "engine/play_log_text.h"
#include "engine/play_narrator.h"
#include "model/film.h"
#include "model/game.h"
#include "model/team_misc.h"

namespace huddle {
namespace {

constexpr int32_t kRun = 1;
constexpr int32_t kPass = 2;

// A keyword and the text or code it stands for.
struct Label {
  std::string_view key;
  std::string_view text;
};
struct Code {
  std::string_view key;
  int32_t code;
};

template <class Row, size_t N>
const Row* Find(const std::array<Row, N>& table, std::string_view key) {
  for (const Row& row : table) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

template <size_t N>
int32_t CodeOf(const std::array<Code, N>& table, std::string_view key, int32_t otherwise) {
  const Code* row = Find(table, key);
  return row != nullptr ? row->code : otherwise;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The value written over a call column, left-aligned in exactly its width (FixedText in place):
// the column keeps its buffer instead of taking a new text's and freeing its own every snap.
// The value must not be the column itself.
void SetColumn(std::string& column, std::string_view value) {
  column.assign(value.substr(0, kCallColumnWidth));
  column.resize(kCallColumnWidth, ' ');
}

// ---- Tables of the labels and codes ----------------------------------------------------------

constexpr auto kRouteWords = std::to_array<Label>({{"HITCH", "Hitch"},
                                                   {"FLY", "Fly"},
                                                   {"POST", "Post"},
                                                   {"FLAT", "Flat"},
                                                   {"OUT", "Out"},
                                                   {"SLANT", "Slant"},
                                                   {"CROSS", "Cross"},
                                                   {"SEAM", "Seam"},
                                                   {"ISOLATE", "Isolate"},
                                                   {"FADE", "Fade"}});

constexpr auto kPassLabels = std::to_array<Label>({{"PASSTOQB", "PassToQb"},
                                                   {"REVERSEFLEAFLKR", "RevFlicker"},
                                                   {"SCREEN", "Screen"},
                                                   {"DOUBLEPASS", "DoublePass"},
                                                   {"RBPASS", "RbPass"},
                                                   {"WRPASS", "WrPass"},
                                                   {"TEPASS", "TePass"},
                                                   {"FLEAFLKR", "Flicker"},
                                                   {"HAILMARY", "Hail"},
                                                   {"FAKEPASS-HOLDER", "Fake FG"}});
// Depth calls: their letter goes before the route word.
constexpr auto kDepthPrefixes =
    std::to_array<Label>({{"SHORT", "S-"}, {"MEDIUM", "M-"}, {"LONG", "L-"}, {"BOMB", "B-"}});

constexpr auto kRunLabels = std::to_array<Label>({{"FAKEREVERSE", "FakeReverse"},
                                                  {"DIVE", "Dive"},
                                                  {"TRAP", "Trap"},
                                                  {"SWEEP", "Sweep"},
                                                  {"STRETCH", "Stretch"},
                                                  {"PITCH", "Pitch"},
                                                  {"QUICK", "Quick"},
                                                  {"OFFTACKLE", "OffTkl"},
                                                  {"BOOTLEG", "Bootleg"},
                                                  {"DRAW", "Draw"},
                                                  {"REVERSE", "Reverse"},
                                                  {"ENDAROUND", "EndAround"},
                                                  {"QBKNEEL", "QbKneel"},
                                                  {"OVERTOP", "Overtop"},
                                                  {"QBSNEAK", "QbSneak"},
                                                  {"DIRECTSNAP", "DirectSnap"},
                                                  {"DELAYDRAW", "DelayDraw"}});

// Runs logged with their direction.
bool IsDirectedRun(std::string_view call) {
  return IsOneOf(call, {"STRETCH", "TRAP", "OFFTACKLE", "SWEEP", "PITCH", "QUICK"});
}
// Runs whose direction the scouting log and the side tallies keep.
bool IsScoutedDirection(std::string_view call) {
  return IsOneOf(call, {"SWEEP", "PITCH", "TRAP", "OFFTACKLE", "QUICK", "STRETCH"});
}

constexpr auto kScoutPlayCodes =
    std::to_array<Code>({{"DRAW", 1},      {"DELAYDRAW", 1},       {"DIVE", 2},
                         {"TRAP", 3},      {"OFFTACKLE", 4},       {"SWEEP", 5},
                         {"PITCH", 6},     {"QUICK", 6},           {"ENDAROUND", 7},
                         {"REVERSE", 7},   {"DIRECTSNAP", 7},      {"BOOTLEG", 7},
                         {"DOUBLEREV", 7}, {"SCREEN", 21},         {"SHORT", 22},
                         {"MEDIUM", 23},   {"LONG", 24},           {"BOMB", 25},
                         {"HAILMARY", 26}, {"HOOK&LAD", 26},       {"FLEAFLKR", 26},
                         {"SHOVEL", 26},   {"REVERSEFLEAFLKR", 26}});
constexpr auto kScoutRouteCodes = std::to_array<Code>(
    {{"HITCH", 1}, {"SLANT", 2}, {"OUT", 3}, {"CROSS", 4}, {"FLAT", 5}, {"STRAIGHT", 6}, {"FLY", 7}});
constexpr auto kScoutDefenseCalls =
    std::to_array<Code>({{"RUN", 2}, {"PASS", 3}, {"PREVENT", 4}, {"GOALLINE", 5}});
constexpr auto kScoutCoverages = std::to_array<Code>(
    {{"SHORTZONE", 2}, {"DEEPZONE", 3}, {"NORMALMAN", 4}, {"TIGHTMAN", 5}, {"LOOSEMAN", 6}});
constexpr auto kScoutStyles = std::to_array<Code>({{"AGGRESSIVE", 1}, {"CONSERVATIVE", 2}});

// Tally indexes of TeamMiscRecord.
constexpr auto kRunKinds = std::to_array<Code>(
    {{"DIVE", 1}, {"DRAW", 2}, {"TRAP", 3}, {"OFFTACKLE", 4}, {"SWEEP", 5}, {"PITCH", 6}, {"QUICK", 6}});
constexpr int32_t kOtherRunKind = 7;
constexpr auto kPassDepths =
    std::to_array<Code>({{"SCREEN", 1}, {"SHORT", 2}, {"MEDIUM", 3}, {"LONG", 4}, {"BOMB", 5}});
constexpr int32_t kOtherPassDepth = 6;
constexpr auto kRouteGroups = std::to_array<Code>({{"CROSS", 1},
                                                   {"POST", 1},
                                                   {"OUT", 2},
                                                   {"FLAT", 2},
                                                   {"SLANT", 3},
                                                   {"HITCH", 4},
                                                   {"STRAIGHT", 5},
                                                   {"FLY", 5}});
constexpr int32_t kOtherRouteGroup = 6;

// The distance bands of the scouting log (9-11) and of the situation tallies (9-13).
int32_t ToGoBand(int32_t yardsToGo, int32_t fourthBandTop) {
  if (yardsToGo <= 1) return 1;
  if (yardsToGo <= 4) return 2;
  if (yardsToGo <= 8) return 3;
  if (yardsToGo <= fourthBandTop) return 4;
  return 5;
}

int32_t FieldZone(int32_t yardsToGoal) {
  if (yardsToGoal > 29) return 1;
  return yardsToGoal >= 10 ? 2 : 3;
}

template <class T>
void Add(TallyPair<T>& pair) {
  ++pair[kSeasonElement];
  ++pair[kGameElement];
}
template <class Table>
void Add(Table& table, int32_t k) {
  ++table[kSeasonElement][static_cast<size_t>(k)];
  ++table[kGameElement][static_cast<size_t>(k)];
}

class SnapRecords {
 public:
  explicit SnapRecords(Session& s) : s_(s), g_(s.game) {}

  void AnalysisLines() {
    const size_t n = static_cast<size_t>(NextPlayHistory(g_));
    std::array<std::string, 5>& off = g_.PlayHistoryOffenseLines[n];
    std::array<std::string, 7>& def = g_.PlayHistoryDefenseLines[n];
    off = {};
    def = {};
    g_.PlayHistoryKind[n] = g_.PlayKind;
    // The lines are the play history's analysis, which only the game window shows: a game
    // nobody watches leaves them empty.
    if (!NarrationTextRead(s_)) return;

    std::string options;
    if (g_.PlayActionOption == "Y") options += "Play ";
    if (g_.RolloutOption == "Y") options += "Roll ";
    if (g_.ShotgunOption == "Y") options += "Shot ";
    if (BlockersKeptIn() >= 1) options += "PassBk" + SignedNumber(BlockersKeptIn());
    off[3] = options;

    std::string call =
        FormationName(s_.tables.OffenseFormationNames, g_.OffenseFormation) + "    " + g_.CallAtSnap;
    if (g_.PlayKind == kRun &&
        !IsOneOf(g_.PlayCall,
                 {"DRAW", "DIVE", "OVERTOP", "DIRECTSNAP", "DELAYDRAW", "REVERSE", "DOUBLEREV", "ENDAROUND",
                  "QBKNEEL", "BOOTLEG", "QBSNEAK", "FAKERUN", "FAKERUN-HOLDER", "FAKERUN-KICKER"})) {
      call += "-" + g_.RunDirection;
    }
    if (g_.PlayKind == kPass &&
        !IsOneOf(g_.PlayCall, {"SCREEN", "HAILMARY", "RBPASS", "WRPASS", "FLEAFLKR", "FAKEPASS-HOLDER",
                               "TEPASS", "PASSTOQB", "DOUBLEPASS", "REVERSEFLEAFLKR"})) {
      call += "-" + g_.PassRoute;
    }
    off[1] = call;
    off[2] = OffenseName(g_.BallCarrier);

    std::string defense =
        FormationName(s_.tables.DefenseFormationNames, g_.DefenseFormation) + "   " +
        (IsOneOf(g_.DefenseCall, {"KEY", "DOUBLE"}) ? std::string("BASIC") : std::string(g_.DefenseCall));
    if (g_.DefenseStyle == "AGGRESSIVE") defense += " / Aggressive";
    if (g_.DefenseStyle == "CONSERVATIVE") defense += " / Conservative";
    def[1] = defense;

    static constexpr auto kDepthWords = std::to_array<Label>(
        {{"TIGHT", "Tight-"}, {"SHORT", "Short-"}, {"DEEP", "Deep-"}, {"LOOSE", "Loose-"}});
    const Label* depth = Find(kDepthWords, g_.CoverageDepth);
    def[2] = std::string(depth != nullptr ? depth->text : "Normal-") + Lower(g_.CoverageType);
    if (g_.PassSpread == "IN") def[2] += "-in";
    if (g_.PassSpread == "OUT") def[2] += "-out";
    if (!g_.DefenseLineSlant.empty() && g_.DefenseLineSlant[0] != 'N')
      def[3] = "Def Line-" + Lower(g_.DefenseLineSlant);
    if (g_.BlitzerCount > 0) def[4] = PlainNumber(g_.BlitzerCount) + " blitzer(s)";
    if (g_.KeyedPlayer > 0) def[5] = OffenseName(g_.KeyedPlayer) + " keyed";
    if (DoubledCount() > 0) def[5] = DoubledText();
  }

  void CallColumns(int32_t calledKind) {
    PlayLogLine& line = LogLine(g_, g_.PlayLogCount);
    SetColumn(line.OffenseCallText, calledKind == kPass ? PassLabel() : RunLabel());
    OffenseSuffixes(line.OffenseCallText);

    // The doubled receivers' names are built only for a column that shows them.
    g_.DoubledReceiverCount = DoubledCount();
    std::string column;
    const auto& call = g_.DefenseCall;
    if (call == "BASIC" || call == "KEY") {
      column = "Basic";
      if (g_.KeyedPlayer > 0) column = "Key-" + OffenseName(g_.KeyedPlayer);
      if (call == "BASIC" && g_.DoubledReceiverCount > 0) column = DoubledText();
    } else if (call == "PASS") {
      column = g_.DoubledReceiverCount > 0 ? "Pass-" + DoubledText() : "Pass";
    } else if (call == "RUN") {
      column = g_.KeyedPlayer > 0 ? "Run-" + ShortName(g_.KeyedPlayer) : "Run";
    } else if (call == "DOUBLE") {
      column = "Basic";
      if (g_.DoubledReceiverCount == 1) column = DoubledText();
      if (g_.DoubledReceiverCount > 1) column = "Dbl-" + PlainNumber(g_.DoubledReceiverCount);
    } else {
      static constexpr auto kPlainCalls =
          std::to_array<Label>({{"PREVENT", "Prevent"}, {"GOALLINE", "Goalline"}, {"RUN-STUFF", "Stuff"}});
      const Label* plain = Find(kPlainCalls, call);
      column = plain != nullptr ? std::string(plain->text) : line.DefenseCallText;
    }
    SetColumn(line.DefenseCallText, column);
    DefenseSuffixes(line.DefenseCallText);
  }

  void ScoutEntries() {
    if (g_.PlayKind != kRun && g_.PlayKind != kPass) return;
    const size_t off = SideIndex(g_.OffenseSide);
    const size_t def = SideIndex(g_.DefenseSide);
    if (off == 0 || def == 0) return;

    ScoutOffensePlay o;
    o.Down = Byte(g_.Down);
    o.ToGoBand = Byte(ToGoBand(g_.YardsToGo, 11));
    o.FieldZone = Byte(FieldZone(g_.YardsToGoal));
    o.Formation = Byte(g_.OffenseFormation);
    o.Play = Byte(CodeOf(kScoutPlayCodes, g_.PlayCall, g_.PlayKind == kPass ? 29 : 9));
    if (g_.PlayKind == kPass) o.Route = Byte(CodeOf(kScoutRouteCodes, g_.PassRoute, 9));
    if (g_.PlayKind == kRun && IsScoutedDirection(g_.PlayCall)) {
      if (g_.RunDirection == "L") o.Direction = 1;
      if (g_.RunDirection == "R") o.Direction = 2;
    }

    ScoutDefensePlay d;
    d.Down = o.Down;
    d.ToGoBand = o.ToGoBand;
    d.FieldZone = o.FieldZone;
    d.Formation = Byte(g_.DefenseFormation);
    d.Call = Byte(CodeOf(kScoutDefenseCalls, g_.DefenseCall, 1));
    d.Coverage = Byte(CodeOf(kScoutCoverages, g_.CoverageDepth + g_.CoverageType, 1));
    if (g_.CoverageType == "CUSTOM") d.Coverage = 7;
    d.Blitzers = Byte(g_.BlitzerCount);
    if (g_.KeyedPlayer > 0) d.ReceiverFocus = 1;
    if (DoubledCount() > 0) d.ReceiverFocus = 2;
    d.Style = Byte(CodeOf(kScoutStyles, g_.DefenseStyle, 0));

    g_.GameOffenseScoutLog[off][Entry(++g_.GameOffenseScoutCount[off])] = o;
    g_.GameDefenseScoutLog[def][Entry(++g_.GameDefenseScoutCount[def])] = d;
  }

  void Tendencies() {
    const size_t off = SideIndex(g_.OffenseSide);
    const size_t def = SideIndex(g_.DefenseSide);
    if (off == 0 || def == 0) return;
    TeamMiscRecord& offense = s_.slots.SlotTeamMisc[off];
    TeamMiscRecord& defense = s_.slots.SlotTeamMisc[def];

    if (g_.DefenseLineSlant != "NORMAL") Add(defense.DefenseOptionsCalled, 1);
    if (g_.DefenseStyle == "AGGRESSIVE") Add(defense.DefenseOptionsCalled, 2);
    if (g_.DefenseStyle == "CONSERVATIVE") Add(defense.DefenseOptionsCalled, 3);

    if (g_.PlayKind == kRun) {
      Add(offense.RunPlaysCalled);
      Add(offense.RunPlayKinds, CodeOf(kRunKinds, g_.PlayCall, kOtherRunKind));
      if (IsOneOf(g_.PlayCall, {"TRAP", "SWEEP", "PITCH", "OFFTACKLE", "STRETCH", "FAKEREVERSE", "QUICK"})) {
        if (g_.RunDirection == "L") Add(offense.RunsLeftRight, 1);
        if (g_.RunDirection == "R") Add(offense.RunsLeftRight, 2);
      }
    }
    if (g_.PlayKind == kPass) {
      Add(offense.PassPlaysCalled);
      Add(offense.PassDepths, CodeOf(kPassDepths, g_.PlayCall, kOtherPassDepth));
      Add(offense.PassRoutes, CodeOf(kRouteGroups, g_.PassRoute, kOtherRouteGroup));
    }
    if (g_.PlayKind == kRun || g_.PlayKind == kPass) {
      const size_t down = static_cast<size_t>(std::clamp(g_.Down, 1, 3));
      const size_t band = static_cast<size_t>(ToGoBand(g_.YardsToGo, 13));
      auto& situations = g_.PlayKind == kRun ? offense.RunCallsBySituation : offense.PassCallsBySituation;
      ++situations[kSeasonElement][down][band];
      ++situations[kGameElement][down][band];
    }

    const auto& call = g_.DefenseCall;
    if (call == "RUN" || call == "RUN-STUFF") {
      Add(defense.RunDefenseCalls);
    } else if (call == "PASS") {
      Add(defense.PassDefenseCalls);
    } else if (call == "PREVENT") {
      Add(defense.PreventDefenseCalls);
    } else if (call == "GOALLINE") {
      Add(defense.GoalLineDefenseCalls);
    } else {
      Add(defense.BasicDefenseCalls);
    }
    if (g_.CoverageType == "MAN") Add(defense.ManCoverageCalls);
    if (g_.CoverageType == "ZONE") Add(defense.ZoneCoverageCalls);
    if (IsOneOf(g_.CoverageDepth, {"SHORT", "TIGHT"})) Add(defense.ShortCoverageCalls);
    if (g_.CoverageDepth == "NORMAL") Add(defense.NormalCoverageCalls);
    if (IsOneOf(g_.CoverageDepth, {"DEEP", "LOOSE"})) Add(defense.DeepCoverageCalls);
    if (g_.BlitzerCount > 0) {
      if (call == "PASS") {
        Add(defense.PassBlitzCalls);
      } else if (call == "RUN") {
        Add(defense.RunBlitzCalls);
      } else {
        Add(defense.BasicBlitzCalls);
      }
    }
  }

 private:
  static size_t SideIndex(int32_t side) { return side == 1 || side == 2 ? static_cast<size_t>(side) : 0; }
  static uint8_t Byte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
  static size_t Entry(int32_t count) { return static_cast<size_t>(std::clamp(count, 1, kGameScoutEntries)); }

  static std::string FormationName(const auto& names, int32_t formation) {
    if (formation < 1 || static_cast<size_t>(formation) >= names.size()) return {};
    return std::string(RTrim(names[static_cast<size_t>(formation)]));
  }

  std::string OffenseName(int32_t player) const {
    return std::string(Trim(StoredLastName(s_.slots, g_.OffenseSide, player)));
  }
  std::string ShortName(int32_t player) const {
    const size_t side = SideIndex(g_.OffenseSide);
    return std::string(Trim(s_.slots.SlotShortNames[side][static_cast<size_t>(PlayerEntry(player))]));
  }

  int32_t BlockersKeptIn() const {
    int32_t sum = 0;
    for (size_t slot = 1; slot <= 5; ++slot) sum += g_.PassBlockFlags[slot];
    return sum;
  }

  int32_t DoubledCount() const {
    int32_t count = 0;
    for (size_t slot = 1; slot <= 5; ++slot) count += g_.DoubledReceivers[slot] != 0 ? 1 : 0;
    return count;
  }

  std::string DoubledText() const {
    std::string text = "Dbl-";
    bool first = true;
    for (size_t slot = 1; slot <= 5; ++slot) {
      if (g_.DoubledReceivers[slot] == 0) continue;
      if (!first) text += "/";
      text += OffenseName(g_.DoubledReceivers[slot]);
      first = false;
    }
    return text;
  }

  std::string PassLabel() const {
    const Label* route = Find(kRouteWords, g_.PassRoute);
    const std::string routeWord(route != nullptr ? route->text : "");
    if (const Label* fixed = Find(kPassLabels, g_.CallAtSnap)) return std::string(fixed->text);
    if (g_.CallAtSnap == "MEDIUM" && g_.LadderConversion == 1) {
      const Label* prior = Find(kRouteWords, g_.LadderPriorRoute);
      return "M-" + std::string(prior != nullptr ? prior->text : "");
    }
    if (const Label* depth = Find(kDepthPrefixes, g_.CallAtSnap)) return std::string(depth->text) + routeWord;
    std::string label = g_.PlayCall.empty() ? std::string() : std::string(1, Upper(g_.PlayCall[0]));
    return label + "-" + Lower(g_.PassRoute);
  }

  std::string RunLabel() const {
    const Label* known = Find(kRunLabels, g_.CallAtSnap);
    std::string label = known != nullptr ? std::string(known->text) : Lower(g_.PlayCall);
    if (IsDirectedRun(g_.PlayCall)) label += "-" + g_.RunDirection;
    return label;
  }

  // The suffix after the column's text without its trailing blanks, the whole cut or padded to
  // the column's width again; in place (the suffix is never the column).
  static void Append(std::string& column, std::string_view suffix) {
    column.resize(RTrim(column).size());
    column.append(suffix);
    column.resize(kCallColumnWidth, ' ');
  }

  void OffenseSuffixes(std::string& column) const {
    const bool run = g_.PlayKind == kRun;
    const bool pass = g_.PlayKind == kPass;
    if (g_.AudibleCalled == "Y") Append(column, "/A");
    if (g_.ShotgunOption == "Y") Append(column, "/SG");
    if (g_.PlayActionOption == "Y" && run) Append(column, "/PA");
    if (g_.RolloutOption == "Y" && run) Append(column, "/RO");
    if (g_.NdPassOption == "Y" && pass) Append(column, "/ND");
    if (g_.QbMustPass == "Y" && pass) Append(column, "/NS");
    if (g_.HeadOutOfBounds == "Y") Append(column, "/HO");
    if (pass && BlockersKeptIn() >= 1) Append(column, "/PBK");
    if (g_.SplitWideBackFlag[1] == 1 || g_.SplitWideBackFlag[2] == 1) Append(column, "/RBw");
  }

  void DefenseSuffixes(std::string& column) const {
    if (g_.BlitzerCount > 0) Append(column, "/Bz" + PlainNumber(g_.BlitzerCount) + " ");
    if (IsOneOf(g_.DefenseLineSlant, {"LEFT", "RIGHT", "INSIDE", "OUTSIDE"})) {
      Append(column, "/L" + Lower(g_.DefenseLineSlant.substr(0, 1)));
    }
    if (g_.DefenseStyle != "NORMAL" && !g_.DefenseStyle.empty()) {
      Append(column, "/" + std::string(1, Upper(g_.DefenseStyle[0])));
    }
  }

  Session& s_;
  Game& g_;
};

}  // namespace

void WriteAnalysisLines(Session& session) {
  SnapRecords(session).AnalysisLines();
}

void WriteCallColumns(Session& session, int32_t calledKind) {
  SnapRecords(session).CallColumns(calledKind);
}

void WriteScoutEntries(Session& session) {
  SnapRecords(session).ScoutEntries();
}

void CountTendencies(Session& session) {
  SnapRecords(session).Tendencies();
}

void RecordPlayAtSnap(Session& session, int32_t calledKind) {
  WriteAnalysisLines(session);
  session.game.FumbleOutcome = "N";
  RecordFilmPlay(session);
  WriteCallColumns(session, calledKind);
  WriteScoutEntries(session);
  CountTendencies(session);
}

}  // namespace huddle
