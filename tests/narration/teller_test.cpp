// The teller reads who stands in a slot and the names the lines say in place, for every play: it
// must read them exactly as the engine's own readers do, out-of-range sides, formations, slots
// and players included.

#include "narration/teller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "common/dice.h"
#include "engine/snap_players.h"
#include "model/narration_lines.h"
#include "narration/narration_fixture.h"

namespace huddle {
namespace {

using test::NarrationFixture;

TEST(TellerLookUps, SlotsAreReadAsTheEngineReadsThem) {
  NarrationFixture f;
  Game& g = f.game();
  // Every slot a distinct player, so that a wrong side, formation or slot shows.
  for (size_t side = 1; side <= 2; ++side) {
    for (size_t formation = 1; formation <= kOffenseFormations; ++formation)
      for (size_t slot = 1; slot <= kFormationSlots; ++slot)
        f.slots().lineups.OffenseLineup[side][formation][slot] = static_cast<int32_t>(side * 1000 + formation * 20 + slot);
    for (size_t formation = 1; formation <= kDefenseFormations; ++formation)
      for (size_t slot = 1; slot <= kFormationSlots; ++slot)
        f.slots().lineups.DefenseLineup[side][formation][slot] = static_cast<int32_t>(side * 5000 + formation * 20 + slot);
  }
  const int32_t sides[] = {-1, 0, 1, 2, 3};
  const int32_t formations[] = {-1, 0, 1, 7, kOffenseFormations, kDefenseFormations, kDefenseFormations + 1};
  const int32_t slots[] = {-1, 0, 1, 6, kFormationSlots, kFormationSlots + 1};
  narration::Teller t(*f.session);
  for (const int32_t side : sides) {
    for (const int32_t formation : formations) {
      g.OffenseSide = side;
      g.DefenseSide = side;
      g.OffenseFormation = formation;
      g.DefenseFormation = formation;
      for (const int32_t slot : slots) {
        SCOPED_TRACE("side " + std::to_string(side) + ", formation " + std::to_string(formation) + ", slot " +
                     std::to_string(slot));
        EXPECT_EQ(t.OffenseInSlot(slot), OffensePlayerInSlot(g, f.slots(), slot));
        EXPECT_EQ(t.DefenseInSlot(slot), DefensePlayerInSlot(g, f.slots(), slot));
      }
    }
  }
}

TEST(TellerLookUps, NamesAreTheSlotsTextsWithoutTrailingBlanks) {
  NarrationFixture f;
  f.slots().SlotLastNames[1][3] = "P3  ";
  f.slots().SlotShortNames[1][3] = " R 3  ";
  f.slots().SlotPlayers[1][3].ShortName = FixedText("Sh3", 10);
  f.slots().SlotLastNames[2][75] = "Longname   ";
  f.slots().SlotShortNames[2][75].clear();
  f.slots().SlotPlayers[2][75].ShortName.clear();
  f.slots().SlotLastNames[2][1] = "P1";
  f.slots().SlotShortNames[2][1].clear();
  f.slots().SlotPlayers[2][1].ShortName = FixedText("Sh b", 10);
  f.slots().SlotTeams[1].City = FixedText("Visitor City", 15);
  struct NameCase {
    int32_t side;
    int32_t player;
    std::string_view last;
    std::string_view playByPlay;
    std::string_view recordShort;
  };
  const NameCase cases[] = {
      {1, 3, "P3", " R 3", "Sh3"},   // leading blanks stay
      {2, 75, "Longname", "", ""},   // the last player of the roster
      {2, 1, "P1", "", "Sh b"},      // a blank inside stays
      {0, 3, "", "", ""},            // no side
      {3, 3, "", "", ""},            // no such side
      {1, 0, "", "", ""},            // no player
      {1, kRosterPlayers + 1, "", "", ""},
  };
  narration::Teller t(*f.session);
  for (const NameCase& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + ", player " + std::to_string(c.player));
    EXPECT_EQ(t.LastNameText(c.side, c.player), c.last);
    EXPECT_EQ(t.PlayByPlayNameText(c.side, c.player), c.playByPlay);
    EXPECT_EQ(t.RecordShortNameText(c.side, c.player), c.recordShort);
    EXPECT_EQ(t.Player(c.side, c.player) == nullptr, c.side < 1 || c.side > 2 || c.player < 1 ||
                                                          c.player > kRosterPlayers);
  }
  EXPECT_EQ(t.CityText(1), "Visitor City");
  EXPECT_EQ(t.CityText(0), "");
}

// A line's size is found from its parts without making it; a number's part must measure as the
// number is written, signs and every count of digits included.
TEST(TellerNumbers, ANumbersSizeIsTheSizeOfItsText) {
  std::vector<int32_t> values = {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 1};
  for (int32_t v = -1100; v <= 1100; ++v) values.push_back(v);
  for (int64_t p = 10; p <= INT32_MAX; p *= 10) {
    for (const int64_t v : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) values.push_back(static_cast<int32_t>(v));
  }
  for (const int32_t v : values) EXPECT_EQ(narration::NumSize(v), narration::Num(v).size()) << v;
}

// The teller writes a blank line in place for the usual case and leaves the rest to the append
// rule: from every count (negative, in the middle, at and past the last line) and every length of
// the line list (shorter than the count, just long enough, longer), with room on its end or none,
// it must leave the lines and the count as the rule leaves them, and end the narration exactly
// where the rule refuses a line.
TEST(TellerBlankLines, TheQuickWriteIsTheAppendRule) {
  const int32_t counts[] = {-2, -1, 0, 1, 5, 98, 99, 100, 101, 150};
  for (const int32_t count : counts) {
    for (const int32_t extra : {-200, -1, 0, 1, 2, 5}) {
      const size_t size = static_cast<size_t>(std::max(1, count + extra));
      // The list with room for a line more, and full (a line added on its end grows it).
      for (const bool room : {false, true}) {
        for (const bool replace : {false, true}) {
          SCOPED_TRACE("count " + std::to_string(count) + ", " + std::to_string(size) + " lines" +
                       (room ? " with room" : " full") + ", " + (replace ? "replace" : "add"));
          NarrationFixture told, ruled;
          for (NarrationFixture* f : {&told, &ruled}) {
            Game& g = f->game();
            g.PbpLines.clear();
            g.PbpLines.shrink_to_fit();
            if (room) g.PbpLines.reserve(size + 4);
            for (size_t n = 0; n < size; ++n) g.PbpLines.push_back("line " + std::to_string(n));
            if (!room) g.PbpLines.shrink_to_fit();
            g.PbpLineCount = count;
          }
          ASSERT_EQ(told.game().PbpLines.capacity() > size, room);
          narration::Teller t(*told.session);
          bool ended = false;
          try {
            if (replace) {
              t.ReplaceWithBlank();
            } else {
              t.AddBlank();
            }
          } catch (const narration::NarrationEnded&) {
            ended = true;
          }
          Game& r = ruled.game();
          const bool written = replace ? ReplaceWithBlankNarrationLine(r) : AddBlankNarrationLine(r);
          EXPECT_EQ(ended, !written);
          EXPECT_EQ(told.game().PbpLineCount, r.PbpLineCount);
          EXPECT_EQ(told.game().PbpLines, r.PbpLines);
        }
      }
    }
  }
}

// A game nobody reads writes a line held elsewhere (a phrase, a name), a line the code spells out
// (a literal), a line written over and a text appended as empty lines that keep the sizes of the
// lines they stand for: a reader of the current line's size must find, after each step, what it
// finds in a game that is read, trailing blanks (a padded phrase) and an empty line included.
TEST(TellerSizes, AQuietLineKeepsTheSizesOfTheLineItStandsFor) {
  enum class Step { kAdd, kReplace, kAppend, kAddLiteral, kReplaceLiteral };
  struct Case {
    Step step;
    std::string text;
  };
  const Case steps[] = {
      {Step::kAdd, "he's loose"},
      {Step::kAppend, "!"},
      {Step::kAdd, "a phrase padded      "},
      {Step::kAppend, " at the 40"},
      {Step::kAppend, "   "},
      {Step::kReplace, "written over   "},
      {Step::kAdd, ""},
      {Step::kAppend, "  "},
      {Step::kAppend, "x"},
      {Step::kReplace, ""},
      {Step::kAdd, "     "},
      {Step::kAppend, "end"},
      {Step::kAddLiteral, "touchback"},
      {Step::kAppend, " at the 20"},
      {Step::kAddLiteral, "a literal with blanks   "},
      {Step::kReplaceLiteral, "he's down"},
      {Step::kReplaceLiteral, ""},
      {Step::kAddLiteral, "  "},
      {Step::kAppend, "!"},
  };
  NarrationFixture read, unread;
  unread.session->narrator->textRead = false;
  narration::Teller shown(*read.session);
  narration::Teller quiet(*unread.session);
  ASSERT_FALSE(shown.quiet);
  ASSERT_TRUE(quiet.quiet);
  for (const Case& c : steps) {
    SCOPED_TRACE("after \"" + c.text + "\"");
    for (narration::Teller* t : {&shown, &quiet}) {
      switch (c.step) {
        case Step::kAdd:
          t->Add(c.text);
          break;
        case Step::kReplace:
          t->Replace(c.text);
          break;
        case Step::kAppend:
          t->Append(c.text);
          break;
        case Step::kAddLiteral:
          t->Add(c.text.c_str());
          break;
        case Step::kReplaceLiteral:
          t->Replace(c.text.c_str());
          break;
      }
    }
    EXPECT_EQ(quiet.Count(), shown.Count());
    EXPECT_EQ(quiet.LastSize(), shown.LastSize());
    EXPECT_EQ(quiet.LastTrimmedSize(), shown.LastTrimmedSize());
    EXPECT_TRUE(quiet.Last().empty()) << "no text is made for a game nobody reads";
  }
}

// A play's call is matched against lists of literals by their sizes and bytes in place: it must
// answer as a compare of the texts does, for the empty call, a call that is a prefix or an
// extension of one listed, one of the same size that differs in its first or last byte, and the
// longest calls (up to the 23 bytes a short text holds, each size looked up among the listed
// texts' sizes before their bytes).
TEST(TellerCodes, ACallIsOneOfTheListedCallsExactlyWhenItsTextIs) {
  constexpr char kLongest[] = "FAKEPASS-HOLDER-REVERSE";
  static_assert(sizeof kLongest - 1 == ShortText::kCapacity);
  const std::string_view calls[] = {
      "",         "S",         "SHORT",           "SHORTS",          "SHOR",
      "XHORT",    "SHORX",     "LONG",            "FAKEPASS-HOLDER", "FAKEPASS-HOLDEX",
      "FAKEPASS", "DEFLECTQB", "REVERSEFLEAFLKR", kLongest,          "FAKEPASS-HOLDER-REVERSX"};
  for (const std::string_view text : calls) {
    SCOPED_TRACE(std::string(text));
    const ShortText call(text);
    EXPECT_EQ(narration::IsAnyOf(call, "SHORT"), IsOneOf(text, {"SHORT"}));
    EXPECT_EQ(narration::IsAnyOf(call, "SHORT", "LONG"), IsOneOf(text, {"SHORT", "LONG"}));
    EXPECT_EQ(narration::IsAnyOf(call, "LONG", "FAKEPASS-HOLDER", "DEFLECTQB"),
              IsOneOf(text, {"LONG", "FAKEPASS-HOLDER", "DEFLECTQB"}));
    EXPECT_EQ(narration::IsAnyOf(call, "REVERSEFLEAFLKR", "S"), IsOneOf(text, {"REVERSEFLEAFLKR", "S"}));
    EXPECT_EQ(narration::IsAnyOf(call, ""), text.empty());
    EXPECT_EQ(narration::IsAnyOf(call, "SHORT", kLongest), IsOneOf(text, {"SHORT", kLongest}));
  }
}

// A position code is sorted by one number read from the code as the records keep it: two codes
// must share that number exactly when they trim to the same text, whatever their padding (none,
// the files' width, a blank ahead), and every text too long to be a code gets the one key that
// no code has.
TEST(TellerCodes, ACodesKeyIsThatOfItsTrimmedText) {
  const std::string raws[] = {"",      "     ",   "T",       "T    ", " T   ",  "    T", "TE",    "TE   ",
                              "TE  ",  "TE      ", " TE  ",  "  TE",   "TE-WR",  "TE-W",  "TE-WR ", " TE-WR",
                              "T E  ", "TEX  ",   "ETE  ",   "te   ",  "DE-LBX", "C-G-T-X", "RB-WR-TE"};
  for (const std::string& a : raws) {
    for (const std::string& b : raws) {
      SCOPED_TRACE("'" + a + "' '" + b + "'");
      const bool tooLong = Trim(a).size() > kCodeWidth && Trim(b).size() > kCodeWidth;
      const bool same = Trim(a) == Trim(b) || tooLong;
      EXPECT_EQ(StoredCodeKey(a) == StoredCodeKey(b), same);
      EXPECT_EQ(StoredCodeKey(a) == PaddedCode(Trim(b)), same);
      EXPECT_EQ(StoredCodeKey(a) == kNoCode, Trim(a).size() > kCodeWidth);
    }
  }
}

// A play's names are written over the last play's only when they change: from every kind of
// name to every other (empty, short, one that needs room of its own, longer or shorter than the
// last, the same size with other bytes, first or last or in between, of every size a name is
// compared at in words and round those sizes), the name must end as the new one.
TEST(TellerNames, ANameSetOverAnotherIsTheNewName) {
  std::vector<std::string> names = {"",
                                    "Li",
                                    "Lu",
                                    "Smith",
                                    "Smitt",
                                    "Jmith",
                                    "Fifteen-letters",
                                    "A name that needs room of its own",
                                    "A longer name that needs even more room of its own"};
  for (size_t size = 1; size <= 20; ++size) {
    std::string base;
    for (size_t i = 0; i < size; ++i) base += static_cast<char>('a' + i);
    names.push_back(base);
    for (const size_t at : {size_t{0}, size / 2, size - 1}) {
      std::string other = base;
      other[at] = 'Z';
      names.push_back(other);
    }
  }
  for (const std::string& before : names) {
    for (const std::string& after : names) {
      std::string name = before;
      narration::SetName(name, after);
      EXPECT_EQ(name, after) << "from \"" << before << "\"";
    }
  }
}

// A teller finds the session's dice once, when a telling starts. The session's dice may be
// replaced between tellings (a test's script, a new game's generator): each telling must draw from
// the dice the session holds when it starts, and leave the others alone.
TEST(TellerDice, EachTellingDrawsFromTheDiceOfItsTime) {
  NarrationFixture f;
  ScriptedDice* first = f.dice;
  auto second = std::make_unique<ScriptedDice>();
  ScriptedDice* other = second.get();
  std::unique_ptr<Dice> spare = std::move(second);
  for (int i = 0; i < 4; ++i) {
    first->Push(0.5);
    other->Push(0.5);
  }
  struct Step {
    const char* change;
    bool replace;  // the session's dice swapped with the spare before the telling
    ScriptedDice* drawn;
  };
  const Step steps[] = {
      {"the first telling", false, first},
      {"the same dice again", false, first},
      {"other dice", true, other},
      {"the first dice back", true, first},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    if (step.replace) std::swap(f.session->dice, spare);
    const size_t firstLeft = first->Remaining();
    const size_t otherLeft = other->Remaining();
    narration::Tell(*f.session, [](narration::Teller& t) { t.Roll(10); });
    EXPECT_EQ(first->Remaining(), firstLeft - (step.drawn == first ? 1 : 0));
    EXPECT_EQ(other->Remaining(), otherLeft - (step.drawn == other ? 1 : 0));
  }
}

}  // namespace
}  // namespace huddle
