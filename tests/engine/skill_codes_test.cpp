#include "engine/skill_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/fixed_text.h"

namespace huddle {
namespace {

// The lists as the formulas wrote them, compared with the trimmed code: the receiver's list of
// the pass result and the ball handlers' list of the run yardage's blocking step.
bool OnReceiversList(std::string_view code) {
  return IsOneOf(Trim(code), {"RB", "WR", "TE", "TE-WR", "RB-WR", "QB-WR", "QB-RB", "HB"});
}
bool OnBallHandlersList(std::string_view code) {
  return IsOneOf(Trim(code), {"RB", "HB", "WR", "TE", "TE-WR", "RB-WR", "QB", "QB-RB", "QB-WR"});
}

// Every code the files hold, as they pad it, bare and with a leading blank, and codes that are
// near one of the lists' without being on it (the padded forms are read place by place).
TEST(SkillCodeClass, AgreesWithTheFormulasListsForEveryCode) {
  const char* codes[] = {"QB",  "RB",   "HB",    "WR",    "TE",     "T",     "G",     "C",    "OL",
                         "G-T", "C-T",  "C-G",   "QB-RB", "QB-WR",  "RB-WR", "TE-WR", "ALL",  "",
                         "DE",  "LB",   "K",     "P",     "QB-",    "Q",     "RBW",   "QBRB", "rb",
                         "Wr",  "TE-W", "RB-TE", "WR-RB", "QB-RBX", "HB-WR", "TEWR ",
                         // five places, a blank or a tab inside: trimmed, none is on a list
                         "QB RB", "RB  X", "TE WR", "QB\t", "R B", "W"};
  for (const char* bare : codes) {
    const std::string code(bare);
    const std::string padded = code.size() < 5 ? code + std::string(5 - code.size(), ' ') : code;
    for (const std::string& form : {code, padded, " " + code, " " + code + "  ", code + "\t"}) {
      SCOPED_TRACE("\"" + form + "\"");
      const uint8_t got = SkillCodeClass(form);
      EXPECT_EQ((got & kReceivingCode) != 0, OnReceiversList(form));
      EXPECT_EQ((got & kBallHandlingCode) != 0, OnBallHandlersList(form));
    }
  }
}

}  // namespace
}  // namespace huddle
