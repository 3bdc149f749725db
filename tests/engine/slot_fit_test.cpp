#include "engine/slot_fit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "league/vocabulary.h"
#include "model/lineups.h"
#include "model/tables.h"

namespace huddle {
namespace {

// The pass and run formulas ask with the roster's padded code what CheckOffensePosition answers
// for the trimmed one: every formation and slot (and the numbers just outside them), every code
// the files hold in its stored forms, on the vocabulary's table and on one whose cells hold codes
// the rule does not know or reads only trimmed.
TEST(OffenseSlotFits, AnswersAsThePositionCheckOfTheTrimmedCode) {
  auto tables = std::make_unique<Tables>();
  BuildVocabulary(*tables);
  auto edited = std::make_unique<Tables>(*tables);
  const char* cells[] = {"QB ", " RB", "qb", "OL", "", "TE-W", "G", "HB"};
  size_t next = 0;
  for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
    for (size_t formation = 0; formation <= kOffenseFormations; formation += 3) {
      edited->OffenseSlotPositions[slot][formation] = cells[next++ % std::size(cells)];
    }
  }

  const char* codes[] = {"QB",  "RB",  "HB",  "WR",   "TE",    "T",     "G",     "C",
                         "OL",  "G-T", "C-T", "C-G",  "QB-RB", "QB-WR", "RB-WR", "TE-WR",
                         "ALL", "",    "DE",  "LB-S", "K",     "qb",    "QBRB",  "RB W"};
  for (const Tables* t : {tables.get(), edited.get()}) {
    for (int formation = -1; formation <= kOffenseFormations + 1; ++formation) {
      for (int slot = 0; slot <= kFormationSlots + 1; ++slot) {
        for (const char* bare : codes) {
          const std::string code(bare);
          for (const std::string& stored : {FixedText(code, 5), code, " " + code + "  "}) {
            SCOPED_TRACE("formation " + std::to_string(formation) + " slot " + std::to_string(slot) + " [" +
                         stored + "]");
            EXPECT_EQ(OffenseSlotFits(*t, formation, slot, stored),
                      CheckOffensePosition(*t, formation, slot, Trim(stored)));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace huddle
