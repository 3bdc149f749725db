// The offence's commit of a picked line, the punt box and the keyboard's calls.

#include "game/offense_commit.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/report_text.h"
#include "game/key_calls.h"
#include "game/offense_call_box.h"
#include "offense_call_fixture.h"

namespace huddle {
namespace {

// The scripted draws first, then seeded ones (the driver's computer calls after a commit).
class ScriptFirstDice final : public Dice {
 public:
  ScriptFirstDice() : Dice(Scripted{}) {}
  // Hands out the scripted draws in the order they were pushed. Once they run out, the seeded
  // generator takes over, so the computer's own calls after a commit need no script.
  double ScriptedUniform() override {
    if (draws_.empty()) return random_.Uniform();
    const double d = draws_.front();
    draws_.pop_front();
    return d;
  }
  // Only the seeded generator is reset; draws still waiting in the script stay there.
  void ScriptedReseed(uint64_t seed) override { random_.Reseed(seed); }
  // Stores the draw that makes a roll from 1 to n come out as the value, so PushRoll(5, 10) fixes
  // the next roll of ten at 5.
  void PushRoll(int32_t value, int32_t n) { draws_.push_back(ScriptedDice::RollDraw(value, n)); }
  size_t Remaining() const { return draws_.size(); }

 private:
  std::deque<double> draws_;
  // The fixed seed makes the unscripted part of a test the same on every run.
  RandomDice random_{3};
};

class OffenseCommit : public test::OffenseCallTest {
 protected:
  OffenseCommit() {
    auto dice = std::make_unique<ScriptFirstDice>();
    // The session owns the dice after the move. This plain pointer is taken beforehand so that
    // tests can still push rolls, and it is valid only while the session keeps these dice.
    scripted = dice.get();
    s.dice = std::move(dice);
    // The three play runners only count their calls, so a test can tell which kind of play a
    // commit led to without a play changing the game.
    seams.Engine.RunScrimmagePlay = [this](Session&) { ++scrimmages; };
    seams.Engine.RunPuntPlay = [this](Session&) { ++punts; };
    seams.Engine.RunFieldGoalPlay = [this](Session&) { ++fieldGoals; };
    seams.Engine.MaxDispatches = 1;
    // Building the box stores the defence that a commit puts back. Without this step a commit
    // would restore fields the box never filled.
    BuildOffenseCallBox(s);
  }

  // The line of the player list of slot `slot` whose label starts `label`.
  CommitOutcome CommitPlayer(int slot, const std::string& line) {
    // A player list names the play in the line's text and takes the player from the picked slot.
    // The play list below works the other way round: the play is set already and the line index
    // picks the player.
    s.game.PlayListMode = "PLAYER";
    s.game.PickedPlayerSlot = slot;
    return ApplyOffensePlayCall(s, {line, 0, ""}, seams);
  }
  CommitOutcome CommitPlay(int index, const std::string& line, const std::string& title = "") {
    s.game.PlayListMode = "PLAY";
    return ApplyOffensePlayCall(s, {line, index, title}, seams);
  }

  ScriptFirstDice* scripted = nullptr;
  OffenseCommitSeams seams;
  int scrimmages = 0, punts = 0, fieldGoals = 0;
};

// A line can be refused for two reasons, a dashed estimate or the ball's position. The dashed line
// is tried at 30 yards, where long passes are allowed, so only the dashes can refuse it. The other
// cases come in pairs on either side of 20, 30 and 80 yards.
TEST_F(OffenseCommit, RefusalsByLineAndFieldPosition) {
  struct Case {
    const char* line;
    int yardsToGoal;
    const char* message;  // empty: accepted
  };
  const int wr = SlotOf("WR");
  const int qb = 6;
  for (const Case c :
       {Case{"Long-Slant  --------", 30, "Illegal Play Call!"},
        Case{"Long-Slant ", 19, "Illegal play from inside the 20!"}, Case{"Long-Slant ", 20, ""},
        Case{"Bomb-Post  ", 29, "Illegal play from inside the 30!"}, Case{"Bomb-Post  ", 30, ""},
        Case{"Take Safety       Safety", 79, "Illegal play from outside your own 20!"},
        Case{"Take Safety       Safety", 80, ""}}) {
    SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.yardsToGoal));
    // An accepted call moves the game on, so each case has to start again from the offence's
    // phase.
    s.game.PlayPhase = "OFFENSE";
    s.game.YardsToGoal = c.yardsToGoal;
    s.quietMessages.shown.clear();
    // The safety stands in the quarterback's list, the passes in the receiver's.
    const bool safety = std::string(c.line).rfind("Take", 0) == 0;
    const CommitOutcome out = CommitPlayer(safety ? qb : wr, c.line);
    // The first character of an empty message is the terminating zero, so this branch is taken
    // only for cases that expect a refusal.
    if (*c.message) {
      ASSERT_EQ(s.quietMessages.shown.size(), 1u);
      EXPECT_EQ(s.quietMessages.shown[0].text, c.message);
      EXPECT_EQ(s.quietMessages.shown[0].title, c.message);
      EXPECT_EQ(out.Result, CommitResult::Refused);
      EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
    } else {
      EXPECT_TRUE(s.quietMessages.shown.empty());
      EXPECT_EQ(out.Result, CommitResult::Committed);
    }
  }
}

// The fade is limited in the opposite way to the long passes: 20 yards is accepted and 21 refused.
TEST_F(OffenseCommit, AFadeFromOutsideTheTwentyIsRefused) {
  for (const auto& [yards, refused] : {std::pair{21, true}, std::pair{20, false}}) {
    s.game.PlayPhase = "OFFENSE";
    s.game.YardsToGoal = yards;
    s.quietMessages.shown.clear();
    // Filling the list sets the medium fade in the game. The line committed next names only a
    // player, so without this step the commit would not know the play.
    FillOffensePlayList(s, 31);  // " 48 Med-Fade"
    const CommitOutcome out = CommitPlay(0, "1 Player");
    EXPECT_EQ(out.Result == CommitResult::Refused, refused) << yards;
    if (refused) {
      EXPECT_EQ(s.quietMessages.shown.at(0).text, "Illegal play from inside the 20!");
    }
  }
}

TEST_F(OffenseCommit, APassToABlockerIsRefused) {
  const int wr = SlotOf("WR");
  s.game.PassBlockFlags[static_cast<size_t>(wr)] = 1;
  // Rolls of ten choose the route of a plain "Short" line. Fixing this one at 5 keeps the test the
  // same should a route be drawn before the refusal.
  scripted->PushRoll(5, 10);
  const CommitOutcome out = CommitPlayer(wr, "Short      ");
  EXPECT_EQ(out.Result, CommitResult::Refused);
  const std::string last(Trim(s.slots.SlotLastNames[1][Player(wr)]));
  EXPECT_EQ(s.quietMessages.shown.at(0).text, last + " is selected to pass block!");
  EXPECT_EQ(s.quietMessages.shown.at(0).title, "Illegal Play Call!");
}

// A line without a route or direction has it drawn at commit. For a short pass, 1 and 2 give OUT,
// 3 and 4 SLANT, 6 and 7 HITCH, and 5 with 8 to 10 CROSS, so the cross comes up four times in ten.
// A bomb is an even choice between two routes.
TEST_F(OffenseCommit, RoutesAndDirectionsAreDrawn) {
  struct Case {
    const char* line;
    int roll, of;
    const char* call;
    const char* route;
  };
  const int wr = SlotOf("WR");
  for (const Case c :
       {Case{"Short      ", 5, 10, "SHORT", "CROSS"}, Case{"Short      ", 8, 10, "SHORT", "CROSS"},
        Case{"Short      ", 9, 10, "SHORT", "CROSS"}, Case{"Short      ", 10, 10, "SHORT", "CROSS"},
        Case{"Short      ", 1, 10, "SHORT", "OUT"}, Case{"Short      ", 2, 10, "SHORT", "OUT"},
        Case{"Short      ", 3, 10, "SHORT", "SLANT"}, Case{"Short      ", 4, 10, "SHORT", "SLANT"},
        Case{"Short      ", 6, 10, "SHORT", "HITCH"}, Case{"Short      ", 7, 10, "SHORT", "HITCH"},
        Case{"Medium     ", 2, 10, "MEDIUM", "OUT"}, Case{"Medium     ", 4, 10, "MEDIUM", "SLANT"},
        Case{"Medium     ", 6, 10, "MEDIUM", "HITCH"}, Case{"Long       ", 8, 10, "LONG", "FLY"},
        Case{"Long       ", 9, 10, "LONG", "CROSS"}, Case{"Bomb       ", 1, 2, "BOMB", "POST"},
        Case{"Bomb       ", 2, 2, "BOMB", "FLY"}}) {
    SCOPED_TRACE(std::string(c.line) + std::to_string(c.roll));
    s.game.PlayPhase = "OFFENSE";
    // At 50 yards neither the long passes nor the bombs are refused for field position.
    s.game.YardsToGoal = 50;
    scripted->PushRoll(c.roll, c.of);
    CommitPlayer(wr, c.line);
    EXPECT_EQ(s.game.PlayCall, c.call);
    EXPECT_EQ(s.game.PassRoute, c.route);
    // An empty script shows that the commit really used the roll. A route that was right by luck
    // would leave the roll unused.
    EXPECT_EQ(scripted->Remaining(), 0u);
  }
  const int rb = SlotOf("RB");
  // The option is settled by an even roll: 1 keeps the ball with slot 6 as a sweep, 2 pitches it
  // to slot 1. Either way the game remembers that it began as an option.
  for (const auto& [roll, carrierSlot, call] : {std::tuple{1, 6, "SWEEP"}, std::tuple{2, 1, "PITCH"}}) {
    s.game.PlayPhase = "OFFENSE";
    scripted->PushRoll(roll, 2);
    CommitPlayer(6, "QB Option  ");
    EXPECT_EQ(s.game.QbOptionPlay, "Y");
    EXPECT_EQ(s.game.PlayCall, call);
    EXPECT_EQ(s.game.BallCarrierSlot, carrierSlot);
  }
  s.game.PlayPhase = "OFFENSE";
  scripted->PushRoll(1, 2);
  // The trap line has no side, so a roll of two decides it, and 1 means right.
  CommitPlayer(rb, "Trap       ");
  EXPECT_EQ(s.game.PlayCall, "TRAP");
  EXPECT_EQ(s.game.RunDirection, "R");
}

// Kicks pass two separate checks, a question asked before fourth down and the poor-call warning.
// Declining the question takes the call back and leaves the offence's phase as it was.
TEST_F(OffenseCommit, EarlyKicksAreConfirmed) {
  s.game.Down = 3;
  // The scripted answer is no, so the third-down punt must not go through.
  s.quietMessages.answers = {false};
  CommitOutcome out = CommitPlay(0, "Punt Deep       40.1  Smith  8.0");
  EXPECT_EQ(out.Result, CommitResult::TakenBack);
  EXPECT_EQ(s.quietMessages.shown.at(0).text, "Are you sure?");
  EXPECT_EQ(s.quietMessages.shown.at(0).title, "Confirm play choice.");
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");

  s.game.Down = 4;
  s.quietMessages.shown.clear();
  int asked = 0;
  seams.PoorCallAccepted = [&](Session&) {
    ++asked;
    return true;
  };
  out = CommitPlay(0, "Punt Deep       40.1  Smith  8.0");
  EXPECT_TRUE(s.quietMessages.shown.empty()) << "no question on fourth down";
  EXPECT_EQ(out.Result, CommitResult::Committed);
  EXPECT_EQ(s.game.PlayCall, "PUNTDEEP");

  // A quick kick on fourth down asks nothing but goes past the poor-call warning.
  s.game.PlayPhase = "OFFENSE";
  s.game.Down = 4;
  // The count starts again because only the quick kick's own warning is to be measured, whatever
  // the deep punt did.
  asked = 0;
  CommitPlayer(6, "Quick Kick          38.0");
  EXPECT_TRUE(s.quietMessages.shown.empty());
  EXPECT_EQ(asked, 1);
}

// Declining the warning has to end the commit before anything is handed on: the phase stays with
// the offence and no scrimmage play is run.
TEST_F(OffenseCommit, APoorCallTakenBackKeepsTheCallOpen) {
  s.game.Down = 4;
  seams.PoorCallAccepted = [](Session&) { return false; };
  s.game.DefenseCall = "PASS";  // the what-if lists changed the defence after the box held it
  const CommitOutcome out = CommitPlay(0, "1 Smith     ...");
  EXPECT_EQ(out.Result, CommitResult::TakenBack);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(scrimmages, 0);
}

TEST_F(OffenseCommit, TheCallIsHandedOnWithTheDefencePutBack) {
  Game& g = s.game;
  g.Down = 4;
  // The stored defence is made to differ from the live one in both call and formation, so the
  // checks after the commit can tell which of them was kept.
  g.HeldDefenseCall = "RUN";
  g.HeldCoverageType = "MAN";
  g.HeldCoverageDepth = "TIGHT";
  g.ShownDefenseFormation = 2;
  g.DefenseCall = "PREVENT";
  g.DefenseFormation = 7;
  // Results left over from an earlier play. The commit has to clear them before the new play
  // starts.
  g.YardsGained = 12;
  g.PassResult = "C";
  CommitOutcome out = CommitPlay(0, "Punt Deep       40.1  Smith  8.0");
  EXPECT_EQ(out.Result, CommitResult::Committed);
  EXPECT_EQ(g.DefenseCall, "RUN");
  EXPECT_EQ(g.CoverageType, "MAN");
  EXPECT_EQ(g.CoverageDepth, "TIGHT");
  // The formation comes back from the one the box recorded as shown, 2, and not from the 7 left in
  // the live field.
  EXPECT_EQ(g.DefenseFormation, 2);
  EXPECT_EQ(g.YardsGained, 0);
  EXPECT_EQ(g.PassResult, "");
  // The box had switched estimate mode on; a real play must not run with it still set.
  EXPECT_EQ(g.EstimateMode, 0);
  EXPECT_EQ(punts, 1) << "the computer defence's return call came next and the punt ran";
  EXPECT_EQ(scrimmages, 0);

  g.PlayPhase = "OFFENSE";
  CommitPlay(0, "Field Goal  45%");
  EXPECT_EQ(g.PlayCall, "FIELDGOAL");
  EXPECT_EQ(fieldGoals, 1);

  // On the joining computer a kick goes to the host under its phase.
  g.PlayPhase = "OFFENSE";
  // With the client flag set, the commit changes the phase but runs nothing here, so the count
  // stays at the 1 from the field goal before.
  g.NetClient = "Y";
  CommitPlay(0, "Field Goal  45%");
  EXPECT_EQ(g.PlayPhase, "FIELDGOAL");
  EXPECT_EQ(fieldGoals, 1);
}

// The kick call takes the name of the call instead of a list line, but goes through the same
// question before fourth down. The fake run is passed to the field-goal runner too, which is why
// that count rises.
TEST_F(OffenseCommit, AFieldGoalRowIsCommittedLikeTheBoxLines) {
  Game& g = s.game;
  g.Down = 2;
  int hidden = 0;
  seams.HidePopup = [&] { ++hidden; };
  s.quietMessages.answers = {false};
  EXPECT_EQ(ApplyOffenseKickCall(s, "FIELDGOAL", seams).Result, CommitResult::TakenBack);
  EXPECT_EQ(s.quietMessages.shown.at(0).text, "Are you sure?");
  EXPECT_EQ(hidden, 1) << "the box closes before the question";
  EXPECT_EQ(fieldGoals, 0);

  g.PlayPhase = "OFFENSE";
  g.Down = 4;
  EXPECT_EQ(ApplyOffenseKickCall(s, "FAKERUN-KICKER", seams).Result, CommitResult::Committed);
  EXPECT_EQ(fieldGoals, 1) << "the defence's return call came next and the kick ran";
}

// The title marks the list as the trick pass and the line's index picks the passer. The text "x"
// shows that the line's wording does not matter here.
TEST_F(OffenseCommit, TheTrickPassByTheLinesPlayer) {
  FillOffensePlayList(s, 47);
  const int wr = SlotOf("WR");
  // Line indexes count from 0 and formation slots from 1.
  CommitPlay(wr - 1, "x", "Trick Pass - Choose Passer");
  EXPECT_EQ(s.game.PlayCall, "WRPASS");
  EXPECT_EQ(s.game.Passer, Player(wr));
}

// ---- The punt box ----------------------------------------------------------------------------

TEST_F(OffenseCommit, PuntBoxLines) {
  Game& g = s.game;
  const int32_t punter = s.slots.lineups.Punter[1];
  const int32_t returner = s.slots.lineups.PuntReturner[2];
  StatLine& kicks = Real(punter);
  // The returner belongs to the defending side, 2, so the fixture's helper for side 1 cannot be
  // used.
  StatLine& back = s.slots.SlotStats[1][2][returner];
  kicks.Punts = 0;
  kicks.PuntReturnsAllowed = 0;
  back.PuntReturns = 0;
  // Equal seasons for both teams keep the expected return from depending on the years of the demo
  // clubs, since a difference between the two changes it.
  s.slots.SlotTeams[1].SeasonYear = 1950;
  s.slots.SlotTeams[2].SeasonYear = 1950;
  g.ClockWasStopped = "N";
  PlayListView view = BuildPuntBox(s);
  ASSERT_EQ(view.Lines.size(), 6u);
  const std::string last(Trim(s.slots.SlotLastNames[2][returner]));
  EXPECT_EQ(view.Lines[0].substr(0, 15), "Punt Deep      ");
  EXPECT_EQ(view.Lines[1].substr(0, 15), "Punt Sideline  ");
  EXPECT_EQ(view.Lines[2].substr(0, 15), "Punt Pooch     ");
  // The label fills 15 columns and the distance the next four, so the returner's name follows from
  // column 19 after two blanks.
  EXPECT_EQ(view.Lines[0].substr(19, 2 + last.size()), "  " + last);
  EXPECT_EQ(view.Lines[3].rfind("Fake Run         Rush Ave ", 0), 0u);
  EXPECT_EQ(view.Lines[4].rfind("Fake Pass        Comp ", 0), 0u);
  EXPECT_EQ(view.Lines[4].back(), '%');
  EXPECT_EQ(view.Lines[5], "Intentional Delay");
  EXPECT_EQ(view.Title, std::string(Trim(s.slots.SlotFirstNames[1][punter])) + " " +
                            std::string(Trim(s.slots.SlotLastNames[1][punter])) + " P");
  const std::string fromNone = view.Lines[0].substr(15, 4);

  // A punter without punts is estimated from 30.
  kicks.Punts = 10;
  // Ten punts for 300 yards average 30, so the four columns of the distance have to match those
  // saved for a punter without punts.
  kicks.PuntYards = 300;
  view = BuildPuntBox(s);
  EXPECT_EQ(view.Lines[0].substr(15, 4), fromNone);

  // The delay is offered only while the clock runs. With it stopped, the last of the six lines
  // goes.
  g.ClockWasStopped = "Y";
  EXPECT_EQ(BuildPuntBox(s).Lines.size(), 5u);
}

// The returner's own average, 95 / 10 = 9.5, is the base. A punter who has allowed 40 / 4 = 10 a
// return raises it by 2 under 1960 rules and by 4 under 1959 rules. With no returns on record the
// seasons decide, giving 3, 10 or 0 in the cases below.
TEST(ExpectedPuntReturn, ByReturnerPunterAndSeasons) {
  StatLine none;
  StatLine returner;
  returner.PuntReturns = 10;
  returner.PuntReturnYards = 95;
  StatLine punter;
  punter.PuntReturnsAllowed = 4;
  punter.PuntReturnYardsAllowed = 40;
  struct Case {
    // The cases refer to the stat lines above without copying them, so those have to be declared
    // first and outlive the loop.
    const StatLine& back;
    const StatLine& kicker;
    int rulesYear, offenseYear, defenseYear;
    double expected;
  };
  for (const Case c : {Case{none, none, 2000, 1990, 1990, 3}, Case{returner, none, 2000, 1990, 1990, 9.5},
                       Case{returner, punter, 1960, 1990, 1990, 11.5},
                       Case{returner, punter, 1959, 1990, 1990, 13.5}, Case{none, none, 1950, 1940, 1950, 10},
                       Case{none, none, 1950, 1950, 1940, 0}, Case{returner, none, 1950, 1940, 1940, 9.5}})
    EXPECT_DOUBLE_EQ(ExpectedPuntReturn(c.back, c.kicker, c.rulesYear, c.offenseYear, c.defenseYear),
                     c.expected)
        << c.rulesYear << " " << c.offenseYear << " " << c.defenseYear;
}

// ---- Keys ------------------------------------------------------------------------------------

class KeyCalls : public OffenseCommit {
 protected:
  KeyResult Key(char key) { return KeyPress(s, key, window, seams.Engine); }
  KeyWindowState window;
};

// The first digit is only stored; the second completes the code, acts on it and clears the count.
// A code without a play, such as 19, clears it too, so the next digit starts a new code.
TEST_F(KeyCalls, TwoDigitsOpenAPlayLabel) {
  EXPECT_EQ(Key('2').Command, KeyCommand::None);
  const KeyResult r = Key('3');
  EXPECT_EQ(r.Command, KeyCommand::OpenPlayLabel);
  EXPECT_EQ(PlayLabelCaption(r.Label), " 23 Pitch-L");
  EXPECT_EQ(s.game.KeyCodeCount, 0);

  EXPECT_EQ(Key('1').Command, KeyCommand::None);
  EXPECT_EQ(Key('9').Command, KeyCommand::None) << "no play 19";
  EXPECT_EQ(s.game.KeyCodeCount, 0);
  Key('6');
  EXPECT_EQ(PlayLabelCaption(Key('8').Label), " 68 Trick Pass") << "the next code reads at once";

  // Code 99 is the field goal and obeys the same switch as the box's button. While that is off,
  // the code does nothing and the phase stays as it was.
  window.FieldGoalEnabled = false;
  Key('9');
  EXPECT_EQ(Key('9').Command, KeyCommand::None);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  window.FieldGoalEnabled = true;
  Key('9');
  EXPECT_EQ(Key('9').Command, KeyCommand::ShowFieldGoal);
  EXPECT_EQ(s.game.PlayPhase, "FIELDGOAL");

  // The field goal moved the phase on, and the codes that follow belong to the offence, so the
  // phase is set back.
  s.game.PlayPhase = "OFFENSE";
  Key('8');
  EXPECT_EQ(Key('8').Command, KeyCommand::OpenPuntBox);
  // A leading zero starts an option code: 01 switches motion from "N" to "Y".
  Key('0');
  s.game.MotionOption = "N";
  const KeyResult option = Key('1');
  EXPECT_EQ(option.Command, KeyCommand::ToggledOption);
  EXPECT_EQ(s.game.MotionOption, "Y");
}

// For the defence most of this is a single key: 3 calls the pass defence at once and the play
// runs. The digits 0 and 8 each wait for a second digit, so 05 toggles option 5 and 81 does
// nothing.
TEST_F(KeyCalls, TheDefenceCallsWithOneDigit) {
  s.game.PlayPhase = "DEFENSE";
  // The computer takes the offence and the human the defence, the reverse of the fixture's setup.
  s.game.SideController = {"", "C", "H"};
  window.DefenseFrameShown = true;
  const KeyResult pass = Key('3');
  EXPECT_TRUE(pass.Called);
  EXPECT_EQ(s.game.DefenseCall, "PASS");
  EXPECT_EQ(scrimmages, 1);

  s.game.PlayPhase = "DEFENSE";
  Key('0');
  const KeyResult option = Key('5');
  EXPECT_EQ(option.Command, KeyCommand::ToggleDefenseOption);
  EXPECT_EQ(option.Label, 5);
  Key('8');
  EXPECT_EQ(Key('1').Command, KeyCommand::None) << "81 is no option code";
}

TEST_F(KeyCalls, SpecialTeamsDigitsAndTheirLists) {
  s.game.PlayPhase = "EXTRAPOINT";
  s.league.LeagueRules.TwoPointConversions = 0;
  int tries = 0;
  // The shared setup has no counter for tries, so this test adds its own.
  seams.Engine.RunTryPlay = [&](Session&) { ++tries; };
  EXPECT_TRUE(Key('7').Called) << "without two-point conversions any digit kicks";
  EXPECT_EQ(tries, 1);

  s.game.PlayPhase = "KICKOFF";
  EXPECT_FALSE(Key('T').Called) << "no time-out in a kickoff";
  EXPECT_TRUE(s.quietMessages.shown.empty());

  // After a safety the punt list offers no fakes.
  s.game.PlayPhase = "PUNT";
  // The list ends at three lines, so the digit 4 has nothing to choose and the punt phase stays
  // open.
  s.game.CallList = {" 1 Punt Deep", " 2 Punt Sideline", " 3 Punt Pooch"};
  EXPECT_FALSE(Key('4').Called);
  EXPECT_EQ(s.game.PlayPhase, "PUNT");
}

TEST_F(KeyCalls, TimeoutsAndBusyWindows) {
  // With no time-outs left the key only brings up a message. With two left it goes through, takes
  // the count down to one and marks the time-out as just called.
  s.game.TimeoutsLeft[1] = 0;
  Key('T');
  ASSERT_EQ(s.quietMessages.shown.size(), 1u);
  EXPECT_EQ(s.quietMessages.shown[0].text,
            "No timeouts remaining for " + std::string(Trim(s.slots.SlotTeams[1].City)));
  EXPECT_EQ(s.quietMessages.shown[0].title, "No timeouts remaining!");

  s.game.TimeoutsLeft[1] = 2;
  s.quietMessages.answers = {true};
  EXPECT_TRUE(Key('T').Called);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 1);
  EXPECT_EQ(s.game.TimeoutJustCalled[1], 1);

  // Each of the three flags is set by itself and cleared at the end of its pass, so each has to
  // block the keys alone. The digits 2 and 3 would otherwise open a play label, and the count
  // shows that they are dropped, not saved for later.
  for (int32_t Game::*busy : {&Game::ShowingPlay, &Game::PbpLinesShowing, &Game::RefereeWindowOpen}) {
    s.game.PlayPhase = "OFFENSE";
    s.game.*busy = 1;
    Key('2');
    EXPECT_EQ(Key('3').Command, KeyCommand::None);
    EXPECT_EQ(s.game.KeyCodeCount, 0);
    s.game.*busy = 0;
  }
}

}  // namespace
}  // namespace huddle
