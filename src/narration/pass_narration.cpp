/*
 * Tells a pass play as a run of play-by-play lines, each with the ball spot or sound that belongs
 * to it. PassDriver leads: it settles the route and depth, then goes through the fake, drop-back,
 * pressure, time to throw and scramble, and ends with either the sack or the throw and the run
 * after the catch. The stages share the session's game state and the Teller that collects the
 * lines, so a later stage can replace or extend what an earlier one wrote. Random draws are part
 * of the result: they are taken outside the functions that make the texts, because a text is made
 * only when somebody reads it. The Tell functions let one stage run another on the same Teller,
 * and the Describe functions start a stage from a Session.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "narration/pass_teller.h"
#include "narration/play_description.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {
namespace {

using pass::PassBase;

// ---- The snap to the throw ----

class PassDriver : PassBase {
 public:
  using PassBase::PassBase;

  // The order matters: the marks of what was said are reset first, the depth and route are settled
  // before a line uses them, and the sack leaves before the throw is told.
  void Run() {
    g_.GreatCatchKind.clear();
    g_.CoverageSaid = g_.BobbleSaid = g_.WrestledSaid = g_.HitSaid = 0;
    g_.ErrantThrowSaid = g_.HighThrowSaid = 0;
    // The receiver of the ladder is drawn before the throw is told; a result of 0 means that
    // nobody else was found.
    if (g_.PassRoute == "LADDER") {
      DrawLadderReceiver(s_);
      // With nobody else in the first five slots the target keeps the ball.
      if (g_.LadderReceiver == 0) g_.LadderReceiver = g_.BallCarrier;
    }
    SetCoverDefenderName();
    // An intercepted pass starts with no fumble; the interception return below reads this value
    // when it picks its closing lines.
    if (g_.PassResult == "X") g_.FumbleOutcome = "N";
    // A completion cannot be caught beyond where the play ended, so the run after the catch is not
    // negative: a gain of 4 on a depth of 7 makes the depth 4 and the run 0.
    if (g_.PassResult == "C" && g_.YardsGained < g_.PassDepth) g_.PassDepth = g_.YardsGained;
    // This has to come before the route is cleared or renamed below, since the word is taken from
    // the route as it was called.
    RouteWord();
    if (Call("FAKEPASS", "SECONDARY", "SCREEN", "FAKEPASS-HOLDER")) g_.PassRoute.clear();
    // The mixed-case text equals none of the route names compared in this file, so the
    // route-dependent branches after this point treat the play as having no special route.
    if (Call("FLEAFLKR", "REVERSEFLEAFLKR")) g_.PassRoute = "Flicker";
    t_.Sound(OneIn(5) ? 3 : 2);
    if (g_.PlayActionOption == "Y") {
      const bool phrase = Roll(10) <= 3;
      AddLine([&] { return phrase ? Phrase(170) : std::string("play action"); });
    }
    TheFake();
    // Short play-by-play leaves out the drop-back and the pressure together with their draws, so
    // the draws that follow differ between the two modes.
    if (!t_.ShortPlayByPlay()) TellDropBack(t_);
    if (g_.PassPressure == "Y" && !t_.ShortPlayByPlay()) Pressure();
    TimeToThrow();
    Scramble();
    // A sack has no throw and no catch, so the story ends with its lines.
    if (g_.PassResult == "K") {
      Sack();
      return;
    }
    TellThrow(t_);
    if (g_.PassResult == "C") TellRunAfterCatch(t_);
  }

 private:
  // The ball carrier is the index into the coverage table. A number outside the table gives
  // defender 0, so the name is still set and no name from an earlier play stays behind.
  void SetCoverDefenderName() {
    const int32_t target = g_.BallCarrier;
    const int32_t defender = target >= 0 && target < static_cast<int32_t>(g_.CoverageDefender.size())
                                 ? g_.CoverageDefender[Idx(target)]
                                 : 0;
    SetName(g_.CoverDefenderName, t_.PlayByPlayNameText(Def(), defender));
  }

  // The route as the throw's line says it, set in place (no string made for it: a pass play sets
  // it every play). A route is one of the texts at most, so it is looked for only among the texts
  // of its own size.
  void RouteWord() {
    // Stage one finds the kind of word without any draw; stage two draws only for the kinds that
    // have several wordings. An unknown route ends with an empty word.
    const ShortText& r = g_.PassRoute;
    enum class Word { kNone, kPass, kFade, kLowered, kSlantAndGo, kIsolation, kOut, kCross, kHitch };
    Word kind = Word::kNone;
    switch (r.size()) {
      case 3:
        kind = r == "FLY" ? Word::kLowered : r == "OUT" ? Word::kOut : Word::kNone;
        break;
      case 4:
        kind = r == "FADE" ? Word::kFade : IsAnyOf(r, "FLAT", "POST", "SEAM") ? Word::kLowered : Word::kNone;
        break;
      case 5:
        kind = r == "QUICK"   ? Word::kPass
               : r == "SLANT" ? Word::kLowered
               : r == "SLUGO" ? Word::kSlantAndGo
               : r == "CROSS" ? Word::kCross
               : r == "HITCH" ? Word::kHitch
                              : Word::kNone;
        break;
      case 6:
        // The ladder shares the wordings of the out route.
        kind = r == "SHOVEL" ? Word::kLowered : r == "LADDER" ? Word::kOut : Word::kNone;
        break;
      case 7:
        kind = r == "ISOLATE" ? Word::kIsolation : Word::kNone;
        break;
      default:
        break;
    }
    std::string_view word;
    // The lowered word is a view into this buffer, so the buffer must live until SetName has taken
    // the text at the end.
    char lower[ShortText::kCapacity];
    switch (kind) {
      case Word::kNone:
        break;
      case Word::kPass:
        word = "pass";
        break;
      case Word::kFade:
        word = OneIn(3) ? "corner fade" : "fade";
        break;
      case Word::kLowered:
        // Setting bit 0x20 turns an ASCII capital into its small letter, 'F' (0x46) into 'f'
        // (0x66). It suits the routes sent here because they consist of capitals only: "FLY"
        // becomes "fly".
        std::transform(r.begin(), r.end(), lower, [](char c) { return static_cast<char>(c | 0x20); });
        word = std::string_view(lower, r.size());
        break;
      case Word::kSlantAndGo:
        word = "slant and go";
        break;
      case Word::kIsolation:
        word = "isolation pass";
        break;
      case Word::kOut: {
        const int32_t d = Roll(10);
        word = d <= 2 ? "sideline pass" : d <= 4 ? "outside pass" : d <= 6 ? "out pass" : "out";
        break;
      }
      case Word::kCross: {
        const int32_t d = Roll(10);
        word = d <= 3 ? "in" : d == 4 ? "crossing patern" : d == 5 ? "crossing pass" : "cross";
        break;
      }
      case Word::kHitch: {
        const int32_t d = Roll(10);
        word = d <= 3 ? std::string_view(Phrase(169)) : d == 4 ? "curl" : d == 5 ? "button hook" : "hitch";
        break;
      }
    }
    SetName(g_.RouteWord, word);
  }

  // A fake is praised only on a play-action pass against a run defence, and only when the pass was
  // caught or, on a lucky draw, intercepted.
  void TheFake() {
    // Drawn ahead of the tests so that the draw is used up whether or not the fake is told.
    const bool drawn = OneIn(10);
    if (g_.PlayCall == "SECONDARY" || g_.PlayActionOption != "Y" ||
        !IsOneOf(g_.DefenseCall, {"RUN", "RUN-STUFF"})) {
      return;
    }
    if (!(g_.PassResult == "C" || (g_.PassResult == "X" && drawn))) return;
    // The choice is drawn here and not in the line's function, which may not be run when nobody
    // reads the line.
    const bool named = Roll(10) <= 4;
    AddLine([&] {
      return named ? "nice fake by " + Name(Off(), t_.OffenseInSlot(6))
                   : std::string("they froze the linebackers");
    });
  }

  // Builds up in steps: perhaps a word on the coverage, then the rush, then the named rusher, and
  // now and then the passer slipping away from him.
  void Pressure() {
    // The rusher's name without its trailing blanks, cut in place.
    g_.ChasingRusherName.resize(RTrim(g_.ChasingRusherName).size());
    const std::string& rusher = g_.ChasingRusherName;
    const bool coverage = OneIn(10);
    // Screens and short passes get no praise for coverage, but the draw for it has been taken by
    // then.
    if (coverage && !Call("SCREEN", "SHORT")) {
      const int32_t d = Roll(10);
      AddLine([&] {
        return d <= 2   ? "good coverage by " + t_.City(Def())
               : d == 3 ? std::string("good downfield coverage")
                        : std::string("good coverage downfield");
      });
    }
    const int32_t d = Roll(10);
    // Without a chasing rusher there is nobody to name, so one general line about the rush is all.
    if (g_.RusherChasing != "Y") {
      AddLine([&] {
        return d <= 2 ? std::string("heavy rush") : d == 3 ? std::string("here comes the rush") : Phrase(27);
      });
      return;
    }
    AddLine([&] { return d <= 3 ? Phrase(27) : std::string(d <= 5 ? "here comes the rush" : "heavy rush"); });
    if (OneIn(2)) {
      // Either the rusher gets a line of his own or his line takes the place of the rush line just
      // written.
      const bool newLine = OneIn(2);
      const int32_t c = Roll(10);
      auto line = [&] {
        return c == 1   ? Trimmed(141) + " " + rusher
               : c == 2 ? rusher + " after " + Passer()
               : c == 3 ? rusher + " in pursuit"
               : c == 4 ? rusher + " giving chase"
               : c == 5 ? rusher + " chasing " + Passer()
               : c == 6 ? Passer() + " chased by " + rusher
                        : rusher + " " + Trimmed(140);
      };
      if (newLine) {
        AddLine(line);
      } else {
        ReplaceLine(line);
      }
    }
    const bool hit = OneIn(10);
    // A passer who runs often escapes more often: with 40 rushing attempts a draw of 39 passes and
    // one of 40 does not. Both draws come before the player's record is looked at, so a passer
    // without a record uses up as many.
    const int32_t reach = Roll(100);
    const StatLine* real = Real(Off(), g_.Passer);
    if (hit && real != nullptr && reach < real->RushAttempts) {
      AddLine([&] { return Trimmed(2) + " " + rusher; });
      const int32_t e = Roll(10);
      AddLine([&] {
        return e == 2   ? Passer() + " pushed " + rusher + " away!"
               : e == 3 ? rusher + " lost him"
               : e == 4 ? Passer() + " shook him off!"
                        : Passer() + " got away!";
      });
    }
  }

  // Decides by the result and the call whether the passer is said to have time. A sack leaves the
  // decision at false.
  void TimeToThrow() {
    bool decided = false;
    if (g_.PassResult == "C") {
      decided = OneIn(50);
      if (Call("LONG", "BOMB")) {
        // The draw stands to the left of the || so that it is taken even when the first one has
        // already succeeded; swapping the two sides would change the sequence of draws.
        decided = OneIn(5) || decided;
      } else if (!Call("SCREEN", "SHORT")) {
        decided = OneIn(10) || decided;
      }
    } else if (g_.PassResult == "X") {
      decided = OneIn(20);
    } else if (g_.PassResult == "I") {
      decided = OneIn(50);
    }
    // Tested after the draws above, so pressure or short play-by-play suppresses the line without
    // changing how many draws were taken up to here.
    if (!decided || g_.PassPressure == "Y" || t_.ShortPlayByPlay()) return;
    const int32_t d = Roll(10);
    AddLine([&] {
      return d == 1   ? std::string("he has time")
             : d == 2 ? std::string("good protection")
             : d == 3 ? Passer() + " with time"
             : d == 4 ? Passer() + " with lots of time"
             : d == 5 ? Passer() + " has time"
                      : Phrase(28);
    });
    // A completed pass is more likely to get a second, waiting line than any other result.
    const bool waiting = g_.PassResult == "C" ? OneIn(15) : OneIn(50);
    if (waiting) {
      const int32_t w = Roll(10);
      AddLine([&] { return w <= 3 ? Phrase(72) : std::string(w == 4 ? "looking" : "waiting"); });
    }
  }

  // Two ways lead to a scramble: the passer's own habit, weighed from his statistics and then
  // thinned out by the result of the play, and a rare draw that applies to everyone.
  void Scramble() {
    g_.QBScrambled = "N";
    double weight = 0;
    const StatLine* real = Real(Off(), g_.Passer);
    if (real != nullptr && !Call("RBPASS", "WRPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB")) {
      // The added 1 avoids a division by zero for a passer without attempts. With 20 sacks, 30
      // rushes and 499 passes the weight is 500 * 50 / 500 = 50, so draws up to 49 out of 200
      // pass.
      weight = 500.0 * (real->TimesSacked + real->RushAttempts) / (real->PassAttempts + 1);
    }
    // Taken even when the weight is 0, as it is for a passer without a record and for the trick
    // calls listed above.
    const int32_t reach = Roll(200);
    if (weight > reach) {
      bool scrambled = false;
      if (g_.PlayCall == "SECONDARY") {
        scrambled = OneIn(2);
      } else if (g_.PassResult == "K") {
        scrambled = OneIn(3);
      } else if (g_.PassResult == "I") {
        scrambled = OneIn(5);
      } else if (g_.PassResult == "X") {
        scrambled = OneIn(10);
      } else if (g_.PassResult == "C") {
        scrambled = OneIn(15);
      }
      if (scrambled) g_.QBScrambled = "Y";
    }
    // Independent of the weight, so even a passer on one of the excluded calls can scramble.
    if (OneIn(200)) g_.QBScrambled = "Y";
    if (g_.QBScrambled == "Y") TellScramble(t_);
  }

  // The sack's lines: no later step measures them (the "!" after them is the line's last word), so
  // a quiet game makes none of them.
  void Sack() {
    const std::string& sacker = g_.SackerName;
    if (t_.ShortPlayByPlay()) {
      AddLine([&] { return "sacked by " + sacker; });
      return;
    }
    // A loss of 15 yards or more needs explaining, so the passer is first shown retreating.
    if (g_.YardsGained < -14) {
      // Spots count yards to the goal, so a larger number lies farther back: from 60 with a roll
      // of 2 the passer is shown at 73, 13 yards behind the line and still short of the full loss.
      const int32_t spot = g_.YardsToGoal + Roll(3) + 11;
      const int32_t d = Roll(10);
      AddLine([&] {
        return std::string(d <= 2   ? "scrambling backwards!"
                           : d <= 5 ? "fading way back!"
                                    : "being forced backwards!");
      });
      t_.Spot(spot);
      if (Roll(10) <= 3) {
        AddLine([] { return "going to his right"; });
        AddLine([] { return "now going to his left!"; });
      } else {
        AddLine([] { return "this looks bad!"; });
      }
    }
    // One draw splits the sack into three forms: up to 10 a form that depends on the field, up to
    // 25 one with a remark on the passer first, and above that the plain sack.
    const int32_t d = Roll(100);
    if (d <= 10) {
      if (g_.FieldCondition < 0) {
        AddLine([&] { return Phrase(4); });
        AddLine([&] { return sacker + " falls on him"; });
      } else {
        AddLine([&] { return Phrase(14) + " " + sacker; });
      }
    } else if (d <= 25) {
      AddLine([&] { return Passer() + " " + Phrase(177); });
      // May overwrite the remark on the passer just written; the sacker's line then follows in
      // both cases.
      if (OneIn(2)) ReplaceLine([&] { return Phrase(178); });
      AddLine([&] { return Phrase(14) + " " + sacker; });
    } else {
      const int32_t w = Roll(10);
      if (w <= 4) {
        AddLine([&] {
          return w == 1   ? sacker + " brings him down"
                 : w == 2 ? "sacked by " + sacker
                 : w == 3 ? sacker + " sacks him"
                          : sacker + " takes him down";
        });
      } else {
        AddLine([&] { return Phrase(14) + " " + sacker; });
        if (OneIn(10)) {
          const int32_t part = Roll(10);
          // Replaces the sack line instead of following it, so the tackle is not told twice.
          ReplaceLine([&] { return sacker + " pulls him down by the " + BodyPart(part); });
        }
      }
    }
    // The mark goes onto whichever line is last at this point, so it must come before the extra
    // remarks below. With more than five lines none is added.
    if (t_.Count() <= 5) t_.Append("!");
    if (OneIn(30)) AddLine([&] { return sacker + " " + Phrase(96); });
    if (OneIn(30)) AddLine([&] { return g_.OffenseCoachName + " " + Phrase(137); });
  }

  // Rolls 1 to 6 pick from the table; the remaining rolls of the caller's ten, 7 to 10, all give
  // the ankle.
  static std::string BodyPart(int32_t r) {
    constexpr std::string_view kParts[] = {"shoulder pads", "neck", "arm", "leg", "belt", "foot"};
    return r >= 1 && r <= 6 ? std::string(kParts[r - 1]) : "ankle";
  }
};

// ---- Drop-back ----

class DropBack : PassBase {
 public:
  using PassBase::PassBase;

  // The branches follow the call at the snap. The trick plays write their texts at once, while
  // Ordinary defers them and keeps track of their sizes.
  void Run() {
    // Set for every call, though only the fake with the holder tells it here: 30 yards to the goal
    // gives 47.
    g_.FieldGoalDistance = g_.YardsToGoal + 17;
    // Opens the line that the first Replace of the chosen branch fills; a new branch has to begin
    // with a replacement too, or the blank stays.
    AddBlank();
    const ShortText& call = g_.CallAtSnap;
    if (call == "FAKEPASS") {
      g_.SnapperName = std::string(Trim(t_.LastName(Off(), LongSnapper())));
      Replace(g_.PunterName + " back to punt");
      Add("the snap from " + g_.SnapperName);
      Add(g_.PunterName + " is looking to pass!");
    } else if (call == "FAKEPASS-HOLDER") {
      Replace(Num(g_.FieldGoalDistance) + " " + Phrase(106) + " " + g_.KickerName);
      Add(g_.HolderName + " to hold");
      Add("the snap from " + g_.SnapperName);
      if (OneIn(2)) Add("fake!");
      Add(g_.HolderName + " is looking to pass!");
    } else if (call == "FLEAFLKR") {
      FleaFlicker();
    } else if (call == "REVERSEFLEAFLKR") {
      Replace("hand off to " + g_.FirstSlotName);
      Add("he pitches it back to " + Qb());
      if (OneIn(3)) Add("flea flicker!");
    } else if (call == "PASSTOQB") {
      int32_t slot = 0;
      // Finds the first of slots 1 to 5 that holds the passer. The test for 0 keeps a missing
      // passer from matching a slot that also holds 0, and slot 0 stands for not found.
      for (int32_t s = 1; s <= 5 && slot == 0; ++s) {
        if (g_.Passer != 0 && t_.OffenseInSlot(s) == g_.Passer) slot = s;
      }
      // The position that slot has in the current formation decides whether the passer is told as
      // a running back. When no slot was found the text is empty and the other branch is taken.
      const std::string expected =
          slot == 0 ? std::string()
                    : std::string(Trim(s_.tables.OffenseSlotPositions[Idx(slot)][Idx(Formation())]));
      if (expected == "RB") {
        BackPass();
      } else {
        // A passer outside the first five slots throws as the quarterback would.
        Replace(QbDrop());
        Add("short out to " + Passer());
        Add(Phrase(6));
        Add(Lateral());
      }
    } else if (call == "RBPASS") {
      BackPass();
    } else if (call == "WRPASS" || call == "TEPASS") {
      Replace(QbDrop());
      // If somebody other than the quarterback throws, the ball goes out to him and stays there.
      // If the names are equal, the ball has to go out to the first slot's player and come back
      // before the throw.
      if (Qb() != Passer()) {
        Add("short out to " + Passer());
        Add(Phrase(6));
        Add(Lateral());
      } else {
        Add("quick out to " + g_.FirstSlotName);
        Add(Phrase(6));
        Add(Lateral());
        Add("back to " + Qb() + "!");
      }
      Add(Phrase(171));
    } else if (call == "DOUBLEPASS") {
      Replace(Qb() + " " + Phrase(23));
      Add("quick out to " + g_.FirstSlotName);
      Add("complete");
      Add("that was a lateral");
      Add("he tosses it back to " + Qb() + "!");
    } else {
      Ordinary();
    }
  }

 private:
  // Keeps the formation inside 1 to 12, the range used to index the tables; anything else counts
  // as formation 1.
  int32_t Formation() const {
    return g_.OffenseFormation >= 1 && g_.OffenseFormation <= 12 ? g_.OffenseFormation : 1;
  }
  // Lineups are read for sides 1 and 2 only; any other side gives player 0.
  int32_t LongSnapper() const {
    return Off() == 1 || Off() == 2 ? s_.slots.lineups.LongSnapper[Idx(Off())] : 0;
  }
  // A line holds at most 29 characters in this form: a name of 10, the blank and a phrase of 19
  // make 30, so the shorter wording is used. That wording is not measured again.
  std::string QbDrop() const {
    const std::string line = Qb() + " " + Phrase(23);
    return line.size() > 29 ? Qb() + " back to pass" : line;
  }
  // Makes a draw, so call it directly as an argument and not from inside a deferred line.
  std::string Lateral() { return Roll(10) <= 3 ? "that's a lateral" : "that was a lateral"; }
  void BackPass() {
    Replace(Phrase(43) + " " + Passer());
    Add("sweep right");
    // Takes the place of "sweep right", so just one direction is told.
    if (OneIn(2)) Replace("sweep left");
    Add(Phrase(171));
  }

  // Hand-off, reverse, pitch back. The first runner comes from slot 1; the one who takes the
  // reverse is looked up separately.
  void FleaFlicker() {
    const std::string first = Name(Off(), t_.OffenseInSlot(1));
    const int32_t d = Roll(10);
    Replace(d <= 2   ? "hand off to " + first
            : d <= 4 ? Qb() + " gives to " + first
                     : Qb() + " " + Phrase(167) + " " + first);
    const int32_t backs = s_.tables.FormationBacks[Idx(Formation())];
    // The slot after the formation's backs, held to 11: with 2 backs it is slot 3.
    int32_t reverser = t_.OffenseInSlot(std::min(backs + 1, 11));
    // The target of the pass should not also be the man who pitches the ball back, so slot 5 steps
    // in for him.
    if (reverser == g_.BallCarrier) reverser = t_.OffenseInSlot(5);
    // Overwrites the shared name, so a later reader of it gets the man on the reverse and not the
    // one in slot 1.
    g_.FirstSlotName = Name(Off(), reverser);
    const int32_t r = Roll(10);
    Add(r == 3 || r == 4 ? g_.FirstSlotName + " on the reverse!" : "reverse to " + g_.FirstSlotName + "!");
    Add("he pitches it back to " + Qb());
    if (OneIn(3)) Add("flea flicker!");
  }

  // The drop-back lines "<passer> <tail>": the length of one decides its form, and the last one's
  // length decides a draw, so their sizes follow from the sizes of their parts while their text is
  // made only for a reader.

  // "<passer> <tail>", or the fade-back line when that would be longer than 29 characters.
  void ReplaceHeld(std::string_view tail) {
    if (Passer().size() + 1 + tail.size() > 29) {
      ReplaceLine([&] { return Qb() + " fades back to pass"; });
      // 19 is the length of " fades back to pass" with its leading blank; it must be changed
      // together with that text, because the size is recorded without making the line.
      lineSize_ = Qb().size() + 19;
      return;
    }
    ReplacePasser(tail);
  }

  // Unlike ReplaceHeld this sets no limit on the length; it only records the size, the 1 being the
  // blank between name and tail.
  void ReplacePasser(std::string_view tail) {
    ReplaceLine([&] { return Passer() + " " + std::string(tail); });
    lineSize_ = Passer().size() + 1 + tail.size();
  }

  // Writes one drop-back line and may then rewrite it several times, so the reader ends up with a
  // single line whose wording suits the call.
  void Ordinary() {
    t_.Spot(g_.YardsToGoal + Roll(6) + 3);
    // The drop-back phrase, looked up once: its size picks the lines' forms below.
    const std::string_view dropBack = PhraseText(23);
    // The size is not recorded in the first branch and need not be: the one place that reads it
    // comes after another ReplaceHeld.
    if (Passer().size() + 1 + dropBack.size() > 29) {
      const bool fades = Roll(10) <= 3;
      ReplaceLine([&] { return Qb() + (fades ? " fades back to pass" : " back to pass"); });
    } else {
      ReplacePasser(dropBack);
    }
    // A rollout has its own wording, which replaces the drop-back and ends the stage before the
    // call is considered.
    if (g_.RolloutOption == "Y") {
      ReplaceLine([&] { return Passer() + " " + Phrase(68); });
      return;
    }
    if (!OneIn(2)) return;
    if (g_.PlayCall == "SHORT") {
      const int32_t d = Roll(10);
      ReplaceHeld(d == 1 || d == 5 || d == 6 ? std::string_view("with a short drop")
                  : d == 2                   ? std::string_view("with a quick drop")
                  : d == 3                   ? std::string_view("with 3 step drop")
                  : d == 4                   ? std::string_view("sets to throw")
                                             : PhraseText(69));
      // Moves the spot nearer to the line than the general drop did: from 60 with a roll of 2 it
      // is 64.
      t_.Spot(g_.YardsToGoal + Roll(3) + 2);
    } else if (Call("LONG", "BOMB", "SCREEN")) {
      const int32_t d = Roll(10);
      ReplaceHeld(d == 1   ? std::string_view("drops deep in the pocket")
                  : d == 2 ? std::string_view("fades deep in the pocket")
                  : d == 3 ? std::string_view("with a 7 step drop")
                           : PhraseText(70));
      // The deep drop: from 60 with a roll of 4 the spot is 69.
      t_.Spot(g_.YardsToGoal + Roll(7) + 5);
    } else {
      ReplaceHeld(dropBack);
      if (OneIn(2)) {
        const int32_t d = Roll(10);
        if (d == 1) {
          ReplacePasser("to throw");
        } else if (d == 2 || d == 4) {
          ReplacePasser("back to pass");
        } else if (d == 3) {
          ReplacePasser("sets to throw");
        } else {
          ReplaceHeld(dropBack);
        }
      }
      // Comes after the rewrites above so that a fade has the last word on the phrase.
      if (g_.PassRoute == "FADE") ReplacePasser(PhraseText(69));
      // ReplacePasser may have left a line of 30 characters or more, and ReplaceHeld can too when
      // the quarterback's name is long. This length decides whether a draw is made, so the size
      // must be right even when no text is made.
      if (lineSize_ >= 30) {
        const bool fades = Roll(10) <= 3;
        ReplaceLine([&] { return Qb() + (fades ? " fades back to pass" : " back to pass"); });
      }
    }
  }

  // The size of the drop-back line last written (ReplaceHeld, ReplacePasser).
  size_t lineSize_ = 0;
};

// ---- Scramble ----

class ScrambleTeller : PassBase {
 public:
  using PassBase::PassBase;

  // Nothing after the scramble measures its lines: the first line's form is chosen by the size of
  // its parts, and each line is made only for a reader (its draws taken before).
  void Run() {
    // Leaves before any draw; the scramble mark set by the caller stays as it is.
    if (t_.ShortPlayByPlay()) return;
    const int32_t d = Roll(10);
    int32_t form = d >= 1 && d <= 6 ? d : 0;  // 0: "<passer> scrambling"
    // The same limit of 29 characters: a name of 11, the blank and a phrase of 18 make 30 and fall
    // back to the plain form.
    if (form == 1 && Passer().size() + 1 + PhraseText(73).size() >= 30) form = 0;
    // Leaving the pocket is said only of the player in slot 6; another passer is simply
    // scrambling.
    if ((d == 4 || d == 6) && g_.Passer != t_.OffenseInSlot(6)) form = 0;
    // The branches must all return a std::string, since the function's return type is deduced; a
    // bare literal in one of them would not compile.
    AddLine([&] {
      switch (form) {
        case 1:
          return Passer() + " " + Phrase(73);
        case 2:
          return Passer() + " on the run";
        case 3:
          return Phrase(29);
        case 4:
          return Passer() + " leaving the pocket";
        case 5:
          return std::string("scrambling");
        case 6:
          return std::string("leaving the pocket");
        default:
          return Passer() + " scrambling";
      }
    });
    if (OneIn(25)) {
      const bool phrase = Roll(10) <= 3;
      AddLine([&] { return phrase ? Phrase(46) : std::string("he may run"); });
    }
    if (OneIn(3)) {
      const bool phrase = Roll(10) <= 3;
      AddLine([&] { return phrase ? Phrase(30) : std::string("still on his feet"); });
    }
    if (OneIn(3)) {
      const bool phrase = Roll(10) <= 3;
      AddLine([&] { return phrase ? Phrase(47) : std::string("better get rid of it!"); });
    }
    if (OneIn(10)) {
      const bool first = OneIn(2);
      // Overwrites the latest line, which is the scramble line itself if none of the remarks above
      // was drawn.
      ReplaceLine(
          [&] { return first ? Phrase(48) + " " + g_.PursuerName : g_.PursuerName + " " + Phrase(49); });
      if (OneIn(2)) AddLine([&] { return Phrase(30); });
    }
    const StatLine* real = Real(Off(), g_.Passer);
    // The added 1 keeps a player without rushes from dividing by zero: 600 yards on 99 rushes
    // average 6.0, which beats a limit of 5 but not one of 6.
    const double average =
        real == nullptr ? 0 : static_cast<double>(real->RushYards) / (real->RushAttempts + 1);
    const int32_t fast = 4 + Roll(2);
    const bool drawn = OneIn(3);
    // A good average on few rushes is not enough: the player needs more than 20 plus this roll.
    const int32_t often = 20 + Roll(30);
    if (real != nullptr && average > fast && drawn && real->RushAttempts > often) {
      const int32_t r = Roll(10);
      AddLine([&] {
        return std::string(r == 1 ? "dangerous runner" : r == 2 ? "he can run" : "good runner");
      });
    }
  }
};

// ---- After the catch ----

class AfterCatch : PassBase {
 public:
  using PassBase::PassBase;

  // Remarks on the run are left out when the catch was made close to the goal: with 20 to go, a
  // roll of 3 and a depth of 18, 17 is less than 18 and nothing is said. A score then ends the
  // story in the end zone, and anything else ends with the tackle.
  void Run() {
    const int32_t near = Roll(3);
    if (!t_.ShortPlayByPlay() && !(g_.YardsToGoal - near < g_.PassDepth)) Remarks();
    if (g_.YardsGained >= g_.YardsToGoal) {
      g_.Touchdown = "Y";
      // A negative spot lies behind the goal line.
      t_.Spot(-Roll(5));
      return;
    }
    TellTackle(t_);
  }

 private:
  // PassDriver::Run has already lowered the depth to the gain on a completion, so this is 0 or
  // more when the stage follows it.
  int32_t RunAfter() const { return g_.YardsGained - g_.PassDepth; }
  bool Touchdown() const { return g_.YardsGained >= g_.YardsToGoal; }
  std::string Receiver() const { return g_.BallCarrierName; }

  // Follows the runner up the field, so the order of the steps is the order of the ball spots. An
  // early return means the play is too short for more.
  void Remarks() {
    const int32_t G = g_.YardsGained;
    Dangerous();
    if (g_.PlayCall == "SCREEN") {
      const int32_t reach = Roll(4);
      if (G < reach) {
        if (OneIn(3)) {
          if (!Touchdown()) {
            const int32_t d = Roll(10);
            Add(d == 1 ? "not much running room" : d <= 3 ? "not much room to run" : "not much blocking");
            t_.Spot(g_.YardsToGoal - g_.PassDepth - Roll(3));
          } else {
            Add("he'll score");
            t_.Spot(-Roll(5));
          }
        }
        // A screen stopped this early gets nothing further, whether or not a remark was drawn.
        return;
      }
    }
    if (ShortGainEnds()) return;
    if (g_.ProtectBall == "Y") {
      const int32_t d = Roll(10);
      Add(d <= 2 ? "covering the ball" : d <= 4 ? "protecting the ball" : "carrying it with two hands");
    }
    // Calls not listed here, such as the flea flicker, go straight to the late yard lines.
    if (Call("SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "HAILMARY", "CAROM")) {
      BrokenTackle();
      Room();
      StillOnHisFeet();
      YardLines();
      Breakaway();
    }
    LateYardLines();
  }

  void Dangerous() {
    const bool drawn = OneIn(2);
    const int32_t reach = Roll(5);
    if (!(drawn && RunAfter() > reach)) return;
    // The third draw is made only for these routes and lets the remark through on a 3, which makes
    // it rarer for them.
    if (IsOneOf(g_.PassRoute, {"CROSS", "OUT", "HITCH", "FLAT"}) && Roll(3) < 3) return;
    const PlayerRecord* receiver = t_.Player(Off(), g_.BallCarrier);
    const StatLine* real = Real(Off(), g_.BallCarrier);
    const std::string_view position =
        receiver == nullptr ? std::string_view() : TrimmedCode(receiver->OffensePosition);
    const int32_t base = position == "WR" ? 13 : position == "RB" ? 9 : 10;
    // Yards per catch, with 1 added against division by zero. A wide receiver with 700 yards on 49
    // catches has 14.0: he passes with a roll of 1 (limit 14) and fails with a 2 (limit 15). A
    // player without a record has 0 and gets no remark.
    const double perCatch =
        real == nullptr ? 0 : static_cast<double>(real->ReceivingYards) / (real->Receptions + 1);
    if (perCatch < Roll(3) + base) return;
    Add(OneIn(10) ? "tough after the catch" : "dangerous after the catch");
  }

  // Returns true when the gain is too small for more remarks. A short pass on an out route with a
  // roll of 3 has the limit 8, so a gain of 7 ends the story and 8 goes on. Screens return false,
  // since Remarks has tested them itself.
  bool ShortGainEnds() {
    const int32_t G = g_.YardsGained;
    const ShortText& route = g_.PassRoute;
    if (g_.PlayCall == "SHORT") {
      const int32_t reach = route == "FLAT" || route == "SHOVEL" ? Roll(3) : 5 + Roll(5);
      return G < reach;
    }
    if (g_.PlayCall == "MEDIUM") {
      // A medium fade ends here whatever its gain.
      if (route == "FADE") return true;
      const int32_t reach = route == "OUT" ? 7 + Roll(3) : 8 + Roll(5);
      return G < reach;
    }
    if (g_.PlayCall == "LONG") return G < 18 + Roll(8);
    if (Call("BOMB", "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR")) return G < 30 + Roll(15);
    return false;
  }

  void BrokenTackle() {
    if (!OneIn(15)) return;
    const int32_t d = Roll(10);
    auto hit = [&] {
      return d == 1 ? std::string("drilled!") : d == 2 ? std::string("hit there") : Phrase(142);
    };
    // If a hit has already been told, its line is overwritten so that the hit is not told twice.
    if (g_.HitSaid == 1) {
      ReplaceLine(hit);
    } else {
      AddLine(hit);
    }
    // The hit happens where the ball was caught, 48 yards out for a depth of 12 from the 60; the
    // broken tackle then moves the spot on by a roll.
    t_.Spot(g_.YardsToGoal - g_.PassDepth);
    const int32_t b = Roll(10);
    AddLine([&] { return b <= 2 ? Phrase(17) : std::string(b == 3 ? "broke loose" : "broke the tackle!"); });
    t_.Spot(g_.YardsToGoal - g_.PassDepth - Roll(3));
  }

  void Room() {
    const int32_t G = g_.YardsGained;
    const int32_t reach = Roll(5);
    // There is room when the gain exceeds the depth by more than 5 plus the roll: a depth of 8 and
    // a roll of 2 need a gain of 16.
    const bool room = g_.PassDepth + reach + 5 < G && G >= 5;
    if (!room) {
      // A runner who is going to score must not be told that he has no room.
      if (Touchdown()) return;
      const int32_t d = Roll(10);
      AddLine([&] {
        return d == 1 ? Phrase(9)
                      : std::string(d == 2   ? "not much room to run"
                                    : d <= 4 ? "not much more"
                                    : d == 5 ? "not much room"
                                    : d <= 7 ? "he won't go much farther"
                                             : "he won't get much more");
      });
      return;
    }
    const int32_t d = Roll(10);
    // Drawn for screens only; 0 elsewhere skips the blocking texts.
    const int32_t w = g_.PlayCall == "SCREEN" ? Roll(10) : 0;
    AddLine([&] {
      if (w >= 1 && w <= 6) {
        // The first text stands twice and so is twice as likely. Rolls 1 to 6 are the indexes plus
        // one; a new entry needs the test above widened.
        constexpr std::string_view kBlocking[] = {"blocking in front",     "blocking in front",
                                                  "he has an escort!",     "lots of blocking",
                                                  "two blockers in front", "a blocker in front"};
        return std::string(kBlocking[w - 1]);
      }
      return d == 1   ? Receiver() + " has running room"
             : d == 2 ? Receiver() + " with daylight"
             : d == 3 ? Phrase(144)
             : d == 4 ? std::string("running room")
             : d == 5 ? std::string("with daylight")
             : d == 6 ? std::string("got an opening")
                      : std::string("room to run");
    });
    t_.Spot(g_.YardsToGoal - g_.PassDepth - Roll(3) - 3);
  }

  void StillOnHisFeet() {
    const int32_t G = g_.YardsGained;
    // Stays out of reach for a call that sets no limit of its own, such as the carom.
    int32_t reach = 1000;
    if (g_.PlayCall == "SCREEN") reach = Roll(10) + 10;
    if (g_.PlayCall == "SHORT") reach = Roll(7) + 15;
    if (g_.PlayCall == "MEDIUM") reach = Roll(7) + 20;
    if (g_.PlayCall == "LONG") reach = Roll(15) + 40;
    if (Call("BOMB", "HAILMARY")) reach = Roll(20) + 50;
    if (!(reach < G)) return;
    const int32_t further = Roll(10) + 25;
    const int32_t chance = Roll(3);
    if (!(further < G && chance < 3)) return;
    // Read before the new line is added, because the count moves on with it; the index is held to
    // 100.
    const int32_t previous = g_.LineBallSpot[Idx(std::min(t_.Count(), 100))];
    Add("still on his feet");
    // Goes on from the spot of the line before, at least 3 yards nearer the goal: 40 with a roll
    // of 2 becomes 35.
    t_.Spot(previous - Roll(5) - 3);
  }

  // Spots run down to the goal, so the offence's own 40 is spot 60. Each line must lie at least 15
  // yards ahead of the snap and be passed by the end. A short pass from 80 gaining 45 ends at 35
  // and names 60, 50 and 40 in turn; gaining 25 it ends at 55 and names just the first.
  void YardLines() {
    const int32_t G = g_.YardsGained;
    const int32_t from = g_.YardsToGoal;
    const int32_t end = from - G;
    const bool screenShort = Call("SCREEN", "SHORT");
    if (from >= 75 && end < 61 && ((screenShort && G > 20) || (g_.PlayCall == "MEDIUM" && G > 30))) {
      FortyLine(60, "40");
    }
    if (from >= 65 && end < 51 &&
        ((screenShort && G > 20) || (g_.PlayCall == "MEDIUM" && G > 30) ||
         (g_.PlayCall == "LONG" && G > 50))) {
      const int32_t d = Roll(10);
      Add(d == 1   ? "across the 50"
          : d == 2 ? "he cuts back at the 50"
          : d == 3 ? "he's at the 50"
          : d == 4 ? "he's at mid field"
          : d == 5 ? "he breaks a tackle at the 50"
                   : "at the 50");
      t_.Spot(50);
    }
    if (from >= 55 && end < 41 && ((screenShort && G > 20) || (Call("MEDIUM", "CAROM") && G > 30))) {
      FortyLine(40, "40");
    }
  }

  // The spot and the spoken number are separate because both 60 and 40 are called "the 40".
  void FortyLine(int32_t spot, const std::string& n) {
    const int32_t d = Roll(10);
    Add(d == 1   ? "across the " + n
        : d == 2 ? "he cuts back at the " + n
        : d == 3 ? "he's at the " + n
        : d == 4 ? "he breaks a tackle at the " + n
                 : "at the " + n);
    t_.Spot(spot);
  }

  // A score gets one of these lines each time. Otherwise it takes a long gain that ends near the
  // goal: a long pass from 60 gaining 50 ends at 10 and needs a roll above 10.
  void Breakaway() {
    const int32_t G = g_.YardsGained;
    if (!Touchdown()) {
      int32_t reach = 1000;
      if (Call("SCREEN", "SHORT", "MEDIUM")) reach = 36;
      if (g_.PlayCall == "LONG") reach = 46;
      if (Call("BOMB", "HAILMARY")) reach = 56;
      const int32_t near = Roll(20);
      const bool drawn = OneIn(2);
      if (G >= reach && g_.YardsToGoal - G < near && drawn) {
        const int32_t d = Roll(10);
        Add(d == 1 ? Phrase(12) : d == 2 ? "one man to beat!" : "he could go all the way");
      }
      return;
    }
    const int32_t d = Roll(10);
    Add(d == 1   ? std::string("he's gone")
        : d == 2 ? Phrase(12)
        : d == 3 ? std::string("one man to beat!")
        : d == 4 ? Phrase(139) + " " + Receiver()
        : d == 5 ? Phrase(41)
                 : std::string("he could go all the way"));
  }

  // The 30, 20, 10 and 5 passed on a long gain, counted from the line of scrimmage.
  void LateYardLines() {
    int32_t least = 0;
    int32_t size = 0;
    if (g_.PlayCall == "SCREEN") {
      least = 21;
      size = 10;
    } else if (Call("SHORT", "SECONDARY")) {
      least = 31;
      size = 15;
    } else if (g_.PlayCall == "MEDIUM") {
      least = 31;
      size = 20;
    } else if (Call("LONG", "FLEAFLKR", "REVERSEFLEAFLKR")) {
      least = 56;
      size = 30;
    } else if (Call("BOMB", "HAILMARY")) {
      least = 66;
      size = 30;
    } else {
      return;
    }
    const int32_t G = g_.YardsGained;
    const int32_t end = g_.YardsToGoal - G;
    // Every line takes its roll before the test, so four rolls are used whatever the gain. A bomb
    // from 80 gaining 70 ends at 10: the 30 and the 20 can be named if their rolls exceed 10, but
    // the 10 cannot, as it was not passed.
    for (int32_t line : {30, 20, 10, 5}) {
      const int32_t near = Roll(size);
      if (!(G >= least && end < near && g_.YardsToGoal > line && end < line)) continue;
      // The wider roll makes the bare number more likely, since only 1 to 6 have a phrase; the 10
      // and the 5 take no roll and are bare numbers.
      const int32_t d = line == 30 || line == 20 ? Roll(line == 30 ? 15 : 25) : 0;
      AddLine([&] {
        const std::string n = Num(line);
        return d == 1   ? "he's at the " + n
               : d == 2 ? "at the " + n
               : d == 3 ? "the " + n
               : d == 4 ? "across the " + n
               : d == 5 ? "he cuts back at the " + n
               : d == 6 ? "to the " + n
                        : n;
      });
      t_.Spot(line);
    }
  }
};

// ---- Interception return ----

class InterceptionReturn : PassBase {
 public:
  using PassBase::PassBase;

  // Tells the catch, a possible pitch, then the return as a score or a tackle, and last the case
  // where the ball stays in the end zone.
  void Run() {
    // Yards from the goal the offence was attacking, negative inside the end zone. From 70 with a
    // depth of 10 the spot is 60, spoken as the 40; from 20 with a depth of 23 it is -3, three
    // yards deep.
    const int32_t spot = g_.YardsToGoal - g_.InterceptionDepth;
    const int32_t yardLine = spot > 50 ? 100 - spot : spot;
    const int32_t ret = g_.InterceptionReturnYards;
    // The defence runs the other way: from 60 with a depth of 15 it catches the ball at 45 and
    // needs 100 - 60 + 15 = 55 yards to score.
    const bool scores = ret >= 100 - g_.YardsToGoal + g_.InterceptionDepth;
    // No step measures the return's lines: each is made only for a reader, its draws taken first.
    AddLine([&] {
      return yardLine > 0     ? "he's got it at the " + Num(yardLine)
             : yardLine == 0  ? std::string("he's got it at the goal line")
             : yardLine == -1 ? std::string("he's one yard deep")
                              : "he's " + Num(-yardLine) + " yards deep";
    });
    if (g_.SecondaryTackler != 0) {
      const int32_t d = Roll(10);
      Add(d <= 3   ? "no where to go"
          : d == 4 ? "he won't get anywhere"
          : d == 5 ? "no place to run"
                   : "no where to run");
      AddLine([&] { return "he pitched it to " + Name(Def(), g_.SecondaryTackler) + "!"; });
    }
    if (scores) {
      Scoring(ret);
    } else {
      Returned(ret);
    }
    // The return did not leave the end zone: caught 5 yards deep and returned 3, 2 yards are still
    // missing. Reaching exactly the goal line counts as well, and the return yards become 0.
    if (g_.InterceptionDepth - g_.YardsToGoal - ret >= 0) {
      g_.InterceptionReturnYards = 0;
      Add("they will take it on the 20");
    }
    if (OneIn(20) && g_.FumbleOutcome == "N")
      AddLine([&] { return std::string(RTrim(g_.OffenseCoachName + " " + Phrase(137))); });
  }

  void AddPhrase(int32_t slot) {
    AddLine([&] { return Phrase(slot); });
  }

 private:
  // A return shorter than the first roll gets no running remarks; longer ones get phrases by
  // length, up to 10, up to 30 and beyond. The tackle and the yardage follow in each case.
  void Returned(int32_t ret) {
    const int32_t short_ = Roll(10);
    if (ret >= short_) {
      if (ret <= 10) {
        AddPhrase(Roll(10) <= 3 ? 11 : 9);
      } else if (ret <= 30) {
        AddPhrase(10);
        const int32_t reach = Roll(10) + 10;
        const int32_t chance = Roll(3);
        if (reach < ret && chance < 3) AddPhrase(11);
      } else {
        const int32_t d = Roll(100);
        if (d <= 30) {
          AddPhrase(10);
          AddPhrase(12);
        } else if (d <= 50) {
          AddPhrase(11);
          AddPhrase(10);
          AddPhrase(12);
        } else {
          AddPhrase(12);
          // Returns here are 31 yards or more, so this applies to the lower end only: 35 yards
          // need a roll of at least 16, and from 40 on it cannot happen.
          if (ret < 20 + Roll(20)) ReplaceLine([&] { return Phrase(10); });
        }
      }
    }
    const int32_t reach = Roll(10) + 10;
    if (ret < reach) {
      const int32_t d = Roll(10);
      // Out of bounds is not said when the play has a fumble outcome; the runner is tackled then.
      Add(d <= 3   ? (g_.FumbleOutcome != "N" ? "he's tackled" : "knocked out of bounds")
          : d <= 6 ? "brought down"
                   : "he's tackled");
    } else {
      AddPhrase(186);
    }
    AddLine([&] {
      return ret == 0 ? std::string("no return") : Phrase(189) + " " + Num(ret) + (ret == 1 ? " yard" : " yards");
    });
    // Belongs to the yardage line, so nothing may be added between the two.
    if (ret > 20 + Roll(20)) t_.Append("!");
  }

  void Scoring(int32_t ret) {
    AddPhrase(10);
    if (OneIn(2)) AddPhrase(12);
    // A yard line is named only if the return is more than 5 yards longer than its number: a
    // return of 48 can name the 40, the 30 and the 20 but not the 50. The draw stands first and is
    // taken for every length.
    if (OneIn(2) && ret > 55) YardLine("50");
    if (OneIn(2) && ret > 45) YardLine("40");
    if (OneIn(3)) AddPhrase(11);
    if (OneIn(2) && ret > 35) YardLine("30");
    if (OneIn(2) && ret > 25) YardLine("20");
    if (OneIn(3)) AddPhrase(30);
    {
      // All three draws are taken before the test, so that a short return and a long one use the
      // same number up to here.
      const bool a = OneIn(2);
      const int32_t reach = 10 + Roll(10);
      const bool b = OneIn(2);
      if (a || (ret < reach && b)) AddPhrase(OneIn(2) ? 41 : 13);
    }
    {
      const bool a = OneIn(10);
      const int32_t reach = 10 + Roll(10);
      const bool b = OneIn(2);
      if (a || (ret < reach && b)) AddPhrase(92);
    }
    Add("TOUCHDOWN!");
    if (Def() == 2) t_.Sound(6);
  }

  void YardLine(const char* n) {
    const int32_t d = Roll(10);
    AddLine([&] {
      return d == 1   ? "he's at the " + std::string(n)
             : d == 2 ? "at the " + std::string(n)
             : d == 3 ? "the " + std::string(n)
             : d == 4 ? "across the " + std::string(n)
             : d == 6 ? "to the " + std::string(n)
                      : std::string(n);
    });
  }
};

}  // namespace

// These entry points take a running Teller, so a stage called from another adds to the same lines.
void TellPass(Teller& t) {
  PassDriver(t).Run();
}
void TellDropBack(Teller& t) {
  DropBack(t).Run();
}
void TellScramble(Teller& t) {
  ScrambleTeller(t).Run();
}
void TellRunAfterCatch(Teller& t) {
  AfterCatch(t).Run();
}
void TellInterceptionReturn(Teller& t) {
  InterceptionReturn(t).Run();
}

}  // namespace narration

// The entry points for a caller that has just a Session; narration::Tell supplies the Teller for
// the stage named.
void DescribePass(Session& session) {
  narration::Tell(session, narration::TellPass);
}
void DescribeDropBack(Session& session) {
  narration::Tell(session, narration::TellDropBack);
}
void DescribeScramble(Session& session) {
  narration::Tell(session, narration::TellScramble);
}
void DescribeRunAfterCatch(Session& session) {
  narration::Tell(session, narration::TellRunAfterCatch);
}
void DescribeInterceptionReturn(Session& session) {
  narration::Tell(session, narration::TellInterceptionReturn);
}

}  // namespace huddle
