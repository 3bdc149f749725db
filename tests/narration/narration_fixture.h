#pragma once

// A play about to be told: the snap fixture's two sides (side 1 has the ball in formation 1, slot
// k holds player k, last name "Off<k>"; defensive slot k holds player 20 + k, "Def<k>"), with
// play-by-play names "R<k>" and record short names "Sh<k>" for the offence, the phrase library as
// a missing file loads it, and scripted draws.

#include <cstdint>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "engine/snap_fixture.h"
#include "model/default_phrases.h"

namespace huddle::test {

struct NarrationFixture : SnapFixture {
  NarrationFixture() {
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      for (int slot = 1; slot <= kPhraseSlots; ++slot) {
        session->league.PlayPhrases[static_cast<size_t>(variant)][static_cast<size_t>(slot)] =
            FixedText(BuiltInPhrase(slot), kPhraseLength);
      }
    }
    for (size_t p = 1; p <= 11; ++p) {
      slots().SlotShortNames[1][p] = "R" + std::to_string(p);
      slots().SlotPlayers[1][p].ShortName = FixedText("Sh" + std::to_string(p), 10);
    }
    game().BallCarrier = 1;
    game().PlayDefender = kSnapDefenseBase + 5;
    game().TacklerName = "Def5";
    game().BadSnapOdds = 100;
  }

  // The phrase draw of a play: the one draw that seeds its wording (the fixture's library holds
  // the built-in phrase in every variant, so any seed says the built-in phrases).
  void FirstVariants() { dice->Push(0.5); }
  // The builder's names: the blocker draws (a lineman's slot 6 + 1..5, then the 1..7 + 3 pick).
  void NameDraws() { Rolls({{1, 5}, {1, 7}}); }

  std::vector<std::string> Lines() const {
    const Game& g = session->game;
    std::vector<std::string> lines;
    for (int32_t n = 1; n <= g.PbpLineCount; ++n) lines.push_back(g.PbpLines[static_cast<size_t>(n)]);
    return lines;
  }
  static std::string Phrase(int slot) { return std::string(BuiltInPhrase(slot)); }
};

}  // namespace huddle::test
