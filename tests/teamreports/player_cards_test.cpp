#include "teamreports/player_cards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace huddle {
namespace {

namespace fs = std::filesystem;

constexpr double kLetterLong = 11 * 1440;
constexpr double kLetterShort = 8.5 * 1440;

TEST(PlayerCardLayout, SmallCardsOnLetterLandscape) {
  const auto g = ComputeCardGeometry(CardKind::Small, kLetterLong, kLetterShort);
  EXPECT_DOUBLE_EQ(g.width, 2880);
  EXPECT_DOUBLE_EQ(g.height, 5040);
  EXPECT_DOUBLE_EQ(g.left, 720);
  EXPECT_DOUBLE_EQ(g.top, 1030);

  const auto first = PlaceCard(CardKind::Small, g, 1);
  EXPECT_EQ(first.sheet, 0);
  EXPECT_DOUBLE_EQ(first.x0, 721);
  EXPECT_DOUBLE_EQ(first.y0, 1031);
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
  EXPECT_EQ(CardColumn("12", 5, 3), " 12");
  EXPECT_EQ(CardColumn("1234", 5, 3), "234");
  EXPECT_EQ(CardColumn("4", 3, 5), "   4");  // shorter than w - p: narrower column
  EXPECT_EQ(CardColumn("4.5", 4, 5), "  4.5");
  EXPECT_EQ(CardAverage(9, 2), "4.5");
  EXPECT_EQ(CardAverage(0, 3), "0.0");
  EXPECT_EQ(CardAverage(-7, 2), "-3.5");
  EXPECT_EQ(CardPercent(15, 20), "75.0");
  EXPECT_EQ(CardPercent(0, 0), "0.0");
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
    root_ = fs::temp_directory_path() / ("huddle_cards_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "PlayerPhotos");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path Write(const fs::path& file, size_t bytes) {
    std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
    return file;
  }
  fs::path Photos() const { return root_ / "PlayerPhotos"; }
  fs::path root_;
};

TEST_F(PlayerCardPhotos, EndingsLengthsAndUnsafeNames) {
  int loads = 0;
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

  r = ResolvePhoto(Photos(), Named("tiny.JPG"), loader);
  EXPECT_EQ(r.action, PhotoAction::Deleted);
  EXPECT_FALSE(fs::exists(Photos() / "tiny.JPG"));

  r = ResolvePhoto(Photos(), Named("face.png"), loader);
  EXPECT_EQ(r.action, PhotoAction::None);
  EXPECT_TRUE(fs::exists(Photos() / "face.png"));

  r = ResolvePhoto(Photos(), Named("old.wmf"), loader);
  EXPECT_EQ(r.action, PhotoAction::None);
  EXPECT_TRUE(fs::exists(Photos() / "old.wmf"));

  loads = 0;
  for (const char* unsafe : {"../victim.jpg", "/etc/victim.jpg", "   "}) {
    EXPECT_EQ(ResolvePhoto(Photos(), Named(unsafe), loader).action, PhotoAction::None) << unsafe;
  }
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(fs::exists(root_ / "victim.jpg"));

  // A missing file with a picture ending counts as empty: nothing painted, nothing left behind.
  EXPECT_EQ(ResolvePhoto(Photos(), Named("gone.gif"), loader).action, PhotoAction::Deleted);
}

}  // namespace
}  // namespace huddle
