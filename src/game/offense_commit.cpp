/*
 * Turns a picked pop-up line, or a field-goal box row, into the call variables of the game state
 * and passes the play on. Both entry points build a short-lived object that first saves the
 * blocking and split flags, then sets the call, then goes through one shared closing sequence.
 * That sequence hides the pop-up, checks legality, asks the questions, restores the held defence,
 * clears the last play's results and hands over. The order matters: a refusal or a taken-back call
 * leaves before the defence and results are touched, and the hand-over works on the state prepared
 * just before it.
 */
#include "game/offense_commit.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "game/offense_call_box.h"
#include "game/play_call.h"
#include "model/lineups.h"

namespace huddle {

namespace {

constexpr int kTrickPassLabel = 47;

// Negative values become 0, since a cast to size_t would otherwise turn -1 into a huge index. The
// upper end is not checked here, so callers clamp it where needed.
size_t At(int value) {
  return static_cast<size_t>(std::max(value, 0));
}

// The player-list lines whose call is fixed: key word, call, direction, route.
struct FixedCall {
  // Compared with a key cut to ten characters, so a longer text here could never match:
  // "Intentional Delay" arrives as "INTENTIONA".
  const char* Key;
  const char* Call;
  const char* Direction;
  const char* Route;
};
constexpr FixedCall kFixedCalls[] = {
    {"DRAW", "DRAW", "", ""},
    {"DIVE", "DIVE", "", ""},
    {"BOOTLEG", "BOOTLEG", "", ""},
    {"SNEAK", "QBSNEAK", "", ""},
    {"KNEEL", "QBKNEEL", "", ""},
    {"TRAP-L", "TRAP", "L", ""},
    {"TRAP-R", "TRAP", "R", ""},
    {"OFF TKLE-L", "OFFTACKLE", "L", ""},
    {"OFF TKLE-R", "OFFTACKLE", "R", ""},
    {"SWEEP-L", "SWEEP", "L", ""},
    {"SWEEP-R", "SWEEP", "R", ""},
    {"PITCH-L", "PITCH", "L", ""},
    {"PITCH-R", "PITCH", "R", ""},
    {"TAKE SAFET", "TAKESAFETY", "", ""},
    {"QUICK KICK", "PUNTQUICK", "", ""},
    {"SCREEN", "SCREEN", "", ""},
    {"SHORT-FLAT", "SHORT", "", "FLAT"},
    {"SHO-CROSS", "SHORT", "", "CROSS"},
    {"SHO-OUT", "SHORT", "", "OUT"},
    {"SHO-SLANT", "SHORT", "", "SLANT"},
    {"SHO-HITCH", "SHORT", "", "HITCH"},
    {"MED-CROSS", "MEDIUM", "", "CROSS"},
    {"MED-OUT", "MEDIUM", "", "OUT"},
    {"MED-SLANT", "MEDIUM", "", "SLANT"},
    {"MED-HITCH", "MEDIUM", "", "HITCH"},
    {"LONG-CROSS", "LONG", "", "CROSS"},
    {"LONG-OUT", "LONG", "", "OUT"},
    {"LONG-SLANT", "LONG", "", "SLANT"},
    {"LONG-HITCH", "LONG", "", "HITCH"},
    {"LONG-FLY", "LONG", "", "FLY"},
    {"BOMB-FLY", "BOMB", "", "FLY"},
    {"BOMB-POST", "BOMB", "", "POST"},
    {"INTENTIONA", "INTENTIONAL-DELAY", "", ""},
};

// A line's key word: its first ten characters, trimmed and upper-cased.
std::string KeyWord(const std::string& line) {
  // Cutting comes before trimming, so a short name loses the padding between it and the next
  // column. Any two lines that share their first ten characters would get the same key.
  return UpperCase(Trim(line.substr(0, std::min<size_t>(10, line.size()))));
}

// PUNTQUICK is left out on purpose of the hand-over: it goes through ProcessPlayCall like a
// scrimmage play, and the early-kick question names it separately.
bool IsPuntKind(const std::string& call) {
  return IsOneOf(call, {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS"});
}

bool IsFieldGoalKind(const std::string& call) {
  return IsOneOf(call, {"FIELDGOAL", "FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER"});
}

// Serves one commit and keeps references to its arguments, so it must not outlive them.
class Commit {
 public:
  Commit(Session& s, const PickedLine& line, const OffenseCommitSeams& seams)
      : s_(s), g_(s.game), line_(line), seams_(seams) {}

  CommitOutcome Run() {
    CommitOutcome out;
    Begin();
    const std::string trimmed(Trim(line_.Text));
    // A line ending in "---" cannot be run. It is turned down before any call is set and before
    // the pop-up is hidden, so PopupHidden stays false and the user can pick again.
    if (trimmed.size() >= 3 && trimmed.compare(trimmed.size() - 3, 3, "---") == 0) {
      Refuse("Illegal Play Call!");
      return out;
    }
    const std::string key = KeyWord(line_.Text);
    // PlayListMode tells whose list was open: "PLAY" covers the lists of one play and the kick
    // boxes, any other value the list of one player.
    if (g_.PlayListMode != "PLAY")
      PlayerLine(key);
    else
      PlayLine(key);
    return Finish();
  }

  // The field-goal box's row: its call, with the holder or kicker as the player of a fake.
  CommitOutcome Kick(const std::string& call) {
    Begin();
    const size_t off = At(g_.OffenseSide);
    const Lineups& l = s_.slots.lineups;
    g_.PlayCall = call;
    if (call == "FAKERUN-HOLDER") g_.BallCarrier = l.Holder[off];
    if (call == "FAKERUN-KICKER") g_.BallCarrier = l.FieldGoalKicker[off];
    if (call == "FAKEPASS-HOLDER") g_.Passer = l.Holder[off];
    return Finish();
  }

 private:
  // The options as committed are kept for the defence's call, which shares their controls.
  void Begin() {
    // Reset for each commit, because only the QB OPTION line sets it to "Y" and an earlier option
    // play would otherwise carry over.
    g_.QbOptionPlay = "N";
    g_.SavedPassBlockFlags = g_.PassBlockFlags;
    g_.SavedSplitWideBackFlags = g_.SplitWideBackFlag;
    g_.SavedSplitWideTightEndFlags = g_.SplitWideTightEndFlag;
  }

  // From the pop-up's closing on: the refusals, the questions, the defence put back, the hand-over.
  CommitOutcome Finish() {
    CommitOutcome out;
    g_.SelectedPlayLabel = 0;
    if (seams_.HidePopup) seams_.HidePopup();
    out.PopupHidden = true;
    // Result starts as Refused, so returning here reports a refusal although the pop-up is already
    // hidden.
    if (!Legal()) return out;
    // The early-kick question comes first; if it is answered no, the poor-call check is not run at
    // all.
    if (!EarlyKickConfirmed() || (seams_.PoorCallAccepted && !seams_.PoorCallAccepted(s_))) {
      out.Result = CommitResult::TakenBack;
      return out;
    }
    // The live defence fields are overwritten with the held ones, and this must happen before
    // HandOn, which starts processing with them.
    g_.DefenseFormation = g_.ShownDefenseFormation;
    g_.DefenseCall = g_.HeldDefenseCall;
    g_.CoverageType = g_.HeldCoverageType;
    g_.CoverageDepth = g_.HeldCoverageDepth;
    g_.YardsGained = 0;
    g_.Touchdown = "N";
    g_.FumbleOutcome = "N";
    g_.PenaltyOnPlay = "N";
    g_.PassResult.clear();
    g_.FumbleReturnYards = 0;
    g_.KickDistance = 0;
    g_.ReturnYards = 0;
    g_.PuntOutcome.clear();
    // Building the lists leaves estimate mode at 1; it has to be 0 before the call is handed on as
    // a real play.
    g_.EstimateMode = 0;
    HandOn();
    out.Result = CommitResult::Committed;
    return out;
  }

  // Gives 0 when no side 1 or 2 has the ball. Formation and slot are clamped to 0..12 and 0..11 to
  // stay inside the lineup table.
  int32_t SlotPlayer(int slot) const {
    if (g_.OffenseSide < 1 || g_.OffenseSide > 2) return 0;
    return s_.slots.lineups.OffenseLineup[At(g_.OffenseSide)][At(std::clamp(g_.OffenseFormation, 0, 12))]
                                         [At(std::clamp(slot, 0, 11))];
  }

  // Slot and player are set together because Legal looks up the pass-block flag by slot but names
  // the player by BallCarrier.
  void Carrier(int slot) {
    g_.BallCarrierSlot = slot;
    g_.BallCarrier = SlotPlayer(slot);
  }

  std::string SlotPosition(int slot) const {
    return std::string(Trim(s_.tables.OffenseSlotPositions[At(std::clamp(slot, 0, 11))]
                                                          [At(std::clamp(g_.OffenseFormation, 0, 12))]));
  }

  // An empty direction or route leaves the old value standing, so a caller that wants none must
  // clear the field first, as PlayerLine does.
  void Call(const std::string& call, const std::string& direction = "", const std::string& route = "") {
    g_.PlayCall = call;
    if (!direction.empty()) g_.RunDirection = direction;
    if (!route.empty()) g_.PassRoute = route;
  }

  // A line of a player's list: his plays, some with a drawn direction or route.
  void PlayerLine(const std::string& key) {
    Carrier(g_.PickedPlayerSlot);
    g_.PassRoute.clear();
    g_.RunDirection.clear();
    Dice& dice = *s_.dice;
    if (IsOneOf(key, {"TRAP", "OFF TKLE", "SWEEP", "PITCH"})) {
      Call(key == "OFF TKLE" ? "OFFTACKLE" : key, dice.RollDice(2) == 1 ? "R" : "L");
    } else if (key == "SHORT") {
      // 1 or 2 gives OUT, 3 or 4 SLANT, 6 or 7 HITCH; everything else, 5 included, gives CROSS.
      const int d = dice.RollDice(10);
      Call("SHORT", "", d <= 2 ? "OUT" : d <= 4 ? "SLANT" : (d == 6 || d == 7) ? "HITCH" : "CROSS");
    } else if (key == "MEDIUM" || key == "LONG") {
      const int d = dice.RollDice(10);
      Call(key, "", d <= 2 ? "OUT" : d <= 4 ? "SLANT" : d <= 6 ? "HITCH" : d <= 8 ? "FLY" : "CROSS");
    } else if (key == "BOMB") {
      Call("BOMB", "", dice.RollDice(2) == 1 ? "POST" : "FLY");
    } else if (key == "QB OPTION") {
      // One roll decides who runs: the quarterback on a sweep, or the player in slot 1 on a pitch.
      // Carrier replaces the picked player set above.
      g_.QbOptionPlay = "Y";
      if (dice.RollDice(2) == 1) {
        Call("SWEEP");
        Carrier(kQuarterbackSlot);
      } else {
        Call("PITCH");
        Carrier(1);
      }
    } else {
      // No row matching leaves PlayCall as it was, so a new kind of list line needs its own row.
      for (const FixedCall& fixed : kFixedCalls)
        if (key == fixed.Key) Call(fixed.Call, fixed.Direction, fixed.Route);
    }
  }

  // A line of a play's list, or of the punt or field-goal box.
  void PlayLine(const std::string& key) {
    // List rows count from 0 and slots from 1, so row 2 is slot 3. For an ordinary play only the
    // carrier changes here; its call was set when the list was filled.
    Carrier(line_.Index + 1);
    const size_t off = At(g_.OffenseSide);
    const Lineups& l = s_.slots.lineups;
    if (key == "PUNT DEEP") {
      g_.PlayCall = "PUNTDEEP";
    } else if (key == "PUNT SIDEL") {
      g_.PlayCall = "PUNTSIDELINE";
    } else if (key == "PUNT POOCH") {
      g_.PlayCall = "PUNTPOOCH";
    } else if (key == "FAKE RUN") {
      g_.PlayCall = "FAKERUN";
    } else if (key == "FAKE PASS") {
      g_.PlayCall = "FAKEPASS";
      g_.Passer = l.Punter[off];
    } else if (key == "INTENTIONA") {
      g_.PlayCall = "INTENTIONAL-DELAY";
    } else if (key == "FIELD GOAL") {
      g_.PlayCall = "FIELDGOAL";
    } else if (key == "HOLDER RUN") {
      g_.PlayCall = "FAKERUN-HOLDER";
      g_.BallCarrier = l.Holder[off];
    } else if (key == "KICKER RUN") {
      g_.PlayCall = "FAKERUN-KICKER";
      g_.BallCarrier = l.FieldGoalKicker[off];
    } else if (key == "HOLDER PAS") {
      g_.PlayCall = "FAKEPASS-HOLDER";
      g_.Passer = l.Holder[off];
    } else if (line_.Title == OffensePlayOfLabel(kTrickPassLabel).LongName) {
      // The trick pass depends on the position of the man picked, so its call is set again for his
      // slot, after Carrier has stored it.
      SetPlayLabelCall(s_, kTrickPassLabel, g_.BallCarrierSlot);
    }
  }

  void Refuse(const std::string& message, const std::string& title = "") {
    s_.messages->Show(message, title.empty() ? message : title);
  }

  bool Legal() {
    const ShortText& call = g_.PlayCall;
    const int slot = g_.BallCarrierSlot;
    // Only passes are checked, and a flag of 1 at the receiver's slot refuses the call.
    if (IsOneOf(call, {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HOOK&LAD", "HAILMARY"}) &&
        slot >= 1 && At(slot) < g_.PassBlockFlags.size() && g_.PassBlockFlags[At(slot)] == 1) {
      Refuse(std::string(Trim(s_.slots.SlotLastNames[At(g_.OffenseSide)][At(g_.BallCarrier)])) +
                 " is selected to pass block!",
             "Illegal Play Call!");
      return false;
    }
    const int ytg = g_.YardsToGoal;
    // The limit is inclusive: with 19 yards to go a LONG is refused, with 20 it stands.
    if (call == "LONG" && ytg <= 19) return Refused("Illegal play from inside the 20!");
    if (IsOneOf(call, {"BOMB", "HAILMARY", "FLEAFLKR"}) && ytg <= 29)
      return Refused("Illegal play from inside the 30!");
    if (g_.PassRoute == "FADE" && ytg > 20) return Refused("Illegal play from inside the 20!");
    if (call == "TAKESAFETY" && ytg <= 79) return Refused("Illegal play from outside your own 20!");
    return true;
  }

  bool Refused(const std::string& message) {
    Refuse(message);
    return false;
  }

  bool EarlyKickConfirmed() {
    // Fourth down, or a down outside 1..3, needs no question.
    if (g_.Down < 1 || g_.Down > 3) return true;
    if (g_.PlayCall != "PUNTQUICK" && !IsPuntKind(g_.PlayCall) && !IsFieldGoalKind(g_.PlayCall)) return true;
    if (s_.messages->AskYesNo("Are you sure?", "Confirm play choice.", true)) return true;
    g_.PlayPhase = "OFFENSE";
    return false;
  }

  void HandOn() {
    const bool punt = IsPuntKind(g_.PlayCall);
    const bool fieldGoal = IsFieldGoalKind(g_.PlayCall);
    if (g_.NetClient != "Y") {
      if (punt || fieldGoal) {
        // The phase is set before PrepareNextPlay, so that the step it prepares is the defence's
        // return call.
        g_.PlayPhase = punt ? "PUNTRETURN" : "FIELDGOALRETURN";
        PrepareNextPlay(s_, seams_.Engine);
      } else {
        ProcessPlayCall(s_, seams_.Engine);
      }
      return;
    }
    if (punt || fieldGoal) {
      // The joining computer keeps the kicking phase and sends the call to the host instead of
      // preparing the return itself.
      g_.PlayPhase = punt ? "PUNT" : "FIELDGOAL";
      s_.hooks->SendSpecialTeamsCall(g_);
    } else if (seams_.SendOffenseCall) {
      seams_.SendOffenseCall(s_);
    } else {
      ProcessPlayCall(s_, seams_.Engine);
    }
  }

  Session& s_;
  Game& g_;
  const PickedLine& line_;
  const OffenseCommitSeams& seams_;
};

}  // namespace

CommitOutcome ApplyOffensePlayCall(Session& session, const PickedLine& line,
                                   const OffenseCommitSeams& seams) {
  return Commit(session, line, seams).Run();
}

CommitOutcome ApplyOffenseKickCall(Session& session, const std::string& playCall,
                                   const OffenseCommitSeams& seams) {
  // A named empty line, because the object stores a reference to it; Kick takes its call from the
  // argument and never reads the line.
  const PickedLine none;
  return Commit(session, none, seams).Kick(playCall);
}

}  // namespace huddle
