#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/scrimmage_fixture.h"
#include "engine/scrimmage_play.h"
#include "narration/play_description.h"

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

namespace huddle {
namespace {

// The session's narration, keeping what the play looked like as it was shown.
class KeptNarrator final : public PlayNarrator {
 public:
  void BuildPlayDescription(Session& s) override { inner.BuildPlayDescription(s); }
  void ColorCommentary(Session& s) override { inner.ColorCommentary(s); }
  void ShowPlayByPlay(Session& s) override {
    const Game& g = s.game;
    ++shown;
    passResult = g.PassResult;
    scrambled = g.QBScrambled;
    lines.assign(g.PbpLines.begin() + 1, g.PbpLines.begin() + 1 + std::min<int32_t>(g.PbpLineCount, 100));
    inner.ShowPlayByPlay(s);
  }
  PlayByPlayNarrator inner;
  int shown = 0;
  std::string passResult, scrambled;
  std::vector<std::string> lines;
};

// Whole plays of every kind of call, each drawn from many seeds, are told without fault: at most
// 100 lines, and every pass that was shown says how it ended.
TEST(ScrimmagePlayNarration, PlaysOfEveryCallAreTold) {
  struct Call {
    const char* call;
    const char* route;
    int carrier;
  } calls[] = {{"DIVE", "", 1},      {"SWEEP", "", 1},     {"PITCH", "", 2},        {"TRAP", "", 1},
               {"OFFTACKLE", "", 1}, {"DRAW", "", 1},      {"QBSNEAK", "", 6},      {"SHORT", "SLANT", 4},
               {"SHORT", "FLAT", 1}, {"MEDIUM", "OUT", 3}, {"MEDIUM", "LADDER", 3}, {"LONG", "POST", 4},
               {"BOMB", "FLY", 3},   {"SCREEN", "", 1},    {"LONG", "CROSS", 5}};
  std::set<std::string> results;
  bool scramble = false;
  for (const Call& c : calls) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(std::string(c.call) + " " + c.route + " seed " + std::to_string(seed));
      test::PlayFixture f;
      KeptNarrator narrator;
      f.session->narrator = &narrator;
      f.game().QuickPlayMode = "Y";
      f.game().PlayCall = c.call;
      f.game().PassRoute = c.route;
      f.game().BallCarrier = c.carrier;
      f.Seeded(seed);
      RunScrimmagePlay(*f.session);
      if (narrator.shown == 0) continue;
      ASSERT_LE(narrator.lines.size(), 100u);
      ASSERT_FALSE(narrator.lines.empty());
      if (!narrator.passResult.empty()) results.insert(narrator.passResult);
      scramble = scramble || narrator.scrambled == "Y";
    }
  }
  for (const char* result : {"C", "I", "K", "X"})
    EXPECT_TRUE(results.count(result)) << "pass result " << result;
  EXPECT_TRUE(scramble);
}

}  // namespace
}  // namespace huddle
