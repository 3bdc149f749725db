/*
 * Checks how the play-by-play phrase library FBpbp is loaded into and saved from
 * League::PlayPhrases, which is indexed by variant (1 to 20) and then slot (1 to 200). Tests plant
 * 30-byte records through Store, call LoadPlayPhrases and read the outcome through Phrase. A
 * stored text that fails the override rule gives way to the slot's built-in phrase, so lookups in
 * the tested range yield usable text.
 */
#include "league/phrase_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/league.h"
#include "league/setup.h"
#include "model/default_phrases.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

class PhraseFileTest : public ::testing::Test {
 protected:
  PhraseFileTest() { setup.ProgramFolder = setup.LeagueFolder = dir.Path(); }
  // Writes the raw bytes without padding them, so a case controls exactly what is stored, zero
  // bytes included.
  void Store(int variant, int slot, const std::string& text) {
    RecordFile(dir / "FBpbp", 30)
        .WriteSlot(PhraseRecordNumber(variant, slot),
                   std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
  std::string Phrase(int variant, int slot) const {
    return league->PlayPhrases[static_cast<size_t>(variant)][static_cast<size_t>(slot)];
  }

  test::TempDir dir;
  huddle::Setup setup;
  std::unique_ptr<League> league = std::make_unique<League>();
};

TEST_F(PhraseFileTest, MissingLibraryGivesTheBuiltInPhraseEverywhere) {
  // With no file present, the load also creates one.
  LoadPlayPhrases(setup, *league);

  EXPECT_TRUE(fs::exists(dir / "FBpbp"));
  for (int slot : {1, 100, 200}) {
    for (int variant : {1, 2, 20}) {
      EXPECT_EQ(Phrase(variant, slot), FixedText(BuiltInPhrase(slot), 30)) << variant << "/" << slot;
    }
  }
}

// What a stored variant becomes once loaded; variant 1 is always the built-in phrase.
TEST_F(PhraseFileTest, OverrideRule) {
  struct Case {
    int variant;
    int slot;
    std::string stored;
    std::string loaded;  // "" = the slot's built-in phrase
  };
  // Blanks at both ends are dropped before the length is judged: "abcd" is too short at four
  // characters and "abcde" passes at five. Zero bytes do not count as text. The TOUCHDOWN! case
  // fills all 30 bytes, so nothing may rely on a terminator.
  const std::vector<Case> cases = {
      {2, 1, "wow", ""},
      {3, 1, "abcd", ""},
      {4, 1, "   wow      ", ""},
      {5, 1, std::string(30, ' '), ""},
      {6, 1, std::string("ab\0\0\0\0", 6), ""},
      {7, 1, "abcde", "abcde"},
      {8, 1, "   brought down by   ", "brought down by"},
      {20, 200, "torn up the middle", "torn up the middle"},
      {2, 152, "what a run, TOUCHDOWN! 30 char", "what a run, TOUCHDOWN! 30 char"},
      {1, 152, "a stored first variant", ""},
      {1, 7, "wow", ""},
  };
  // Each case has its own variant and slot, so one file and one load can serve them all.
  for (const Case& c : cases) Store(c.variant, c.slot, c.stored);

  LoadPlayPhrases(setup, *league);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::string expected = c.loaded.empty() ? std::string(BuiltInPhrase(c.slot)) : c.loaded;
    EXPECT_EQ(Phrase(c.variant, c.slot), FixedText(expected, 30));
  }
  // An override in variant 2 leaves the separate table of built-in phrases unchanged.
  EXPECT_EQ(league->DefaultPhrases[152], FixedText("TOUCHDOWN!", 30));
}

TEST_F(PhraseFileTest, SavedLibraryLoadsBack) {
  LoadPlayPhrases(setup, *league);
  // Assigned without padding; the reload returns it padded to 30.
  league->PlayPhrases[2][14] = "brought down hard by";
  league->PlayPhrases[20][200] = "knee injury";
  SavePlayPhrases(setup, *league);
  // 20 variants x 200 slots x 30 bytes.
  ASSERT_EQ(fs::file_size(dir / "FBpbp"), 120000u);

  League back;
  LoadPlayPhrases(setup, back);

  EXPECT_EQ(back.PlayPhrases[2][14], FixedText("brought down hard by", 30));
  EXPECT_EQ(back.PlayPhrases[20][200], FixedText("knee injury", 30));
  EXPECT_EQ(back.PlayPhrases[3][14], FixedText("sacked by", 30));
  // The file's variant 1 holds the built-in phrase, as written.
  EXPECT_EQ(
      RTrim(std::string(reinterpret_cast<const char*>(RecordFile(dir / "FBpbp", 30).ReadSlot(1).data()), 30)),
      "tackled by");
}

}  // namespace
}  // namespace huddle
