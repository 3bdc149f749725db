#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "engine/scrimmage_fixture.h"
#include "engine/scrimmage_play.h"

namespace huddle {
namespace {

using test::PlayFixture;

// The scrimmage driver tells its play through the session's own narrator: the dive's lines name
// the carrier (play-by-play name "S1") and reach the film entry. Plays are drawn from seeds until
// one is run past the snap.
TEST(ScrimmagePlayNarration, ARunIsToldThroughTheSessionsNarrator) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    auto f = std::make_unique<PlayFixture>();
    f->session->narrator = &f->session->playByPlay;
    f->game().QuickPlayMode = "Y";
    f->Seeded(seed);
    RunScrimmagePlay(*f->session);
    const Game& g = f->game();
    if (g.FilmPlayCount != 1 || g.GameFilm[1].LineCount == 0) continue;
    ASSERT_GE(g.PbpLineCount, 2);
    bool named = false;
    for (int32_t line = 1; line <= g.PbpLineCount; ++line) {
      named = named || g.PbpLines[static_cast<size_t>(line)].find("S1") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the carrier is named";
    EXPECT_EQ(Trim(g.GameFilm[1].Lines[0]), Trim(g.PbpLines[1]));
    EXPECT_EQ(f->narrator.built, 0) << "the fixture's own narrator is not used";
    return;
  }
  FAIL() << "no seed ran a play past the snap";
}

}  // namespace
}  // namespace huddle
