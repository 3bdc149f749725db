// The kickoff choices: who chooses, what each press changes, and what a two-computer game sends.

#include "game/toss_choices.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "game/net_messages.h"
#include "league/league.h"
#include "model/game.h"
#include "model/team_slots.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Holds the game, slots and league directly, since these functions take them one by one instead of
// a session. The human home side has won the toss and has the first choice.
struct TossFixture : ::testing::Test {
  Game g;
  TeamSlots slots;
  League league;

  void SetUp() override {
    slots.SlotTeams[1].City = FixedText("Avalon", 20);
    slots.SlotTeams[2].City = FixedText("Brookfield", 20);
    // Two different colours, so a view that swapped text and background would be caught.
    slots.SlotTeamMisc[2].HomeForeColor = 0x00FFFF;
    slots.SlotTeamMisc[2].HomeBackColor = 0x800000;
    // The toss as the engine leaves it: home won, receives, chooses first.
    g.TossWinner = 2;
    g.TossLoser = 1;
    g.FirstHalfChooser = 2;
    g.SecondHalfChooser = 1;
    g.TeamSlot = 2;
    g.SideController = {"", "C", "H"};
  }
};

// A league of kind "P" offers the deferral from 2008 on, and one of kind "C" in any year. A text
// kind of "D" hides it in both, even in 2010 and 2012.
TEST(DeferRule, RealSeasonLeaguesBefore2008AndDLeaguesHideIt) {
  struct Row {
    const char* kind;
    int year;
    const char* textKind;
    bool offered;
  } rows[] = {{"P", 2007, "", false},
              {"P", 2008, "", true},
              {"C", 1990, "", true},
              {"C", 2010, "D", false},
              {"P", 2012, "D", false}};
  for (const Row& row : rows) {
    League league;
    league.LeagueRules.LeagueKind = row.kind;
    league.LeagueRules.RulesYear = static_cast<int16_t>(row.year);
    league.RulesText.RulesTextLeagueKind = row.textKind;
    EXPECT_EQ(DeferOffered(league), row.offered) << row.kind << " " << row.year << " " << row.textKind;
  }
}

TEST_F(TossFixture, ActivationPreparesOncePerGameAndTitlesTheChooser) {
  // The first showing builds a view and marks the toss as shown. That mark makes the second call
  // return nothing, so a choice already under way is not reset.
  const std::optional<TossView> view = ActivateCoinToss(g, slots, league);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Title, "Brookfield has won the toss.");
  EXPECT_EQ(view->Caption, "Avalon @ Brookfield");
  EXPECT_EQ(view->TitleFore, 0x00FFFF);
  EXPECT_EQ(view->TitleBack, 0x800000);
  EXPECT_TRUE(view->MarkerGreen);
  EXPECT_EQ(g.CoinTossShown, "Y");
  EXPECT_FALSE(ActivateCoinToss(g, slots, league)) << "a second showing keeps a choice in progress";
  g.NetClient = "Y";
  // Side 1 joins while side 2 won the toss, so the view is rebuilt but its marker is not green.
  g.NetClientSide = 1;
  const std::optional<TossView> client = ActivateCoinToss(g, slots, league);
  ASSERT_TRUE(client) << "the joining computer prepares on every showing";
  EXPECT_FALSE(client->MarkerGreen) << "its side did not win the toss";
}

TEST_F(TossFixture, ReceiveAndKickSetSidesAndTheOpeningKicker) {
  // The bool is the state of the marker, true for green. The choice is applied to
  // FirstHalfChooser, side 2 here.
  TossPressResult r = PressCoinToss(g, slots, true, TossButton::kReceive);
  EXPECT_TRUE(r.Hide);
  EXPECT_TRUE(r.Sends.empty());
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.OpeningReceiver, 2);
  EXPECT_EQ(g.OpeningKicker, 1);
  // Pressed again on the same game without a reset: the second choice must overwrite all four
  // sides set by the first.
  r = PressCoinToss(g, slots, true, TossButton::kKick);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.DefenseSide, 2);
  EXPECT_EQ(g.OpeningKicker, 2) << "the chooser kicks and so receives the second half";
  EXPECT_EQ(g.OpeningReceiver, 1);
}

TEST_F(TossFixture, APressOnARedMarkerOnlyBeeps) {
  for (TossButton button : {TossButton::kReceive, TossButton::kKick, TossButton::kDefer}) {
    // A full copy taken before each press, so the checks compare against the real state and not
    // against defaults.
    const Game before = g;
    const TossPressResult r = PressCoinToss(g, slots, false, button);
    EXPECT_TRUE(r.Beep);
    EXPECT_FALSE(r.Hide);
    EXPECT_TRUE(r.Sends.empty());
    EXPECT_EQ(g.OffenseSide, before.OffenseSide);
    EXPECT_EQ(g.FirstHalfChooser, before.FirstHalfChooser);
  }
}

TEST_F(TossFixture, ADeferralOnOneComputerLetsTheLoserChooseInTheSameWindow) {
  // Both sides are human on one computer, so the window stays open and only its title and chooser
  // change.
  g.SideController = {"", "H", "H"};
  const TossPressResult r = PressCoinToss(g, slots, true, TossButton::kDefer);
  EXPECT_TRUE(r.HideDefer);
  EXPECT_FALSE(r.Hide);
  ASSERT_TRUE(r.Retitle);
  EXPECT_EQ(r.Retitle->Title, "Avalon make the 1st half choice.");
  EXPECT_TRUE(r.Retitle->MarkerGreen);
  EXPECT_EQ(g.FirstHalfChooser, 1);
  EXPECT_EQ(g.SecondHalfChooser, 2) << "the winner chooses at half time";
  // The same call as in the earlier test, but the deferral has moved FirstHalfChooser to side 1,
  // so side 1 now receives.
  PressCoinToss(g, slots, true, TossButton::kReceive);
  EXPECT_EQ(g.OffenseSide, 1) << "the loser's press applies to the loser";
  EXPECT_EQ(g.OpeningKicker, 2);
}

TEST_F(TossFixture, TwoComputerMessages) {
  g.NetClient = "Y";
  g.NetClientSide = 2;
  TossPressResult r = PressCoinToss(g, slots, true, TossButton::kReceive);
  ASSERT_EQ(r.Sends.size(), 1u);
  // Messages are padded to a fixed width, here 18 characters and two spaces.
  EXPECT_EQ(r.Sends[0], "CLIENTCOIN-RECEIVE  ");
  EXPECT_TRUE(r.DisableChoices);
  EXPECT_FALSE(r.Hide) << "the host hides the client's window";
  // Still the default of 0: the client only sends its choice and leaves its own game alone, so the
  // two computers can't apply it twice.
  EXPECT_EQ(g.OpeningKicker, 0) << "the host applies the choice";
  r = PressCoinToss(g, slots, true, TossButton::kDefer);
  ASSERT_EQ(r.Sends.size(), 1u);
  EXPECT_EQ(r.Sends[0], BareMessage("CLIENTCOIN-DEFER"));
  // Having deferred, the client has no choice left in this half, so its marker turns red and it
  // gets no new title.
  EXPECT_TRUE(r.MarkerRed);
  EXPECT_FALSE(r.Retitle);

  // The client role is switched off before the host role is switched on, so the presses below are
  // handled as the host's alone.
  g.NetClient = "N";
  g.NetHost = "Y";
  g.NetHostSide = 2;
  r = PressCoinToss(g, slots, true, TossButton::kKick);
  // The host applies the choice itself, then tells the client to close its window and sends the
  // playbox along.
  EXPECT_EQ(r.Sends, std::vector<std::string>{BareMessage("COINFORMHIDE")});
  EXPECT_TRUE(r.SendPlaybox);
  EXPECT_EQ(r.Status, kTossSendingStatus);
  EXPECT_TRUE(r.Hide);
  r = PressCoinToss(g, slots, true, TossButton::kDefer);
  EXPECT_EQ(r.Sends, std::vector<std::string>{BareMessage("SERVER-DEFERRED")});
  ASSERT_TRUE(r.Retitle);
  EXPECT_FALSE(r.Retitle->MarkerGreen) << "the client makes the first-half choice";
}

TEST_F(TossFixture, SecondHalfChoice) {
  g.SecondHalfChooser = 1;
  slots.SlotTeamMisc[1].LogoPicture = FixedText("../outside.bmp", 50);
  const TossView view = ActivateSecondHalf(g, slots, "/nonexistent-logos");
  EXPECT_EQ(view.Title, "Avalon make second half choice.");
  EXPECT_FALSE(view.Logo) << "a name leaving the logos folder shows nothing";
  // SetUp left this at 2, so the activation has moved it to the side that chooses.
  EXPECT_EQ(g.TeamSlot, 1);
  TossPressResult r = PressSecondHalf(g, true, TossButton::kReceive);
  EXPECT_TRUE(r.Hide);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.OpeningKicker, 1) << "it holds the side receiving the second-half kickoff";
  // A kick hands the ball to the other side, so the offence and OpeningKicker both become 2.
  r = PressSecondHalf(g, true, TossButton::kKick);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.OpeningKicker, 2);
  g.NetHost = "Y";
  g.NetHostSide = 1;
  r = PressSecondHalf(g, true, TossButton::kReceive);
  EXPECT_EQ(r.Sends, std::vector<std::string>{BareMessage("SECONDHALFHIDE")});
  g.NetHost = "N";
  g.NetClient = "Y";
  r = PressSecondHalf(g, true, TossButton::kKick);
  // As with the toss, the client sends its choice and keeps the window open.
  EXPECT_EQ(r.Sends, std::vector<std::string>{BareMessage("CLIENT-2ND-KICK")});
  EXPECT_FALSE(r.Hide);
}

TEST_F(TossFixture, TheSecondHalfLogoIsMeasuredWithoutCreatingAnything) {
  test::TempDir logos;
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before it is measured. The contents are no picture at all: what separates the two files is 51
  // bytes against 10.
  std::ofstream(logos / "big.bmp") << std::string(51, 'x');
  std::ofstream(logos / "tiny.bmp") << std::string(10, 'x');
  struct Row {
    const char* name;
    bool shown;
  } rows[] = {{"big.bmp", true}, {"tiny.bmp", false}, {"missing.bmp", false}, {"", false}};
  for (const Row& row : rows) {
    // Slot 1 because SetUp makes side 1 the second-half chooser, and the logo shown is the
    // chooser's.
    slots.SlotTeamMisc[1].LogoPicture = FixedText(row.name, 50);
    const TossView view = ActivateSecondHalf(g, slots, logos.Path());
    EXPECT_EQ(view.Logo.has_value(), row.shown) << row.name;
  }
  // Opening a missing logo for writing, or in a mode that creates it, would leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(logos / "missing.bmp"));
  EXPECT_TRUE(std::filesystem::exists(logos / "tiny.bmp")) << "a short logo is not deleted here";
}

}  // namespace
}  // namespace huddle
