/*
 * Drives the handlers behind clicks made between plays and checks both the game state they leave
 * and the callbacks they make. BetweenGame wires one session so that every handler leaves a trace
 * in two lists: window seams append to seamsRun, redraw and send hooks append to log. The tests
 * mostly compare those lists whole, so they pin the order of the steps as well as their presence.
 * Both lists keep growing across calls, and a test that wants one call on its own empties them
 * first with Clear(), which leaves the game state as the previous call left it.
 */
#include "game/between_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/play_narrator.h"
#include "game/call_turn_fake.h"
#include "game/defense_box.h"
#include "game/driver_fixture.h"

namespace huddle {
namespace {

// Counts the redraws and sends the handlers ask for.
class BetweenHooks : public test::DriverHooks {
 public:
  void RedrawScoreboard() override { log.push_back("scoreboard"); }
  void RedrawOffense() override { log.push_back("offense"); }
  void RedrawDefense() override { log.push_back("defense"); }
  // The side is part of the entry, so "send 1" also proves whose lineup went to the peer.
  void SendLineup(int side) override { log.push_back("send " + std::to_string(side)); }
  std::vector<std::string> log;
};

// Records ShowPlayByPlay with the history play it was asked for.
class ReplayNarrator : public PlayNarrator {
 public:
  void BuildPlayDescription(Session&) override {}
  void ColorCommentary(Session&) override {}
  void ShowPlayByPlay(Session& s) override {
    // The flag is read at the moment of the call. A handler that asks for the play before raising
    // ReplayingHistory leaves -1 here instead of a believable play number.
    shown.push_back(s.game.ReplayingHistory == "Y" ? s.game.PlayHistoryIndex : -1);
  }
  std::vector<int> shown;
};

// The session's hooks pointer and the seam lambdas hold addresses inside this object, so an
// instance has to stay where it was built; a copy's seams would still write to the original's
// lists.
struct BetweenGame : test::DriverGame {
  BetweenGame() {
    session->hooks = &log;
    // Side 1, the visitor, is human and has the ball; side 2 is the computer's. Tests of the
    // defence turn this round with Humans("C", "H"), because a click on a computer's team is
    // refused.
    Humans("H", "C");
    Waits("OFFENSE");
    g.GameInProgress = "Y";
    g.QuickPlayMode = "N";
    // Player numbers start at 1. Zero in a lineup slot means nobody, as the lineup grid test
    // relies on.
    for (size_t p = 1; p <= 11; ++p) {
      slots.SlotLastNames[1][p] = "Off" + std::to_string(p);
      slots.SlotLastNames[2][p] = "Def" + std::to_string(p);
    }
    // Each seam notes its name when it runs.
    auto note = [this](const char* name) { return [this, name] { seamsRun.push_back(name); }; };
    seams.HidePlayBox = note("hide play box");
    seams.HideFieldPlayerCard = note("hide card");
    seams.DisplayLineupTab = note("lineup tab");
    seams.ResetSpecialFormations = note("special formations");
    seams.FillPlayOptions = note("play options");
    seams.BuildOffenseCallBox = note("offense box");
    seams.BuildDefenseCallBox = note("defense box");
    seams.ShowDefenseBox = note("show defense box");
    seams.FocusKeyList = note("focus");
    // Stands in for the substitution window: it notes side and slot, and edits the lineup only
    // when the test asked for a change.
    seams.QuickSub = [this](int side, int slot) {
      seamsRun.push_back("quick sub " + std::to_string(side) + "/" + std::to_string(slot));
      if (substitute) {
        // The window puts player 12 into the slot of the formation on the field.
        if (side == g.OffenseSide) {
          // The formation is looked up when the window runs, not when the fixture is built, so the
          // edit lands in whatever formation the click has just selected.
          slots.lineups.OffenseLineup[side][g.OffenseFormation][slot] = 12;
        } else {
          slots.lineups.DefenseLineup[side][g.DefenseFormation][slot] = 12;
        }
      }
    };
  }
  // Joins text and title into one string, so a single comparison covers both and a swapped pair
  // fails.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : session->quietMessages.shown) texts.push_back(m.text + " | " + m.title);
    return texts;
  }
  // Only the recordings are emptied. Formation, phase, lineups and the turn fake's counters carry
  // over into the next step.
  void Clear() {
    seamsRun.clear();
    log.log.clear();
    session->quietMessages.shown.clear();
  }

  BetweenHooks log;
  BetweenPlaysSeams seams;
  std::vector<std::string> seamsRun;
  // False plays a window that was closed without a change; true makes each opening put player 12
  // into the clicked slot.
  bool substitute = false;
  DefenseBox box;
  test::RecordingTurn turn;
};

using Strings = std::vector<std::string>;

TEST(QuickSubstitution, TheRefusalsInTheirOrderAndWhatIsRedrawnAfterThem) {
  const std::string computer = "You can only change your team! | Illegal choice";
  const std::string hurry = "Invalid choice! | Lineups can't be changed while in a hurry up";
  const std::string offenseNow = "You can't change the offense now | Invalid choice!";
  const std::string defenseNow = "You can't change the defense now | Invalid choice!";
  const Strings offenseRedraw = {"scoreboard", "offense", "defense"};
  struct Case {
    const char* what;
    // Picks the handler under test: true clicks slot 3 of side 1's offence, false slot 9 of side
    // 2's defence.
    bool offenseMarker;
    const char* visitor;  // the offence's controller
    const char* home;     // the defence's
    const char* phase;
    const char* hurryUp;
    std::string message;  // empty: the window opens
    // Not implied by the message: a refusal over the computer's team still redraws, one over the
    // hurry-up does not. An offence outside its call redraws too, while a defence outside its call
    // does not.
    bool redrawn;
  };
  // Both computer rows also have the hurry-up on and the wrong phase, yet expect the computer
  // message, which proves that this check comes before the other two.
  const Case cases[] = {
      {"the computer's offence", true, "C", "H", "DEFENSE", "Y", computer, true},
      {"offence in a hurry-up", true, "H", "C", "OFFENSE", "Y", hurry, false},
      {"offence outside its call", true, "H", "H", "DEFENSE", "N", offenseNow, true},
      {"offence in its call", true, "H", "C", "OFFENSE", "N", "", true},
      {"the computer's defence", false, "H", "C", "OFFENSE", "Y", computer, true},
      {"defence during the offence's call", false, "C", "H", "OFFENSE", "N", defenseNow, false},
      {"defence in a hurry-up", false, "C", "H", "DEFENSE", "Y", hurry, false},
      {"defence in its call", false, "C", "H", "DEFENSE", "N", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BetweenGame t;
    t.Humans(c.visitor, c.home);
    t.g.PlayPhase = c.phase;
    t.g.HurryUpLock = c.hurryUp;
    if (c.offenseMarker) {
      // The last argument is a zero-based entry of the formation list, so 0 stands for formation
      // 1.
      ClickOffenseMarker(*t.session, t.turn, t.seams, 3, 0);
    } else {
      ClickDefenseMarker(*t.session, t.turn, t.box, t.seams, 9, 0);
    }
    EXPECT_EQ(t.Shown(), c.message.empty() ? Strings{} : Strings{c.message});
    const std::string box = c.offenseMarker ? "offense box" : "defense box";
    const std::string quick = c.offenseMarker ? "quick sub 1/3" : "quick sub 2/9";
    // The player card goes away before anything is checked, so even a refused click hides it.
    Strings seams = {"hide card"};
    // The window has to run before the call box is rebuilt, or the box would be built from the
    // lineup as it was before the change.
    if (c.message.empty()) seams.push_back(quick);
    if (c.redrawn) seams.push_back(box);
    EXPECT_EQ(t.seamsRun, seams);
    EXPECT_EQ(t.log.log, c.redrawn ? offenseRedraw : Strings{});
  }
}

TEST(QuickSubstitution, AChangedLineupIsRefilledAndSentInANetworkGame) {
  BetweenGame t;
  // Side 1 is the host's, so the offence clicked below belongs to this networked game's hosting
  // computer.
  t.turn.networked = true;
  t.turn.hostSide = 1;
  t.turn.clientSide = 2;
  // The window closed without a change: nothing refilled or sent.
  ClickOffenseMarker(*t.session, t.turn, t.seams, 3, 0);
  EXPECT_EQ(t.log.log, (Strings{"scoreboard", "offense", "defense"}));
  // The turn is asked for even though the window changed nothing; only the send depends on a
  // change.
  EXPECT_EQ(t.turn.turnsAsked, 1);

  t.Clear();
  t.substitute = true;
  ClickOffenseMarker(*t.session, t.turn, t.seams, 3, 0);
  // The changed lineup is sent before the three redraws.
  EXPECT_EQ(t.log.log, (Strings{"send 1", "scoreboard", "offense", "defense"}));
  EXPECT_EQ(t.g.TeamSlot, 1);

  // The formation list's entry decides the formation the window works on.
  t.Clear();
  // Entry 2 selects formation 3. The window then edits that formation, since the fake reads
  // OffenseFormation when it runs.
  ClickOffenseMarker(*t.session, t.turn, t.seams, 4, 2);
  EXPECT_EQ(t.g.OffenseFormation, 3);

  // While the peer is calling nothing happens at all.
  t.Clear();
  // Unlike the refusals above, a disabled input stops the click before the card is hidden, and no
  // message is expected to explain it.
  t.turn.enabled = false;
  ClickOffenseMarker(*t.session, t.turn, t.seams, 3, 0);
  EXPECT_TRUE(t.seamsRun.empty());
  EXPECT_TRUE(t.log.log.empty());
}

TEST(QuickSubstitution, TheDefenceGetsItsBlitzListAgainInItsCall) {
  BetweenGame t;
  t.Humans("C", "H");
  t.g.PlayPhase = "DEFENSE";
  t.substitute = true;
  // A line the list would not hold by itself. Seeing it gone shows the rebuild without tying the
  // test to the blitz names.
  t.box.BlitzList.Lines = {"stale"};
  ClickDefenseMarker(*t.session, t.turn, t.box, t.seams, 9, 1);
  EXPECT_EQ(t.g.DefenseFormation, 2);
  EXPECT_NE(t.box.BlitzList.Lines, Strings{"stale"});
  EXPECT_EQ(t.log.log, (Strings{"scoreboard", "offense", "defense"})) << "no peer: nothing sent";
}

TEST(FormationLists, TheOffensiveFormationInUseRefillsNothing) {
  BetweenGame t;
  t.g.OffenseFormation = 2;
  // A hand-made lineup an autofill would not keep.
  auto& field = t.slots.lineups.OffenseLineup[1][2];
  std::swap(field[1], field[7]);
  // A copy of all the side's formations, so a refill of the wrong one would be noticed as well.
  const auto before = t.slots.lineups.OffenseLineup[1];
  // Entry 1 is formation 2, the one already in use.
  ChooseOffenseFormation(*t.session, t.turn, t.seams, 1);
  EXPECT_EQ(t.slots.lineups.OffenseLineup[1], before);
  // Choosing the same formation still closes the play box and returns the focus; only the refill
  // and redraws are skipped.
  EXPECT_EQ(t.seamsRun, (Strings{"hide play box", "focus"}));
  EXPECT_TRUE(t.log.log.empty());
}

TEST(FormationLists, AnotherOffensiveFormationIsFilledAndTheBoxRebuilt) {
  BetweenGame t;
  // These start away from zero so that the resets checked below can be seen to happen.
  t.g.SpecialFormation = 3;
  t.g.PassBlockFlags = {0, 1, 1, 0, 0, 1};
  ChooseOffenseFormation(*t.session, t.turn, t.seams, 4);
  EXPECT_EQ(t.g.OffenseFormation, 5);
  EXPECT_EQ(t.g.SpecialFormation, 0);
  EXPECT_EQ(t.g.PassBlockFlags, (std::array<int32_t, 6>{}));
  EXPECT_EQ(t.g.TeamSlot, 1);
  // The box is rebuilt after the formation resets and the new play options, and the focus is
  // handed back last.
  EXPECT_EQ(t.seamsRun, (Strings{"hide play box", "lineup tab", "special formations", "play options",
                                 "offense box", "focus"}));
  // The scoreboard comes last here, whereas a marker click draws it first.
  EXPECT_EQ(t.log.log, (Strings{"offense", "defense", "scoreboard"}));

  // In the defence's call the list only closes the play box.
  t.Clear();
  t.g.PlayPhase = "DEFENSE";
  // Entry 0 would select formation 1, so a formation still at 5 shows the choice was ignored.
  ChooseOffenseFormation(*t.session, t.turn, t.seams, 0);
  EXPECT_EQ(t.g.OffenseFormation, 5);
  EXPECT_EQ(t.seamsRun, Strings{"hide play box"});

  // A network game not ready yet: nothing.
  t.Clear();
  // Back in the offence's own call, so that only the unready network game can be what stops the
  // list.
  t.g.PlayPhase = "OFFENSE";
  t.turn.networked = true;
  t.turn.hostSide = 1;
  t.turn.ready = false;
  ChooseOffenseFormation(*t.session, t.turn, t.seams, 0);
  EXPECT_EQ(t.g.OffenseFormation, 5);
  EXPECT_TRUE(t.seamsRun.empty());
}

TEST(FormationLists, TheDefensiveListRebuildsTheBoxWithBasicApplied) {
  BetweenGame t;
  t.Humans("C", "H");
  t.g.PlayPhase = "DEFENSE";
  t.g.DefenseFormation = 1;
  t.g.DefenseCall = "PASS";
  t.g.DoubledReceivers = {0, 0, 1, 0, 0, 0};
  // Side 2 starts with a repeat defence and mixed blitz marks, so the checks below can tell a real
  // reset from values that were zero all along.
  t.box.Repeat[2].RepeatDefense = 1;
  t.box.Repeat[2].RepeatBlitz = {-1, 0, -1, 0, 0, 0, 0, 0, 0};
  ChooseDefenseFormation(*t.session, t.turn, t.box, t.seams, 1);
  EXPECT_EQ(t.g.DefenseFormation, 2);
  EXPECT_EQ(t.g.DefenseCall, "BASIC") << "applied, not committed";
  EXPECT_EQ(t.box.DefenseList.Index, 0);
  // The platoon list counts from 0, so its entry 1 matches formation 2.
  EXPECT_EQ(t.box.DefensePlatoonList.Index, 1);
  EXPECT_EQ(t.g.DoubledReceivers, (std::array<int32_t, 6>{}));
  EXPECT_EQ(t.box.Repeat[2].RepeatDefensePlatoon, 1);
  EXPECT_EQ(t.box.Repeat[2].RepeatBlitz, (std::array<int, 9>{}));
  // The changing flag must be down again once the handler returns.
  EXPECT_EQ(t.box.DefenseFormationChanging, 0);
  // The box draws the defence as it applies "Basic"; the refill then redraws both and the scoreboard.
  ASSERT_GE(t.log.log.size(), 3u);
  // Only the tail is compared, because the number of earlier "defense" entries depends on how the
  // box applies its call. The size check before it keeps end() - 3 inside the list.
  EXPECT_EQ(Strings(t.log.log.end() - 3, t.log.log.end()), (Strings{"offense", "defense", "scoreboard"}));
  EXPECT_EQ(t.seamsRun, (Strings{"show defense box", "focus"}));
  EXPECT_EQ(t.g.TeamSlot, 2);

  // The same formation again: the box is rebuilt but nothing refilled, the scoreboard not redrawn.
  t.Clear();
  ChooseDefenseFormation(*t.session, t.turn, t.box, t.seams, 1);
  // Counts are used instead of a whole comparison because rebuilding the box may still draw the
  // defence.
  EXPECT_EQ(std::count(t.log.log.begin(), t.log.log.end(), "scoreboard"), 0);
  EXPECT_EQ(std::count(t.log.log.begin(), t.log.log.end(), "offense"), 0);
  EXPECT_EQ(t.seamsRun, (Strings{"show defense box", "focus"}));

  // In the offence's call the list does nothing, not even the focus.
  t.Clear();
  t.g.PlayPhase = "OFFENSE";
  ChooseDefenseFormation(*t.session, t.turn, t.box, t.seams, 4);
  EXPECT_EQ(t.g.DefenseFormation, 2);
  EXPECT_TRUE(t.seamsRun.empty());
}

TEST(GameLineups, TheRosterWindowOnTheSidesUnitThenBothFormationsRedrawn) {
  BetweenGame t;
  int open = 0;
  std::vector<std::string> asked;
  t.seams.GameLineup = [&](int side) {
    // Records the state seen from inside the window, including the open counter, which is up by
    // one only while the window runs.
    asked.push_back(std::to_string(side) + " " + t.g.LineupUnit + " " + t.g.ScreenMode + " " +
                    std::to_string(open));
  };
  OpenGameLineup(*t.session, t.turn, t.seams, 1, open);
  OpenGameLineup(*t.session, t.turn, t.seams, 2, open);
  EXPECT_EQ(asked, (Strings{"1 O GAMELINEUP 1", "2 D GAMELINEUP 1"}));
  // Each opening takes its own count back, so two in a row end at 0 again.
  EXPECT_EQ(open, 0);
  EXPECT_EQ(t.g.TeamSlot, 2);
  EXPECT_EQ(t.log.log, (Strings{"offense", "defense", "scoreboard", "offense", "defense", "scoreboard"}));
  // Without an opener nothing opens, and the field is still redrawn.
  t.Clear();
  t.seams.GameLineup = nullptr;
  OpenGameLineup(*t.session, t.turn, t.seams, 1, open);
  EXPECT_EQ(t.log.log, (Strings{"offense", "defense", "scoreboard"}));
}

TEST(LineupGrid, TheRowsPlayerWindowExceptInTheLastNineSecondsOfTheClock) {
  struct Case {
    const char* clockOn;
    int seconds;
    bool shown;
  };
  // The limit lies between 9 and 10 seconds and counts only while the play clock is on: with it
  // off, 3 seconds still shows the player.
  const Case cases[] = {{"Y", 9, false}, {"Y", 0, false}, {"Y", 10, true}, {"N", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clockOn) + " " + std::to_string(c.seconds));
    BetweenGame t;
    t.g.PlayClockOn = c.clockOn;
    t.g.PlayClockSeconds = c.seconds;
    t.slots.lineups.OffenseLineup[1][1][4] = 14;
    std::vector<int> windows;
    // Packs side and player into one number: side 1 and player 14 give 114.
    t.seams.PlayerWindow = [&](int side, int player) { windows.push_back(side * 100 + player); };
    const std::optional<int> shown = ClickLineupGrid(*t.session, t.turn, t.seams, 1, 4);
    EXPECT_EQ(shown.has_value(), c.shown);
    EXPECT_EQ(windows, c.shown ? std::vector<int>{114} : std::vector<int>{});
  }
  // The defending side's row is a slot of its defensive formation; an empty slot shows nothing.
  BetweenGame t;
  t.g.DefenseFormation = 3;
  t.slots.lineups.DefenseLineup[2][3][8] = 21;
  // No PlayerWindow is assigned in this second game, so the returned number and the two fields
  // below are the evidence.
  EXPECT_EQ(ClickLineupGrid(*t.session, t.turn, t.seams, 2, 8), 21);
  EXPECT_EQ(t.g.TeamSlot, 2);
  EXPECT_EQ(t.g.PlayerIndex, 21);
  t.slots.lineups.DefenseLineup[2][3][8] = 0;
  EXPECT_EQ(ClickLineupGrid(*t.session, t.turn, t.seams, 2, 8), std::nullopt);
  // Rows count from 1, so row 0 names no slot and gives nothing.
  EXPECT_EQ(ClickLineupGrid(*t.session, t.turn, t.seams, 2, 0), std::nullopt);
}

TEST(PlayHistory, TheButtonsStepThroughThePlaysAndStopAtBothEnds) {
  BetweenGame t;
  ReplayNarrator narrator;
  t.session->narrator = &narrator;
  int clears = 0;
  const auto clear = [&clears] { ++clears; };
  // Nothing kept yet: nothing to show.
  StepPlayHistory(*t.session, -1, clear);
  EXPECT_TRUE(narrator.shown.empty());

  t.g.PlayHistoryCount = 3;
  // The index starts on the newest of the three plays.
  t.g.PlayHistoryIndex = 3;
  struct Step {
    int step;
    int shown;
  };
  // A step past either end shows the end play again: +1 from play 3 shows 3, and -1 from play 1
  // shows 1.
  const Step steps[] = {{+1, 3}, {-1, 2}, {-1, 1}, {-1, 1}, {+1, 2}, {+1, 3}, {+1, 3}};
  std::vector<int> expected;
  for (const Step& s : steps) {
    StepPlayHistory(*t.session, s.step, clear);
    expected.push_back(s.shown);
  }
  EXPECT_EQ(narrator.shown, expected);
  // One clear for each of the seven steps, and none for the earlier call on an empty history.
  EXPECT_EQ(clears, 7);
  // The flag is down again after the last replay, although the narrator saw "Y" each time it was
  // called.
  EXPECT_EQ(t.g.ReplayingHistory, "N");
}

TEST(FieldPlayers, TheSlotOfTheFormationOnTheFieldBySide) {
  BetweenGame t;
  t.g.OffenseFormation = 4;
  t.g.DefenseFormation = 6;
  t.slots.lineups.OffenseLineup[1][4][2] = 31;
  t.slots.lineups.DefenseLineup[2][6][2] = 32;
  EXPECT_EQ(FieldPlayerAt(*t.session, 1, 2), 31);
  EXPECT_EQ(FieldPlayerAt(*t.session, 2, 2), 32);
  // With the sides exchanged, the same call for side 2 now has to read the offensive table, which
  // gives 33 instead of 32.
  t.g.OffenseSide = 2;
  t.g.DefenseSide = 1;
  t.slots.lineups.OffenseLineup[2][4][2] = 33;
  EXPECT_EQ(FieldPlayerAt(*t.session, 2, 2), 33);
  // A side or slot outside the lineup gives 0, the same answer as an empty slot.
  EXPECT_EQ(FieldPlayerAt(*t.session, 3, 2), 0);
  EXPECT_EQ(FieldPlayerAt(*t.session, 1, 12), 0);
}

}  // namespace
}  // namespace huddle
