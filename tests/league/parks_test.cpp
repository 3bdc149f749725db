/*
 * Checks how the stadium list travels between the FBPARKS file and League::Parks. The file is a
 * plain run of 65-byte records, and its first record belongs to Parks[1]. LoadParks puts the
 * neutral park into record 1, creating the file if it is missing, and then derives ParkCount from
 * the file's length. SaveParks writes entries back by number and does not shorten the file. Each
 * test gets its own folder and League, and compares raw bytes as well as loaded fields.
 */
#include "league/parks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/league.h"
#include "league/setup.h"
#include "support/temp_dir.h"
#include "support/folder_contents.h"

namespace huddle {
namespace {

using ::huddle::test::FileBytes;

// Replaces the whole file, so its length is exactly bytes.size(), the figure from which the park
// count is derived.
void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Neighbouring fields hold different values, so a field packed one byte off shows up in the layout
// test.
ParkRecord SamplePark(const std::string& name) {
  ParkRecord park;
  park.ParkName = FixedText(name, 25);
  park.ParkCity = FixedText("Lakeside", 25);
  park.ParkSurface = 1;
  park.ParkPrecipitation = 0;
  park.ParkWind = 5;
  park.ParkAdvantage = 2;
  park.ParkTemperatures = {90, 80, 70, 60, 50, 40};
  park.Spare = {1, 2, 3, 4, 5};
  return park;
}

class ParksTest : public ::testing::Test {
 protected:
  ParksTest() {
    // Both folders are the same one, so the tests do not depend on which of the two holds the
    // file.
    setup.ProgramFolder = dir.Path();
    setup.LeagueFolder = dir.Path();
  }
  std::filesystem::path ParksPath() const { return dir / "FBPARKS"; }

  test::TempDir dir;
  huddle::Setup setup;
  std::unique_ptr<League> league = std::make_unique<League>();
};

TEST(ParkRecordLayout, FieldOffsets) {
  // Two texts of 25, four single-byte settings, six temperatures and five spare bytes add up to
  // 65.
  ASSERT_EQ(RecordSize<ParkRecord>(), 65u);
  auto bytes = PackRecord(SamplePark("Rocket Field"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 25), FixedText("Rocket Field", 25));
  EXPECT_EQ(std::string(bytes.begin() + 25, bytes.begin() + 50), FixedText("Lakeside", 25));
  EXPECT_EQ(bytes[50], 1);   // surface
  EXPECT_EQ(bytes[52], 5);   // wind
  EXPECT_EQ(bytes[53], 2);   // advantage
  EXPECT_EQ(bytes[54], 90);  // August
  EXPECT_EQ(bytes[59], 40);  // January
  EXPECT_EQ(bytes[60], 1);   // spare bytes survive
  EXPECT_EQ(bytes[64], 5);
}

TEST_F(ParksTest, MissingFileEndsAsTheNeutralParkAlone) {
  LoadParks(setup, *league);

  EXPECT_EQ(league->ParkCount, 1);
  auto bytes = FileBytes(ParksPath());
  ASSERT_EQ(bytes.size(), 65u);
  std::string text = FixedText("Neutral Park", 25) + FixedText("Anycity", 25);
  std::vector<uint8_t> expected(text.begin(), text.end());
  // In record order: four settings of 3, six temperatures from August to January, and five zero
  // spare bytes, which follow the 50 text bytes.
  for (uint8_t b : {3, 3, 3, 3, 82, 67, 55, 45, 30, 25, 0, 0, 0, 0, 0}) expected.push_back(b);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(PackRecord(league->Parks[1]), expected);
}

// The count is Int(length / 65 + 0.6), at most 3000, and entry 1 is rewritten before counting.
TEST_F(ParksTest, CountFromFileLength) {
  struct Case {
    size_t fileBytes;
    int32_t count;
  };
  // 155 bytes give 2.38 + 0.6 = 2.98, cut to 2, while 156 give 2.4 + 0.6 = 3. Files of 0 and 64
  // bytes have already grown to 65 when they are counted, so they give 1.
  for (const Case& c : {Case{0, 1}, Case{64, 1}, Case{130, 2}, Case{155, 2}, Case{156, 3},
                        Case{65 * 3000, 3000}, Case{65 * 3001, 3000}, Case{65 * 3001 + 26, 3000}}) {
    SCOPED_TRACE(c.fileBytes);
    std::vector<uint8_t> bytes(c.fileBytes, 0);
    auto second = PackRecord(SamplePark("Second"));
    // Copies only what fits: nothing for the two shortest files, the whole second record from 130
    // bytes on.
    for (size_t i = 0; i < second.size() && 65 + i < bytes.size(); ++i) bytes[65 + i] = second[i];
    WriteBytes(ParksPath(), bytes);
    // A fresh League keeps parks loaded for an earlier case from satisfying the checks.
    league = std::make_unique<League>();

    LoadParks(setup, *league);

    EXPECT_EQ(league->ParkCount, c.count);
    EXPECT_EQ(RTrim(league->Parks[1].ParkName), "Neutral Park");
    if (c.fileBytes >= 130) {
      EXPECT_EQ(RTrim(league->Parks[2].ParkName), "Second");
    }
    if (c.fileBytes == 156) {
      // The stray 26 bytes make a third stadium; its missing bytes read as zeros.
      EXPECT_EQ(league->Parks[3].ParkSurface, 0);
    }
    // Loading neither pads a partial last record nor trims records past 3000; it only makes sure
    // that record 1 is complete.
    EXPECT_EQ(FileBytes(ParksPath()).size(), std::max<size_t>(c.fileBytes, 65));
  }
}

TEST_F(ParksTest, EditedEntryOneIsRestoredAtTheNextLoad) {
  LoadParks(setup, *league);
  league->Parks[1] = SamplePark("My Own Park");
  league->Parks[2] = SamplePark("Second");
  league->ParkCount = 2;
  SaveParks(setup, *league);
  // Saving stores entry 1 as edited; the neutral park comes back only through the load below.
  ASSERT_EQ(RTrim(RecordFile(ParksPath(), 65).Read<ParkRecord>(1).ParkName), "My Own Park");

  League reloaded;
  LoadParks(setup, reloaded);

  EXPECT_EQ(reloaded.ParkCount, 2);
  EXPECT_EQ(PackRecord(reloaded.Parks[1]), PackRecord(NeutralPark()));
  // The restored entry must reach the file too, not just the list in memory.
  EXPECT_EQ(PackRecord(RecordFile(ParksPath(), 65).Read<ParkRecord>(1)), PackRecord(NeutralPark()));
  EXPECT_EQ(PackRecord(reloaded.Parks[2]), PackRecord(SamplePark("Second")));
}

TEST_F(ParksTest, SaveKeepsRecordsBeyondTheCountAndCapsIt) {
  LoadParks(setup, *league);
  for (int n = 2; n <= 4; ++n)
    league->Parks[static_cast<size_t>(n)] = SamplePark("Park " + std::to_string(n));
  league->ParkCount = 4;
  SaveParks(setup, *league);

  // A list shortened in memory leaves its former last records in the file.
  league->Parks[2] = SamplePark("Renamed");
  league->ParkCount = 2;
  SaveParks(setup, *league);
  EXPECT_EQ(FileBytes(ParksPath()).size(), 4u * 65);
  League reloaded;
  LoadParks(setup, reloaded);
  // The count follows the file, not the last saved ParkCount: 260 / 65 + 0.6 = 4.6, cut to 4.
  EXPECT_EQ(reloaded.ParkCount, 4);
  EXPECT_EQ(RTrim(reloaded.Parks[2].ParkName), "Renamed");
  EXPECT_EQ(RTrim(reloaded.Parks[4].ParkName), "Park 4");

  // A count beyond the list's size is cut to 3000 before anything is written.
  reloaded.ParkCount = 3005;
  SaveParks(setup, reloaded);
  // SaveParks corrects the caller's League as well as limiting the file.
  EXPECT_EQ(reloaded.ParkCount, 3000);
  EXPECT_EQ(FileBytes(ParksPath()).size(), 3000u * 65);
}

}  // namespace
}  // namespace huddle
