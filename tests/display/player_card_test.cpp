/*
 * Exercises the card shown for a player on the field and the choice of its place beside the
 * marker. The fixture tests write ratings, names, colours, statistics and coverage into the shared
 * session, have ShowFieldPlayerCard build a card for a side and a player, and compare the returned
 * view. A test can change one field and ask again, because the next card reflects the session as
 * it then stands. Photo cases use real files in the fixture's folder, since building a card can
 * delete one. Placement needs no session and is tested with plain numbers.
 */
#include "display/player_card.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "display/field_session_fixture.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

class PlayerCardTest : public ::testing::Test, public test::FieldSessionFixture {
 protected:
  // The fixture base is constructed before these members, so sessionStore exists when the
  // references bind to it. They are aliases: a write through g or slots is seen by the card
  // through s.
  Session& s = *sessionStore;
  Game& g = sessionStore->game;
  TeamSlots& slots = sessionStore->slots;
  fs::path Photos() const { return folder / "PlayerPhotos"; }
  // The content is filler that is no picture at all, so the photo cases turn on name and length
  // alone. The stream closes on return, which puts the full length on disk before a card is built.
  void WriteFile(const fs::path& file, size_t bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << std::string(bytes, 'x');
  }
  // A missing card is reported as a failure but yields a default view, so the test goes on to its
  // other checks instead of throwing from an empty optional.
  PlayerCardView Card(int side, int player) {
    const auto card = ShowFieldPlayerCard(s, side, player);
    EXPECT_TRUE(card.has_value());
    return card.value_or(PlayerCardView{});
  }
};

TEST_F(PlayerCardTest, ThePhotoIsShownDeletedOrLeftByItsEndingAndLength) {
  struct Case {
    const char* stored;  // the name kept in the ratings record
    const char* file;    // the file written beside the photo folder's root; empty: none
    int bytes;
    bool shown;
    bool fileRemains;
  };
  // The lengths mark the limits: 51 bytes are shown, 50 are not, 20 are kept unseen and 10 are
  // deleted. The two outside rows also have 10 bytes, the length that costs Tiny.bmp its file, so
  // their survival shows that the path was refused.
  const Case cases[] = {
      {"Smith.jpeg", "PlayerPhotos/Smith.jpeg", 51, true, true},  // the ending is tested in upper case
      {"Smith.JPG", "PlayerPhotos/Smith.JPG", 51, true, true},
      {"Smith.gif", "PlayerPhotos/Smith.gif", 51, true, true},
      {"Smith.png", "PlayerPhotos/Smith.png", 51, false, true},  // not a listed picture ending
      {"Tiny.bmp", "PlayerPhotos/Tiny.bmp", 10, false, false},   // damaged: deleted
      {"Short.jpg", "PlayerPhotos/Short.jpg", 40, false, true},  // kept, not shown
      {"Edge.jpg", "PlayerPhotos/Edge.jpg", 50, false, true},
      {"Edge20.jpg", "PlayerPhotos/Edge20.jpg", 20, false, true},
      {"../Outside.jpg", "Outside.jpg", 10, false, true},  // leaves the folder: no file touched
      {"..\\Outside.jpg", "Outside.jpg", 10, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Built from the row's file, not from the stored name, so that ../Outside.jpg has a real
    // target one level above PlayerPhotos.
    const fs::path file = folder / c.file;
    WriteFile(file, static_cast<size_t>(c.bytes));
    slots.SlotRatings[1][3].PhotoFile = FixedText(c.stored, 40);
    const PlayerCardView card = Card(1, 3);
    EXPECT_EQ(card.Photo.has_value(), c.shown);
    if (c.shown) {
      EXPECT_EQ(card.Photo->filename(), fs::path(c.file).filename());
    }
    EXPECT_EQ(fs::exists(file), c.fileRemains);
    // Both outside rows use the same path, so the file must go before the next row. Removing one
    // that the card has already deleted is no error.
    fs::remove(file);
  }
  // A missing photo is not created.
  slots.SlotRatings[1][3].PhotoFile = FixedText("Missing.jpg", 40);
  EXPECT_FALSE(Card(1, 3).Photo.has_value());
  EXPECT_FALSE(fs::exists(Photos() / "Missing.jpg"));
}

TEST_F(PlayerCardTest, TheRatingsFollowTheSideAndThePosition) {
  // The five players get equal ratings, so the differences between their cards come from position.
  for (int p : {1, 3, 5, 6, 7}) {
    slots.SlotRatings[1][p].Receiving = 7;
    slots.SlotRatings[1][p].RunBlock = 5;
    slots.SlotRatings[1][p].PassBlock = 12;
  }
  slots.SlotPlayers[1][1].OffensePosition = FixedText("HB", 5);
  struct Case {
    int player;
    std::array<std::string, 4> ratings;
    std::string position;
  };
  // Blocking lines move up when there is no receiving line: the tackle's start at index 0, the
  // tight end's at index 1. The quarterback has the same 7, 5 and 12 but shows none of them.
  const Case cases[] = {
      {3, {"Rec: 7", "", "", ""}, "WR"},
      {5, {"Rec: 7", "Run Bk: 5", "Pass Bk: 10+", ""}, "TE"},
      {1, {"Rec: 7", "Run Bk: 5", "Pass Bk: 10+", ""}, "HB"},
      {6, {"", "", "", ""}, "QB"},
      {7, {"Run Bk: 5", "Pass Bk: 10+", "", ""}, "T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const PlayerCardView card = Card(1, c.player);
    EXPECT_EQ(card.Position, c.position);
    EXPECT_EQ(card.Ratings, c.ratings);
  }
  // A defender: his defensive position and the four defensive ratings, "10+" above 10.
  PlayerRatings& r = slots.SlotRatings[2][9];
  // Values around the limit: 10 prints as itself and 11 as 10+, while a 0 is printed rather than
  // left blank.
  r.RunDefense = 4;
  r.PassDefense = 11;
  r.PassRush = 0;
  r.TotalDefense = 10;
  const PlayerCardView card = Card(2, 9);
  EXPECT_EQ(card.Position, "CB");
  EXPECT_EQ(card.Ratings, (std::array<std::string, 4>{"Run: 4", "Pass: 10+", "Sack: 0", "Overall: 10"}));
}

TEST_F(PlayerCardTest, NameTeamAndColoursOfEachSide) {
  slots.SlotFirstNames[1][3] = "Al";
  slots.SlotTeams[1].Abbreviation = "AB ";
  // The record is cleared first, so no colour left by the fixture can take part. Side 1 is then
  // expected in its road colours and side 2 in its home colours.
  slots.SlotTeamMisc[1] = {};
  slots.SlotTeamMisc[1].RoadForeColor = 0x0000FF;
  slots.SlotTeamMisc[1].RoadBackColor = 0xFFFFFF;
  slots.SlotTeamMisc[2].HomeForeColor = 0x00FF00;
  slots.SlotTeamMisc[2].HomeBackColor = 0x000000;
  const PlayerCardView visitor = Card(1, 3);
  EXPECT_EQ(visitor.Name, "Al Off3");
  EXPECT_EQ(visitor.Uniform, "AB");
  EXPECT_EQ(visitor.ForeColor, 0x0000FF);
  EXPECT_EQ(visitor.BackColor, 0xFFFFFF);
  const PlayerCardView home = Card(2, 3);
  EXPECT_EQ(home.ForeColor, 0x00FF00);
  EXPECT_EQ(home.BackColor, 0x000000);
}

TEST_F(PlayerCardTest, TheStatisticsLinesOfTheSetThePreferencesChoose) {
  StatLine& real = slots.SlotStats[kRealStats][1][1];
  // 45 yards on 10 rushes give 4.5, and 30 on 4 receptions give 7.5. The passing figures are
  // percentages of the 20 attempts: 13 completions are 65%, 1 interception 5.0 and 2 touchdowns
  // 10.0.
  real.RushAttempts = 10;
  real.RushYards = 45;
  real.Receptions = 4;
  real.ReceivingYards = 30;
  real.PassAttempts = 20;
  real.Completions = 13;
  real.PassInterceptions = 1;
  real.PassTouchdowns = 2;
  StatLine& game = slots.SlotStats[kGameStats][1][1];
  // A loss keeps its sign after the dash, so 3 rushes for -2 yards read 3--2, and the average of
  // -0.667 rounds to -0.7.
  game.RushAttempts = 3;
  game.RushYards = -2;

  s.setup.ProgramSetup.MouseOverStats = 0;  // "Real"
  EXPECT_EQ(Card(1, 1).Stats, (std::array<std::string, 3>{" Rush: 10-45  4.5", "    Rec: 4-30  7.5",
                                                          " Pass:  65%  In 5.0 Td 10.0"}));
  s.setup.ProgramSetup.MouseOverStats = 2;  // "Game": this game's figures
  EXPECT_EQ(Card(1, 1).Stats, (std::array<std::string, 3>{" Rush: 3--2  -0.7", "    Rec: ", " Pass: "}));
  s.setup.ProgramSetup.MouseOverStats = 1;  // "Replay": nothing yet, each caption alone
  EXPECT_EQ(Card(1, 1).Stats, (std::array<std::string, 3>{" Rush: ", "    Rec: ", " Pass: "}));

  // A defender's tackles, sacks and interceptions with their return average and touchdowns.
  StatLine& d = slots.SlotStats[kGameStats][2][9];
  d.Tackles = 5;
  d.Sacks = 1;
  d.Interceptions = 2;
  // 31 return yards over 2 interceptions give the 15.5.
  d.InterceptionYards = 31;
  d.InterceptionTouchdowns = 1;
  s.setup.ProgramSetup.MouseOverStats = 2;
  EXPECT_EQ(Card(2, 9).Stats,
            (std::array<std::string, 3>{" Tackles: 5", "    Sacks: 1", "           Int: 2   15.5  1 Td"}));
  // Without a touchdown the ending is dropped altogether, whereas zero tackles and sacks keep
  // their captions without a number.
  d.InterceptionTouchdowns = 0;
  d.Tackles = 0;
  d.Sacks = 0;
  EXPECT_EQ(Card(2, 9).Stats,
            (std::array<std::string, 3>{" Tackles: ", "    Sacks: ", "           Int: 2   15.5"}));
}

TEST_F(PlayerCardTest, TheCoverageMatchUpFromEitherSide) {
  slots.SlotRatings[2][9].PassDefense = 6;
  slots.SlotRatings[1][3].Receiving = 7;
  slots.SlotRatings[1][4].Receiving = 12;
  // The table is indexed by the receiver's slot and holds the defender's slot, 0 meaning nobody.
  // The number in brackets belongs to the opponent: PassDefense on the receiver's card, Receiving
  // on the defender's.
  g.CoverageDefender[3] = 9;  // the wide receiver in slot 3 is covered by the corner of slot 9
  g.CoverageDefender[4] = 10;
  EXPECT_EQ(Card(1, 3).Defended, "vs Def9(6)");
  EXPECT_EQ(Card(2, 9).Defended, "vs Off3 (7)");
  EXPECT_EQ(Card(2, 10).Defended, "vs Off4(10+)");
  // A defender covering nobody, a receiver with no defender recorded, and a lineman: no match-up.
  EXPECT_EQ(Card(2, 1).Defended, "");
  g.CoverageDefender[3] = 0;
  EXPECT_EQ(Card(1, 3).Defended, "");
  EXPECT_EQ(Card(1, 7).Defended, "");
  // The last covered slot wins for a defender on two receivers.
  g.CoverageDefender[1] = 9;
  g.CoverageDefender[3] = 9;
  EXPECT_EQ(Card(2, 9).Defended, "vs Off3 (7)");
}

// These checks call ShowFieldPlayerCard directly because Card treats an empty result as a failure.
// Quick play comes last, since the mode stays set, and asks for a player who gets a card in other
// tests.
TEST_F(PlayerCardTest, NoCardForAnInvalidPlayerOrSideOrInQuickPlay) {
  EXPECT_FALSE(ShowFieldPlayerCard(s, 1, 0).has_value());
  EXPECT_FALSE(ShowFieldPlayerCard(s, 1, 76).has_value());
  EXPECT_FALSE(ShowFieldPlayerCard(s, 3, 1).has_value());
  EXPECT_FALSE(ShowFieldPlayerCard(s, 0, 1).has_value());
  g.QuickPlayMode = "Y";
  EXPECT_FALSE(ShowFieldPlayerCard(s, 1, 1).has_value());
}

// The card normally starts at the marker's right edge, a tenth of its own height above the
// marker's top: 1000 + 300 = 1300 and 1000 - 1500 / 10 = 850. A top of 100 - 150 = -50 is held at
// 0.
TEST(FieldPlayerCardPlacement, BesideTheMarkerInsideTheWindowAndAboveTheImagesBottom) {
  struct Case {
    const char* what;
    CardPlacementInput in;
    CardPlacement out;
  };
  // Marker left, top, width; card width, height; image height, room to the right; kind.
  const Case cases[] = {
      {"beside, a tenth of its height higher",
       {1000, 1000, 300, 2000, 1500, 6000, 9000, CardMarkerKind::Picture},
       {1300, 850}},
      {"not above the field's top",
       {1000, 100, 300, 2000, 1500, 6000, 9000, CardMarkerKind::Picture},
       {1300, 0}},
      {"picture near the bottom: margin 20",
       {1000, 5000, 300, 2000, 1500, 6000, 9000, CardMarkerKind::Picture},
       {1300, 4480}},
      {"defensive text: margin 25",
       {1000, 5000, 300, 2000, 1500, 6000, 9000, CardMarkerKind::DefenseText},
       {1300, 4475}},
      {"offensive text: margin 40",
       {1000, 5000, 300, 2000, 1500, 6000, 9000, CardMarkerKind::OffenseText},
       {1300, 4460}},
      {"just fits at the bottom",
       {1000, 4650, 300, 2000, 1500, 6000, 9000, CardMarkerKind::OffenseText},
       {1300, 4500}},
      {"past the right edge: to the marker's left",
       {7000, 1000, 300, 2000, 1500, 6000, 9000, CardMarkerKind::Picture},
       {5000, 850}},
      {"just fits at the right",
       {6700, 1000, 300, 2000, 1500, 6000, 9000, CardMarkerKind::Picture},
       {7000, 850}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // At the bottom, 4850 + 1500 = 6350 passes 6000, so a picture's card moves to 6000 - 1500 - 20
    // = 4480; one that ends exactly at 6000 stays, with no margin. At the right, 7300 + 2000 =
    // 9300 passes 9000, so the card ends at the marker's left edge: 7000 - 2000 = 5000.
    const CardPlacement p = PlaceFieldPlayerCard(c.in);
    EXPECT_EQ(p.Left, c.out.Left);
    EXPECT_EQ(p.Top, c.out.Top);
    EXPECT_LE(p.Left + c.in.CardWidth, c.in.RoomRight);
    EXPECT_LE(p.Top + c.in.CardHeight, c.in.ImageHeight);
  }
}

}  // namespace
}  // namespace huddle
