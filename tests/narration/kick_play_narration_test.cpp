#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "engine/kick_play_fixture.h"
#include "engine/punt_play.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

using test::KickFixture;
using test::kPunter;

// A blocked punt told by the session's own narrator: the narration draws the blocker, counts the
// block for him, and the punt's play log names him.
TEST(KickPlayNarration, ABlockedPuntNamesAndCountsTheBlockerTheNarrationDrew) {
  int blocked = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    auto f = std::make_unique<KickFixture>();
    PlayByPlayNarrator narrator;
    f->session->narrator = &narrator;
    f->Seeded(seed);
    f->Real(1, kPunter).PuntsBlocked = 200;  // blocked unless the kick goes out of bounds
    f->rules().PenaltyLevel = 3;             // no flag takes the log's result column
    for (size_t slot = 1; slot <= 11; ++slot) {
      const size_t p = static_cast<size_t>(f->slots().lineups.DefenseLineup[2][1][slot]);
      f->slots().SlotShortNames[2][p] = "D" + std::to_string(slot);
    }
    RunPuntPlay(*f->session);
    const Game& g = f->game();
    if (g.KickBlockerName.empty()) continue;
    ++blocked;
    const int rusher = g.KickRusher;
    ASSERT_GE(rusher, 1);
    const auto& defence = f->slots().lineups.DefenseLineup[2][static_cast<size_t>(g.DefenseFormation)];
    bool inFirstSeven = false;
    for (size_t slot = 1; slot <= 7; ++slot) inFirstSeven = inFirstSeven || defence[slot] == rusher;
    EXPECT_TRUE(inFirstSeven);
    EXPECT_EQ(f->slots().SlotPassAnalysis[2][static_cast<size_t>(rusher)].KicksBlocked, 1);
    EXPECT_EQ(f->slots().SlotGamePassAnalysis[2][static_cast<size_t>(rusher)].KicksBlocked, 1);
    EXPECT_EQ(Trim(f->LogResult()).substr(0, 13 + g.KickBlockerName.size()),
              "AAA Punt blk/" + g.KickBlockerName);
  }
  EXPECT_GE(blocked, 6);
}

}  // namespace
}  // namespace huddle
