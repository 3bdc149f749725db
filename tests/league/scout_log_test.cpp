#include "model/scout_log.h"

#include <gtest/gtest.h>

#include <span>
#include <type_traits>
#include <vector>

#include "common/record_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// A game's plays numbered through the formation and play bytes so that each can be traced.
std::vector<ScoutOffensePlay> GamePlays(int count, int first) {
  std::vector<ScoutOffensePlay> plays(kGameScoutEntries);
  for (int i = 0; i < count; ++i) {
    int id = first + i;
    plays[i].Down = static_cast<uint8_t>(1 + id % 4);
    plays[i].ToGoBand = 2;
    plays[i].Formation = static_cast<uint8_t>(id % 256);
    plays[i].Play = static_cast<uint8_t>(id / 256);
  }
  return plays;
}

int PlayId(const ScoutOffensePlay& p) {
  return p.Formation + 256 * p.Play;
}

TEST(ScoutLog, Layout) {
  EXPECT_EQ(RecordSize<ScoutOffensePlay>(), 10u);
  EXPECT_EQ(RecordSize<ScoutDefensePlay>(), 10u);
  EXPECT_EQ(RecordSize<ScoutOffenseLog>(), 30000u);
  EXPECT_EQ(RecordSize<ScoutDefenseLog>(), 30000u);

  ScoutDefenseLog d;
  d.Entries[1].Down = 3;
  d.Entries[1].ReceiverFocus = 2;
  d.Entries[1].Style = 1;
  d.Entries[1].Spare = 0x99;
  d.Entries[3000].Formation = 15;
  auto b = PackRecord(d);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[7], 2);
  EXPECT_EQ(b[8], 1);
  EXPECT_EQ(b[9], 0x99);
  EXPECT_EQ(b[29993], 15);

  ScoutOffenseLog o;
  o.Entries[2].Route = 7;
  o.Entries[2].Direction = 2;
  o.Entries[2].Spare[2] = 0x55;
  auto ob = PackRecord(o);
  EXPECT_EQ(ob[15], 7);
  EXPECT_EQ(ob[16], 2);
  EXPECT_EQ(ob[19], 0x55);
  EXPECT_EQ(PackRecord(UnpackRecord<ScoutOffenseLog>(ob)), ob);
}

// Every byte of every play, told apart: play n's field k holds (7n + k) mod 256.
template <class Play>
ScoutLog<Play> TracedLog() {
  ScoutLog<Play> log;
  for (int n = 1; n <= kScoutLogEntries; ++n) {
    std::vector<uint8_t> bytes(RecordSize<Play>());
    for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<uint8_t>(7 * n + static_cast<int>(k));
    log.Entries[n] = UnpackRecord<Play>(bytes);
  }
  return log;
}

// A log is stored as its plays one after another, each as its own field list packs it; a log read
// from a slot that the file ends inside keeps the plays there and empties the rest, whatever the
// log held before.
template <class Play>
void ExpectLogStoredPlayByPlay() {
  const ScoutLog<Play> log = TracedLog<Play>();
  std::vector<uint8_t> byPlay;
  for (int n = 1; n <= kScoutLogEntries; ++n) {
    const std::vector<uint8_t> play = PackRecord(log.Entries[n]);
    byPlay.insert(byPlay.end(), play.begin(), play.end());
  }
  EXPECT_EQ(PackRecord(log), byPlay);

  for (size_t kept : {size_t{30000}, size_t{12345}, size_t{0}}) {
    SCOPED_TRACE(kept);
    ScoutLog<Play> over = TracedLog<Play>();
    over.Entries[0].Down = 3;
    UnpackRecord(std::span<const uint8_t>(byPlay).first(kept), over);
    std::vector<uint8_t> expected(byPlay.begin(), byPlay.begin() + static_cast<std::ptrdiff_t>(kept));
    expected.resize(byPlay.size(), 0);
    EXPECT_EQ(PackRecord(over), expected);
  }

  test::TempDir dir;
  RecordFile(dir / kScoutOffenseFileName, kScoutSlotLength).WriteSlots(2, std::span<const uint8_t>(byPlay).first(12345));
  RecordFile(dir / kScoutDefenseFileName, kScoutSlotLength).WriteSlots(2, std::span<const uint8_t>(byPlay).first(12345));
  ScoutLog<Play> loaded = TracedLog<Play>();
  loaded.Entries[0].Down = 3;
  if constexpr (std::is_same_v<Play, ScoutOffensePlay>) {
    LoadScoutOffenseLog(dir.Path(), 2, loaded);
  } else {
    LoadScoutDefenseLog(dir.Path(), 2, loaded);
  }
  std::vector<uint8_t> expected(byPlay.begin(), byPlay.begin() + 12345);
  expected.resize(byPlay.size(), 0);
  EXPECT_EQ(PackRecord(loaded), expected);
  EXPECT_EQ(loaded.Entries[0], Play{});  // not stored: a loaded log holds what a fresh one does
}

TEST(ScoutLog, StoredPlayByPlay) {
  {
    SCOPED_TRACE("offence");
    ExpectLogStoredPlayByPlay<ScoutOffensePlay>();
  }
  {
    SCOPED_TRACE("defence");
    ExpectLogStoredPlayByPlay<ScoutDefensePlay>();
  }
}

TEST(ScoutLog, LengthEndsAtTheFirstEntryOutsideDowns1To4) {
  ScoutOffenseLog log;
  EXPECT_EQ(ScoutLogLength(log), 0);
  for (int n = 1; n <= 5; ++n) log.Entries[n].Down = 4;
  log.Entries[6].Down = 5;
  log.Entries[7].Down = 1;
  EXPECT_EQ(ScoutLogLength(log), 5);
  log.Entries[6].Down = 0;
  EXPECT_EQ(ScoutLogLength(log), 5);
}

TEST(ScoutLog, EmptyLogAndFortyPlays) {
  test::TempDir dir;
  auto log = LoadScoutOffenseLog(dir.Path(), 30);  // past the end: empty
  EXPECT_EQ(ScoutLogLength(log), 0);
  AppendScoutLog(log, GamePlays(40, 1));
  EXPECT_EQ(ScoutLogLength(log), 40);
  for (int n = 1; n <= 40; ++n) ASSERT_EQ(PlayId(log.Entries[n]), n);
  EXPECT_EQ(log.Entries[41].Down, 0);

  SaveScoutOffenseLog(dir.Path(), 30, log);
  EXPECT_EQ(ScoutLogLength(LoadScoutOffenseLog(dir.Path(), 30)), 40);
}

TEST(ScoutLog, AppendsAfterTheLastPlay) {
  ScoutOffenseLog log;
  AppendScoutLog(log, GamePlays(70, 1));
  AppendScoutLog(log, GamePlays(150, 71));
  EXPECT_EQ(ScoutLogLength(log), 220);
  for (int n = 1; n <= 220; ++n) ASSERT_EQ(PlayId(log.Entries[n]), n);
}

// Nothing is written past entry 3000: a full log is unchanged and a game that does not fit keeps
// its first plays only; the log's own plays never move.
TEST(ScoutLog, NeverPastEntry3000) {
  struct Case {
    int before;
    int adding;
  } cases[] = {{2960, 40}, {2961, 40}, {2900, 150}, {2990, 150}, {3000, 1}, {3000, 150}};
  for (const auto& c : cases) {
    ScoutOffenseLog log;
    for (int n = 1; n <= c.before; ++n) {
      log.Entries[n] = GamePlays(1, n)[0];
    }
    AppendScoutLog(log, GamePlays(c.adding, c.before + 1));
    int kept = std::min(c.before + c.adding, kScoutLogEntries);
    EXPECT_EQ(ScoutLogLength(log), kept) << c.before << "+" << c.adding;
    EXPECT_EQ(PlayId(log.Entries[1]), 1) << c.before << "+" << c.adding;
    EXPECT_EQ(PlayId(log.Entries[kept]), kept) << c.before << "+" << c.adding;
    EXPECT_EQ(PackRecord(log).size(), 30000u);
  }
}

TEST(ScoutLog, DefenceLogAppendsTheSameWay) {
  ScoutDefenseLog log;
  std::vector<ScoutDefensePlay> game(kGameScoutEntries);
  for (int i = 0; i < 12; ++i) game[i] = {.Down = 2, .Formation = static_cast<uint8_t>(i + 1)};
  AppendScoutLog(log, std::span<const ScoutDefensePlay>(game).first(12));
  AppendScoutLog(log, std::span<const ScoutDefensePlay>(game).first(12));
  EXPECT_EQ(ScoutLogLength(log), 24);
  EXPECT_EQ(log.Entries[13].Formation, 1);
}

}  // namespace
}  // namespace huddle
