/*
 * Pins the stored form of the 1000-byte TeamMiscRecord and checks what ResetTeamGameCounters does
 * to it. Both tests fill a raw buffer, unpack it, then pack the record again and compare bytes, so
 * a field that moves, shrinks or loses data shows up in the result. The first test plants known
 * values at fixed offsets and reads them back through the named fields. The second builds its
 * expected bytes by hand from a table of ranges, then lets the reset work on the unpacked record.
 * Many tallies come in a season half and a this-game half, and only bytes of the latter may become
 * zero.
 */
#include "model/team_misc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/fixed_text.h"
#include "support/record_bytes.h"

namespace huddle {
namespace {

using test::Patterned;
using test::Put;
using test::PutText;

TEST(TeamMisc, Layout) {
  ASSERT_EQ(RecordSize<TeamMiscRecord>(), 1000u);
  // Bytes that are not overwritten below keep what Patterned put there, so the comparison at the
  // end covers them as well.
  auto b = Patterned(1000);
  Put<int32_t>(b, 0, 16777215);
  Put<int32_t>(b, 12, 65535);
  PutText(b, 16, "logo.gif");
  b[66] = 1;
  // Many planted numbers are ten times their offset, such as 670 at byte 67, so a failed check
  // shows which bytes were really read. The season count comes first and the this-game count
  // follows two bytes later.
  Put<int16_t>(b, 67, 670);
  Put<int16_t>(b, 69, 690);
  Put<int16_t>(b, 75, 750);
  // Last entry of the this-game half: seven two-byte kinds per half put that half at 75 + 14 = 89,
  // and its seventh entry at 89 + 12 = 101.
  Put<int16_t>(b, 101, 1010);
  Put<int16_t>(b, 149, 1490);
  b[194] = 3;
  b[198] = 99;
  Put<int16_t>(b, 199, 14);
  Put<int16_t>(b, 325, 3250);
  Put<int16_t>(b, 327, 3270);
  Put<int16_t>(b, 351, 1);  // runs on first down, to-go band 1
  Put<int16_t>(b, 355, 2);  // third down, band 1: the down varies fastest
  Put<int16_t>(b, 357, 3);  // first down, band 2
  // Three downs by five bands of two bytes make 30 bytes per half, so this game starts at 351 + 30
  // = 381. Band 5 adds 4 * 6 and third down adds 2 * 2, giving 409.
  Put<int16_t>(b, 409, 4);  // this game, third down, band 5
  Put<int16_t>(b, 477, 4770);
  Put<int16_t>(b, 497, 4970);
  Put<int16_t>(b, 521, 5210);
  b[547] = 22;
  Put<int16_t>(b, 548, 1962);
  PutText(b, 550, "Kvn Cheer 4             ");
  b[574] = 23;
  b[615] = 61;
  // Here the season/this-game index is the last one, so the two halves alternate byte by byte: 615
  // is season and 616 is this game for the same tally.
  b[616] = 62;
  b[626] = 66;
  b[627] = 27;
  // Eight-byte doubles sit at odd offsets, so the stored layout has no alignment padding; adding
  // any would shift the fields behind it.
  Put<double>(b, 631, 1800.5);
  Put<double>(b, 639, 95.25);
  Put<double>(b, 655, 1700.75);
  b[664] = 6;
  Put<int16_t>(b, 670, 2000);
  b[672] = 0xF0;
  b[747] = 75;
  b[749] = 1;
  b[824] = 2;
  b[829] = 9;
  PutText(b, 830, "spare");
  PutText(b, 890, "dry.jpg");
  // Fills the 30 characters from 950 to 979 completely; the "!" at the end proves that the last
  // one is neither cut off nor taken by the next field.
  PutText(b, 950, std::string(29, 's') + "!");
  b[999] = 8;

  auto m = UnpackRecord<TeamMiscRecord>(b);
  EXPECT_EQ(m.HomeForeColor, 16777215);
  EXPECT_EQ(m.RoadBackColor, 65535);
  // Compares just the planted prefix, because the rest of the picture field still holds pattern
  // bytes.
  EXPECT_EQ(m.LogoPicture.substr(0, 8), "logo.gif");
  EXPECT_EQ(m.ColorMarker, 1);
  EXPECT_EQ(m.RunPlaysCalled[kSeasonElement], 670);
  EXPECT_EQ(m.RunPlaysCalled[kGameElement], 690);
  EXPECT_EQ(m.RunPlayKinds[1][1], 750);
  EXPECT_EQ(m.RunPlayKinds[2][7], 1010);
  EXPECT_EQ(m.PassRoutes[2][6], 1490);
  EXPECT_EQ(m.ChallengesUsed[1], 3);
  EXPECT_EQ(m.ParkMarker, 99);
  EXPECT_EQ(m.PointsByPeriod[1][1], 14);
  EXPECT_EQ(m.DefenseOptionsCalled[2][20], 3250);
  EXPECT_EQ(m.SpareDefenseCalls[1], 3270);
  EXPECT_EQ(m.RunCallsBySituation[1][1][1], 1);
  EXPECT_EQ(m.RunCallsBySituation[1][3][1], 2);
  EXPECT_EQ(m.RunCallsBySituation[1][1][2], 3);
  EXPECT_EQ(m.RunCallsBySituation[2][3][5], 4);
  EXPECT_EQ(m.RunsLeftRight[2][2], 4770);
  EXPECT_EQ(m.GoalLineDefenseCalls[2], 4970);
  EXPECT_EQ(m.DeepCoverageCalls[2], 5210);
  EXPECT_EQ(m.PicturesMarker, 22);
  EXPECT_EQ(m.MiscSeasonYear, 1962);
  EXPECT_EQ(RTrim(m.FightSong), "Kvn Cheer 4");
  EXPECT_EQ(m.FightSongMarker, 23);
  EXPECT_EQ(m.SpareTallies[1][1], 61);
  EXPECT_EQ(m.SpareTallies[1][2], 62);
  EXPECT_EQ(m.SpareTallies[6][2], 66);
  EXPECT_EQ(m.FumblesLost[1], 27);
  EXPECT_EQ(m.PossessionSeconds[1], 1800.5);
  EXPECT_EQ(m.PossessionSeconds[2], 95.25);
  EXPECT_EQ(m.OppPossessionSeconds[2], 1700.75);
  EXPECT_EQ(m.HomeWins, 6);
  EXPECT_EQ(m.MiscVersion, 2000);
  EXPECT_EQ(m.GameInjurySnapshot[0], 0xF0);
  EXPECT_EQ(m.GameInjurySnapshot[75], 75);
  EXPECT_EQ(m.GameSidelinedSnapshot[1], 1);
  EXPECT_EQ(m.NetWins, 2);
  EXPECT_EQ(m.ConferenceTies, 9);
  EXPECT_EQ(m.SparePictures[1].substr(0, 5), "spare");
  EXPECT_EQ(m.FieldPictures[1].substr(0, 7), "dry.jpg");
  EXPECT_EQ(m.FieldPictures[3], std::string(29, 's') + "!");
  EXPECT_EQ(m.MiscEndMarker, 8);

  EXPECT_EQ(PackRecord(m), b) << "every byte, spare ones too, is written back as read";
}

TEST(TeamMisc, ResetClearsOnlyThisGamesTallies) {
  // The this-game halves as byte ranges [first, last] of the stored record.
  const std::pair<size_t, size_t> cleared[] = {
      {69, 70},                            // RunPlaysCalled
      {73, 74},                            // PassPlaysCalled
      {89, 102},                           // RunPlayKinds
      {115, 126},                          // PassDepths
      {139, 150},                          // PassRoutes
      {195, 195},                          // ChallengesUsed
      {197, 197},                          // ChallengesWon
      {211, 222},                          // PointsByPeriod
      {235, 246},                          // OpponentPointsByPeriod
      {287, 306},                          // DefenseOptionsCalled entries 1..10 (11..20 stay)
      {341, 342}, {345, 346}, {349, 350},  // the blitz pairs
      {381, 410},                          // RunCallsBySituation
      {441, 470},                          // PassCallsBySituation
      {475, 478},                          // RunsLeftRight
      {481, 482}, {485, 486}, {489, 490}, {493, 494}, {497, 498},              // defence calls
      {505, 506}, {509, 510}, {513, 514}, {517, 518}, {521, 522},              // coverage calls
      {577, 578}, {581, 582}, {585, 586}, {589, 590}, {593, 594}, {597, 598},  // first downs
      {601, 602}, {605, 606}, {609, 610}, {613, 614},                          // fourth downs
      {616, 616}, {618, 618}, {620, 620}, {622, 622}, {624, 624}, {626, 626},  // spare tallies
      {628, 628}, {630, 630},                                                  // fumbles lost
      {639, 646}, {655, 662},                                                  // time of possession
  };
  auto stored = Patterned(1000);
  auto expected = stored;
  // Both ends of a range are inclusive, hence the <= below; a single-byte tally is written with
  // the same number twice.
  for (auto [first, last] : cleared) {
    for (size_t i = first; i <= last; ++i) expected[i] = 0;
  }

  auto misc = UnpackRecord<TeamMiscRecord>(stored);
  ResetTeamGameCounters(misc);
  auto after = PackRecord(misc);
  ASSERT_EQ(after.size(), 1000u);
  // Checking byte by byte catches a counter that was missed as well as a season value that was
  // cleared by mistake, and the reported index can be looked up in the table above.
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], expected[i]) << "byte " << i;
}

}  // namespace
}  // namespace huddle
