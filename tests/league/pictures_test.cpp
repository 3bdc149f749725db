/*
 * Checks how ChoosePicture turns a stored file name into a picture path, or into nothing. The
 * decision rests on the name, the kind of file and its size against two limits: a file below the
 * first is deleted, and one above the second is returned. Because a lookup can delete, the tests
 * check what is left on disk as well as the result.
 */
#include "league/pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// The content is only filler, so the tests depend on size and name, not on a readable image.
void WriteBytes(const fs::path& path, size_t n) {
  std::ofstream(path, std::ios::binary) << std::string(n, 'x');
}

// A photo name as the player record stores it: padded with spaces to 40.
std::string Stored(const std::string& name) {
  // The name may have at most 40 characters, because the subtraction is unsigned and would wrap.
  return name + std::string(40 - name.size(), ' ');
}

struct PhotoCase {
  const char* name;
  size_t bytes;    // 0: no file is made
  bool shown;      // the picture comes back
  bool remaining;  // the file is there afterwards
};

TEST(ChoosePicture, PhotoSizesAndNames) {
  const PhotoCase cases[] = {
      {"Smith_John.JPG", 60, true, true},    // a real photo
      {"Smith_John.JPG", 40, false, true},   // kept, not shown
      {"Smith_John.JPG", 50, false, true},   // "over 50" is strict
      {"Smith_John.JPG", 20, false, true},   // "under 20" is strict
      {"Smith_John.JPG", 10, false, false},  // damaged: deleted
      {"Smith_John.jpeg", 60, true, true},   // any case, four-letter ending
      {"Smith_John.gif", 60, true, true},    //
      {"Smith_John.TXT", 60, false, true},   // not a picture: not even looked at
      {"Smith_John.TXT", 10, false, true},   // so not deleted either
      {"Smith_John.JPG", 0, false, false},   // missing: nothing is created
  };
  for (const PhotoCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bytes));
    // A new folder for each case, since names repeat and a case may delete its file.
    test::TempDir dir;
    if (c.bytes > 0) WriteBytes(dir / c.name, c.bytes);
    // 20 is the deletion limit and 50 the display limit; sizes from 20 to 50 are kept but not
    // shown.
    const auto picture = ChoosePicture(dir.Path(), Stored(c.name), 20, 50);
    EXPECT_EQ(picture.has_value(), c.shown);
    if (picture) {
      // The returned name has lost its padding.
      EXPECT_EQ(picture->filename(), c.name);
    }
    EXPECT_EQ(fs::exists(dir / c.name), c.remaining);
  }
}

TEST(ChoosePicture, FindsAnotherCaseAndRefusesNamesOutsideTheFolder) {
  test::TempDir dir;
  fs::create_directories(dir / "photos");
  WriteBytes(dir / "photos" / "jones.jpg", 60);
  // At 10 bytes this file is under the deletion limit, so it would vanish if the "../" name were
  // followed.
  WriteBytes(dir / "outside.jpg", 10);
  const auto found = ChoosePicture(dir / "photos", Stored("JONES.JPG"), 20, 50);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->filename(), "jones.jpg");

  EXPECT_FALSE(ChoosePicture(dir / "photos", Stored("../outside.jpg"), 20, 50).has_value());
  EXPECT_TRUE(fs::exists(dir / "outside.jpg"));
  EXPECT_FALSE(ChoosePicture(dir / "photos", std::string(40, ' '), 20, 50).has_value());
}

TEST(ChoosePicture, LeavesLinksAndFoldersAlone) {
  test::TempDir dir;
  // Five bytes, so following the link would delete the target.
  WriteBytes(dir / "target.jpg", 5);
  fs::create_symlink(dir / "target.jpg", dir / "link.jpg");
  fs::create_directories(dir / "folder.jpg");
  EXPECT_FALSE(ChoosePicture(dir.Path(), Stored("link.jpg"), 20, 50).has_value());
  EXPECT_FALSE(ChoosePicture(dir.Path(), Stored("folder.jpg"), 20, 50).has_value());
  EXPECT_TRUE(fs::exists(dir / "target.jpg"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.jpg"));
  EXPECT_TRUE(fs::is_directory(dir / "folder.jpg"));
}

// With both limits at 50 there is no band between them: 49 bytes is deleted, 51 is shown, and
// exactly 50 is kept but not shown.
TEST(ChoosePicture, LogoThresholds) {
  test::TempDir dir;
  WriteBytes(dir / "small.bmp", 49);
  WriteBytes(dir / "edge.bmp", 50);
  WriteBytes(dir / "big.bmp", 51);
  EXPECT_FALSE(ChoosePicture(dir.Path(), "small.bmp", 50, 50).has_value());
  EXPECT_FALSE(fs::exists(dir / "small.bmp"));
  EXPECT_FALSE(ChoosePicture(dir.Path(), "edge.bmp", 50, 50).has_value());
  EXPECT_TRUE(fs::exists(dir / "edge.bmp"));
  EXPECT_TRUE(ChoosePicture(dir.Path(), "big.bmp", 50, 50).has_value());
}

}  // namespace
}  // namespace huddle
