#pragma once
// A session with the fixed vocabulary and a small roster in slot 1 built in code, for the roster
// window's lineup, depth and usage rules.

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/vocabulary.h"

namespace huddle::test {

struct LineupSession {
  static constexpr int kTeam = 9;

  LineupSession() {
    BuildVocabulary(s.tables);
    s.game.GameTeams[1] = kTeam;
    s.game.GameTeams[2] = kTeam + 1;
  }

  // A player of the team with his positions padded as a roster file stores them; his names are
  // "Last<p>, First<p>" with the short name "P<p>".
  PlayerRecord& Add(int p, const std::string& off, const std::string& def = "", const std::string& spe = "") {
    PlayerRecord& r = Player(p);
    r.Team = kTeam;
    r.FullName = FixedText("Last" + std::to_string(p) + ", First" + std::to_string(p), 20);
    r.ShortName = FixedText("P" + std::to_string(p), 10);
    r.OffensePosition = FixedText(off, 5);
    r.DefensePosition = FixedText(def, 5);
    r.SpecialPosition = FixedText(spe, 5);
    s.slots.SlotFirstNames[1][static_cast<size_t>(p)] = "First" + std::to_string(p);
    s.slots.SlotLastNames[1][static_cast<size_t>(p)] = "Last" + std::to_string(p);
    return r;
  }

  PlayerRecord& Player(int p) { return s.slots.SlotPlayers[1][static_cast<size_t>(p)]; }
  PlayerRatings& Ratings(int p) { return s.slots.SlotRatings[1][static_cast<size_t>(p)]; }
  StatLine& Real(int p) { return s.slots.SlotStats[kRealStats][1][static_cast<size_t>(p)]; }
  DepthChartRecord& Depth(int p) { return s.slots.SlotDepthCharts[1][static_cast<size_t>(p)]; }
  Lineups& L() { return s.slots.lineups; }
  QuietMessages& Shown() { return s.quietMessages; }

  // On the heap: a Session is too large for a test's stack.
  std::unique_ptr<Session> owner = std::make_unique<Session>();
  Session& s = *owner;
};

}  // namespace huddle::test
