/*
 * Checks that an agents file of three records per agent is rewritten in place with seven, using
 * files cut to various lengths. A fresh folder per case keeps one conversion from feeding the
 * next.
 */
#include "league/agents_convert.h"

#include <gtest/gtest.h>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/league.h"
#include "model/roster_file.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

TEST(ConvertAgentsFile, ThreeRecordAgentsBecomeSevenRecordAgents) {
  struct Case {
    size_t length;
    int64_t agents;
  };
  // A trailing part of 30 bytes or more counts as an agent: 630 is two whole agents of 300 bytes
  // plus 30, so three, while 29 bytes give none. At length 0 no file is saved, yet an empty one
  // must exist afterwards.
  for (auto c : {Case{0, 0}, Case{29, 0}, Case{30, 1}, Case{600, 2}, Case{630, 3}, Case{900, 3}}) {
    test::TempDir dir;
    RecordImage old(kRosterRecordLength);
    for (int n = 1; n <= 3; ++n) {
      PlayerRecord p;
      p.ShortName = "Agent " + std::to_string(n);
      p.Team = 255;
      StatLine real;
      real.BaseYear = static_cast<uint8_t>(150 + n);
      old.Put(3 * n - 2, p);
      old.Put(3 * n - 1, real);
    }
    if (c.length > 0) {
      old.Save(dir / "AGENTS");
      fs::resize_file(dir / "AGENTS", c.length);
    }
    League league;
    league.AgentsLoaded = true;
    ConvertAgentsFile(dir.Path(), league);
    EXPECT_FALSE(league.AgentsLoaded);
    ASSERT_TRUE(fs::exists(dir / "AGENTS"));
    EXPECT_EQ(fs::file_size(dir / "AGENTS"), static_cast<uint64_t>(c.agents) * 700) << c.length;
    auto converted = RecordImage::Load(dir / "AGENTS", kRosterRecordLength);
    // An agent cut short counts towards the size only; at 630 the contents of agents 1 and 2 are
    // compared.
    for (int n = 1; n <= c.agents && 300 * static_cast<size_t>(n) <= c.length; ++n) {
      auto agent = GetPlayerRecords(converted, RosterLayout::kCurrent, n);
      EXPECT_EQ(RTrim(agent.Player.ShortName), "Agent " + std::to_string(n));
      EXPECT_EQ(agent.RealStats.BaseYear, 150 + n);
      EXPECT_EQ(converted.Slot(7 * n - 1), std::vector<uint8_t>(kRosterRecordLength, 0)) << "ratings blank";
    }
  }
}

}  // namespace
}  // namespace huddle
