/*
 * Runs the defence's play-call box: it fills the box's lists from the lineups, ratings and yardage
 * estimates, and turns clicks in them into fields of the game. A selection passes through Change,
 * writes its game fields and then rebuilds the estimates with FillDefenseCallBox, which also
 * re-applies the limits that coverage, call and number of defensive backs put on keying and
 * doubling. BuildDefenseCallBox starts a fresh box and replays the side's remembered defence, with
 * DefenseBoxBusy holding back some of the rebuilds meanwhile. DefensePlayCalledFromList checks the
 * chosen call, stores what is to be repeated and hands over to FbPlayCallingBoxCommand. The
 * lineup, blitz and spy lists depend on the formation, so they must be refilled after it changes
 * and before entries are picked from them.
 */
#include "game/defense_box.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "engine/presnap.h"
#include "engine/run_formulas.h"
#include "game/call_box.h"
#include "game/call_turn.h"

namespace huddle {
namespace {

// Offence slots 1 to 6 get a key row and slots 1 to 5 a doubled row. Entry 0 of both lists is
// "None", so an entry number is also the lineup slot.
constexpr int kKeySlots = 6;
constexpr int kDoubledSlots = 5;
constexpr int kLastSlot = 11;
constexpr int kFirstBlitzScan = 4;
constexpr size_t kNameWidth = 10;

// Guards the low end only: a negative value becomes 0, while the upper bound stays the caller's
// duty.
size_t At(int value) {
  return static_cast<size_t>(std::max(value, 0));
}
// Anything but 2 counts as side 1, so a side not yet set still indexes a real side.
size_t SideAt(int32_t side) {
  return side == 2 ? 2 : 1;
}
// An out-of-range formation reads as 1 here without changing the game's own field.
int DefFormation(const Game& g) {
  return g.DefenseFormation >= 1 && g.DefenseFormation <= kDefenseFormations ? g.DefenseFormation : 1;
}
int OffFormation(const Game& g) {
  return g.OffenseFormation >= 1 && g.OffenseFormation <= kOffenseFormations ? g.OffenseFormation : 1;
}
// Slots outside 1 to 11 give player 0, which the callers treat as nobody.
int32_t OffensePlayerAt(const Session& s, int slot) {
  if (slot < 1 || slot > kLastSlot) return 0;
  return s.slots.lineups.OffenseLineup[SideAt(s.game.OffenseSide)][At(OffFormation(s.game))][At(slot)];
}
int32_t DefensePlayerAt(const Session& s, int slot) {
  if (slot < 1 || slot > kLastSlot) return 0;
  return s.slots.lineups.DefenseLineup[SideAt(s.game.DefenseSide)][At(DefFormation(s.game))][At(slot)];
}
// The position tables are indexed by slot first and formation second, the reverse of the lineups.
std::string DefenseSlotPosition(const Session& s, int slot) {
  return std::string(Trim(s.tables.DefenseSlotPositions[At(slot)][At(DefFormation(s.game))]));
}
std::string OffenseSlotPosition(const Session& s, int slot) {
  return std::string(Trim(s.tables.OffenseSlotPositions[At(slot)][At(OffFormation(s.game))]));
}
bool Lineman(std::string_view position) {
  return IsOneOf(position, {"DE", "DT", "DL"});
}
int DefensiveBacks(const Session& s) {
  return s.tables.FormationDefensiveBacks[At(DefFormation(s.game))];
}
std::string LastName(const Session& s, int32_t side, int32_t player) {
  return std::string(Trim(s.slots.SlotLastNames[SideAt(side)][At(std::min(player, kRosterPlayers))]));
}
// Quick play has no display to keep up, so the redraw hooks are skipped there.
void DrawDefense(Session& s) {
  if (s.game.QuickPlayMode != "Y") s.hooks->RedrawDefense();
}
void DrawBoth(Session& s) {
  if (s.game.QuickPlayMode == "Y") return;
  s.hooks->RedrawOffense();
  s.hooks->RedrawDefense();
}
// A selection made here; true when it changed (only then does the control's handling run).
bool Change(BoxList& list, int entry) {
  // Entry -1 is accepted and means no selection. Picking the current entry again returns false, so
  // a caller that must be sure of the game's field writes it itself after the select call.
  if (entry < -1 || entry >= static_cast<int>(list.Lines.size()) || list.Index == entry) return false;
  list.Index = entry;
  return true;
}
// Used by the selections that can be replayed as a group: while the box is busy they change their
// fields without a rebuild.
void RefreshEstimates(Session& s, DefenseBox& box) {
  if (box.DefenseBoxBusy != 1) FillDefenseCallBox(s, box);
}
void Deselect(BoxMultiList& list) {
  std::fill(list.Selected.begin(), list.Selected.end(), false);
}
void Mark(BoxMultiList& list, int entry, bool selected) {
  if (entry >= 0 && static_cast<size_t>(entry) < list.Selected.size()) list.Selected[At(entry)] = selected;
}
// The doubled list's "None": no receiver doubled, and the key open again to a basic or run call.
void DoubledNone(Session& s, DefenseBox& box) {
  Game& g = s.game;
  Deselect(box.DoubledList);
  Mark(box.DoubledList, 0, true);
  g.DoubledReceivers.fill(0);
  // Before any call is chosen the box stands on "Basic".
  if (g.DefenseCall.empty() || g.DefenseCall == "BASIC" || g.DefenseCall == "RUN") box.KeyList.Enabled = true;
}
// The key list's "None" without a refresh.
void KeyNone(Session& s, DefenseBox& box) {
  if (!box.KeyList.Lines.empty()) box.KeyList.Index = 0;
  s.game.KeyedPlayer = 0;
}
// Clears the game's flags and count together with the box's marks, as the two must agree:
// ClickBlitz toggles from the marks and CheckDoubleCoverage reads the flags.
void ClearBlitz(Session& s, DefenseBox& box) {
  Game& g = s.game;
  g.BlitzerCount = 0;
  g.BlitzListMarks.fill(0);
  box.BlitzCandidates.fill(0);
  g.BlitzFlag.fill(0);
  Deselect(box.BlitzList);
}
// The formation list holds the defence's formation names.
void FillPlatoonList(const Session& s, DefenseBox& box) {
  // The names don't depend on the game, so a list that already has its full size is kept.
  if (box.DefensePlatoonList.Lines.size() == static_cast<size_t>(kDefenseFormations)) return;
  box.DefensePlatoonList.Lines.clear();
  for (int f = 1; f <= kDefenseFormations; ++f)
    box.DefensePlatoonList.Lines.push_back(std::string(Trim(s.tables.DefenseFormationNames[At(f)])));
}
// Scans downwards so that the last hit is the lowest slot from 4 up that isn't a lineman's. With
// DT in slot 4 and LB in slot 5 the result is 5; if all of them are linemen it stays 4.
int FirstBlitzSlotOf(const Session& s) {
  int first = kFirstBlitzScan;
  for (int slot = kLastSlot; slot >= kFirstBlitzScan; --slot)
    if (!Lineman(DefenseSlotPosition(s, slot))) first = slot;
  return first;
}
// Entries 0 to 2 are zone and 3 to 5 man, each with its own depth: entry 2 gives ZONE and DEEP,
// entry 4 gives MAN and TIGHT.
void ApplyCoverageEntry(Game& g, int entry) {
  static constexpr std::array<const char*, 6> kDepths = {"NORMAL", "SHORT", "DEEP",
                                                         "NORMAL", "TIGHT", "LOOSE"};
  g.CoverageType = entry <= 2 ? "ZONE" : "MAN";
  g.CoverageDepth = kDepths[At(std::clamp(entry, 0, 5))];
}
// In the order of the defensive line list, which is also the order of option codes 91 to 95.
constexpr std::array<const char*, 5> kSlants = {"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};

// The call and run type the key estimates use for each entry of the run-type list.
struct KeyRunType {
  const char* Call;
  const char* Direction;
};
// The position in this table is the entry number of the run-type list, so the order must match
// that list.
constexpr std::array<KeyRunType, 15> kRunTypes = {{{"AVERAGE", ""},
                                                   {"DRAW", ""},
                                                   {"DIVE", ""},
                                                   {"TRAP", "L"},
                                                   {"TRAP", "R"},
                                                   {"OFFTACKLE", "L"},
                                                   {"OFFTACKLE", "R"},
                                                   {"SWEEP", "L"},
                                                   {"SWEEP", "R"},
                                                   {"PITCH", "L"},
                                                   {"PITCH", "R"},
                                                   {"STRETCH", ""},
                                                   {"QUICK", ""},
                                                   {"ENDAROUND", ""},
                                                   {"REVERSE", ""}}};
constexpr std::array<const char*, 6> kPassTypes = {"AVERAGE", "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"};

// The offence's call as it stands while the box's estimates run.
struct SavedCall {
  // The estimate rows overwrite these fields with trial plays. A further call field that a row or
  // FillDefenseCallBox changes for the estimates must be added here, in the constructor and in
  // Restore, or the trial value stays in the game.
  int32_t KeyedPlayer, BallCarrier, BallCarrierSlot, Passer;
  std::string PlayCall, RunDirection, PassRoute, PlayActionOption, CounterOption, QbMustPass, RolloutOption,
      MotionOption;
  explicit SavedCall(const Game& g)
      : KeyedPlayer(g.KeyedPlayer),
        BallCarrier(g.BallCarrier),
        BallCarrierSlot(g.BallCarrierSlot),
        Passer(g.Passer),
        PlayCall(g.PlayCall),
        RunDirection(g.RunDirection),
        PassRoute(g.PassRoute),
        PlayActionOption(g.PlayActionOption),
        CounterOption(g.CounterOption),
        QbMustPass(g.QbMustPass),
        RolloutOption(g.RolloutOption),
        MotionOption(g.MotionOption) {}
  void Restore(Game& g) const {
    g.KeyedPlayer = KeyedPlayer;
    g.BallCarrier = BallCarrier;
    g.BallCarrierSlot = BallCarrierSlot;
    g.Passer = Passer;
    g.PlayCall = PlayCall;
    g.RunDirection = RunDirection;
    g.PassRoute = PassRoute;
    g.PlayActionOption = PlayActionOption;
    g.CounterOption = CounterOption;
    g.QbMustPass = QbMustPass;
    g.RolloutOption = RolloutOption;
    g.MotionOption = MotionOption;
  }
};

// The estimates run on the show dice: clicking through the box never changes the game's draws.
FormulaContext EstimateFormulas(Session& s) {
  return FormulaContext(s.game, s.slots, s.tables, s.league, *s.showDice);
}

// Builds one key row by posing the selected run with this slot's player as the carrier. The call,
// direction and carrier must be in the game before the formula runs, and the caller must restore
// them afterwards.
std::string KeyRow(Session& s, DefenseBox& box, int slot) {
  Game& g = s.game;
  const KeyedRun run = KeyedRunOf(box.KeyedOffenseList.Index);
  g.PlayCall = run.Call;
  g.RunDirection = run.Direction;
  const int32_t player = OffensePlayerAt(s, slot);
  g.BallCarrier = player;
  g.BallCarrierSlot = slot;
  const StatLine& real = RealLine(s.slots, g.OffenseSide, player);
  // The cast keeps the fraction: 180 yards on 40 carries give 4.5, where whole-number division
  // would give 4. A player without a carry gets 0.
  box.PlayerRushAverage =
      real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0.0;
  FormulaContext c = EstimateFormulas(s);
  RunYardageFormula(c, box.PlayerRushAverage, real.RushLong);
  // With pre-play analysis on, the row shows the text in ResultColumnText once the formula has
  // run; otherwise it shows the real average and longest run.
  const std::string columns = s.league.LeagueRules.PrePlayAnalysis == 1
                                  ? g.ResultColumnText
                                  : RightAlign(FormatNumber(box.PlayerRushAverage, "#0.0"), 4) + "   " +
                                        RightAlign(std::to_string(real.RushLong), 2);
  const double adjust = s.slots.SlotRunAdjust[SideAt(g.OffenseSide)][At(player)];
  return OffenseSlotPosition(s, slot) + " " + FixedText(LastName(s, g.OffenseSide, player), kNameWidth) +
         " " + columns + "  " + RightAlign(FormatNumber(adjust, "##0.0"), 4);
}

// Builds one doubled row by posing a pass of the selected type to this slot's player, thrown by
// the man in the quarterback slot. Like KeyRow it leaves the trial call in the game for the caller
// to restore.
std::string DoubledRow(Session& s, DefenseBox& box, int slot) {
  Game& g = s.game;
  const int32_t player = OffensePlayerAt(s, slot);
  g.BallCarrier = player;
  g.BallCarrierSlot = slot;
  g.PlayCall = DoubledPassCallOf(box.DoubledPassList.Index);
  // The estimate is for the pass type alone, so a route left from an earlier call must not enter
  // it.
  g.PassRoute.clear();
  g.Passer = OffensePlayerAt(s, kQuarterbackSlot);
  FormulaContext c = EstimateFormulas(s);
  PassRates rates;
  PassResultFormula(c, rates, g.PlayCall, PassYardageFormula);
  std::string columns = g.ResultColumnText;
  if (s.league.LeagueRules.PrePlayAnalysis != 1) {
    const int rating = s.slots.SlotRatings[SideAt(g.OffenseSide)][At(player)].Receiving;
    const StatLine& real = RealLine(s.slots, g.OffenseSide, player);
    const double average =
        real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0.0;
    // The rating column is three characters wide: 7 is padded to three and anything above 10 is
    // shown as "10+".
    columns = RightAlign(rating > 10 ? "10+" : std::to_string(rating), 3) + "  " +
              RightAlign(FormatNumber(average, "#0.0"), 4);
  }
  const int32_t adjust = s.slots.SlotCatchAdjust[SideAt(g.OffenseSide)][At(player)];
  return OffenseSlotPosition(s, slot) + " " + FixedText(LastName(s, g.OffenseSide, player), kNameWidth) +
         " " + columns + " " + RightAlign(FormatNumber(adjust, "##0"), 3) + "%";
}

}  // namespace

// The clamp makes a list with nothing selected (-1) read as entry 0, the average run. Entry 7
// gives SWEEP to the L side.
KeyedRun KeyedRunOf(int entry) {
  const KeyRunType run = kRunTypes[At(std::clamp(entry, 0, 14))];
  return {run.Call, run.Direction};
}

// Clamped in the same way, so no selection gives AVERAGE and entry 4 gives LONG.
std::string DoubledPassCallOf(int entry) {
  return kPassTypes[At(std::clamp(entry, 0, 5))];
}

// A blank holds the place of the minus sign: 2 becomes "Doubled Receiver( 2)".
std::string DoubledLabelText(int32_t doublesAvailable) {
  return "Doubled Receiver(" + std::string(doublesAvailable >= 0 ? " " : "") +
         std::to_string(doublesAvailable) + ")";
}

// Takes away the highlighting only; the game's blitz flags, marks and count stay as they are.
void ClearBlitzSelection(DefenseBox& box) {
  Deselect(box.BlitzList);
}

// Starts the blitz choice afresh for the current formation, dropping blitzers already chosen
// because their slots may now hold other players.
void FillBlitzList(Session& s, DefenseBox& box) {
  Game& g = s.game;
  g.BlitzFlag.fill(0);
  g.BlitzListMarks.fill(0);
  box.BlitzCandidates.fill(0);
  g.BlitzerCount = 0;
  box.BlitzList.Lines.clear();
  box.BlitzEntryNumbers.clear();
  box.FirstBlitzSlot = FirstBlitzSlotOf(s);
  int n = 0;
  for (int slot = box.FirstBlitzSlot; slot <= kLastSlot && n < 8; ++slot) {
    // Linemen are counted although they get no line, so the number always leads back to the slot.
    // With first slot 5 and linebackers in slots 5 and 7 around a DT in 6, the lines carry numbers
    // 1 and 3, and 5 + 3 - 1 is slot 7.
    ++n;
    const int32_t player = DefensePlayerAt(s, slot);
    box.BlitzCandidates[At(n)] = player;
    const std::string position = DefenseSlotPosition(s, slot);
    if (Lineman(position)) continue;
    const int rush = s.slots.SlotRatings[SideAt(g.DefenseSide)][At(player)].PassRush;
    box.BlitzList.Lines.push_back("8" + std::to_string(n) + " " + position + " " +
                                  LastName(s, g.DefenseSide, player) + " " + std::to_string(rush));
    box.BlitzEntryNumbers.push_back(n);
  }
  // Mark ignores entries beyond this vector, so it must be resized whenever the lines change.
  box.BlitzList.Selected.assign(box.BlitzList.Lines.size(), false);
}

// Puts the options back to normal but keeps the coverage type, man standing on entry 3 and zone on
// entry 0. The fields are also written directly because a select call does nothing when its entry
// is already current.
void FillDefenseOptions(Session& s, DefenseBox& box) {
  Game& g = s.game;
  g.CoverageDepth = "NORMAL";
  SelectCoverage(s, box, g.CoverageType == "MAN" ? 3 : 0);
  g.CoverageDepth = "NORMAL";
  AssignCoverage(s);
  SelectDefLine(s, box, 0);
  box.PassSpreadList.Index = 0;
  SelectStyle(s, box, 0);
  g.DefenseLineSlant = "NORMAL";
  g.CoverageDepth = "NORMAL";
  g.PassSpread = "NORMAL";
  g.DefenseStyle = "NORMAL";
  box.FirstBlitzSlot = FirstBlitzSlotOf(s);
  FillQbSpyList(s, box);
}

// Lists the possible spies and keeps the present one if he is still among them. Otherwise the
// selection falls to entry 0, whose candidate is player 0, and the game's spy is cleared.
void FillQbSpyList(Session& s, DefenseBox& box) {
  Game& g = s.game;
  // The linebackers behind the line, by their own positions.
  box.QBspyList.Lines.assign(1, "None");
  box.QbSpyCandidates.fill(0);
  int selected = 0;
  for (int slot = FirstBlitzSlotOf(s); slot <= kLastSlot; ++slot) {
    const int32_t player = DefensePlayerAt(s, slot);
    // Judged by the player's own position, not the slot's, so a cornerback lined up in a
    // linebacker slot isn't offered.
    const PlayerRecord& record = s.slots.SlotPlayers[SideAt(g.DefenseSide)][At(player)];
    const std::string position(Trim(record.DefensePosition));
    if (IsOneOf(position, {"DE", "DT", "DL", "CB", "S", "DB"})) continue;
    const size_t entry = box.QBspyList.Lines.size();
    // Stops before the list outgrows the candidate array, since both are indexed by the same
    // entry.
    if (entry >= box.QbSpyCandidates.size()) break;
    box.QBspyList.Lines.push_back(position + " " + std::string(Trim(record.ShortName)));
    box.QbSpyCandidates[entry] = player;
    if (player != 0 && player == g.QbSpy) selected = static_cast<int>(entry);
  }
  box.QBspyList.Index = selected;
  g.QbSpy = box.QbSpyCandidates[At(selected)];
}

// Counts the defenders behind the line who are free to double. Those who blitz, already cover one
// of receiver slots 1 to 5, or are weak linebackers drop out. With four linemen, seven remain; one
// blitzer and five in coverage leave one double.
void CheckDoubleCoverage(Session& s, DefenseBox& box) {
  Game& g = s.game;
  // Must come first: the loop below reads the coverage assignments to see who is taken.
  AssignCoverage(s);
  g.DoublesAvailable = 0;
  if (g.DefenseFormation > kDefenseFormations || g.DefenseFormation < 0) g.DefenseFormation = 1;
  if (g.OffenseFormation > kOffenseFormations || g.OffenseFormation < 0) g.OffenseFormation = 1;
  const int linemen = s.tables.FormationLinemen[At(DefFormation(g))];
  int free = 0;
  for (int slot = linemen + 1; slot <= kLastSlot; ++slot) {
    const int32_t defender = DefensePlayerAt(s, slot);
    // The cap at 75 matches the one in ClickBlitz, so both reach the same flag for a player.
    if (g.BlitzFlag[At(std::min(defender, 75))] != 0) continue;
    bool covers = false;
    for (int receiver = 1; receiver <= kDoubledSlots; ++receiver)
      if (g.CoverageDefender[At(OffensePlayerAt(s, receiver))] == defender) covers = true;
    if (covers) continue;
    // The rating test applies to linebacker slots alone; a defensive back counts whatever his
    // rating.
    if (IsOneOf(DefenseSlotPosition(s, slot), {"LB", "OLB", "ILB"}) &&
        s.slots.SlotRatings[SideAt(g.DefenseSide)][At(defender)].PassDefense < 3)
      continue;
    ++free;
  }
  // Zone coverage allows no doubles however many defenders are free, and man coverage at most two.
  g.DoublesAvailable = g.CoverageType == "ZONE" ? 0 : std::clamp(free, 0, 2);
  box.DoubledToolTip =
      g.CoverageType == "ZONE"
          ? "You must play man coverage to double receivers."
          : " Players with at least 3 pass defense points may double cover. Blitzers may not "
            "double cover.";
}

// Rebuilds the key and doubled lists with fresh estimates, then shows the current key and doubles
// in them. It runs even when DefenseBoxBusy is set, and clears it.
void FillDefenseCallBox(Session& s, DefenseBox& box) {
  Game& g = s.game;
  PrePlaySetup(g, s.slots, s.tables, *s.showDice);
  // Taken after PrePlaySetup, so the restore brings back the call as that set-up left it.
  const SavedCall saved(g);
  // Switched off so that the options of the offence's actual call don't enter the trial plays.
  g.PlayActionOption = "N";
  g.CounterOption = "N";
  g.RolloutOption = "N";
  g.MotionOption = "N";
  const bool analysis = s.league.LeagueRules.PrePlayAnalysis == 1;

  box.KeyList.Lines.assign(1, analysis ? "None         Gain  Ave   Key" : "None           Ave   Lg   Key");
  g.EstimateMode = 1;
  for (int slot = 1; slot <= kKeySlots; ++slot) box.KeyList.Lines.push_back(KeyRow(s, box, slot));

  box.DoubledList.Lines.assign(1, analysis ? "None         Comp%  Ave  Dbl" : "None          Rec   Ave  Dbl");
  for (int slot = 1; slot <= kDoubledSlots; ++slot) box.DoubledList.Lines.push_back(DoubledRow(s, box, slot));

  // Must come before the lists are marked, since the key is looked up again through KeyedPlayer,
  // one of the restored fields.
  saved.Restore(g);
  CheckDoubleCoverage(s, box);
  box.DoubledLabel = DoubledLabelText(g.DoublesAvailable);

  // The rebuilt lists show the key and the doubles as they stand.
  box.KeyList.Index = 0;
  // The selection is found by player, not by old entry, so the key follows a man who has moved to
  // another slot. The test for 0 keeps an empty slot from matching an empty key.
  for (int slot = 1; slot <= kKeySlots; ++slot)
    if (g.KeyedPlayer != 0 && OffensePlayerAt(s, slot) == g.KeyedPlayer) box.KeyList.Index = slot;
  box.DoubledList.Selected.assign(box.DoubledList.Lines.size(), false);
  bool anyDoubled = false;
  for (int slot = 1; slot <= kDoubledSlots; ++slot) {
    const int32_t doubled = g.DoubledReceivers[At(slot)];
    if (doubled != 0 && doubled == OffensePlayerAt(s, slot)) Mark(box.DoubledList, slot, true);
    anyDoubled = anyDoubled || doubled != 0;
  }
  if (!anyDoubled) Mark(box.DoubledList, 0, true);
  // A caller that is still replaying selections must set this again after coming through here.
  box.DefenseBoxBusy = 0;

  // From here on the doubled list is only ever closed; opening it is left to the callers, which do
  // so before or after this call.
  if (g.CoverageType == "ZONE") box.DoubledList.Enabled = false;
  if (IsOneOf(g.DefenseCall, {"PASS", "PREVENT", "GOALLINE"})) box.KeyList.Enabled = false;
  box.SackLabel = g.PassEstimateText;
  const int backs = DefensiveBacks(s);
  // Three backs or fewer rule out doubling and five or more rule out keying, so only a formation
  // with exactly four leaves both possible.
  if (backs <= 3) {
    DoubledNone(s, box);
    box.DoubledList.Enabled = false;
  }
  if (backs > 4) {
    KeyNone(s, box);
    box.KeyList.Enabled = false;
  }
}

// Prepares the box for a new call: lists for the current formation, no call, no key and no
// doubles, then the remembered defence if this side asked to repeat it.
void BuildDefenseCallBox(Session& s, DefenseBox& box, bool networked) {
  Game& g = s.game;
  FillPlatoonList(s, box);
  FillBlitzList(s, box);
  g.DefenseCall.clear();
  box.DefenseShowClockCheck = false;
  box.DefenseList.Index = -1;
  box.CpuEnabled = !networked && g.PlayPhase != "EXTRAPOINTOFFENSE";
  box.AudibleShown = g.AudibleState == 2;
  box.AudibleLines.clear();
  if (box.AudibleShown) {
    box.CpuEnabled = false;
    box.AudibleLines = {"", "",
                        "", "    Offense Is Showing..",
                        "", "    " + s.tables.OffenseFormationNames[At(OffFormation(g))],
                        ""};
  } else {
    box.CpuEnabled = !networked;
  }
  FillDefenseCallBox(s, box);

  // The fill above showed the key and doubles of the last call, so both the game's fields and the
  // list marks are now cleared together.
  g.KeyedPlayer = 0;
  g.DoubledReceivers.fill(0);
  CheckDoubleCoverage(s, box);
  box.DoubledLabel = DoubledLabelText(g.DoublesAvailable);
  box.KeyList.Index = 0;
  Deselect(box.DoubledList);
  Mark(box.DoubledList, 0, true);

  box.KeyList.Enabled = true;
  box.DoubledList.Enabled = g.CoverageType == "MAN";
  if (g.DefenseCall == "PASS") box.KeyList.Enabled = false;
  if (g.DefenseCall == "RUN") box.DoubledList.Enabled = false;
  if (g.DefenseCall == "GOALLINE" || g.DefenseCall == "PREVENT") {
    box.KeyList.Enabled = false;
    box.DoubledList.Enabled = false;
  }

  const std::string city(Trim(FixedText(s.slots.SlotTeams[SideAt(g.DefenseSide)].City, 15)));
  box.Title = city + (g.PlayPhase == "EXTRAPOINTDEFENSE" ? " Defense  *** EXTRA POINT ***" : " Defense");
  const SideColors colors = CallSideColors(s, g.DefenseSide);
  box.TitleFore = colors.Fore;
  box.TitleBack = colors.Back;

  // The number of backs has the last word over the coverage: man coverage with three backs still
  // closes the doubled list.
  const int backs = DefensiveBacks(s);
  if (g.CoverageType == "ZONE") {
    box.DoubledList.Enabled = false;
    g.DoubledReceivers.fill(0);
  } else if (backs <= 4) {
    box.DoubledList.Enabled = true;
  }
  if (backs <= 3) box.DoubledList.Enabled = false;
  if (backs > 4) box.KeyList.Enabled = false;

  if (g.DefenseCall == "RUN") {
    DoubledNone(s, box);
    box.DoubledList.Enabled = false;
  }
  if (g.DefenseCall == "PASS") {
    KeyNone(s, box);
    box.KeyList.Enabled = false;
  }
  box.BlitzListEnabled = true;
  if (g.DefenseCall == "GOALLINE" || g.DefenseCall == "PREVENT") {
    KeyNone(s, box);
    DoubledNone(s, box);
    box.KeyList.Enabled = false;
    box.DoubledList.Enabled = false;
    box.BlitzListEnabled = false;
  }

  // The memory is kept per side, so each coach's repeated defence comes back when his own team
  // defends.
  const RepeatDefenseMemory memory = box.Repeat[SideAt(g.DefenseSide)];
  box.StickyCheck = memory.RepeatDefense == 1;
  if (!box.StickyCheck) return;
  box.DefenseBoxBusy = 1;
  // The memory holds the list entry, counted from 0, and the game counts formations from 1: entry
  // 2 is formation 3. The blitz and spy lists are rebuilt at once because the entries replayed
  // below are positions in them.
  if (memory.RepeatDefensePlatoon != DefFormation(g) - 1 && memory.RepeatDefensePlatoon >= 0 &&
      memory.RepeatDefensePlatoon < kDefenseFormations) {
    g.DefenseFormation = memory.RepeatDefensePlatoon + 1;
    box.DefensePlatoonList.Index = memory.RepeatDefensePlatoon;
    FillBlitzList(s, box);
    FillQbSpyList(s, box);
    DrawDefense(s);
  }
  SelectCoverage(s, box, memory.RepeatCoverage);
  SelectDefLine(s, box, memory.RepeatDefLine);
  // Set again because a changed coverage or line rebuilds the box, and that clears the flag.
  box.DefenseBoxBusy = 1;
  if (Change(box.PassSpreadList, memory.RepeatPassSpread)) {
    static constexpr std::array<const char*, 3> kSpreads = {"NORMAL", "OUT", "IN"};
    g.PassSpread = kSpreads[At(std::clamp(memory.RepeatPassSpread, 0, 2))];
  }
  SelectStyle(s, box, memory.RepeatStyle);
  if (memory.RepeatQbSpy >= 0 && memory.RepeatQbSpy < static_cast<int>(box.QBspyList.Lines.size())) {
    box.QBspyList.Index = memory.RepeatQbSpy;
    g.QbSpy = box.QbSpyCandidates[At(memory.RepeatQbSpy)];
  }
  // Key and doubles exclude each other, and the later choice wins: a remembered double replayed
  // after this would clear the key.
  SelectKey(s, box, memory.RepeatKey);
  for (int entry = 0; entry <= kDoubledSlots; ++entry)
    if (memory.RepeatDoubled[At(entry)] == -1) ClickDoubled(s, box, entry, true);
  // ClickBlitz toggles, so the replay depends on FillBlitzList having left all marks at 0.
  for (int line = 0; line < static_cast<int>(box.BlitzList.Lines.size()) && line < 9; ++line)
    if (memory.RepeatBlitz[At(line)] == -1) ClickBlitz(s, box, line);
  box.DefenseBoxBusy = 0;
}

// Applies call 1 to 5 to the game and the box. It returns false for an unknown number or a call
// the formation doesn't allow; a refused selection also falls back to BASIC, while a refused call
// from the list leaves the earlier one standing.
bool ApplyDefenseCall(Session& s, DefenseBox& box, int call, bool selecting) {
  Game& g = s.game;
  const int backs = DefensiveBacks(s);
  std::string refusal;
  // With five or more backs RUN and GOALLINE are refused, with three or fewer PASS and PREVENT.
  // Exactly four backs may play them all.
  if ((call == 2) && backs > 4) refusal = "You may not call a RUN defense with 5 or more defensive backs!";
  if ((call == 3 || call == 4) && backs <= 3)
    refusal = "You may not call a PASS defense with fewer than 4 defensive backs!";
  if (call == 5 && backs > 4)
    refusal = "You may not call a GOAL LINE defense with 5 or more defensive backs!";
  if (call < 1 || call > 5) return false;
  if (!refusal.empty()) {
    s.messages->Show(refusal, "Illegal Play Call!");
    if (selecting) {
      g.DefenseCall = "BASIC";
      box.DefenseList.Index = 0;
    }
    return false;
  }
  switch (call) {
    case 1:
      g.DefenseCall = "BASIC";
      break;
    case 2:
      g.DefenseCall = "RUN";
      g.DoubledReceivers.fill(0);
      break;
    case 3:
      g.DefenseCall = "PASS";
      g.KeyedPlayer = 0;
      break;
    case 4:
      g.DefenseCall = "PREVENT";
      SelectCoverage(s, box, 2);
      // Written again because SelectCoverage returns early when that entry is already selected.
      g.CoverageType = "ZONE";
      g.CoverageDepth = "DEEP";
      ClearBlitz(s, box);
      break;
    default:
      g.DefenseCall = "GOALLINE";
      if (selecting) SelectCoverage(s, box, 4);
      g.CoverageType = "MAN";
      g.CoverageDepth = "TIGHT";
      g.DoubledReceivers.fill(0);
      g.KeyedPlayer = 0;
      ClearBlitz(s, box);
      break;
  }
  // The lists are rebuilt before the call's own limits are set below, since the rebuild can open
  // the key list again through DoubledNone.
  FillDefenseCallBox(s, box);
  box.BlitzListEnabled = true;
  if (selecting) box.CoverageList.Enabled = true;
  if (g.DefenseCall == "RUN") {
    DoubledNone(s, box);
    box.DoubledList.Enabled = false;
  }
  if (g.DefenseCall == "PASS") {
    KeyNone(s, box);
    box.DoubledList.Enabled = g.CoverageType == "MAN" && backs > 3;
    box.KeyList.Enabled = false;
  }
  if (g.DefenseCall == "GOALLINE" || g.DefenseCall == "PREVENT") {
    KeyNone(s, box);
    DoubledNone(s, box);
    box.KeyList.Enabled = false;
    box.DoubledList.Enabled = false;
    ClearBlitz(s, box);
    box.BlitzListEnabled = false;
    // These two calls fix the coverage themselves, so the coach may not change it until he selects
    // another call.
    if (selecting) box.CoverageList.Enabled = false;
  }
  return true;
}

// Sends the selected call. The call is applied to the game before the checks for a busy display
// and the turn, so a false result can still leave a new DefenseCall behind.
bool DefensePlayCalledFromList(DefenseDesk& desk) {
  Session& s = desk.session;
  DefenseBox& box = desk.box;
  Game& g = s.game;
  const int entry = box.DefenseList.Index;
  if (entry < 0 || static_cast<size_t>(entry) >= box.DefenseList.Lines.size()) return false;
  // The call is the digit that starts the line, so each line must be non-empty and begin with it:
  // '3' - '0' is 3, PASS.
  const int call = box.DefenseList.Lines[At(entry)].front() - '0';
  if (!ApplyDefenseCall(s, box, call, false)) return false;
  if (box.DefenseFormationChanging == 1 || desk.hourglass || g.ShowingPlay == 1) return false;
  if (!MayCallNow(desk.turn)) return false;
  if (desk.turn.ClientSide() > 0) desk.turn.ShowTurnLight(false);
  g.PassBlockFlags = g.SavedPassBlockFlags;
  g.SplitWideBackFlag = g.SavedSplitWideBackFlags;
  g.SplitWideTightEndFlag = g.SavedSplitWideTightEndFlags;
  RepeatDefenseMemory& memory = box.Repeat[SideAt(g.DefenseSide)];
  // Wiped first, so sending a call without the repeat tick makes this side forget its remembered
  // defence.
  memory = RepeatDefenseMemory{};
  if (box.StickyCheck) {
    memory.RepeatDefense = 1;
    // Without a selection in the formation list, the formation in play is stored, shifted to the
    // list's count from 0.
    memory.RepeatDefensePlatoon =
        box.DefensePlatoonList.Index >= 0 ? box.DefensePlatoonList.Index : DefFormation(g) - 1;
    memory.RepeatCoverage = box.CoverageList.Index;
    memory.RepeatDefLine = box.DefLineList.Index;
    memory.RepeatKey = box.KeyList.Index;
    memory.RepeatStyle = box.StyleList.Index;
    memory.RepeatPassSpread = box.PassSpreadList.Index;
    memory.RepeatQbSpy = box.QBspyList.Index;
    // Selected entries are stored as -1 and the others as 0; the replay in BuildDefenseCallBox
    // tests for -1.
    for (int e = 0; e <= kDoubledSlots; ++e)
      memory.RepeatDoubled[At(e)] = box.DoubledList.IsSelected(e) ? -1 : 0;
    for (int e = 0; e < 9; ++e) memory.RepeatBlitz[At(e)] = box.BlitzList.IsSelected(e) ? -1 : 0;
  }
  g.OffensePace[SideAt(g.DefenseSide)] = box.DefenseShowClockCheck ? 1 : 0;
  return FbPlayCallingBoxCommand(s, desk.turn, desk.engine, desk.hourglass);
}

// The list entry counts from 0 and the calls from 1. With nothing selected the call is 0, which
// ApplyDefenseCall turns down.
void SelectDefenseCall(Session& s, DefenseBox& box) {
  ApplyDefenseCall(s, box, box.DefenseList.Index + 1, true);
}

// With DefensePlaySelect at 0 one click sends the call at once. Otherwise the click only selects
// it, and with the setting at 1 a double click sends it.
void ClickDefenseList(DefenseDesk& desk, int entry) {
  if (entry < 0 || entry >= static_cast<int>(desk.box.DefenseList.Lines.size())) return;
  desk.session.hooks->HideOpeningPicture();
  desk.box.DefenseList.Index = entry;
  if (desk.session.setup.ProgramSetup.DefensePlaySelect == 0) {
    DefensePlayCalledFromList(desk);
  } else {
    SelectDefenseCall(desk.session, desk.box);
  }
}

void DoubleClickDefenseList(DefenseDesk& desk) {
  if (desk.session.setup.ProgramSetup.DefensePlaySelect == 1) DefensePlayCalledFromList(desk);
}

void SelectDefensePlatoon(Session& s, DefenseBox& box, int entry) {
  FillPlatoonList(s, box);
  if (entry < 0 || entry >= kDefenseFormations || !Change(box.DefensePlatoonList, entry)) return;
  // While this is set, DefensePlayCalledFromList returns before sending anything.
  box.DefenseFormationChanging = 1;
  s.game.DefenseFormation = entry + 1;
  DrawDefense(s);
  // BuildDefenseCallBox clears the call, so it is kept here and put back afterwards.
  const std::string call = s.game.DefenseCall;
  FillQbSpyList(s, box);
  BuildDefenseCallBox(s, box);
  s.game.DefenseCall = call;
  box.DefenseFormationChanging = 0;
}

// Zone drops the doubled receivers and closes their list. The rebuild here isn't held back by
// DefenseBoxBusy.
void SelectCoverage(Session& s, DefenseBox& box, int entry) {
  if (entry < 0 || !Change(box.CoverageList, entry)) return;
  Game& g = s.game;
  ApplyCoverageEntry(g, entry);
  if (g.CoverageType == "ZONE") {
    box.DoubledList.Enabled = false;
    g.DoubledReceivers.fill(0);
  } else {
    box.DoubledList.Enabled = true;
  }
  FillDefenseCallBox(s, box);
  DrawDefense(s);
}

void SelectDefLine(Session& s, DefenseBox& box, int entry) {
  if (entry < 0 || !Change(box.DefLineList, entry)) return;
  s.game.DefenseLineSlant = kSlants[At(std::min(entry, 4))];
  FillDefenseCallBox(s, box);
}

void SelectPassSpread(DefenseDesk& desk, int entry) {
  if (entry < 0 || !Change(desk.box.PassSpreadList, entry)) return;
  if (!MayCallNow(desk.turn)) return;
  Session& s = desk.session;
  s.game.PassSpread = entry == 1 ? "OUT" : entry == 2 ? "IN" : "NORMAL";
  DrawBoth(s);
  FillDefenseCallBox(s, desk.box);
}

void SelectStyle(Session& s, DefenseBox& box, int entry) {
  if (entry < 0 || !Change(box.StyleList, entry)) return;
  // The style is the line's text after its first three characters, in capitals. A line shorter
  // than three characters would make substr throw.
  s.game.DefenseStyle = UpperCase(box.StyleList.Lines[At(entry)].substr(3));
  RefreshEstimates(s, box);
}

// Keying a runner gives up all doubles and closes their list. Choosing "None" opens it again, and
// the rebuild closes it once more if the coverage is zone or there are too few backs.
void SelectKey(Session& s, DefenseBox& box, int entry) {
  if (entry < 0 || entry > kKeySlots || !Change(box.KeyList, entry)) return;
  Game& g = s.game;
  if (entry == 0) {
    g.KeyedPlayer = 0;
    box.DoubledList.Enabled = true;
  } else {
    g.KeyedPlayer = OffensePlayerAt(s, entry);
    g.DoubledReceivers.fill(0);
    g.DoubledReceiverCount = 0;
    Deselect(box.DoubledList);
    Mark(box.DoubledList, 0, true);
    box.DoubledList.Enabled = false;
  }
  RefreshEstimates(s, box);
}

// Changes which run the key rows are estimated for; the defence itself stays the same.
void SelectKeyedOffense(Session& s, DefenseBox& box, int entry) {
  if (entry >= 0 && Change(box.KeyedOffenseList, entry)) FillDefenseCallBox(s, box);
}

void SelectDoubledPass(Session& s, DefenseBox& box, int entry) {
  if (entry >= 0 && Change(box.DoubledPassList, entry)) FillDefenseCallBox(s, box);
}

// Doubles or releases a receiver; it does nothing unless a game is in progress. The available
// doubles are counted afresh first, since blitzers or coverage may have changed.
void ClickDoubled(Session& s, DefenseBox& box, int entry, bool selected) {
  Game& g = s.game;
  if (g.GameInProgress != "Y" || entry < 0 || entry > kDoubledSlots) return;
  if (static_cast<size_t>(entry) >= box.DoubledList.Selected.size()) return;
  CheckDoubleCoverage(s, box);
  Mark(box.DoubledList, entry, selected);
  if (entry > 0 && selected) {
    int count = 0;
    for (int e = 1; e <= kDoubledSlots; ++e) count += box.DoubledList.IsSelected(e) ? 1 : 0;
    // The clicked entry is already marked and so is counted. With one double available and one
    // receiver marked, a second click makes 2, and that mark is taken back with the game's doubles
    // untouched.
    if (count > g.DoublesAvailable) {
      Mark(box.DoubledList, entry, false);
      const char* refusal = g.DoublesAvailable <= 0   ? "You may not double a receiver!"
                            : g.DoublesAvailable == 1 ? "You may only double one receiver!"
                                                      : "You may only double two receivers!";
      s.messages->Show(refusal, "Double Coverage");
    } else {
      // An accepted double gives up the key, the counterpart of SelectKey giving up the doubles.
      g.DoubledReceivers[At(entry)] = OffensePlayerAt(s, entry);
      Mark(box.DoubledList, 0, false);
      box.KeyList.Enabled = false;
      box.KeyList.Index = 0;
      g.KeyedPlayer = 0;
    }
  } else if (entry > 0) {
    g.DoubledReceivers[At(entry)] = 0;
  } else if (selected) {
    DoubledNone(s, box);
  }
  RefreshEstimates(s, box);
}

// Ignored while the display is busy, a play is being shown or it isn't this coach's turn.
void SelectQbSpy(DefenseDesk& desk, int entry) {
  Session& s = desk.session;
  if (desk.hourglass || s.game.ShowingPlay == 1) return;
  if (entry < 0 || !Change(desk.box.QBspyList, entry)) return;
  if (!MayCallNow(desk.turn)) return;
  s.game.QbSpy = desk.box.QbSpyCandidates[At(std::min(entry, 11))];
}

void ClickSwapCorners(DefenseDesk& desk) {
  Session& s = desk.session;
  if (desk.hourglass || s.game.ShowingPlay == 1) return;
  if (!MayCallNow(desk.turn)) return;
  int32_t& swap = s.game.CornerbackSwap[SideAt(s.game.DefenseSide)];
  swap = swap == 0 ? 1 : 0;
  // The swap changes who covers whom, so the assignments are renewed before the field is drawn and
  // the estimates read them.
  AssignCoverage(s);
  DrawBoth(s);
  RefreshEstimates(s, desk.box);
}

// Toggles one blitzer. The marks go by entry number and the highlighting by line, and the two
// differ once a lineman has been passed over.
void ClickBlitz(Session& s, DefenseBox& box, int line) {
  if (line < 0 || static_cast<size_t>(line) >= box.BlitzEntryNumbers.size()) return;
  Game& g = s.game;
  const int n = box.BlitzEntryNumbers[At(line)];
  const int32_t player = std::min(DefensePlayerAt(s, box.FirstBlitzSlot + n - 1), 75);
  int32_t& mark = g.BlitzListMarks[At(n)];
  if (mark == 1) {
    mark = 0;
    --g.BlitzerCount;
    g.BlitzFlag[At(player)] = 0;
  } else {
    mark = 1;
    ++g.BlitzerCount;
    g.BlitzFlag[At(player)] = 1;
  }
  Mark(box.BlitzList, line, mark == 1);
  // The rebuild recounts the available doubles, because a blitzer can't double a receiver.
  FillDefenseCallBox(s, box);
}

// Takes effect when a call is sent: the memory is written then, and the next build sets the tick
// from that memory.
void SetRepeatDefense(DefenseBox& box, bool checked) {
  box.StickyCheck = checked;
}

// Stored for the defending side when the call is sent; building the box clears it.
void SetClockOptions(DefenseBox& box, bool checked) {
  box.DefenseShowClockCheck = checked;
}

// Carries out an option by its code: 0, 8 and 9 style, 1 to 7 coverage type, 91 to 95 line slant,
// 96 to 98 pass spread, 99 the cornerback swap. Other codes do nothing. Code 93 gives entry 2,
// OUTSIDE.
void ToggleDefenseOption(Session& s, DefenseBox& box, int code) {
  Game& g = s.game;
  if (code == 0 || code == 8 || code == 9) {
    const int entry = code == 0 ? 0 : code == 8 ? 1 : 2;
    SelectStyle(s, box, entry);
    // Written after SelectStyle, so the style holds even if the entry was already current or its
    // line reads differently.
    g.DefenseStyle = code == 0 ? "NORMAL" : code == 8 ? "AGGRESSIVE" : "CONSERVATIVE";
  } else if (code >= 1 && code <= 7) {
    g.CoverageType = code <= 3 ? "ZONE" : "MAN";
    if (code == 3 || code == 4) DrawBoth(s);
  } else if (code >= 91 && code <= 95) {
    SelectDefLine(s, box, code - 91);
    g.DefenseLineSlant = kSlants[At(code - 91)];
  } else if (code >= 96 && code <= 98) {
    static constexpr std::array<const char*, 3> kSpreads = {"NORMAL", "OUT", "IN"};
    g.PassSpread = kSpreads[At(code - 96)];
  } else if (code == 99) {
    int32_t& swap = g.CornerbackSwap[SideAt(g.DefenseSide)];
    swap = swap == 0 ? 1 : 0;
    AssignCoverage(s);
    DrawBoth(s);
  }
}

}  // namespace huddle
