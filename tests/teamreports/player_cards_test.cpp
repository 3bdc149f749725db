/*
 * Checks card printing in three layers: the arithmetic of card places, photo sizes and text
 * columns; the decision about a player's photo file; and the finished sheets. Lengths are in
 * twips, 1440 to the inch. The photo tests work on real files in a temporary folder, because
 * ResolvePhoto can delete a file. The sheet tests fill TeamSlots, run BuildPlayerCards with a fake
 * text measure and no photos, and read the texts in the order they were drawn.
 */
#include "teamreports/player_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace huddle {
namespace {

namespace fs = std::filesystem;

constexpr double kLetterLong = 11 * 1440;
constexpr double kLetterShort = 8.5 * 1440;

TEST(PlayerCardLayout, SmallCardsOnLetterLandscape) {
  // Five cards fit across and two down. The side margin is (15840 - 5 x 2880) / 2 = 720; the top
  // one is 50 less than the (12240 - 2 x 5040) / 2 = 1080 that would centre the rows.
  const auto g = ComputeCardGeometry(CardKind::Small, kLetterLong, kLetterShort);
  EXPECT_DOUBLE_EQ(g.width, 2880);
  EXPECT_DOUBLE_EQ(g.height, 5040);
  EXPECT_DOUBLE_EQ(g.left, 720);
  EXPECT_DOUBLE_EQ(g.top, 1030);

  const auto first = PlaceCard(CardKind::Small, g, 1);
  EXPECT_EQ(first.sheet, 0);
  EXPECT_DOUBLE_EQ(first.x0, 721);
  EXPECT_DOUBLE_EQ(first.y0, 1031);
  // Cards fill a row before the next one starts, and each corner lies one twip inside its cell.
  // Number 7 is column 2 of row 2: 720 + 2880 + 1 = 3601 and 1030 + 5040 + 1 = 6071.
  const auto seventh = PlaceCard(CardKind::Small, g, 7);
  EXPECT_EQ(seventh.sheet, 0);
  EXPECT_DOUBLE_EQ(seventh.x0, 3601);
  EXPECT_DOUBLE_EQ(seventh.y0, 6071);
  const auto tenth = PlaceCard(CardKind::Small, g, 10);
  EXPECT_EQ(tenth.sheet, 0);
  EXPECT_EQ(tenth.column, 5);
  EXPECT_EQ(tenth.row, 2);
  const auto eleventh = PlaceCard(CardKind::Small, g, 11);
  EXPECT_EQ(eleventh.sheet, 1);
  EXPECT_EQ(eleventh.column, 1);
  EXPECT_EQ(eleventh.row, 1);
}

TEST(PlayerCardLayout, LargeCardsOnLetterPortrait) {
  // Each card takes a quarter of the page with no margin, so the fifth opens sheet 1.
  const auto g = ComputeCardGeometry(CardKind::Large, kLetterShort, kLetterLong);
  EXPECT_DOUBLE_EQ(g.width, 6120);
  EXPECT_DOUBLE_EQ(g.height, 7920);
  const struct {
    int k, sheet;
    double x0, y0;
  } cases[] = {{1, 0, 1, 1}, {2, 0, 6121, 1}, {3, 0, 1, 7921}, {4, 0, 6121, 7921}, {5, 1, 1, 1}};
  for (const auto& c : cases) {
    const auto p = PlaceCard(CardKind::Large, g, c.k);
    EXPECT_EQ(p.sheet, c.sheet) << c.k;
    EXPECT_DOUBLE_EQ(p.x0, c.x0) << c.k;
    EXPECT_DOUBLE_EQ(p.y0, c.y0) << c.k;
  }
}

TEST(PlayerCardLayout, PhotoScaling) {
  // PictureSize holds the height first. The 2400 high picture shrinks by 1890 / (height + 1), the
  // 2000 wide one by 1490 / (width + 1), and the other side follows by the same factor. A large
  // card multiplies the result by 1.5, so 900 x 700 becomes 1350 x 1050.
  const struct {
    CardKind kind;
    PictureSize natural, painted;
  } cases[] = {
      {CardKind::Small, {1000, 600}, {1790, 1074}},
      {CardKind::Small, {2400, 1800}, {2400 * 1890.0 / 2401, 1800 * 1890.0 / 2401}},
      {CardKind::Small, {1800, 2000}, {1800 * 1490.0 / 2001, 2000 * 1490.0 / 2001}},
      {CardKind::Large, {3000, 2000}, {3000 * 1890.0 / 3001 * 1.5, 2000 * 1890.0 / 3001 * 1.5}},
      {CardKind::Large, {900, 700}, {1350, 1050}},
  };
  for (const auto& c : cases) {
    const auto s = ScalePhoto(c.kind, c.natural);
    EXPECT_NEAR(s.height, c.painted.height, 1e-6) << c.natural.height;
    EXPECT_NEAR(s.width, c.painted.width, 1e-6) << c.natural.height;
  }
  EXPECT_NEAR(ScalePhoto(CardKind::Large, {3000, 2000}).height, 2834, 1);
  EXPECT_NEAR(ScalePhoto(CardKind::Small, {1800, 2000}).width, 1489, 1);
}

TEST(PlayerCardLayout, ColumnsAveragesAndUnderscores) {
  // The second argument is the number of blanks put in front, the third the number of characters
  // kept from the right. "12" behind five blanks leaves " 12", "1234" loses its first digit, and
  // "4" behind three blanks is only four long, short of the 5 allowed.
  EXPECT_EQ(CardColumn("12", 5, 3), " 12");
  EXPECT_EQ(CardColumn("1234", 5, 3), "234");
  EXPECT_EQ(CardColumn("4", 3, 5), "   4");  // shorter than w - p: narrower column
  EXPECT_EQ(CardColumn("4.5", 4, 5), "  4.5");
  EXPECT_EQ(CardAverage(9, 2), "4.5");
  EXPECT_EQ(CardAverage(0, 3), "0.0");
  EXPECT_EQ(CardAverage(-7, 2), "-3.5");
  EXPECT_EQ(CardPercent(15, 20), "75.0");
  // No attempts give 0.0 instead of a division by zero.
  EXPECT_EQ(CardPercent(0, 0), "0.0");
  // 2880 / 100 - 3 = 25.8, which rounds to 26.
  EXPECT_EQ(UnderscoreCount(2880, 100), 26);
  EXPECT_EQ(UnderscoreCount(2880, 107), 24);  // 26.9 - 3 rounds to 24
}

PlayerRatings Named(std::string_view photo) {
  PlayerRatings r;
  r.PhotoFile = std::string(photo);
  return r;
}

class PlayerCardPhotos : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed and test name keep the folders of different tests apart; clearing the folder first
    // drops what an interrupted run left behind.
    root_ = fs::temp_directory_path() /
            ("huddle_cards_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "PlayerPhotos");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path Write(const fs::path& file, size_t bytes) {
    // The stream is a temporary and closes at the end of this statement, so the full size is on
    // disk before ResolvePhoto looks at the file.
    std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
    return file;
  }
  fs::path Photos() const { return root_ / "PlayerPhotos"; }
  fs::path root_;
};

TEST_F(PlayerCardPhotos, EndingsLengthsAndUnsafeNames) {
  int loads = 0;
  // Reports a fixed size without opening the file, so the contents can be plain filler. The
  // counter tells whether a name got as far as being loaded.
  const PictureLoader loader = [&loads](const fs::path& f) -> std::optional<PictureSize> {
    ++loads;
    if (f.extension() == ".wmf") return std::nullopt;  // a picture the platform cannot read
    return PictureSize{1000, 600};
  };
  Write(Photos() / "big.jpg", 40 * 1024);
  Write(Photos() / "tiny.JPG", 30);
  Write(Photos() / "face.png", 40 * 1024);
  Write(Photos() / "old.wmf", 2048);
  Write(root_ / "victim.jpg", 30);

  auto r = ResolvePhoto(Photos(), Named("big.jpg   "), loader);
  EXPECT_EQ(r.action, PhotoAction::Paint);
  EXPECT_DOUBLE_EQ(r.size.height, 1000);

  // An ending in capitals still counts as a picture, and 30 bytes count as empty: the file is
  // removed from disk, not just skipped.
  r = ResolvePhoto(Photos(), Named("tiny.JPG"), loader);
  EXPECT_EQ(r.action, PhotoAction::Deleted);
  EXPECT_FALSE(fs::exists(Photos() / "tiny.JPG"));

  // The loader would accept this file, so None comes from its ending. A file turned down for its
  // ending, or one that fails to load like old.wmf below, stays on disk.
  r = ResolvePhoto(Photos(), Named("face.png"), loader);
  EXPECT_EQ(r.action, PhotoAction::None);
  EXPECT_TRUE(fs::exists(Photos() / "face.png"));

  r = ResolvePhoto(Photos(), Named("old.wmf"), loader);
  EXPECT_EQ(r.action, PhotoAction::None);
  EXPECT_TRUE(fs::exists(Photos() / "old.wmf"));

  // These names must be dropped before any load. victim.jpg is as short as tiny.JPG, so following
  // "../" would delete it, and joining an absolute path to the folder would discard the folder.
  loads = 0;
  for (const char* unsafe : {"../victim.jpg", "/etc/victim.jpg", "   "}) {
    EXPECT_EQ(ResolvePhoto(Photos(), Named(unsafe), loader).action, PhotoAction::None) << unsafe;
  }
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(fs::exists(root_ / "victim.jpg"));

  // A missing file with a picture ending counts as empty: nothing painted, nothing left behind.
  EXPECT_EQ(ResolvePhoto(Photos(), Named("gone.gif"), loader).action, PhotoAction::Deleted);
}

// Every character is as wide as the font size in twips x 10; a line is twice the size x 10 high.
class FakeMeasure : public TextMeasure {
 public:
  // A width that depends only on length and font size lets a test work out positions by hand,
  // whatever fonts are installed.
  double TextWidth(const CardFont& font, std::string_view text) const override {
    return static_cast<double>(text.size()) * font.points * 10;
  }
  double LineHeight(const CardFont& font) const override { return font.points * 20; }
};

class PlayerCardContent : public ::testing::Test {
 protected:
  PlayerCardContent() {
    slots_.SlotTeams[1].City = "Portland       ";
    slots_.SlotTeams[1].SeasonYear = 2006;
  }
  // Position codes are padded to five characters, all blanks meaning no position. The record is
  // returned so that a test can set further fields.
  PlayerRecord& Player(int p, const char* first, const char* last, const char* off, const char* def,
                       const char* special) {
    slots_.SlotFirstNames[1][p] = first;
    slots_.SlotLastNames[1][p] = last;
    auto& r = slots_.SlotPlayers[1][p];
    r.OffensePosition = off;
    r.DefensePosition = def;
    r.SpecialPosition = special;
    return r;
  }
  StatLine& Stats(int p, int set = 1) { return slots_.SlotStats[set][1][p]; }
  std::vector<CardSheet> Print(CardKind kind, std::vector<int> players, int statSet = 1) {
    CardJob job;
    job.kind = kind;
    job.statSet = statSet;
    // Small cards go on landscape letter paper, large ones on portrait. The absent photo folder
    // and a loader that yields nothing keep pictures out of the sheets.
    job.pageWidth = kind == CardKind::Small ? 15840 : 12240;
    job.pageHeight = kind == CardKind::Small ? 12240 : 15840;
    job.photoFolder = "/nonexistent-photo-folder";
    return BuildPlayerCards(slots_, 1, players, std::vector<bool>(players.size(), true), job, measure_,
                            [](const std::filesystem::path&) { return std::nullopt; });
  }
  // Keeps the drawing order, which tests use to tell one card's texts from the next.
  static std::vector<std::string> Texts(const CardSheet& sheet) {
    std::vector<std::string> out;
    for (const auto& op : sheet.ops) {
      if (op.kind == CardDrawOp::Kind::Text) out.push_back(op.text);
    }
    return out;
  }
  // Compares whole texts, blanks included, so "Ty Fast" does not match "Ty Fast  7".
  static bool Has(const CardSheet& sheet, std::string_view text) {
    const auto t = Texts(sheet);
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  TeamSlots slots_;
  FakeMeasure measure_;
};

TEST_F(PlayerCardContent, SpecialCountDropsKickingAfterFivePairs) {
  Player(1, "Sam", "Hart", "     ", "S    ", "KR   ");
  auto& s = Stats(1);
  s.Interceptions = 2;
  s.InterceptionYards = 9;
  s.KickReturns = 4;
  s.KickReturnYards = 90;
  s.PuntReturns = 3;
  s.PuntReturnYards = 20;
  s.Punts = 5;
  s.PuntYards = 200;
  s.PuntLong = 51;
  // Would call for a sixth pair, Kick, but defence, interceptions, two kinds of return and punts
  // have used up the five.
  s.FieldGoalAttempts = 2;
  const auto sheets = Print(CardKind::Small, {1});
  ASSERT_EQ(sheets.size(), 1u);
  const auto t = Texts(sheets[0]);
  const std::vector<std::string> labels{" Def ", " Int ", "KRet ", "PRet ", "Punt "};
  std::vector<std::string> seen;
  for (const auto& text : t) {
    // "Kick " is collected although it is not among the labels; otherwise a sixth pair would go
    // unnoticed.
    if (std::find(labels.begin(), labels.end(), text) != labels.end() || text == "Kick ")
      seen.push_back(text);
  }
  EXPECT_EQ(seen, labels);
  EXPECT_TRUE(Has(sheets[0], "  2   9  4.5  0"));
  EXPECT_TRUE(Has(sheets[0], "  5  200 40.0 51"));
}

TEST_F(PlayerCardContent, RatingLinesFollowPositions) {
  auto& qb = Player(1, "Al", "Pass", "QB   ", "     ", "     ");
  qb.Age = 28;
  qb.Durability = 7;
  auto& cb = Player(2, "Cy", "Cover", "     ", "CB   ", "     ");
  cb.BaseRunDefense = 3;
  cb.BasePassDefense = 4;
  cb.BasePassRush = 5;
  auto& rb = Player(3, "Bo", "Run", "RB   ", "     ", "     ");
  rb.ShortYardage = 6;
  rb.Breakaway = 8;

  const auto small = Print(CardKind::Small, {1, 2});
  ASSERT_EQ(small.size(), 1u);
  const auto t = Texts(small[0]);
  // The quarterback's card: age and nothing else in the rating column, no statistics pair.
  const auto qbEnd = std::find(t.begin(), t.end(), "QB");
  // The position text divides the list: the quarterback's ratings come before it, the corner's
  // whole card after it.
  ASSERT_NE(qbEnd, t.end());
  EXPECT_EQ(std::count(t.begin(), qbEnd, "Age "), 1);
  EXPECT_EQ(std::count(t.begin(), qbEnd, "Block"), 0);
  EXPECT_EQ(std::count(t.begin(), qbEnd, "Defense"), 0);
  EXPECT_EQ(std::count(t.begin(), qbEnd, "Pass "), 0);
  // The corner: defence lines and the defence pair with zero counters; positions read "CB".
  EXPECT_EQ(std::count(qbEnd, t.end(), "Defense"), 1);
  EXPECT_EQ(std::count(qbEnd, t.end(), " Def "), 1);
  EXPECT_EQ(std::count(qbEnd, t.end(), "  0  0  0  0  0"), 1);
  EXPECT_EQ(std::count(qbEnd, t.end(), "CB"), 1);

  const auto large = Print(CardKind::Large, {1, 3});
  const auto l = Texts(large[0]);
  // On a large card the name is drawn ahead of the ratings, so it marks where the second card
  // begins.
  const auto rbStart = std::find(l.begin(), l.end(), "Bo Run");
  ASSERT_NE(rbStart, l.end());
  const std::vector<std::string> qbLines{"Age ", "Durability   "};
  std::vector<std::string> qbSeen;
  for (auto it = l.begin(); it != rbStart; ++it) {
    // Picks out the rating labels by their trailing blank, passing over texts that are all blank
    // or at most three characters long. Comparing the whole list then also rules out extra lines,
    // such as blocking.
    if (it->back() == ' ' && it->find_first_not_of(' ') != std::string::npos && it->size() > 3)
      qbSeen.push_back(*it);
  }
  EXPECT_EQ(qbSeen, qbLines);
  for (const char* label :
       {"Run Block  ", "Pass Block ", "Durability   ", "Short Yardage ", "Breakaway     "}) {
    EXPECT_EQ(std::count(rbStart, l.end(), label), 1) << label;
  }
}

TEST_F(PlayerCardContent, NamesNumbersAndPositions) {
  auto& wr = Player(1, "Ty", "Fast", "WR   ", "     ", "KR   ");
  wr.UniformNumber = 7;
  Player(2, "Jo", "None", "TE   ", "     ", "     ");
  const auto large = Print(CardKind::Large, {1, 2});
  // The large card adds the uniform number to the name, or nothing if none is set, and joins the
  // trimmed position codes directly. The small card leaves the number out and puts a blank between
  // the codes.
  EXPECT_TRUE(Has(large[0], "Ty Fast  7"));
  EXPECT_TRUE(Has(large[0], "Jo None"));
  EXPECT_TRUE(Has(large[0], "WRKR"));
  EXPECT_TRUE(Has(large[0], "2006 Portland"));
  // The positions at the top right end 400 twips inside the card: 4 characters of 180 twips.
  const auto top = std::find_if(large[0].ops.begin(), large[0].ops.end(),
                                [](const CardDrawOp& op) { return op.text == "WRKR"; });
  EXPECT_DOUBLE_EQ(top->x, 1 + 6120 - 4 * 180 - 400);
  const auto small = Print(CardKind::Small, {1});
  EXPECT_TRUE(Has(small[0], "WR KR"));
  EXPECT_TRUE(Has(small[0], "Ty Fast"));
}

TEST_F(PlayerCardContent, KickerPercentagesAndStatisticsSet) {
  Player(1, "Ki", "Foot", "K    ", "     ", "     ");
  Stats(1).FieldGoalAttempts = 20;
  Stats(1).FieldGoalsMade = 15;
  Stats(1, 2).FieldGoalAttempts = 4;
  Stats(1, 2).FieldGoalsMade = 1;
  Stats(1, 2).ExtraPointAttempts = 2;
  Stats(1, 2).ExtraPointsMade = 2;
  // Attempts, made and percentage for field goals, the same for extra points, then points: 15 x 3
  // = 45. Set 2 of the same player gives 1 x 3 + 2 = 5, so reading the wrong set would show.
  EXPECT_TRUE(Has(Print(CardKind::Large, {1})[0], "  20  15  75.0   0   0   0.0  45"));
  EXPECT_TRUE(Has(Print(CardKind::Large, {1}, 2)[0], "   4   1  25.0   2   2 100.0   5"));
  EXPECT_TRUE(Has(Print(CardKind::Small, {1}, 2)[0], "  1  2   5"));
}

TEST_F(PlayerCardContent, SheetsSplitByCardKind) {
  for (int p = 1; p <= 11; ++p) Player(p, "A", "B", "TE   ", "     ", "     ");
  // Ten small or four large cards fill a sheet: the eleventh and the fifth open a second, exactly
  // ten open no empty one, and an empty player list gives no sheet at all.
  EXPECT_EQ(Print(CardKind::Small, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).size(), 2u);
  EXPECT_EQ(Print(CardKind::Small, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).size(), 1u);
  EXPECT_EQ(Print(CardKind::Large, {1, 2, 3, 4, 5}).size(), 2u);
  EXPECT_TRUE(Print(CardKind::Large, {}).empty());
}

}  // namespace
}  // namespace huddle
