/*
 * Checks how a file name becomes a path: an existing file is matched without regard to case, and a
 * name taken from data is accepted only if it is a plain name within its folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/paths.h"
#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

TEST(Paths, ExistingFileIsFoundWhateverItsCase) {
  test::TempDir dir;
  std::ofstream(dir / "teams") << "x";
  EXPECT_EQ(ResolveFile(dir.Path(), "TEAMS"), dir / "teams");
  EXPECT_EQ(ResolveFile(dir.Path(), "teams"), dir / "teams");
  // A missing file gets the program's own spelling.
  EXPECT_EQ(ResolveFile(dir.Path(), "SKED"), dir / "SKED");
  EXPECT_EQ(ResolveFile(dir / "gone", "SKED"), dir / "gone" / "SKED");

  RecordFile file(dir.Path(), "TeAmS", 1);
  // Slots count from 1, so with one-byte slots slot 1 is the file's first byte.
  EXPECT_EQ(file.ReadSlot(1)[0], 'x');
}

TEST(Paths, NamesFromDataStayInsideTheirFolder) {
  const std::string control = std::string("a") + '\x07' + "b";
  for (std::string bad : {"../x", "/etc/passwd", "a\\b", "..", ".", "", control.c_str(), "x/y", "tab\there"}) {
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
    EXPECT_FALSE(FileInFolder("/league/Stadiums", bad).has_value()) << bad;
  }
  // The explicit length keeps the zero byte and what follows it; built from the literal alone, the
  // string would end after "nul".
  EXPECT_FALSE(IsPlainFileName(std::string("nul\0byte", 8)));
  for (std::string good : {"New York.jpg", "Smith John.bmp", "St. Louis", "O'Brien", "Caf\xE9.gif"}) {
    EXPECT_TRUE(IsPlainFileName(good)) << good;
  }
  EXPECT_EQ(*FileInFolder("/league/Stadiums", "Dallas.jpg"), std::filesystem::path("/league/Stadiums/Dallas.jpg"));
}

}  // namespace
}  // namespace huddle
