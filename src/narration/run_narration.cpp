/*
 * Builds the spoken account of a running play, line by line, from the game state and random draws.
 * Names are settled first, then come the opening, the play as called, the blocker, the run and the
 * tackle, and a step can end the account early or jump to the tackle. The steps share the last
 * line written: a play reserves an empty line, then fills it, merges it with the line before or
 * takes it back. Draws are made outside the code that builds a line, so a game without a reader
 * spends the same draws as one with a reader.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/fixed_text.h"
#include "narration/play_description.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {
namespace {

// Turns a signed game number into an array index, with negatives sent to entry 0. There is no
// upper limit here, so callers must check the top of the range themselves.
size_t Idx(int32_t v) {
  return v < 0 ? 0 : static_cast<size_t>(v);
}

// Hand-off texts by form (the forms of the first draw and of the redraw name the same texts).
enum class HandOff { Gives, Hands, WithHandOff, HandOffTo, Slot42, Slot43, Slot44 };

// The running play: the opening line, the play as called, the lead blocker, the run and the tackle.
class RunTeller : Telling {
 public:
  using Telling::Telling;

  // Names must run first, because the later steps read the names, the position and the direction
  // and counter words it sets. Play returns false when a fumbled quick pitch ends the account;
  // kneels, sneaks and similar calls set straightToTackle_ and skip the blocker and the run.
  void Run() {
    Names();
    Opening();
    if (!Play()) return;
    if (straightToTackle_) {
      Tackle();
      return;
    }
    LeadBlocker();
    // Short play-by-play ends here, with no run detail and no call to Tackle. Plays sent straight
    // to the tackle have already returned above, so this setting does not cut them off here.
    if (t_.ShortPlayByPlay()) return;
    if (g_.ProtectBall == "Y") {
      const int32_t r = Roll(10);
      Add(r <= 2 ? "covering the ball" : r <= 4 ? "protecting the ball" : "carrying it with two hands");
    }
    // False means NoGain has already told who made the stop, and calling Tackle as well would tell
    // it twice.
    if (!TheRun()) return;
    Tackle();
  }

 private:
  int32_t Off() const { return g_.OffenseSide; }
  int32_t G() const { return g_.YardsGained; }
  // Takes string literals by array reference, so their sizes are known at compile time and one
  // call can test the play against several names.
  template <size_t... Sizes>
  bool Call(const char (&... calls)[Sizes]) const {
    return IsAnyOf(g_.PlayCall, calls...);
  }
  const PlayerRecord* Carrier() const { return t_.Player(Off(), g_.BallCarrier); }
  // Both the side and the carrier are checked before they index the statistics. An invalid one
  // gives 0, the same answer as a runner without attempts, so callers treat the two alike.
  int32_t CarrierRushAttempts() const {
    if (Off() != 1 && Off() != 2) return 0;
    if (g_.BallCarrier < 1 || g_.BallCarrier > kRosterPlayers) return 0;
    return s_.slots.SlotStats[kRealStats][Idx(Off())][Idx(g_.BallCarrier)].RushAttempts;
  }
  // A player without a record rates 0, which keeps the blocker tests below free of null checks and
  // makes them fail for him.
  int32_t FirstBlockByte(int32_t player) const {
    const PlayerRecord* p = t_.Player(Off(), player);
    return p == nullptr ? 0 : p->BasePassBlock;
  }
  bool Touchdown() const { return g_.Touchdown == "Y"; }

  // ---- Names ----

  void Names() {
    // In the single wing the man in slot 1 is named as the quarterback; otherwise it is the man in
    // slot 6. The position overrides below follow the same idea.
    const bool singleWing = g_.SpecialFormation == 4;
    // Assigned from views into the slots: no new string per name. The run's lines read these two
    // names where the game holds them.
    SetName(g_.QuarterbackName, singleWing ? t_.RecordShortNameText(Off(), t_.OffenseInSlot(1))
                                           : t_.PlayByPlayNameText(Off(), t_.OffenseInSlot(6)));
    SetName(g_.BallCarrierName, t_.PlayByPlayNameText(Off(), g_.BallCarrier));
    const PlayerRecord* c = Carrier();
    SetName(g_.CurrentOffensePosition, c == nullptr ? std::string_view() : TrimmedCode(c->OffensePosition));
    // Slot 1 counts as QB and slot 6 as RB whatever the player's record says, and CarrierIsQb
    // later relies on that. The test for 0 keeps an absent carrier from matching an empty slot
    // that also holds 0.
    if (singleWing && g_.BallCarrier != 0) {
      if (g_.BallCarrier == t_.OffenseInSlot(1)) g_.CurrentOffensePosition = "QB";
      if (g_.BallCarrier == t_.OffenseInSlot(6)) g_.CurrentOffensePosition = "RB";
    }
    // Any direction other than "L" is spoken as "right". The counter word carries its own trailing
    // space, so it can be put in front of a verb, and the empty form leaves no gap.
    d_ = g_.RunDirection == "L" ? "left" : "right";
    c_ = g_.CounterOption == "Y" ? "counter " : "";
  }
  // Reads the position as Names left it, with the single-wing overrides applied, and not the
  // player's record. It gives no useful answer before Names has run.
  bool CarrierIsQb() const { return g_.CurrentOffensePosition == "QB"; }

  // ---- Step 1 ----

  // A hand-off line as its parts, the text their concatenation: the line's length picks its form,
  // so it is measured by its parts and made only for a reader.
  using Parts = std::array<std::string_view, 5>;
  // Parts a form does not use are empty views and add nothing, so the sum equals the length of the
  // joined text without building it.
  static size_t SizeOf(const Parts& parts) {
    size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    return size;
  }
  // Reserves the full length first, so the appends need no further allocation.
  static std::string Joined(const Parts& parts) {
    std::string text;
    text.reserve(SizeOf(parts));
    for (std::string_view part : parts) text += part;
    return text;
  }

  // The parts borrow from the stored names and from literals. A name must therefore not be
  // reassigned between choosing a form and joining it.
  Parts HandOffParts(HandOff form) const {
    switch (form) {
      case HandOff::Gives:
        return {qb_, " gives to ", CarrierName()};
      case HandOff::Hands:
        return {qb_, " hands to ", CarrierName()};
      case HandOff::WithHandOff:
        return {CarrierName(), " with the hand off"};
      case HandOff::HandOffTo:
        return {"the hand off to ", CarrierName()};
      case HandOff::Slot42:
        return {qb_, " ", PhraseText(42), " ", CarrierName()};
      case HandOff::Slot43:
        return {PhraseText(43), " ", CarrierName()};
      case HandOff::Slot44:
        return {CarrierName(), " ", PhraseText(44)};
    }
    return {};
  }

  // Picks a form by draw and draws again, with other odds, if it runs past 33 characters. Two
  // 12-letter names in "gives to" make 12 + 10 + 12 = 34, so that form is redrawn.
  Parts HandOffLine() {
    const int32_t r = Roll(10);
    Parts line = HandOffParts(r == 1   ? HandOff::Gives
                              : r == 2 ? HandOff::Hands
                              : r == 3 ? HandOff::WithHandOff
                              : r == 4 ? HandOff::HandOffTo
                              : r <= 6 ? HandOff::Slot42
                              : r <= 8 ? HandOff::Slot43
                                       : HandOff::Slot44);
    if (SizeOf(line) > 33) {
      const int32_t again = Roll(10);
      line = HandOffParts(again == 1   ? HandOff::Gives
                          : again <= 3 ? HandOff::Hands
                          : again == 4 ? HandOff::WithHandOff
                          : again <= 6 ? HandOff::HandOffTo
                          : again <= 8 ? HandOff::Slot43
                                       : HandOff::Slot44);
      // The last resort names the runner alone. Its fixed words take 16 characters, so a runner's
      // name of up to 17 fits in 33; a longer one is used anyway, as this form is not measured
      // again.
      if (SizeOf(line) > 33) line = HandOffParts(HandOff::HandOffTo);
    }
    // A counter overrides whichever form was chosen. The draws above have been spent by then, so a
    // counter uses one more draw than the same hand-off without it.
    if (g_.CounterOption == "Y") {
      line = Roll(10) <= 3 ? Parts{"counter give to ", CarrierName()}
                           : Parts{"counter hand off to ", CarrierName()};
    }
    return line;
  }

  // Writes what happens before the play's own line. The busted plays, the direct snap and the
  // pitch off a scramble are told completely here, and Play then takes back its reserved line. The
  // calls in the last branch leave exactly one line behind the reserved one, which MergeLine
  // depends on.
  void Opening() {
    if (g_.QbOptionPlay == "Y") Add(qb_ + " on the option");
    if (g_.PlayCall == "SCRAMBLE-PITCH") {
      Add(qb_ + " back to pass");
      Add(Phrase(27));
      Add(qb_ + " is on the run");
      const int32_t r = Roll(10);
      Add((r == 1   ? "he handed it to "
           : r == 2 ? "he gave it to "
                    : "he pitched it to ") +
          CarrierName() + "!");
      // The count is 0 for a runner without an attempt in the statistics read here, and also when
      // the side or the carrier is out of range.
      if (CarrierRushAttempts() == 0) Add("are you kidding me?");
    } else if (Call("BUSTED", "BUSTEDL")) {
      const int32_t r = Roll(10);
      if (r <= 3) {
        Add("hand off to");
        Add("nobody!");
        Add("busted play!");
      } else {
        Add(r <= 5 ? "mix up in the backfield" : "busted play!");
      }
      Add(g_.PlayCall == "BUSTED" ? qb_ + " " + Phrase(40)
                                  : qb_ + " gave the ball to " + CarrierName() + "!");
      const PlayerRecord* quarterback = t_.Player(Off(), t_.OffenseInSlot(6));
      // Both ends count, so a quarterback of 20 or of 24 gets the remark. The null test covers a
      // slot that yields no player record.
      if (quarterback != nullptr && quarterback->Age >= 20 && quarterback->Age <= 24) {
        Add("youthful mistake by " + qb_);
      }
    } else if (g_.PlayCall == "DIRECTSNAP") {
      Add(Roll(10) <= 3 ? t_.PlayByPlayName(Off(), t_.OffenseInSlot(9)) + " snaps it to " + CarrierName()
                        : "direct snap to " + CarrierName());
    } else if (Call("DIVE", "OFFTACKLE", "SWEEP", "TRAP", "WRONGWAY", "STRETCH", "FAKEREVERSE")) {
      // A quarterback who keeps the ball has nobody to hand it to, so he gets a keeper phrase and
      // none of the hand-off draws are made.
      if (CarrierIsQb()) {
        AddLine([&] { return qb_ + " " + Phrase(40); });
      } else {
        const Parts line = HandOffLine();
        AddLine([&] { return Joined(line); });
      }
    }
  }

  // ---- Step 2; false when the narration ends here ----

  // When the runner kept his feet: a loss of no more than 6, or (1 in 5) no more than 12.
  bool KeptTheBall() {
    // The draw is made before the test because || would skip it for losses of 6 or less, and later
    // draws would then shift. A gain of -6 passes outright, -7 passes if the draw came up, and -13
    // fails either way.
    const bool drawn = OneIn(5);
    return G() >= -6 || (drawn && G() >= -12);
  }
  std::string HasIt(const std::string& who) {
    const int32_t r = Roll(10);
    return who + (r <= 2 ? " has got it" : r == 3 ? " came up with it" : " has it");
  }

  // The one line that takes the place of the hand-off line and the play's line (made only for a
  // reader, as Telling::ReplaceLine makes it).
  template <class Make>
  void MergeLine(Make&& make) {
    // Dropping the play's line makes the hand-off line the last one, and that is the line then
    // replaced. It is valid just for calls whose opening wrote such a line, as otherwise an
    // unrelated earlier line would be overwritten.
    t_.TakeBack();
    ReplaceLine(std::forward<Make>(make));
  }

  // Fills the reserved line according to the call. Replace works on the last line, so a branch
  // must fill the reserved line before it adds more, or take it back if it has nothing to put
  // there. Returning false ends the whole account.
  bool Play() {
    AddBlank();  // the play's line, filled below
    const std::string& D = d_;
    if (Call("BADSNAP-HOLDERRUN", "BADSNAP-KICKERRUN")) {
      const Lineups& roles = s_.slots.lineups;
      const int32_t runner =
          g_.PlayCall == "BADSNAP-HOLDERRUN" ? roles.Holder[Idx(Off())] : roles.Punter[Idx(Off())];
      // The man who picks up the bad snap becomes the runner for the rest of the account. The copy
      // is stored in a member because carrierName_ points at it until the tackle is told.
      runner_ = t_.PlayByPlayName(Off(), runner);
      carrierName_ = &runner_;
      // The holder's and snapper's names are written into the game state as well as read from it,
      // so they stay there after this play's lines are done.
      g_.HolderName = t_.PlayByPlayName(Off(), roles.Holder[Idx(Off())]);
      g_.SnapperName = t_.PlayByPlayName(Off(), roles.LongSnapper[Idx(Off())]);
      Replace(Num(g_.FieldGoalDistance) + " " + Phrase(106) + " " + g_.KickerName);
      Add(g_.HolderName + " to hold");
      Add("bad snap from " + g_.SnapperName + "!");
      if (KeptTheBall()) {
        if (OneIn(2)) Add(HasIt(CarrierName()));
        Add(CarrierName() + " is running with it!");
      }
    } else if (g_.PlayCall == "FUMBLEPUNT") {
      const std::string punter = g_.PunterName;
      // The phrase is trimmed before it is measured, so trailing blanks do not count against the
      // limit. A text of 30 characters is kept; at 31 the plain "back to punt" takes its place.
      const std::string formation = std::string(RTrim(punter + " " + Phrase(102)));
      Replace(formation.size() > 30 ? punter + " back to punt" : formation);
      if (OneIn(3)) TellWind(t_);
      Add(Roll(10) <= 3 ? g_.SnapperName + " with the snap" : "the snap from " + g_.SnapperName);
      const int32_t r = Roll(10);
      Add(r <= 3 ? "low snap!" : r <= 6 ? "bad snap!" : "high snap!");
      if (KeptTheBall()) {
        if (OneIn(2)) Add(HasIt(punter));
        if (OneIn(4)) Add("he won't get the kick off");
        const int32_t run = Roll(10);
        Add(punter + (run <= 2 ? " has to run!" : run <= 4 ? " is on the run!" : " is running with it!"));
      }
    } else if (g_.PlayCall == "BADSNAP") {
      // The default line blames the quarterback, a call at the snap of BADSNAP blames the carrier
      // instead, and the fake kicks fall back to a phrase that is joined to no name. The later
      // choices overwrite the earlier ones, but the first draw is spent in every case.
      std::string line = Roll(2) == 1 ? Phrase(98) : qb_ + " can't handle the snap!";
      if (g_.CallAtSnap == "BADSNAP")
        line = Roll(2) == 1 ? Phrase(98) : CarrierName() + " can't handle the snap!";
      if (IsOneOf(g_.CallAtSnap,
                  {"FAKEPASS", "FAKERUN", "FAKEPASS-HOLDER", "FAKERUN-HOLDER", "FAKERUN-KICKER"})) {
        line = Phrase(98);
      }
      Replace(line);
    } else if (Call("BUSTED", "BUSTEDL", "DIRECTSNAP", "SCRAMBLE-PITCH")) {
      // These calls were told in full by Opening, and leaving the reserved line would put an empty
      // line in the account.
      t_.TakeBack();
    } else if (g_.PlayCall == "FAKERUN") {
      Replace(g_.PunterName + " back to punt");
      if (OneIn(2)) Add("fake");
      Add("he's running!");
    } else if (Call("FAKERUN-HOLDER", "FAKERUN-KICKER")) {
      // Unlike the bad-snap branch, which reads the stored distance, this one works it out and
      // stores it: with 25 yards to goal the line announces 25 + 17 = 42.
      g_.FieldGoalDistance = g_.YardsToGoal + 17;
      Replace(Num(g_.FieldGoalDistance) + " " + Phrase(106) + " " + g_.KickerName);
      Add(g_.HolderName + " to hold");
      Add("the snap from " + g_.SnapperName);
      if (OneIn(2)) Add("it's a fake!");
      Add(Roll(10) <= 3 ? CarrierName() + " is running" : CarrierName() + " is running with it!");
    } else if (g_.PlayCall == "SCRAMBLE") {
      // The reserved line goes first, so that no empty line stands ahead of what the drop-back
      // helper tells.
      t_.TakeBack();
      TellDropBack(t_);
      if (OneIn(1000)) {
        Add(Phrase(45));
        Add("he's back up");
      }
      if (Roll(3) <= 2) Add(Phrase(27));
      // This overwrites whichever line is last at this point: the phrase just added, or, if that
      // draw failed, the line before it.
      if (OneIn(3)) Replace("good coverage downfield");
      TellScramble(t_);
      Add(Phrase(50));
    } else if (g_.PlayCall == "QBKNEEL") {
      Replace(qb_ + " " + Phrase(51));
      if (OneIn(3)) Add(Phrase(52));
      // Drawn ahead of the long condition, which would otherwise skip the draw whenever an earlier
      // part failed.
      const bool drawn = OneIn(2);
      // A defending side other than 1 or 2 is read as 2, so the timeout count and the city name
      // are looked up with a valid side.
      const int32_t defence = g_.DefenseSide == 1 || g_.DefenseSide == 2 ? g_.DefenseSide : 2;
      // The game is called as good as over in the fourth quarter with under 30 on the clock, a
      // lead and no timeouts left for the defence, and then just half the time.
      if (g_.Quarter == 4 && g_.QuarterClock < 30 && g_.ScoreMargin > 0 &&
          g_.TimeoutsLeft[Idx(defence)] == 0 && drawn) {
        if (OneIn(2)) Add(Roll(10) <= 2 ? "that should do it" : "that should wrap things up");
        if (OneIn(2)) Add(t_.City(defence) + " can't stop the clock");
      }
      straightToTackle_ = true;
    } else if (g_.PlayCall == "TAKESAFETY") {
      const int32_t r = Roll(10);
      if (r <= 3) {
        Replace(qb_ + " will take a safety!");
      } else if (r <= 6) {
        Replace(qb_ + " " + Phrase(23));
        Add("he'll take a safety!");
      } else {
        Replace(qb_ + " is heading for the end zone!");
      }
      straightToTackle_ = true;
    } else if (Call("DIVE", "WRONGWAY")) {
      // The play gets its own line first. Half the time that line and the hand-off line are then
      // folded into one that names both the runner and the play. The first draw is spent even when
      // its text is thrown away.
      const int32_t r = Roll(10);
      ReplaceLine([&] {
        return r == 1 ? std::string("quick hitter") : r == 2 ? std::string("dive play") : Phrase(164);
      });
      if (OneIn(2)) {
        const int32_t w = Roll(10);
        MergeLine([&] {
          return w == 2   ? "dive play with " + CarrierName()
                 : w == 3 ? "dive with " + CarrierName()
                          : CarrierName() + " on the dive play";
        });
      }
    } else if (g_.PlayCall == "TRAP") {
      // The draw happens outside the lambda, which may not run at all. The same pattern holds for
      // the other lines built this way: drawing inside would make the results depend on whether
      // the game is read.
      const bool plain = OneIn(10);
      ReplaceLine([&] { return (plain ? std::string("trap ") : Phrase(165) + " ") + D; });
      if (OneIn(2)) {
        const int32_t w = Roll(10);
        MergeLine([&] {
          return w == 1   ? CarrierName() + " on the trap " + D
                 : w == 2 ? CarrierName() + " on the trap to the " + D
                 : w == 3 ? "trap to the " + D + " with " + CarrierName()
                 : w == 4 ? CarrierName() + " " + D + " on the trap " + D
                          : "trap " + D + " with " + CarrierName();
        });
      }
    } else if (g_.PlayCall == "OFFTACKLE") {
      const int32_t r = Roll(10);
      ReplaceLine([&] {
        return r <= 3   ? D + " off tackle"
               : r <= 6 ? "off tackle behind " + g_.BlockerName
                        : "off tackle " + D;
      });
      if (OneIn(3)) {
        const int32_t w = Roll(10);
        MergeLine([&] {
          return w == 1   ? CarrierName() + " off tackle " + D
                 : w == 2 ? CarrierName() + " off tackle to the " + D
                 : w == 3 ? "off tackle to the " + D + " with " + CarrierName()
                 : w == 4 ? CarrierName() + " " + D + " off tackle " + D
                          : "off tackle " + D + " with " + CarrierName();
        });
      }
    } else if (Call("SWEEP", "FAKEREVERSE")) {
      const int32_t r = Roll(10);
      ReplaceLine([&] {
        return r <= 3   ? "sweep " + D
               : r <= 5 ? "sweeps " + D
               : r == 6 ? "sweeps to the " + D
                        : Phrase(166) + " " + D;
      });
      if (OneIn(2)) {
        const int32_t w = Roll(10);
        MergeLine([&] {
          return w <= 3   ? CarrierName() + " sweeps " + D
                 : w == 4 ? CarrierName() + " sweeps to the " + D
                 : w == 5 ? "sweep to the " + D + " with " + CarrierName()
                 : w == 6 ? CarrierName() + " on the sweep " + D
                 : w == 7 ? "they sweep " + D + " with " + CarrierName()
                          : "sweep " + D + " with " + CarrierName();
        });
      }
      if (g_.PlayCall == "FAKEREVERSE") {
        // A formation outside 1 to 15 uses table entry 0, which keeps the lookup in range.
        const size_t f = Idx(g_.OffenseFormation >= 1 && g_.OffenseFormation <= 15 ? g_.OffenseFormation : 0);
        // Names the man in the slot after the formation's backs, capped at slot 5: two backs give
        // slot 3, while four or five both give slot 5.
        const int32_t slot = std::min(s_.tables.FormationBacks[f] + 1, 5);
        const int32_t w = Roll(10);
        Add((w <= 3   ? "fake reverse to "
             : w <= 5 ? "fakes a hand off to "
                      : "fakes a reverse to ") +
            t_.PlayByPlayName(Off(), t_.OffenseInSlot(slot)));
      }
    } else if (g_.PlayCall == "STRETCH") {
      ReplaceLine([&] { return "running " + D; });
    } else if (g_.PlayCall == "PITCH") {
      Pitch();
    } else if (g_.PlayCall == "QUICK") {
      const bool toss = Roll(10) == 1;
      ReplaceLine([&] { return (toss ? "quick toss to " : "quick pitch to ") + CarrierName(); });
      // A fumbled pitch leaves no run to describe, so the account stops without a blocker, a run
      // or a tackle.
      if (g_.PitchFumbled == "Y") return false;
    } else if (g_.PlayCall == "REVERSE") {
      // A carrier who is not a running back gets the first exchange told as its own line. The new
      // empty line after it is needed, because the Replace below would otherwise overwrite that
      // exchange.
      if (g_.CurrentOffensePosition != "RB") {
        const int32_t r = Roll(10);
        Replace(r <= 2   ? "hand off to " + g_.FirstSlotName
                : r <= 4 ? qb_ + " gives to " + g_.FirstSlotName
                         : qb_ + " " + Phrase(167) + " " + g_.FirstSlotName);
        AddBlank();
      }
      const int32_t w = Roll(10);
      Replace(w == 3 || w == 4 ? CarrierName() + " on the reverse!" : "reverse to " + CarrierName() + "!");
    } else if (g_.PlayCall == "DOUBLEREV") {
      Replace(qb_ + " " + Phrase(167) + " " + g_.FirstSlotName);
      Add("reverse to " + g_.BlockingBackName);
      Add("reverses to " + CarrierName() + "!");
    } else if (g_.PlayCall == "ENDAROUND") {
      const int32_t r = Roll(10);
      if (r <= 2) {
        Replace(qb_ + " gives to " + CarrierName() + "!");
        if (g_.CurrentOffensePosition != "RB") Add("end around");
      } else {
        Replace(r <= 4 ? "it's " + CarrierName() + " on the end around!"
                       : "end around to " + CarrierName() + "!");
      }
    } else if (g_.PlayCall == "OVERTOP") {
      if (!CarrierIsQb()) {
        const int32_t r = Roll(10);
        Replace(r <= 2   ? qb_ + " gives to " + CarrierName()
                : r <= 4 ? CarrierName() + " with the hand off"
                         : "quick hand off to " + CarrierName());
        Add(CarrierName() + " " + Phrase(168));
        // The line overwritten is the leap phrase just added, so the hand-off before it stays.
        if (OneIn(3)) Replace("dives over the line");
      } else {
        Replace(qb_ + " " + Phrase(168));
      }
      straightToTackle_ = true;
    } else if (g_.PlayCall == "QBSNEAK") {
      const int32_t r = Roll(10);
      Replace(r <= 3   ? qb_ + " will take it himself"
              : r <= 5 ? qb_ + " up the middle"
                       : qb_ + " on the sneak");
      straightToTackle_ = true;
    } else if (g_.PlayCall == "QBPITCH") {
      Replace(qb_ + " on the option");
      Add("pitchs to " + CarrierName());
    } else if (g_.PlayCall == "BOOTLEG") {
      Replace(qb_ + " fakes the hand off");
      Add("Bootleg!");
    } else if (Call("DRAW", "DELAYDRAW")) {
      Draw();
    }
    return true;
  }

  // The pitch's line: a form over 33 characters becomes the plain one. The forms are measured by
  // their parts and made only for a reader (nothing after measures the line).
  void Pitch() {
    const std::string& D = d_;
    const std::string& runner = CarrierName();
    auto plain = [&] { return "pitch " + D + " to " + runner; };
    const int32_t r = Roll(10);
    if (r == 1) {
      ReplaceLine(plain);
    } else if (r == 2) {
      // The numbers are the lengths of the fixed words: 9 for " pitches " and 4 for " to ". Names
      // of 7 and 8 letters with "right" make 7 + 9 + 5 + 4 + 8 = 33, which just fits; one more
      // letter brings the plain form. Changing the wording means changing these numbers.
      const bool fits = qb_.size() + 9 + D.size() + 4 + runner.size() <= 33;
      ReplaceLine([&] { return fits ? qb_ + " pitches " + D + " to " + runner : plain(); });
    } else if (r <= 4) {
      const int32_t w = Roll(10);
      // The 21 is the length of " with the pitch from ". The result matters just for draws 3 and
      // 4, since the other two forms are used at any length.
      const bool fits = runner.size() + 21 + qb_.size() <= 33;
      ReplaceLine([&] {
        return w <= 2   ? qb_ + " pitches to " + runner
               : w <= 4 ? (fits ? runner + " with the pitch from " + qb_ : plain())
                        : "pitch to " + runner;
      });
      const bool he = Roll(10) <= 3;
      AddLine([&] { return he ? "he's running " + D : "running " + D; });
    } else {
      // The counter word counts here too. With names of 7 and 8 letters and "right" the line is 33
      // without it and 41 with it, and the plain form that then takes over does not mention the
      // counter.
      const bool fits = qb_.size() + 1 + c_.size() + 8 + D.size() + 4 + runner.size() <= 33;
      ReplaceLine([&] { return fits ? qb_ + " " + c_ + "pitches " + D + " to " + runner : plain(); });
    }
  }

  void Draw() {
    const bool delayed = g_.PlayCall == "DELAYDRAW";
    // The delayed draw and the ordinary draw start with different lines, so put keeps track of
    // which one comes first. The first text fills the reserved line and later ones are added after
    // it; a direct Add at the start would leave an empty line.
    bool reserved = true;  // the play's line is still empty
    auto put = [&](std::string line) {
      if (reserved) {
        Replace(std::move(line));
        reserved = false;
      } else {
        Add(std::move(line));
      }
    };
    if (delayed) {
      put(qb_ + " fades back to pass");
      put(Roll(10) <= 3 ? Phrase(27) : Phrase(28));
    }
    if (!CarrierIsQb()) {
      const int32_t r = Roll(10);
      if (r <= 3) {
        put(CarrierName() + " on the draw");
      } else if (r <= 5) {
        put(c_ + "draw to " + CarrierName());
      } else {
        put(Joined(HandOffLine()));
        put(Roll(10) <= 5 ? "draw" : "draw play");
      }
    } else {
      put(Roll(10) <= 3 ? qb_ + " on the draw" : "quarterback draw");
    }
    if (!delayed) return;
    // A delayed draw to anyone but a quarterback or running back is told as a different play, with
    // a hand-off of its own. Otherwise the exclamation mark goes onto the last line, turning
    // "draw" into "draw!".
    if (!IsOneOf(g_.CurrentOffensePosition, {"QB", "RB", "RB-WR"})) {
      Add(qb_ + " hands to " + CarrierName());
      Add("statue of liberty!");
    } else {
      t_.Append("!");
    }
  }

  // ---- Step 3 ----

  // The lead blocker's line names one blocker or two ("<first> and <second>"), held as views into
  // the slots: nothing later measures the line, so a quiet game makes neither name nor line.
  void LeadBlocker() {
    // Decides whether a blocker earns a mention, from his rating, the gain and some luck. Calls
    // other than the sweep, pitch, dive and off tackle leave before any draw is made.
    int32_t rating = 0;
    std::string_view first;
    std::string_view second;
    const int32_t G = this->G();
    const bool sweep = Call("SWEEP", "PITCH");
    int32_t blocker = 0;
    if (g_.PlayCall == "DIVE") {
      // The draw runs from 1 to 3, so the dive's blocker comes from slots 8 to 10.
      blocker = t_.OffenseInSlot(7 + Roll(3));
    } else if (g_.PlayCall == "OFFTACKLE") {
      // One time in four the run follows the inner slot, 8 on the left or 10 on the right, and
      // otherwise the outer one, 7 or 11.
      const bool guard = OneIn(4);
      if (g_.RunDirection == "L") blocker = t_.OffenseInSlot(guard ? 8 : 7);
      if (g_.RunDirection == "R") blocker = t_.OffenseInSlot(guard ? 10 : 11);
    } else if (!sweep) {
      return;
    }
    if (sweep) {
      const int32_t left = t_.OffenseInSlot(8);
      const int32_t right = t_.OffenseInSlot(10);
      // The flip changes just the order in which the two names are spoken; the rating adds both
      // men either way.
      const bool turned = OneIn(2);
      first = t_.PlayByPlayNameText(Off(), turned ? right : left);
      second = t_.PlayByPlayNameText(Off(), turned ? left : right);
      rating = FirstBlockByte(left) + FirstBlockByte(right);
    } else {
      first = t_.PlayByPlayNameText(Off(), blocker);
      rating = FirstBlockByte(blocker);
    }
    // The bar is 10 to 18 for the two blockers' ratings added together and 6 to 10 for a single
    // one. A lone blocker rated 8 passes when the draw is 3 or less, and still needs the chance
    // and a gain of at least 4 to 6 yards.
    const int32_t need = sweep ? Roll(9) + 9 : Roll(5) + 5;
    const bool chance = sweep ? OneIn(2) : OneIn(3);
    const int32_t reach = Roll(3) + 3;
    bool written = rating >= need && chance && G >= reach;
    // A pitch that has passed the test above is still dropped half the time, so its blockers are
    // named less often than a sweep's.
    if (g_.PlayCall == "PITCH" && OneIn(2)) written = false;
    if (g_.PlayCall == "DIVE" || g_.PlayCall == "OFFTACKLE") {
      // The formation's lead blocker in the backfield can be the one named instead.
      const int32_t back = g_.LeadBlocker;
      const bool backChance = g_.PlayCall == "DIVE" ? OneIn(2) : OneIn(3);
      const int32_t backReach = Roll(3) + 1;
      const int32_t backNeed = Roll(3) + 1;
      if (back >= 1 && back <= kRosterPlayers) {
        first = t_.PlayByPlayNameText(Off(), back);
        second = {};
      }
      // This second test can turn the line on but not off, so a line already earned above stays.
      // Its bars are lower, a gain and a rating of 2 to 4 each, and it needs more than one back
      // left in the backfield.
      if (back >= 1 && back <= kRosterPlayers && back != g_.BallCarrier && BacksNotSplit() > 1 &&
          backChance && G >= backReach && FirstBlockByte(back) >= backNeed) {
        written = true;
      }
    }
    if (!written) return;
    const int32_t r = Roll(10);
    AddLine([&] {
      const std::string name =
          sweep ? std::string(first) + " and " + std::string(second) : std::string(first);
      return r == 1   ? name + " in front"
             : r == 3 ? "following " + name
             : r == 4 ? name + " leading"
                      : "behind " + name;
    });
  }

  // Starts from the formation table and takes off one for each of the two flagged options that is
  // split wide. Two backs with one split leave 1, too few for the caller's test of more than one.
  int32_t BacksNotSplit() const {
    const size_t f = Idx(g_.OffenseFormation >= 1 && g_.OffenseFormation <= 15 ? g_.OffenseFormation : 0);
    int32_t backs = s_.tables.FormationBacks[f];
    for (size_t option = 1; option <= 2; ++option) {
      if (g_.SplitWideBackFlag[option] == 1) --backs;
    }
    return backs;
  }

  // ---- Step 5; false when the narration ends with it ----

  bool TheRun() {
    const int32_t G = this->G();
    // The four draws are made up front, so the number spent does not depend on the gain or on a
    // touchdown.
    const bool shortScore = OneIn(2);
    const int32_t scoreReach = Roll(4);
    const bool shortRun = OneIn(2);
    const int32_t runReach = Roll(3);
    // Short runs often go straight to the finish without any detail. A gain of 2 does so when the
    // flip succeeds and the reach is 2 or 3. Losses lie below any reach, so for them the flip
    // alone decides.
    if ((shortScore && Touchdown() && G <= scoreReach && g_.PlayCall != "WRONGWAY") ||
        (shortRun && G <= runReach)) {
      return true;
    }
    Style();
    RunSound();
    KeyedRunner();
    BrokenTackle();
    if (G < 1) {
      NoGain();
      return false;
    }
    Gains();
    YardLines();
    return true;
  }

  void Style() {
    const PlayerRecord* c = Carrier();
    // A missing record gives an empty style, which matches neither "I" nor "O", so nothing is
    // said. The remark is made just when the call goes against the runner's style.
    const std::string_view style = c == nullptr ? std::string_view() : Trim(c->RushingStyle);
    if (Call("SWEEP", "PITCH", "QUICK") && style == "I") {
      const int32_t r = Roll(10);
      AddLine([&] {
        return r == 1   ? "he usually runs inside"
               : r == 2 ? "poor outside runner"
               : r == 3 ? "he's poor outside"
                        : "not much of an outside runner";
      });
    } else if (Call("TRAP", "DIVE") && style == "O") {
      const int32_t r = Roll(10);
      AddLine([&] {
        return r == 1   ? "he usually runs outside"
               : r == 2 ? "poor inside runner"
               : r == 3 ? "he's poor inside"
                        : "not much of an inside runner";
      });
    }
  }

  void RunSound() {
    if (Call("SWEEP", "PITCH", "ENDAROUND", "REVERSE")) {
      t_.Sound(3);
    } else {
      // Runs to the outside get sound 3 without a draw; the rest get it one time in five and sound
      // 2 otherwise.
      t_.Sound(OneIn(5) ? 3 : 2);
    }
  }

  void KeyedRunner() {
    // Both draws come before the test, whose early exits would otherwise change how many are
    // spent.
    const int32_t reach = Roll(3);
    const bool drawn = OneIn(2);
    if (!(G() <= reach && drawn && g_.KeyedPlayer == g_.BallCarrier && !Touchdown())) return;
    const int32_t r = Roll(10);
    AddLine([&] {
      return r == 1   ? "they're keying on him"
             : r <= 4 ? "they're waiting for him"
             : r <= 6 ? "they're looking for him"
                      : "they were expecting him";
    });
  }

  void BrokenTackle() {
    const int32_t reach = Roll(5);
    const bool drawn = OneIn(7);
    // The more the runner has carried the ball, the likelier this is. With 60 attempts, 60 of the
    // 300 possible loads pass, and combined with the one in seven that makes about 1 in 35. A
    // runner with none cannot pass, as the load is at least 1.
    const int32_t load = Roll(300);
    if (!(G() >= reach && drawn && CarrierRushAttempts() >= load)) return;
    // Places the missed tackle 1 to 3 yards behind where the play began: from 60 yards to goal it
    // lies at 61 to 63. The spot is set between the hit and the escape, so it falls in the right
    // place in the account.
    const int32_t spot = g_.YardsToGoal + Roll(3);
    const std::string& P = g_.PursuerName;
    const int32_t hit = Roll(10);
    AddLine([&] {
      switch (hit) {
        case 1:
          return Phrase(2) + " " + P;
        case 2:
          return P + " has him!";
        case 3:
          return "drilled by " + P + "!";
        case 4:
          return "hit by " + P + "!";
        case 5:
          return "grabbed by " + P + "!";
        case 6:
          return "nailed by " + P + "!";
        default:
          return P + " " + Phrase(57);
      }
    });
    t_.Spot(spot);
    const int32_t away = Roll(5);
    AddLine([&] {
      switch (away) {
        case 1:
          return Phrase(17);
        case 2:
          return CarrierName() + " " + Phrase(58);
        case 3:
          return CarrierName() + " broke the tackle";
        case 4:
          return CarrierName() + " broke loose";
        default:
          return CarrierName() + " got away";
      }
    });
  }

  // Tells a run that gained nothing or lost ground, including who made the stop, which is why
  // TheRun then keeps Tackle from being called.
  void NoGain() {
    const int32_t G = this->G();
    if (OneIn(3)) {
      const int32_t r = Roll(10);
      AddLine([&] {
        return r <= 3   ? "no where to go"
               : r == 4 ? "he won't get anywhere"
               : r == 6 ? "no running room"
               : r <= 7 ? "no place to run"
                        : "no where to run";
      });
    }
    // The stop's line: the draws pick its form (a stop at the line for no gain in place of the
    // tackle's), and nothing after measures it, so only a reader's game makes it.
    const std::string& T = g_.TacklerName;
    const int32_t r = Roll(10);
    int32_t atTheLine = 0;
    // The second draw is made just for a gain of exactly 0. Values 5 and 6 share the ordinary
    // wording with 0, so a stop at the line is named in half of the cases times 4 in 6, or one in
    // three.
    if (G == 0 && OneIn(2)) atTheLine = Roll(6);
    AddLine([&] {
      std::string line;
      switch (atTheLine) {
        case 1:
          line = T + " " + Phrase(59);
          break;
        case 2:
          line = Phrase(60) + " " + T;
          break;
        case 3:
          line = "stopped at the line by " + T;
          break;
        case 4:
          line = T + " has him at the line";
          break;
        default:
          line = r == 1   ? T + " " + Phrase(5)
                 : r <= 4 ? Phrase(1) + " " + T
                 : r == 5 ? "brought down by " + T + "!"
                          : Phrase(2) + " " + T;
      }
      // A loss of 3 yards or more earns the exclamation mark; a loss of 2 does not.
      if (G < -2) line += "!";
      return line;
    });
    if (G < -1 && OneIn(3)) {
      const int32_t w = Roll(10);
      AddLine([&] {
        return w == 1   ? std::string("that play didn't have a chance")
               : w == 2 ? "great play by " + T
               : w == 3 ? std::string("nothing doing on that one!")
               : w == 4 ? T + " really stuffed that one!"
               : w == 5 ? std::string("poor execution on that play!")
                        : "what a play by " + T;
      });
    }
    if (g_.PlayCall != "WRONGWAY") return;
    if (OneIn(3)) Add("he looks wousy");
    if (OneIn(3)) Add("he bounced out of the pack!");
    Add("going the wrong way!");
    Add("he'll go all the way!");
  }

  void Gains() {
    const int32_t G = this->G();
    // A gain of 1 is never described, since the reach is at least 1 and must be below the gain.
    // From 6 yards on the description is certain to be considered.
    const int32_t reach = Roll(5);
    if (!(reach < G)) return;
    if (Call("STRETCH", "SWEEP", "PITCH", "REVERSE", "BOOTLEG", "ENDAROUND", "QBRUN", "QBPITCH",
             "DOUBLEREV")) {
      if (Roll(5) <= 4) {
        const int32_t r = Roll(5);
        AddLine([&] {
          return r == 1   ? std::string("trying to get the corner")
                 : r == 2 ? std::string("trying to get outside")
                 : r == 3 ? std::string("trying the corner")
                          : Phrase(53);
        });
      }
      // The corner line needs 6 to 8 yards, by draw, and then comes up two times in three.
      const int32_t cornerReach = Roll(3) + 5;
      const int32_t cornerChance = Roll(3);
      if (G >= cornerReach && cornerChance < 3) {
        static constexpr const char* kCorner[] = {"around the corner", "around the end",
                                                  "blocking in front", "he has an escort!",
                                                  "lots of blocking",  "two blockers in front",
                                                  "a blocker in front"};
        // Draws 2 to 8 index the seven entries from 0 to 6, hence the subtraction of 2. Adding or
        // removing an entry means moving the limit of 8 as well.
        const int32_t r = Roll(10);
        AddLine([&] {
          return r == 1   ? Phrase(54)
                 : r <= 8 ? std::string(kCorner[r - 2])
                          : "has " + g_.BlockerName + " in front!";
        });
      }
    } else if (Call("OFFTACKLE", "DIVE", "TRAP", "WRONGWAY", "DIRECTSNAP")) {
      const int32_t lineReach = Roll(2);
      const bool drawn = OneIn(2);
      if (G >= lineReach && drawn) {
        static constexpr const char* kLine[] = {"straight ahead",       "cuts through the line",
                                                "through the line",     "into the the line",
                                                "fighting for yardage", "fights for yardage"};
        const int32_t r = Roll(10);
        Add(r <= 6 ? kLine[r - 1] : "hits the line");
        // Half the time a dive swaps the line just added for a wording of its own, so the account
        // does not grow.
        if (g_.PlayCall == "DIVE" && OneIn(2)) {
          const int32_t w = Roll(10);
          Replace(w == 1 ? "up the gut" : w == 3 ? "plows forward" : "straight ahead");
        }
      }
    }
    const int32_t clearReach = Roll(3) + 5;
    if (G <= clearReach) return;
    // Reached with a gain of at least 7, as the bar is 6 to 8 and must be beaten. The flag lives
    // in the game state and outlasts this teller.
    g_.RunnerInTheClear = "Y";
    const int32_t room = Roll(20);
    AddLine([&] {
      switch (room) {
        case 1:
          return std::string("big hole");
        case 2:
          return CarrierName() + " " + Phrase(144);
        case 3:
          return std::string("room to run!");
        case 4:
          return std::string("lots of daylight!");
        case 5:
          return "room for " + CarrierName() + "!";
        case 6:
          return std::string("has an opening");
        case 7:
          return Phrase(144);
        case 8:
          return std::string("running room");
        case 9:
          return std::string("with daylight");
        case 10:
          return std::string("with a lane");
        case 11:
          return CarrierName() + " running room";
        case 12:
          return CarrierName() + " with daylight";
        case 13:
          return CarrierName() + " with a lane";
        default:
          return Phrase(10);
      }
    });
  }

  // ---- Step 5.7: the yard lines passed ----

  void YardLines() {
    const int32_t G = this->G();
    const int32_t ytg = g_.YardsToGoal;
    // The first line told lies a little past the start, rounded down to a five: from 73 with a
    // draw of 2 it is 71, so 70.
    const int32_t start = 5 * ((ytg - Roll(3)) / 5);
    // Rounds the end of the run to the nearest five in whole numbers, but not below 5. An end at
    // 57 gives 119 / 10 = 11, so 55, and one at 58 gives 121 / 10 = 12, so 60.
    const int32_t end = std::max(5, 5 * ((2 * (ytg - G) + 5) / 10));
    const int32_t breakReach = Roll(10) + 25;
    const int32_t breakNear = Roll(15) + 5;
    // The value -1000 stands for no remark. It cannot equal a line in the loop, which stays at 5
    // or above.
    int32_t v = -1000;
    if (G > breakReach && ytg - G < breakNear) v = start - (15 + 5 * Roll(3));
    int32_t w = -1000;
    const int32_t goneReach = Roll(15) + 15;
    if (Touchdown() && G > goneReach) {
      // Each later test overrides the one before, so a longer touchdown run can have the score
      // called from farther out: 10 or 15 yards, then 15 to 25, then 20 to 35.
      if (G > Roll(10) + 25) w = 5 * Roll(2) + 5;
      if (G > Roll(10) + 35) w = 5 * Roll(3) + 10;
      if (G > Roll(10) + 45) w = 5 * Roll(4) + 15;
    }
    // A larger number comes earlier in the run, so the breakaway remark is kept just when it
    // precedes the sure-score one. Dropping it also changes SpotLine, which reads v to shorten its
    // lines.
    if (v <= w) v = -1000;
    const int32_t endSpot = ytg - G;
    for (int32_t spot = start; spot >= end; spot -= 5) {
      // Skips a line the runner did not get beyond, including one he stopped on exactly. The
      // rounded end can lie ahead of him, so this test is needed.
      if (endSpot >= spot) continue;
      // On runs over 20 yards the fives from 25 up are left out: from 70 the account goes 70, 60,
      // 50, and both fives and tens return at 20 and below.
      if (G > 20 && spot % 10 == 5 && spot >= 25) continue;
      if (spot == v) Breakaway(G);
      if (spot == w) Gone();
      SpotLine(spot, v);
    }
  }

  void Breakaway(int32_t G) {
    if (OneIn(10)) Add("look out!");
    const int32_t r = Roll(10);
    // The draw stands first in the condition, so it is spent on shorter runs too. When it succeeds
    // on a run over 30, the sentence is told one word to a line and the usual remark is left out.
    if (OneIn(50) && G > 30) {
      for (const char* word : {"he", "could", "go", "all", "the", "way"}) Add(word);
      return;
    }
    AddLine([&] {
      return r == 1   ? std::string("one man to beat")
             : r == 2 ? std::string("could go all the way")
             : r == 3 ? std::string("might score")
             : r == 4 ? CarrierName() + " could go"
             : r == 5 ? CarrierName() + " could go all the way"
             : r == 6 ? std::string("could go")
                      : Phrase(12);
    });
  }

  void Gone() {
    // Set here as well because this remark, too, means nobody is left to stop him; setting it
    // again after Gains changes nothing.
    g_.RunnerInTheClear = "Y";
    const int32_t r = Roll(10);
    AddLine([&] {
      switch (r) {
        case 1:
          return std::string("he's gone!");
        case 2:
          return std::string("he'll score!");
        case 3:
          return "they won't catch " + CarrierName() + "!";
        case 4:
          return CarrierName() + " " + Phrase(139);
        case 5:
          return CarrierName() + " is gone!";
        case 6:
          return std::string("they're not going to get him!");
        case 7:
          return std::string("they won't catch him!");
        default:
          return Phrase(13);
      }
    });
  }

  // The run past a yard line: the draws pick the words before the number ("" for the number
  // alone); no step measures the line, so a game nobody reads does not make it.
  void SpotLine(int32_t spot, int32_t v) {
    const int32_t G = this->G();
    const char* words = "the ";
    switch (Roll(13)) {
      case 1:
      case 7:
        words = "across the ";
        break;
      case 2:
        words = "past the ";
        break;
      case 4:
        words = "cuts past the ";
        break;
      case 5:
        words = "";
        break;
      case 6:
        words = "to the ";
        break;
      case 8:
        words = "got the ";
        break;
      default:
        break;
    }
    const bool alone = Roll(3) <= 2;
    if (alone && G > 30 && g_.YardsToGoal > 70 && spot > 10) words = "";
    // Lines within 10 yards of the start are worded afresh, even if the bare number was chosen
    // above. From 73 yards to goal this covers 70 and 65.
    if (spot >= g_.YardsToGoal - 10) {
      switch (Roll(10)) {
        case 1:
        case 6:
          words = "across the ";
          break;
        case 2:
          words = "past the ";
          break;
        case 3:
          words = "at the ";
          break;
        case 4:
          words = "cuts past the ";
          break;
        case 5:
          words = "crosses the ";
          break;
        case 7:
          words = "fights past the ";
          break;
        default:
          words = "to the ";
      }
    }
    // Comes last so that the pace stays quick at the end: after the breakaway remark of a
    // touchdown run, or inside the last 20 yards of a run over 30, the number stands alone.
    if ((Touchdown() && v != -1000 && spot <= v) || (G > 30 && spot < 21)) words = "";
    // Past midfield the distance to goal is turned into the number painted on the field, so 65 is
    // spoken as 35, while 50 and below are said as they are.
    AddLine([&] { return words + Num(spot > 50 ? 100 - spot : spot); });
  }

  // ---- Step 6 ----

  void Tackle() {
    // A touchdown has no tackler to name, so nothing is added for it here.
    if (!Touchdown()) TellTackle(t_);
  }

  // The quarterback's and the runner's names as the lines say them: the game's own (set by Names),
  // or for a bad snap's runner, who is not the ball carrier the game names, a copy of his.
  const std::string& qb_ = g_.QuarterbackName;
  const std::string& CarrierName() const { return *carrierName_; }
  // Stays empty except on a run after a bad snap on a field goal, where it owns the name that
  // carrierName_ points to.
  std::string runner_;
  // Points at the game's name or at runner_ of this same object. Copying a teller would leave the
  // copy pointing into the original, so it is meant to be built in place.
  const std::string* carrierName_ = &g_.BallCarrierName;
  std::string d_;
  std::string c_;
  // Set by Play and read by Run right after it; it lasts for one account and is not reset, so a
  // teller should run once.
  bool straightToTackle_ = false;
};

}  // namespace

// Builds a fresh teller for the play, which starts the runner's name, the reserved words and the
// tackle flag from their defaults.
void TellRun(Teller& t) {
  RunTeller(t).Run();
}

}  // namespace narration

void DescribeRun(Session& session) {
  narration::Tell(session, narration::TellRun);
}

}  // namespace huddle
