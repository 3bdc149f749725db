// The penalty window's texts, signal pictures and answers.

#include "game/penalty_view.h"

#include <gtest/gtest.h>

#include "game/net_messages.h"
#include "model/game.h"

namespace huddle {
namespace {

// The lookup ignores letter case and gives an empty string for a name it does not know. That empty
// result is how the caller can tell there is no new picture to show.
TEST(RefereeSignal, ByUpperCasedNameUnknownKeepsTheLast) {
  struct Row {
    const char* name;
    const char* signal;
  } rows[] = {{"DEFENSE HOLDING", "ImageHolding"},
              {"defense holding", "ImageHolding"},
              {"Offense False Start", "ImageFalsStart"},
              {"OFFENSE 13 MEN ON FIELD!", "ImageIllegalShift"},
              {"INTENTIONAL-DELAY", "ImageDelay"},
              {"DEFENSE PERSONAL FOUL", "ImageUnsportsmanlike"},
              {"OFFSETTING PENALTIES", "ImageDecline"},
              {"ROUGHING KICKER", "ImageRoughingPasser"},
              {"DEFENSE GRABBING FACEMASK", "ImageFacemask"},
              {"SOMETHING NEW", ""},
              {"", ""}};
  for (const Row& row : rows) EXPECT_EQ(RefereeSignalFor(row.name), row.signal) << row.name;
  EXPECT_TRUE(SignalAtEdge("ImageUnsportsmanlike"));
  EXPECT_FALSE(SignalAtEdge("ImageHolding"));
}

TEST(RefereeTexts, SituationYardsAndRemark) {
  Game g;
  g.Down = 3;
  g.YardsToGo = 7;
  g.YardLineNumber = 35;
  g.YardsGained = 4;
  EXPECT_EQ(RefereeSituationText(g), "Down: 3  To Go: 7  Ball On: 35  Play Gain: 4");
  // A loss keeps its minus sign here, unlike the penalty yards below, which are shown without one.
  g.YardsGained = -2;
  EXPECT_EQ(RefereeSituationText(g), "Down: 3  To Go: 7  Ball On: 35  Play Gain: -2");

  struct Row {
    int yards;
    const char* lossOfDown;
    const char* added;
    const char* firstDown;
    const char* text;
  } rows[] = {{15, "N", "N", "Y", " 15 yards /automatic first down"},
              {-5, "N", "N", "N", " 5 yards "},
              {-10, "Y", "N", "N", " 10 yards  plus loss of down"},
              {15, "N", "Y", "Y", " 15 yards /added to play/automatic first down"}};
  // The text is built from " N yards " followed by the parts that apply, with "added to play"
  // before "automatic first down". The loss-of-down part brings its own leading space, which
  // explains the double space in the -10 row.
  for (const Row& row : rows) {
    g.PenaltyYards = row.yards;
    g.PenaltyLossOfDown = row.lossOfDown;
    g.PenaltyAddedToPlay = row.added;
    g.PenaltyAutoFirstDown = row.firstDown;
    EXPECT_EQ(RefereeYardsText(g), row.text);
  }
  // With neither flag set the remark is a single space, not an empty string.
  EXPECT_EQ(RefereeRemarkText(g), " ");
  g.PenaltyAutoDecline = "Y";
  EXPECT_EQ(RefereeRemarkText(g), " This penalty will be automatically declined.");
  g.PenaltyAutoAccept = "Y";
  EXPECT_EQ(RefereeRemarkText(g), " This penalty will be automatically accepted.") << "accepted wins";
}

TEST(RefereeAnswers, ForcedChoicesAndWhoMayAnswer) {
  Game g;
  // Sides are numbered from 1, so entry 0 is a filler. Side 1, which holds the choice below, is
  // human.
  g.SideController = {"", "H", "C"};
  g.PenaltyChoiceSide = 1;
  EXPECT_EQ(PressReferee(g, RefereeButton::kAccept).Decision, "A");
  EXPECT_EQ(PressReferee(g, RefereeButton::kDecline).Decision, "D");
  EXPECT_TRUE(PressReferee(g, RefereeButton::kAccept).Send.empty());
  g.PenaltyAutoAccept = "Y";
  // A forced answer overrides the button: pressing decline still yields "A".
  EXPECT_EQ(PressReferee(g, RefereeButton::kDecline).Decision, "A");
  EXPECT_EQ(PressReferee(g, RefereeButton::kAccept).Decision, "A");
  g.PenaltyAutoAccept = "N";
  g.PenaltyAutoDecline = "Y";
  EXPECT_EQ(PressReferee(g, RefereeButton::kAccept).Decision, "D");
  EXPECT_EQ(PressReferee(g, RefereeButton::kDecline).Decision, "D");
  // Both forced flags must be off before the network cases, or they would decide the answer in
  // place of the button.
  g.PenaltyAutoDecline = "N";

  // The host while the client's side holds the choice: nothing.
  g.NetHost = "Y";
  g.NetHostSide = 2;
  RefereePress p = PressReferee(g, RefereeButton::kAccept);
  EXPECT_TRUE(p.Ignored);
  EXPECT_TRUE(p.Decision.empty());
  // The host holding it sends, then waits 1.25 s (0.2 s after a decline).
  g.NetHostSide = 1;
  p = PressReferee(g, RefereeButton::kAccept);
  // The message must match the shared encoder's output, and its length of 35 is checked separately
  // so that a change in the encoding shows up here.
  EXPECT_EQ(p.Send, EncodeMessage(PenaltyFor("A")));
  EXPECT_EQ(p.Send.size(), 35u);
  EXPECT_DOUBLE_EQ(p.Pause, 1.25);
  EXPECT_DOUBLE_EQ(PressReferee(g, RefereeButton::kDecline).Pause, 0.2);
  // The client without the choice only closes.
  g.NetHost = "N";
  g.NetClient = "Y";
  // The choice still belongs to side 1, so client side 2 has no answer to give. Unlike the host
  // above, its press closes the window.
  g.NetClientSide = 2;
  p = PressReferee(g, RefereeButton::kDecline);
  EXPECT_TRUE(p.CloseOnly);
  EXPECT_TRUE(p.Send.empty());
}

TEST(RefereeActivation, PauseLightAndComputerAnswer) {
  Game g;
  g.SideController = {"", "H", "C"};
  g.PenaltyName = "DEFENSE HOLDING";
  g.PenaltyChoiceSide = 2;
  // The computer's side holds the choice, yet the window does not answer itself, because a human
  // coach on the other side is there to see it.
  RefereeView v = ActivateReferee(g, true);
  EXPECT_TRUE(v.DisplayPause);
  EXPECT_FALSE(v.LightShown);
  EXPECT_FALSE(v.AnswersItself);
  EXPECT_EQ(v.Signal, "ImageHolding");
  // The same game without the second argument set gives no pause, so the pause needs both that
  // argument and a suitable game.
  EXPECT_FALSE(ActivateReferee(g, false).DisplayPause);
  g.SideController = {"", "C", "C"};
  v = ActivateReferee(g, true);
  EXPECT_FALSE(v.DisplayPause) << "two computer coaches";
  EXPECT_TRUE(v.AnswersItself);
  g.SideController = {"", "H", "H"};
  g.NetClient = "Y";
  // The choice is still with side 2 from above, so this client does not hold it: the light is
  // shown but not green, and any key will do.
  g.NetClientSide = 1;
  v = ActivateReferee(g, true);
  EXPECT_FALSE(v.DisplayPause) << "an internet game";
  EXPECT_TRUE(v.LightShown);
  EXPECT_FALSE(v.LightGreen);
  EXPECT_TRUE(v.PressAnyKey);
}

}  // namespace
}  // namespace huddle
