#pragma once

// What the routines that tell a play share: the session, the draws, the one append rule and the
// names they read. Internal to the narration; the public routines are in play_description.h.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "model/narration_lines.h"
#include "model/position_code_key.h"

namespace huddle::narration {

// Thrown by an append that would write line 101: the narration of the play ends there.
struct NarrationEnded {};

// The sizes of a line made of parts, found without making it: as it stands, and without its
// trailing blanks (a built-in phrase is padded).
struct LineSize {
  size_t whole = 0;
  size_t trimmed = 0;
};
// (Inline: the tackle's line is measured this way every play, its parts mostly literals.)
inline LineSize SizeOf(std::initializer_list<std::string_view> parts) {
  LineSize size;
  for (const std::string_view part : parts) size.whole += part.size();
  size_t before = size.whole;
  for (auto part = parts.end(); part != parts.begin();) {
    --part;
    before -= part->size();
    const size_t kept = RTrim(*part).size();
    if (kept > 0) {
      size.trimmed = before + kept;
      break;
    }
  }
  return size;
}

class Teller {
 public:
  explicit Teller(Session& session);

  Session& s;
  Game& g;
  // The game's dice, found once: a play rolls some fifty times, and each roll through the session
  // would load the session's pointer again. The teller lasts one telling, and nothing a telling
  // calls replaces the session's dice.
  Dice* const dice;
  // Nobody reads this game's lines (NarrationTextRead): a line nobody measures is counted, not
  // made (Telling::AddLine).
  const bool quiet;

  // ---- Draws ----
  // (Inlined with the draw itself: see Dice::InlinedRoll.)
  [[gnu::always_inline]] int32_t Roll(int32_t n) { return dice->InlinedRoll(n); }
  double Uniform() { return dice->Uniform(); }
  [[gnu::always_inline]] bool OneIn(int32_t n) { return Roll(n) == 1; }

  // ---- Lines ----
  // Appends a line; at line 100 the narration ends (NarrationEnded). (By reference: the line is
  // moved once, into its place.)
  void Add(std::string&& line);
  // A line held elsewhere (a phrase, a name): copied for a reader; a quiet game writes an empty
  // line that keeps the sizes of this one, so a reader of its size finds them without the copy.
  void Add(const std::string& line) {
    if (quiet) {
      AddBlank();
      KeepSizeOf(line);
      return;
    }
    Add(std::string(line));
  }
  // A line the code spells out (a literal, or a choice of literals): the same, with no string
  // made for it in a quiet game.
  void Add(const char* line) {
    if (quiet) {
      AddBlank();
      KeepSizeOf(line);
      return;
    }
    Add(std::string(line));
  }
  // The same for a line nobody reads: an empty line, with no string made for it. A quiet game
  // writes most of its lines this way, so the usual case (a line under 100 that goes on the end
  // of the list into the room it has, or whose string the list already holds) is done here in
  // place, as AddBlankNarrationLine does it; the rest (the list grown, line 101) goes there, so
  // that this stays a few instructions with nothing to save.
  void AddBlank() {
    keptLine_ = -1;
    const int32_t next = g.PbpLineCount + 1;
    const auto at = static_cast<size_t>(next);
    std::vector<std::string>& lines = g.PbpLines;
    const size_t size = lines.size();
    if (next >= 1 && next <= kMaxNarrationLines) {
      if (at < size) {
        g.PbpLineCount = next;
        lines[at].clear();
        return;
      }
      if (at == size && size != lines.capacity()) {
        g.PbpLineCount = next;
        lines.emplace_back();
        return;
      }
    }
    AddBlankInFull();
  }
  // Writes over the current line.
  void Replace(std::string&& line);
  void Replace(const std::string& line) {
    if (quiet) {
      ReplaceWithBlank();
      KeepSizeOf(line);
      return;
    }
    Replace(std::string(line));
  }
  void Replace(const char* line) {
    if (quiet) {
      ReplaceWithBlank();
      KeepSizeOf(line);
      return;
    }
    Replace(std::string(line));
  }
  // Writes an empty line over the current line (in place for a current line the list holds, as
  // ReplaceWithBlankNarrationLine does it).
  void ReplaceWithBlank() {
    keptLine_ = -1;
    const int32_t line = g.PbpLineCount;
    if (line >= 1 && line <= kMaxNarrationLines && static_cast<size_t>(line) < g.PbpLines.size()) {
      g.PbpLines[static_cast<size_t>(line)].clear();
      return;
    }
    ReplaceWithBlankInFull();
  }
  // Adds a text to the end of the current line (a quiet game keeps the sizes the line would have).
  void Append(std::string_view text);
  // A quiet game's Append of a text of sizes `text`, made without the text.
  void AppendSizes(LineSize text);
  // Takes the current line back (the count goes down by one).
  void TakeBack();
  const std::string& Last() const;
  // The current line's size, and its size without trailing blanks. A quiet game's line written
  // by its sizes alone (KeepSize) keeps them until the next line is written or taken back.
  size_t LastSize() const { return keptLine_ >= 1 && keptLine_ == Count() ? kept_.whole : Last().size(); }
  size_t LastTrimmedSize() const {
    return keptLine_ >= 1 && keptLine_ == Count() ? kept_.trimmed : RTrim(Last()).size();
  }
  // The sizes of the empty line just written in place of a line of that size.
  void KeepSize(LineSize size) {
    kept_ = size;
    keptLine_ = Count();
  }
  void KeepSizeOf(std::string_view line) { KeepSize({line.size(), RTrim(line).size()}); }
  int32_t Count() const { return g.PbpLineCount; }
  void Sound(int32_t code) { SoundAt(Count(), code); }
  // (The marks of a line are inline: each is a test and a store, and a play marks some five.)
  void SoundAt(int32_t line, int32_t code) {
    if (ValidLine(line)) g.LineSound[static_cast<size_t>(line)] = static_cast<uint8_t>(code);
  }
  void Spot(int32_t yardsToGoal) { SpotAt(Count(), yardsToGoal); }
  void SpotAt(int32_t line, int32_t yardsToGoal) {
    if (ValidLine(line)) g.LineBallSpot[static_cast<size_t>(line)] = static_cast<int16_t>(yardsToGoal);
  }
  // Marks the current line as one where the ball is in the air.
  void InAir() { InAirAt(Count()); }
  void InAirAt(int32_t line) {
    if (ValidLine(line)) g.LineBallInAir[static_cast<size_t>(line)] = 1;
  }
  // This play's phrase of a slot 1..200 as the narration writes it (worded on first use).
  const std::string& Phrase(int32_t slot) const;
  // The same text as a view, the slot left unworded (PlayPhraseText): where only the phrase's size
  // is read, or the phrase goes into a line made later (the wording is the same either way).
  std::string_view PhraseText(int32_t slot) const;

  // ---- Names and settings ----
  bool ShortPlayByPlay() const { return s.setup.ProgramSetup.ShortPlayByPlay != 0; }
  bool VerticalView() const { return s.setup.ProgramSetup.FieldView == 0; }
  std::string City(int32_t side) const { return std::string(CityText(side)); }
  std::string LastName(int32_t side, int32_t player) const { return std::string(LastNameText(side, player)); }
  std::string PlayByPlayName(int32_t side, int32_t player) const {
    return std::string(PlayByPlayNameText(side, player));
  }
  std::string RecordShortName(int32_t side, int32_t player) const {
    return std::string(RecordShortNameText(side, player));
  }
  // The same names as views into the slots (no trailing blanks; empty for no side or player), for
  // a caller that assigns or measures them without making a string.
  std::string_view CityText(int32_t side) const {
    return ValidSide(side) ? RTrim(s.slots.SlotTeams[static_cast<size_t>(side)].City) : std::string_view();
  }
  std::string_view LastNameText(int32_t side, int32_t player) const {
    if (!ValidSide(side) || !ValidPlayer(player)) return {};
    return RTrim(s.slots.SlotLastNames[static_cast<size_t>(side)][static_cast<size_t>(player)]);
  }
  std::string_view PlayByPlayNameText(int32_t side, int32_t player) const {
    if (!ValidSide(side) || !ValidPlayer(player)) return {};
    return RTrim(s.slots.SlotShortNames[static_cast<size_t>(side)][static_cast<size_t>(player)]);
  }
  std::string_view RecordShortNameText(int32_t side, int32_t player) const {
    const PlayerRecord* p = Player(side, player);
    return p == nullptr ? std::string_view() : RTrim(p->ShortName);
  }
  const PlayerRecord* Player(int32_t side, int32_t player) const {
    if (!ValidSide(side) || !ValidPlayer(player)) return nullptr;
    return &s.slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(player)];
  }
  // The player in slot 1..11 of the offence's (defence's) current formation, 0 for an empty slot
  // or a side, formation or slot out of range: what OffensePlayerInSlot (DefensePlayerInSlot)
  // reads, looked up here in place, as a play's names and lead-in look up some forty slots.
  int32_t OffenseInSlot(int32_t slot) const { return InSlot(OffenseSlots(), slot); }
  int32_t DefenseInSlot(int32_t slot) const { return InSlot(DefenseSlots(), slot); }
  // The current formation's slots themselves (index 1..11), null for a side or formation out of
  // range: a caller that walks the slots finds the formation once, not once a slot.
  const FormationSlots* OffenseSlots() const {
    const int32_t side = g.OffenseSide;
    const int32_t formation = g.OffenseFormation;
    if (!ValidSide(side) || formation < 1 || formation > kOffenseFormations) return nullptr;
    return &s.slots.lineups.OffenseLineup[static_cast<size_t>(side)][static_cast<size_t>(formation)];
  }
  const FormationSlots* DefenseSlots() const {
    const int32_t side = g.DefenseSide;
    const int32_t formation = g.DefenseFormation;
    if (!ValidSide(side) || formation < 1 || formation > kDefenseFormations) return nullptr;
    return &s.slots.lineups.DefenseLineup[static_cast<size_t>(side)][static_cast<size_t>(formation)];
  }
  static int32_t InSlot(const FormationSlots* slots, int32_t slot) {
    if (slots == nullptr || slot < 1 || slot > kFormationSlots) return 0;
    return (*slots)[static_cast<size_t>(slot)];
  }

 private:
  void AddBlankInFull();
  void ReplaceWithBlankInFull();

  LineSize kept_;
  int32_t keptLine_ = -1;

  static bool ValidSide(int32_t side) { return side == 1 || side == 2; }
  static bool ValidLine(int32_t line) {
    return line >= 0 && line < static_cast<int32_t>(Game::kNarrationLineSlots);
  }
  static bool ValidPlayer(int32_t player) { return player >= 1 && player <= kRosterPlayers; }
};

// Sets a name the play's lines read. Most stay the same from play to play (the same offence on
// the field), so an unchanged name is left as it is instead of written again; the sizes are
// compared first, in place, and the bytes only when they agree. A changed one (the blocker, the
// ball carrier: a few every play) is emptied and filled, which copies the bytes into the room the
// string has without the general replace's checks. (`text` is never a view into `name`.)
// (Inlined: a play sets ten names, most unchanged, so the call would cost more than the compare;
// the rare write goes out of line.)
void ReplaceName(std::string& name, std::string_view text);
void ReplaceName(ShortText& name, std::string_view text);

// Whether `size` bytes at `a` and at `b` are the same. A name is mostly 4 to 16 bytes and a place
// ("RB", "QB") 2: those are compared as two words from each end (they overlap for a size under
// twice the word), in place of a call into the library's memcmp; a longer text goes there.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t size) {
  if (size >= 8 && size <= 16) {
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&a1, a + size - 8, 8);
    std::memcpy(&b1, b + size - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (size >= 4 && size < 8) {
    uint32_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 4);
    std::memcpy(&b0, b, 4);
    std::memcpy(&a1, a + size - 4, 4);
    std::memcpy(&b1, b + size - 4, 4);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (size >= 2 && size < 4) {
    uint16_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 2);
    std::memcpy(&b0, b, 2);
    std::memcpy(&a1, a + size - 2, 2);
    std::memcpy(&b1, b + size - 2, 2);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (size == 1) return *a == *b;
  return size == 0 || std::memcmp(a, b, size) == 0;
}

[[gnu::always_inline]] inline void SetName(std::string& name, std::string_view text) {
  if (name.size() != text.size() || !SameBytes(name.data(), text.data(), text.size())) [[unlikely]] {
    ReplaceName(name, text);
  }
}
// A short text (a position code): compared in place, written out of line (ReplaceName above).
[[gnu::always_inline]] inline void SetName(ShortText& name, std::string_view text) {
  if (name.size() != text.size() || !SameBytes(name.data(), text.data(), text.size())) [[unlikely]] {
    ReplaceName(name, text);
  }
}

// Whether a code (the play call...) is one of the texts given, each compared as the code's own ==
// does it: against a literal the compiler folds that into a compare of the size and a word or
// two, where IsOneOf's views go through memcmp; a play asks this some twenty times. Most asks
// find none, mostly for a code of a size none of the texts has: the code's size is first looked
// up among the texts' sizes, a bit each, so that such a code is refused by one test, not one a text.
template <size_t... Sizes>
[[gnu::always_inline]] inline bool IsAnyOf(const ShortText& code, const char (&... texts)[Sizes]) {
  static_assert(((Sizes - 1 <= ShortText::kCapacity) && ...));
  constexpr uint32_t kSizesHeld = ((uint32_t{1} << (Sizes - 1)) | ...);
  if (((kSizesHeld >> code.size()) & 1u) == 0) return false;
  return ((code == std::string_view(texts, Sizes - 1)) || ...);
}

// An index from a value that may be negative (0 then).
inline size_t Idx(int32_t v) {
  return v < 0 ? 0 : static_cast<size_t>(v);
}

// The base of every telling routine: its teller, the game and session, and the shorthand of its
// draws and lines.
class Telling {
 public:
  explicit Telling(Teller& t) : t_(t), g_(t.g), s_(t.s) {}

 protected:
  [[gnu::always_inline]] int32_t Roll(int32_t n) { return t_.Roll(n); }
  [[gnu::always_inline]] bool OneIn(int32_t n) { return t_.OneIn(n); }
  void Add(std::string&& line) { t_.Add(std::move(line)); }
  void Add(const std::string& line) { t_.Add(line); }
  void Add(const char* line) { t_.Add(line); }
  void Replace(std::string&& line) { t_.Replace(std::move(line)); }
  void Replace(const std::string& line) { t_.Replace(line); }
  void Replace(const char* line) { t_.Replace(line); }
  // Appends the line `make()` gives; in a quiet game an empty line instead, so the count and the
  // end at line 100 stay. Only for a line whose text no later step measures (its size through
  // Last), and `make` must draw nothing: its draws are taken before it.
  template <class Make>
  void AddLine(Make&& make) {
    if (t_.quiet) {
      t_.AddBlank();
    } else {
      t_.Add(make());
    }
  }
  // Writes the line `make()` gives over the current line, on the same terms.
  template <class Make>
  void ReplaceLine(Make&& make) {
    if (t_.quiet) {
      t_.ReplaceWithBlank();
    } else {
      t_.Replace(make());
    }
  }
  // A line whose size a later step reads (LastSize, LastTrimmedSize): in a quiet game an empty line
  // that keeps the sizes `size` says the line `make()` would have (as SizeOf its parts gives them).
  template <class Make>
  void AddSizedLine(LineSize size, Make&& make) {
    if (t_.quiet) {
      t_.AddBlank();
      t_.KeepSize(size);
    } else {
      t_.Add(make());
    }
  }
  template <class Make>
  void ReplaceSizedLine(LineSize size, Make&& make) {
    if (t_.quiet) {
      t_.ReplaceWithBlank();
      t_.KeepSize(size);
    } else {
      t_.Replace(make());
    }
  }
  // Adds the text `make()` gives to the end of the current line; a quiet game keeps the sizes the
  // line takes with a text of sizes `size` (as SizeOf its parts gives them) and makes no text.
  template <class Make>
  void AppendText(LineSize size, Make&& make) {
    if (t_.quiet) {
      t_.AppendSizes(size);
    } else {
      t_.Append(make());
    }
  }
  const std::string& Phrase(int32_t slot) const { return t_.Phrase(slot); }
  std::string_view PhraseText(int32_t slot) const { return t_.PhraseText(slot); }
  // An empty line (a pause, or the line a later step fills): the blank form of the append rule,
  // the same line in every game.
  void AddBlank() { t_.AddBlank(); }

  Teller& t_;
  Game& g_;
  Session& s_;
};

// A number as the lines write it: no leading blank.
std::string Num(int32_t value);
// The size of Num(value), found without making it.
size_t NumSize(int32_t value);

// Runs one telling routine; a line beyond 100 ends it quietly.
void Tell(Session& session, void (*routine)(Teller&));

// The telling routines as they call each other (the public ones wrap these).
void TellRun(Teller& t);
void TellTackle(Teller& t);
void TellPlayEnd(Teller& t);
void TellPlayResult(Teller& t);
void TellTry(Teller& t);
void TellWeather(Teller& t);
void TellWind(Teller& t);
void TellPass(Teller& t);
void TellDropBack(Teller& t);
void TellScramble(Teller& t);
void TellThrow(Teller& t);
void TellRunAfterCatch(Teller& t);
void TellInterceptionReturn(Teller& t);
void TellColorCommentary(Teller& t);
void TellPunt(Teller& t);
void TellFieldGoal(Teller& t);
void TellKickoffReturn(Teller& t);
void TellSidelineReturn(Teller& t);

}  // namespace huddle::narration
