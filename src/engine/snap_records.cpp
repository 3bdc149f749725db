/*
 * Writes down the play as it stands at the snap: the play history's analysis lines, the play log's
 * two call columns, the scouting entries and the tendency tallies. One helper class reads the call
 * from Game and writes into Game and the teams' misc records. Small constant tables turn keywords
 * into labels or codes, with a fallback for an unlisted keyword. RecordPlayAtSnap runs the steps
 * together, while the other entry points run one each. Scouting counts and tallies step up on each
 * call, so a second call for the same snap counts it twice.
 */
#include "engine/snap_records.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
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

// The two values of PlayKind that are scouted and tallied as plays; a play of another kind gets no
// scouting entry and no run or pass tally.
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

// Searches from the front and returns the first match, or null when the key is not listed. The
// pointer leads into the table itself, so it stays good as long as the table does, and the
// constant tables here last for the whole run.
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
  // The character goes through unsigned char because tolower is undefined for negative values,
  // which a plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// A call column's text put together from its pieces in a buffer of the column's width: what
// goes past the width is cut off, as a text built first and then cut would be. Every snap writes
// two columns, so no text is made for a label, a name or a number on the way.
class ColumnText {
 public:
  ColumnText& Add(std::string_view piece) {
    // size_ stays at or below the width, so the subtraction cannot wrap round. Once the buffer is
    // full n is 0 and further pieces are dropped without an error.
    const size_t n = std::min(piece.size(), kCallColumnWidth - size_);
    std::copy_n(piece.data(), n, buffer_.data() + size_);
    size_ += n;
    return *this;
  }
  ColumnText& AddLower(std::string_view piece) {
    // Remembers where the piece begins, so that only the characters Add really copied are lowered
    // and the earlier text keeps its capitals.
    const size_t start = size_;
    Add(piece);
    for (size_t k = start; k < size_; ++k) buffer_[k] = Lower(buffer_[k]);
    return *this;
  }
  ColumnText& Add(int32_t number) {
    // Twelve characters hold any int32_t, the longest being -2147483648 with eleven, so the
    // conversion cannot run out of room and its error code is not looked at.
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return Add(std::string_view(digits.data(), static_cast<size_t>(end - digits.data())));
  }
  // The view points into this object's buffer. Used on a temporary, as in DefenseSuffixes, it
  // lasts until the end of that statement, which is long enough for Append to copy it.
  std::string_view View() const { return {buffer_.data(), size_}; }

  // Written over the column left-aligned in exactly its width (FixedText in place): the column
  // keeps its buffer instead of taking a new text's and freeing its own every snap.
  void WriteTo(std::string& column) const {
    // The size is set first so that the raw writes below stay inside the string. The blanks then
    // cover what is left of a longer earlier text.
    column.resize(kCallColumnWidth);
    std::copy_n(buffer_.data(), size_, column.data());
    std::fill(column.data() + size_, column.data() + kCallColumnWidth, ' ');
  }

 private:
  static char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
  std::array<char, kCallColumnWidth> buffer_{};
  size_t size_ = 0;
};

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

// Passes logged under a fixed label without their route. PassLabel looks here before it tries the
// depth prefixes.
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

// Looked up with CallAtSnap; a run that is not listed is logged as its PlayCall in small letters.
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
  // The same six calls as in IsDirectedRun, but the lists serve different records: this one
  // decides the scouting entry's direction, the other one the log column's.
  return IsOneOf(call, {"SWEEP", "PITCH", "TRAP", "OFFTACKLE", "QUICK", "STRETCH"});
}

// Runs have codes 1 to 7 and passes 21 to 26, with several calls sharing a code; ScoutEntries
// gives 9 or 29 to a call not listed. The codes are stored in the entries, so renumbering them
// changes what entries already written mean.
constexpr auto kScoutPlayCodes =
    std::to_array<Code>({{"DRAW", 1},      {"DELAYDRAW", 1},       {"DIVE", 2},
                         {"TRAP", 3},      {"OFFTACKLE", 4},       {"SWEEP", 5},
                         {"PITCH", 6},     {"QUICK", 6},           {"ENDAROUND", 7},
                         {"REVERSE", 7},   {"DIRECTSNAP", 7},      {"BOOTLEG", 7},
                         {"DOUBLEREV", 7}, {"SCREEN", 21},         {"SHORT", 22},
                         {"MEDIUM", 23},   {"LONG", 24},           {"BOMB", 25},
                         {"HAILMARY", 26}, {"HOOK&LAD", 26},       {"FLEAFLKR", 26},
                         {"SHOVEL", 26},   {"REVERSEFLEAFLKR", 26}});
// A route that is not listed, such as "POST", is stored as 9.
constexpr auto kScoutRouteCodes = std::to_array<Code>(
    {{"HITCH", 1}, {"SLANT", 2}, {"OUT", 3}, {"CROSS", 4}, {"FLAT", 5}, {"STRAIGHT", 6}, {"FLY", 7}});
// "BASIC" and "KEY" are not listed and take the fallback code 1.
constexpr auto kScoutDefenseCalls =
    std::to_array<Code>({{"RUN", 2}, {"PASS", 3}, {"PREVENT", 4}, {"GOALLINE", 5}});
// The keys are the coverage depth and type joined without a gap: "TIGHT" and "MAN" give
// "TIGHTMAN", code 5. An unlisted pair gets 1, and code 7 is set apart for "CUSTOM" in
// ScoutEntries.
constexpr auto kScoutCoverages = std::to_array<Code>(
    {{"SHORTZONE", 2}, {"DEEPZONE", 3}, {"NORMALMAN", 4}, {"TIGHTMAN", 5}, {"LOOSEMAN", 6}});
constexpr auto kScoutStyles = std::to_array<Code>({{"AGGRESSIVE", 1}, {"CONSERVATIVE", 2}});

// Tally indexes of TeamMiscRecord.
constexpr auto kRunKinds = std::to_array<Code>(
    {{"DIVE", 1}, {"DRAW", 2}, {"TRAP", 3}, {"OFFTACKLE", 4}, {"SWEEP", 5}, {"PITCH", 6}, {"QUICK", 6}});
// Tally index for a run outside the list, such as "REVERSE" or "BOOTLEG".
constexpr int32_t kOtherRunKind = 7;
constexpr auto kPassDepths =
    std::to_array<Code>({{"SCREEN", 1}, {"SHORT", 2}, {"MEDIUM", 3}, {"LONG", 4}, {"BOMB", 5}});
// Tally index for a pass without a listed depth, such as "HAILMARY".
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
  // The limits are tried upwards, so the first that fits decides, and zero or less falls in band
  // 1. With 12 to go the scouting log, whose fourth band ends at 11, gets band 5, while the
  // tallies, ending at 13, get band 4.
  if (yardsToGo <= 1) return 1;
  if (yardsToGo <= 4) return 2;
  if (yardsToGo <= 8) return 3;
  if (yardsToGo <= fourthBandTop) return 4;
  return 5;
}

int32_t FieldZone(int32_t yardsToGoal) {
  // 30 yards or more from the goal is zone 1, 10 to 29 is zone 2 and anything closer is zone 3.
  if (yardsToGoal > 29) return 1;
  return yardsToGoal >= 10 ? 2 : 3;
}

// Each tally is held twice, for the season and for the game, and both are raised together so that
// they cannot drift apart.
template <class T>
void Add(TallyPair<T>& pair) {
  ++pair[kSeasonElement];
  ++pair[kGameElement];
}
// k is not checked against the table's size; the callers pass fixed indexes or codes out of the
// constant tables, so a new code needs a table wide enough for it.
template <class Table>
void Add(Table& table, int32_t k) {
  ++table[kSeasonElement][static_cast<size_t>(k)];
  ++table[kGameElement][static_cast<size_t>(k)];
}

class SnapRecords {
 public:
  explicit SnapRecords(Session& s) : s_(s), g_(s.game) {}

  void AnalysisLines() {
    // The entry is emptied and given its kind even when no text is wanted, as it would otherwise
    // still show an older play's lines. Of the lines, off[0], off[4], def[0] and def[6] stay
    // empty.
    const size_t n = static_cast<size_t>(NextPlayHistory(g_));
    std::array<std::string, 5>& off = g_.PlayHistoryOffenseLines[n];
    std::array<std::string, 7>& def = g_.PlayHistoryDefenseLines[n];
    // Emptied in place: the lines keep their buffers for the next snap that fills them.
    for (std::string& text : off) text.clear();
    for (std::string& text : def) text.clear();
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
    // The direction is added except for the listed runs. The test looks at PlayCall while the text
    // shows CallAtSnap: a "SWEEP" to "L" ends in "SWEEP-L", a "DIVE" stays "DIVE".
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

    // "KEY" and "DOUBLE" read as BASIC here because the keyed or doubled player is named in
    // def[5].
    std::string defense =
        FormationName(s_.tables.DefenseFormationNames, g_.DefenseFormation) + "   " +
        (IsOneOf(g_.DefenseCall, {"KEY", "DOUBLE"}) ? std::string("BASIC") : std::string(g_.DefenseCall));
    if (g_.DefenseStyle == "AGGRESSIVE") defense += " / Aggressive";
    if (g_.DefenseStyle == "CONSERVATIVE") defense += " / Conservative";
    def[1] = defense;

    static constexpr auto kDepthWords = std::to_array<Label>(
        {{"TIGHT", "Tight-"}, {"SHORT", "Short-"}, {"DEEP", "Deep-"}, {"LOOSE", "Loose-"}});
    // A depth that is not listed, "NORMAL" included, reads "Normal-"; "TIGHT" with "MAN" becomes
    // "Tight-man".
    const Label* depth = Find(kDepthWords, g_.CoverageDepth);
    def[2] = std::string(depth != nullptr ? depth->text : "Normal-") + Lower(g_.CoverageType);
    if (g_.PassSpread == "IN") def[2] += "-in";
    if (g_.PassSpread == "OUT") def[2] += "-out";
    // Emptiness is tested before the first letter is read. A slant beginning with N, as "NORMAL"
    // does, gets no line.
    if (!g_.DefenseLineSlant.empty() && g_.DefenseLineSlant[0] != 'N')
      def[3] = "Def Line-" + Lower(g_.DefenseLineSlant);
    if (g_.BlitzerCount > 0) def[4] = PlainNumber(g_.BlitzerCount) + " blitzer(s)";
    if (g_.KeyedPlayer > 0) def[5] = OffenseName(g_.KeyedPlayer) + " keyed";
    // Comes after the keyed player, so with both set the doubled receivers take the line over.
    if (DoubledCount() > 0) def[5] = DoubledText();
  }

  void CallColumns(int32_t calledKind) {
    PlayLogLine& line = LogLine(g_, g_.PlayLogCount);
    ColumnText offense;
    // calledKind picks the label, while the suffixes go by PlayKind. Any value other than 2 is
    // labelled as a run.
    if (calledKind == kPass) {
      PassLabel(offense);
    } else {
      RunLabel(offense);
    }
    offense.WriteTo(line.OffenseCallText);
    // Works on the finished column, so the label has to be written before it.
    OffenseSuffixes(line.OffenseCallText);

    // The doubled receivers' names are put in only for a column that shows them.
    CountDoubledReceivers();
    ColumnText column;
    const auto& call = g_.DefenseCall;
    if (call == "BASIC" || call == "KEY") {
      // Under "BASIC" a doubled receiver goes before a keyed player; under "KEY" the doubling is
      // not looked at. These tests read the count stored just above, so it has to be refreshed
      // first.
      if (call == "BASIC" && g_.DoubledReceiverCount > 0) {
        DoubledText(column);
      } else if (g_.KeyedPlayer > 0) {
        column.Add("Key-").Add(OffenseName(g_.KeyedPlayer));
      } else {
        column.Add("Basic");
      }
    } else if (call == "PASS") {
      column.Add("Pass");
      if (g_.DoubledReceiverCount > 0) DoubledText(column.Add("-"));
    } else if (call == "RUN") {
      column.Add("Run");
      if (g_.KeyedPlayer > 0) column.Add("-").Add(ShortName(g_.KeyedPlayer));
    } else if (call == "DOUBLE") {
      // A single doubled receiver is named; with two the column shows "Dbl-2" instead of both
      // names.
      if (g_.DoubledReceiverCount == 1) {
        DoubledText(column);
      } else if (g_.DoubledReceiverCount > 1) {
        column.Add("Dbl-").Add(g_.DoubledReceiverCount);
      } else {
        column.Add("Basic");
      }
    } else {
      static constexpr auto kPlainCalls =
          std::to_array<Label>({{"PREVENT", "Prevent"}, {"GOALLINE", "Goalline"}, {"RUN-STUFF", "Stuff"}});
      const Label* plain = Find(kPlainCalls, call);
      // An unknown call keeps the text the column already holds. It is copied into the buffer
      // here, before WriteTo writes over the column.
      column.Add(plain != nullptr ? plain->text : std::string_view(line.DefenseCallText));
    }
    column.WriteTo(line.DefenseCallText);
    DefenseSuffixes(line.DefenseCallText);
  }

  void CountDoubledReceivers() { g_.DoubledReceiverCount = DoubledCount(); }

  void ScoutEntries() {
    if (g_.PlayKind != kRun && g_.PlayKind != kPass) return;
    const size_t off = SideIndex(g_.OffenseSide);
    const size_t def = SideIndex(g_.DefenseSide);
    // Leaves before any count is raised, so a play without two proper sides adds nothing to either
    // log.
    if (off == 0 || def == 0) return;

    ScoutOffensePlay o;
    o.Down = Byte(g_.Down);
    o.ToGoBand = Byte(ToGoBand(g_.YardsToGo, 11));
    o.FieldZone = Byte(FieldZone(g_.YardsToGoal));
    o.Formation = Byte(g_.OffenseFormation);
    o.Play = Byte(CodeOf(kScoutPlayCodes, g_.PlayCall, g_.PlayKind == kPass ? 29 : 9));
    // Route is set only for a pass and Direction only for a listed run to "L" or "R"; otherwise
    // both keep the entry's initial value.
    if (g_.PlayKind == kPass) o.Route = Byte(CodeOf(kScoutRouteCodes, g_.PassRoute, 9));
    if (g_.PlayKind == kRun && IsScoutedDirection(g_.PlayCall)) {
      if (g_.RunDirection == "L") o.Direction = 1;
      if (g_.RunDirection == "R") o.Direction = 2;
    }

    ScoutDefensePlay d;
    // Copied from the offence's entry so that both logs describe the situation in the same bands.
    d.Down = o.Down;
    d.ToGoBand = o.ToGoBand;
    d.FieldZone = o.FieldZone;
    d.Formation = Byte(g_.DefenseFormation);
    d.Call = Byte(CodeOf(kScoutDefenseCalls, g_.DefenseCall, 1));
    d.Coverage = Byte(CodeOf(kScoutCoverages, g_.CoverageDepth + g_.CoverageType, 1));
    if (g_.CoverageType == "CUSTOM") d.Coverage = 7;
    d.Blitzers = Byte(g_.BlitzerCount);
    if (g_.KeyedPlayer > 0) d.ReceiverFocus = 1;
    // Set after the keyed player's 1, so doubling wins when both are present.
    if (DoubledCount() > 0) d.ReceiverFocus = 2;
    d.Style = Byte(CodeOf(kScoutStyles, g_.DefenseStyle, 0));

    // The count is raised first, so the first play goes into entry 1. Once the log is full, Entry
    // holds the index at the last place and later plays overwrite that one while the count goes on
    // rising.
    g_.GameOffenseScoutLog[off][Entry(++g_.GameOffenseScoutCount[off])] = o;
    g_.GameDefenseScoutLog[def][Entry(++g_.GameDefenseScoutCount[def])] = d;
  }

  void Tendencies() {
    const size_t off = SideIndex(g_.OffenseSide);
    const size_t def = SideIndex(g_.DefenseSide);
    if (off == 0 || def == 0) return;
    TeamMiscRecord& offense = s_.slots.SlotTeamMisc[off];
    TeamMiscRecord& defense = s_.slots.SlotTeamMisc[def];

    // Index 1 counts a shifted line, 2 an aggressive style and 3 a conservative one; a slant and a
    // style can both count on the same snap.
    if (g_.DefenseLineSlant != "NORMAL") Add(defense.DefenseOptionsCalled, 1);
    if (g_.DefenseStyle == "AGGRESSIVE") Add(defense.DefenseOptionsCalled, 2);
    if (g_.DefenseStyle == "CONSERVATIVE") Add(defense.DefenseOptionsCalled, 3);

    if (g_.PlayKind == kRun) {
      Add(offense.RunPlaysCalled);
      Add(offense.RunPlayKinds, CodeOf(kRunKinds, g_.PlayCall, kOtherRunKind));
      // This list has "FAKEREVERSE" besides the six calls of IsScoutedDirection.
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
      // Fourth down is counted with third: fourth and 12 raises down 3, band 4.
      const size_t down = static_cast<size_t>(std::clamp(g_.Down, 1, 3));
      const size_t band = static_cast<size_t>(ToGoBand(g_.YardsToGo, 13));
      // Has to be a reference, as the increments below would otherwise be lost with a copy.
      auto& situations = g_.PlayKind == kRun ? offense.RunCallsBySituation : offense.PassCallsBySituation;
      ++situations[kSeasonElement][down][band];
      ++situations[kGameElement][down][band];
    }

    // Exactly one tally of this chain is raised per snap; "BASIC", "KEY" and "DOUBLE" end in the
    // last branch.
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
  // Held within 0 to 255 because a bare cast would wrap: 256 would be stored as 0 and -1 as 255.
  static uint8_t Byte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
  static size_t Entry(int32_t count) { return static_cast<size_t>(std::clamp(count, 1, kGameScoutEntries)); }

  // Formations count from 1, so 0 and numbers past the table give an empty name. The parameter is
  // generic so that the offence's and the defence's tables can both be passed.
  static std::string FormationName(const auto& names, int32_t formation) {
    if (formation < 1 || static_cast<size_t>(formation) >= names.size()) return {};
    return std::string(RTrim(names[static_cast<size_t>(formation)]));
  }

  // Also used for keyed and doubled players, who belong to the offence, so the name is looked up
  // on that side whichever team's line is being written.
  std::string OffenseName(int32_t player) const {
    return std::string(Trim(StoredLastName(s_.slots, g_.OffenseSide, player)));
  }
  std::string_view ShortName(int32_t player) const {
    const size_t side = SideIndex(g_.OffenseSide);
    return Trim(s_.slots.SlotShortNames[side][static_cast<size_t>(PlayerEntry(player))]);
  }

  int32_t BlockersKeptIn() const {
    int32_t sum = 0;
    for (size_t slot = 1; slot <= 5; ++slot) sum += g_.PassBlockFlags[slot];
    return sum;
  }

  int32_t DoubledCount() const {
    int32_t count = 0;
    // An entry holds the number of the doubled player and 0 when there is none, so entries of 7,
    // 0, 12, 0 and 0 count as 2.
    for (size_t slot = 1; slot <= 5; ++slot) count += g_.DoubledReceivers[slot] != 0 ? 1 : 0;
    return count;
  }

  std::string DoubledText() const {
    std::string text = "Dbl-";
    // A flag rather than the slot number decides on the slash, because the first doubled receiver
    // need not be in slot 1.
    bool first = true;
    for (size_t slot = 1; slot <= 5; ++slot) {
      if (g_.DoubledReceivers[slot] == 0) continue;
      if (!first) text += "/";
      text += OffenseName(g_.DoubledReceivers[slot]);
      first = false;
    }
    return text;
  }

  // The doubled receivers' names after "Dbl-", as DoubledText.
  void DoubledText(ColumnText& column) const {
    column.Add("Dbl-");
    bool first = true;
    for (size_t slot = 1; slot <= 5; ++slot) {
      if (g_.DoubledReceivers[slot] == 0) continue;
      if (!first) column.Add("/");
      column.Add(Trim(StoredLastName(s_.slots, g_.OffenseSide, g_.DoubledReceivers[slot])));
      first = false;
    }
  }

  // A route without a word gives an empty text, which leaves just the depth prefix in the label.
  static std::string_view RouteWord(std::string_view route) {
    const Label* word = Find(kRouteWords, route);
    return word != nullptr ? word->text : std::string_view();
  }

  void PassLabel(ColumnText& label) const {
    // The tests run from the most special to the most general. "SHORT" with "SLANT" becomes
    // "S-Slant"; a call in none of the tables, such as "SHOVEL" with "OUT", takes its first letter
    // and becomes "S-out".
    if (const Label* fixed = Find(kPassLabels, g_.CallAtSnap)) {
      label.Add(fixed->text);
    } else if (g_.CallAtSnap == "MEDIUM" && g_.LadderConversion == 1) {
      // Tested ahead of the depth prefixes, which would match "MEDIUM" too and show the current
      // route instead of the prior one.
      label.Add("M-").Add(RouteWord(g_.LadderPriorRoute));
    } else if (const Label* depth = Find(kDepthPrefixes, g_.CallAtSnap)) {
      label.Add(depth->text).Add(RouteWord(g_.PassRoute));
    } else {
      if (!g_.PlayCall.empty()) {
        const char first = Upper(g_.PlayCall[0]);
        // The view covers a local character, which is fine because Add copies it at once.
        label.Add(std::string_view(&first, 1));
      }
      label.Add("-").AddLower(g_.PassRoute);
    }
  }

  void RunLabel(ColumnText& label) const {
    if (const Label* known = Find(kRunLabels, g_.CallAtSnap)) {
      label.Add(known->text);
    } else {
      label.AddLower(g_.PlayCall);
    }
    // The label comes from CallAtSnap but the direction test from PlayCall: "OFFTACKLE" to "R"
    // reads "OffTkl-R".
    if (IsDirectedRun(g_.PlayCall)) label.Add("-").Add(g_.RunDirection);
  }

  // The suffix after the column's text without its trailing blanks, the whole cut or padded to
  // the column's width again; in place (the suffix is never the column).
  static void Append(std::string& column, std::string_view suffix) {
    // "Dive" with its padding and "/A" become "Dive/A" padded again. When the width runs out the
    // last resize cuts the end, so the suffixes added last are lost first.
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
    // The blank at the end vanishes when another suffix follows, as Append trims before adding:
    // two blitzers, a "LEFT" slant and an aggressive style give "/Bz2/Ll/A".
    if (g_.BlitzerCount > 0) Append(column, ColumnText().Add("/Bz").Add(g_.BlitzerCount).Add(" ").View());
    if (IsOneOf(g_.DefenseLineSlant, {"LEFT", "RIGHT", "INSIDE", "OUTSIDE"})) {
      Append(column, ColumnText().Add("/L").AddLower(g_.DefenseLineSlant.substr(0, 1)).View());
    }
    // The test for an empty style protects the read of its first letter below.
    if (g_.DefenseStyle != "NORMAL" && !g_.DefenseStyle.empty()) {
      const std::array<char, 2> suffix{'/', Upper(g_.DefenseStyle[0])};
      Append(column, std::string_view(suffix.data(), suffix.size()));
    }
  }

  Session& s_;
  Game& g_;
};

}  // namespace

// A SnapRecords object holds nothing but references, so building a new one for each call costs
// little and carries nothing over.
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
  // Wipes a "Y" left by CheckBadSnap, so the bad snap has to be drawn after this call for its
  // fumble to stand.
  session.game.FumbleOutcome = "N";
  RecordFilmPlay(session);
  SnapRecords records(session);
  // The call columns and the scouting entries are read only from the play log and the scouting
  // logs (PlayLogKept); the count of doubled receivers the columns take is a fact of the play.
  if (PlayLogKept(session)) {
    records.CallColumns(calledKind);
    records.ScoutEntries();
  } else {
    records.CountDoubledReceivers();
  }
  // Runs whether or not the log is kept, since the tallies live in the teams' misc records and not
  // in the log.
  records.Tendencies();
}

}  // namespace huddle
