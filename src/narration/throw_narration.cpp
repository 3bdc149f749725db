/*
 * Turns a pass whose result is already decided into lines of commentary. ThrowTeller works on one
 * play: it first draws the coverage level, any praise and whether the catch is a hard one, then
 * tells the throw, the coverage and the outcome that the result letter picks. The steps talk to
 * each other through flags and names in the shared game state, so their order matters: a flag
 * raised by one line decides what later lines may say. Rolls are made outside the lambdas given to
 * AddLine, because those lambdas run only when somebody reads the game. The carom goes beyond
 * telling and rewrites the result, the receiver and the yards.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "common/fixed_text.h"
#include "narration/pass_teller.h"
#include "narration/play_description.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {
namespace {

using pass::PassBase;

// The pass's text ("medium out", "deep post", "hail mary"...) as its parts: its length picks how the
// throw is told, so it is measured by its parts and joined only for a reader. The parts are
// literals or views into texts that stand for the play (the route word, the play's phrases).
struct ThrowText {
  // The parts own no characters, so a text must not outlive what it views, such as the teller's
  // lowered_ string. Unused parts stay empty and add nothing to the size.
  std::string_view first = {};
  std::string_view second = {};
  std::string_view third = {};

  // Equals the length of Str() without building it: "medium " and "out" give 7 + 3 = 10. The
  // line-splitting tests depend on the two agreeing.
  size_t size() const { return first.size() + second.size() + third.size(); }
  std::string Str() const {
    std::string text;
    text.reserve(size());
    return text.append(first).append(second).append(third);
  }
};

// A result's one letter, none (0) for a text of another size.
char ResultLetter(const ShortText& result) {
  // The zero matches none of the letters tested later, so a result text that is empty or longer
  // than one letter gets no catch, incompletion or interception told.
  return result.size() == 1 ? result[0] : '\0';
}

// The throw and the whole outcome of a pass that was not a sack.
class ThrowTeller : PassBase {
 public:
  using PassBase::PassBase;

  // Runs the steps in an order their flags need: Praise reads the coverage level, Difficult reads
  // the praise, and Unnamed must settle whether the receiver is named before the throw line is
  // worded. Nothing in this class clears the flags that end in Said, so they have to be clear when
  // it starts.
  void Run() {
    Level();
    Praise();
    ThrowLine();
    Difficult();
    // A pass deflected at the line is told wholly by DeflectedPass; coverage, screen, carom,
    // ladder and interception return are all skipped for it.
    if (g_.PassDeflected == "Y") {
      DeflectedPass();
      return;
    }
    // PassText comes before the throw line for more than its value: for one form of the bomb it
    // writes a line of its own, "it's deep", which has to stand first.
    const ThrowText text = PassText();
    Unnamed();
    TheThrowLine(text);
    if (t_.ShortPlayByPlay()) {
      ShortResult();
      return;
    }
    // Both rolls are made before the test, so they are drawn whatever the coverage level is. With
    // the receiver named and a depth of 20, deep passes on 19 rolls of 30 and chance rescues a
    // fifth of the rest, so coverage is told about 71 times in 100. Level 3 is told regardless.
    const int32_t deep = Roll(30);
    const bool chance = OneIn(5);
    if (g_.ReceiverCoverageLevel > 2 || (g_.ReceiverUnnamed == "N" && (deep < g_.PassDepth || chance)))
      Coverage();
    if (g_.PlayCall == "LONG" && OneIn(2)) Add("..");
    if (g_.PlayCall == "BOMB") Add("..");
    if (g_.BadPassCalled == "Y") BadPass();
    if (g_.PassDefended == 1) BrokenUp();
    if (g_.PraisePass == "Y") NicePass();
    if (result_ == 'C') {
      Catch();
    } else if (result_ == 'X') {
      Incompletion();
    } else if (result_ == 'I') {
      Interception();
    }
    // This call stops after its outcome, so it cannot turn into a carom or get a line about the
    // intended receiver.
    if (g_.PlayCall == "ODDPASS") return;
    ScreenRead();
    // Rolled for each pass that gets this far, but it changes the call only after a catch or an
    // incompletion. A play that arrives already called CAROM takes the same branch. Nothing more
    // may be told afterwards, because Carom replaces the result and the receiver.
    const bool carom = OneIn(1500);
    if (carom && (result_ == 'C' || result_ == 'X')) g_.PlayCall = "CAROM";
    if (g_.PlayCall == "CAROM") {
      Carom();
      return;
    }
    // Only the name moves to the man who takes the pitch; the ball carrier's number stays as it
    // was. It has to follow Catch, whose lines still speak of the man who caught the throw.
    if (g_.PassRoute == "LADDER" && result_ == 'C') {
      g_.BallCarrierName = Name(Off(), g_.LadderReceiver);
      AddLine([&] { return "he pitched it to " + g_.BallCarrierName + "!"; });
    }
    if (result_ == 'I') TellInterceptionReturn(t_);
    // Cleared on a catch so that the intended-receiver lines below are kept for passes that were
    // not caught.
    if (result_ == 'C') g_.ReceiverUnnamed = "N";
    if (g_.ReceiverUnnamed == "Y") IntendedReceiver();
  }

 private:
  // Reads the game's name at each use instead of keeping a copy, so lines written after the ladder
  // pitch or the carom speak of the new ball carrier.
  const std::string& Receiver() const { return g_.BallCarrierName; }
  const std::string& Defender() const { return g_.CoverDefenderName; }
  const std::string& Interceptor() const { return g_.BallDefenderName; }
  bool Dropped() const { return g_.PassDropped == "Y"; }
  bool Fake() const { return Call("FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER"); }
  // True only when the throw goes past the goal line: 12 yards to go and a depth of 15 count, a
  // depth of exactly 12 does not.
  bool InEndZone() const { return g_.YardsToGoal < g_.PassDepth; }
  // Belongs straight after the line it concerns, because it marks the latest line as one with the
  // ball in flight. The index is capped at 100, so any later lines share that entry. The spot is
  // where the throw comes down: 40 yards to go less a depth of 25 gives 15, and a throw into the
  // end zone gives a negative number.
  void InAir() {
    g_.LineBallInAir[Idx(std::min(t_.Count(), 100))] = 1;
    t_.Spot(g_.YardsToGoal - g_.PassDepth);
  }
  // Gives 0 when the target lies outside the coverage table. The callers take 0 as nobody, since a
  // defender's number starts at 1.
  int32_t CoverMan() const {
    const int32_t target = g_.BallCarrier;
    return target >= 0 && target < static_cast<int32_t>(g_.CoverageDefender.size())
               ? g_.CoverageDefender[Idx(target)]
               : 0;
  }
  // A missing record rates 0, which cannot reach the bars it is compared with; the lowest of them
  // is 5.
  int32_t CoverManRating() const {
    const PlayerRecord* p = t_.Player(Def(), CoverMan());
    return p == nullptr ? 0 : p->BasePassDefense;
  }
  // The range test comes first because the number indexes the flag table, and it also turns away
  // the 0 that stands for no cover man.
  bool CoverManBlitzes() const {
    const int32_t d = CoverMan();
    return d >= 1 && d <= kRosterPlayers && g_.BlitzFlag[Idx(d)] == 1;
  }
  // Slots run from 1 to 5. A ball carrier of 0 is nobody, so it must not match a slot that holds
  // 0.
  bool Doubled() const {
    for (size_t slot = 1; slot <= 5; ++slot) {
      if (g_.BallCarrier != 0 && g_.DoubledReceivers[slot] == g_.BallCarrier) return true;
    }
    return false;
  }
  // Rolls out of 100 are tested against this count, so receivers with many catches get more hard
  // catches and more hits. Without a stat line it is 0 and those tests fail.
  int32_t Receptions() const {
    const StatLine* real = Real(Off(), g_.BallCarrier);
    return real == nullptr ? 0 : real->Receptions;
  }
  // Without a player record the position is empty, and the screen wording then falls through to
  // its outside forms.
  std::string_view FirstPosition() const {
    const PlayerRecord* p = t_.Player(Off(), g_.BallCarrier);
    return p == nullptr ? std::string_view() : TrimmedCode(p->OffensePosition);
  }
  // Tells whether the play already has a hit, a high throw or an errant throw in its story. The
  // wrestled-away and bobbled endings are held back then, as they would replace the line that
  // resolves it.
  bool Narrated() const { return g_.HitSaid == 1 || g_.HighThrowSaid == 1 || g_.ErrantThrowSaid == 1; }

  // ---- Steps 1 to 4 ----

  void Level() {
    // Levels as Coverage reads them: 0 nothing to say, 1 open, 2 covered, 3 doubled. The level is
    // worked back from the result, so a catch was open four times in five and a failed pass was
    // covered 19 times in 20.
    int32_t level = 0;
    if (result_ == 'C') level = OneIn(5) ? 2 : 1;
    if (result_ == 'X' || result_ == 'I') level = OneIn(20) ? 1 : 2;
    // Shorter throws lose their level more often: 9 times in 10 for a screen or short pass, 5 for
    // a medium one, 2 for a long one or a bomb, and 3 for other calls.
    if (!Call("DEFLECTL", "DEFLECTQB")) {
      const int32_t d = Roll(10);
      if (Call("SCREEN", "SHORT")) {
        if (d <= 9) level = 0;
      } else if (Call("MEDIUM", "SECONDARY")) {
        if (d <= 5) level = 0;
      } else if (Call("LONG", "BOMB")) {
        if (d < 3) level = 0;
      } else if (d <= 3) {
        level = 0;
      }
    }
    // A drop can bring back the open level after the roll above has wiped it.
    const bool droppedOpen = OneIn(5);
    if (Dropped() && droppedOpen) level = 1;
    // The order of these overrides counts. Double coverage beats what was drawn, but a result of
    // 'K' or a deflection beats even that, and the level ends at 0.
    if (Doubled()) level = 3;
    if (result_ == 'K' || g_.PassDeflected == "Y") level = 0;
    g_.ReceiverCoverageLevel = level;
  }

  // Proposes praise from the result, then takes it away for easy throws and for anything that
  // would contradict it. A catch earns it 1 time in 15, or a further 1 in 3 against level 2
  // coverage; a failed pass can earn it only when it was dropped.
  void Praise() {
    bool praise = false;
    if (result_ == 'C') {
      const bool a = OneIn(15);
      const bool b = OneIn(3);
      if (a || (b && g_.ReceiverCoverageLevel == 2)) praise = true;
    } else if (result_ == 'X' || result_ == 'I') {
      if (OneIn(7) && Dropped()) praise = true;
    }
    if (g_.PlayCall == "SCREEN") praise = false;
    // Removes 19 in 20 of the praises for short passes, 12 in 20 for medium and 6 in 20 for long
    // ones. A bomb keeps what it was given.
    if (g_.PlayCall == "SHORT" && Roll(20) < 20) praise = false;
    if (g_.PlayCall == "MEDIUM" && Roll(20) < 13) praise = false;
    if (g_.PlayCall == "LONG" && Roll(20) < 7) praise = false;
    // Praise must not stand beside a defended, deflected or bad pass, so this test comes last and
    // overrides the draws.
    if (g_.PassDefended == 1 || g_.PassDeflected == "Y" || g_.BadPassCalled == "Y") praise = false;
    g_.PraisePass = praise ? "Y" : "N";
  }

  // The throw's words, the passer's name and a verb unless an early line or a screen says it
  // otherwise. Only their size picks the throw's form, so they are kept as their parts (views of
  // literals and of the passer's name, which the telling of the throw leaves as it is) and written
  // into the string the game holds for a reader; a game nobody reads empties it.
  void ThrowLine() {
    const int32_t d = Roll(10);
    const std::string_view verb = d <= 3 ? " throws" : d <= 5 ? " tosses" : " fires";
    std::string_view instead;
    // An early line may use "he" in place of the passer's name. This roll is made only while no
    // more than five lines stand, and a screen's wording then replaces whatever was chosen.
    if (t_.Count() <= 5) instead = Roll(10) <= 3 ? "he throws" : "he fires";
    if (g_.PlayCall == "SCREEN") instead = "screen pass";
    throwLine_ = instead.empty() ? ThrowText{Passer(), verb} : ThrowText{instead};
    std::string& line = g_.ThrowLine;
    line.clear();
    // Two parts are enough, since throwLine_ is built above with a third part that stays empty.
    if (!t_.quiet) line.append(throwLine_.first).append(throwLine_.second);
  }

  // Makes its main rolls up front, then lets the flags cancel the outcome. The bar b runs from 6
  // to 25, so a depth of 6 or less cannot qualify through it. At depth 16 with 51 receptions the
  // chance is 1/4 x 1/2 x 1/2, or 1 in 16. Apart from that, 1 pass in 30 is hard whatever its
  // depth.
  void Difficult() {
    const bool a = OneIn(4);
    const int32_t b = Roll(20) + 5;
    const int32_t c = Roll(100);
    int32_t difficult = a && b < g_.PassDepth && c < Receptions() ? 1 : 0;
    if (OneIn(30)) difficult = 1;
    const int32_t bad = Roll(10);
    const int32_t defended = Roll(10);
    // A deflection, praise or a drop cancels the hard catch outright. A bad or defended pass
    // cancels it 9 times in 10 and a screen 95 times in 100, so a few survive.
    if (g_.PassDeflected == "Y") difficult = 0;
    if (g_.BadPassCalled == "Y" && bad < 10) difficult = 0;
    if (g_.PassDefended == 1 && defended < 10) difficult = 0;
    if (g_.PraisePass == "Y" || Dropped()) difficult = 0;
    if (g_.PlayCall == "SCREEN" && Roll(100) < 96) difficult = 0;
    g_.DifficultCatch = difficult;
  }

  // ---- Steps 6 to 9 ----

  ThrowText PassText() {
    // The first matching call returns and draws only its own rolls. Since the caller measures the
    // result to place its line breaks, changing a wording here can also change how many lines the
    // play takes.
    const ShortText& route = g_.PassRoute;
    const std::string_view word = g_.RouteWord;
    if (g_.PlayCall == "PASSTOQB") {
      const int32_t d = Roll(10);
      return {d <= 2 ? "he throws downfield" : d <= 6 ? "downfield back" : "passes back downfield"};
    }
    if (g_.PlayCall == "SHORT") {
      if (route == "SHOVEL") return {"shovel pass"};
      if (route == "FLAT") {
        const int32_t d = Roll(10);
        return {d <= 3 ? "short pass in the flat" : d <= 5 ? "short flat pass" : "pass in the flat"};
      }
      if (route == "CROSS") return {Roll(10) <= 3 ? "quick " : "short ", word};
      // The phrase in lower case: the same size, so a game nobody reads leaves it as it is.
      if (t_.quiet) return {PhraseText(173), " ", word};
      const std::string& phrase = Phrase(173);
      // Held in a member because the returned text only views it; a local string would be gone
      // before the throw line is written.
      lowered_ = phrase;
      // The cast to unsigned char is required: tolower is undefined for the negative values a
      // plain char may hold.
      for (char& c : lowered_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return {lowered_, " ", word};
    }
    if (g_.PlayCall == "SCREEN") {
      // The wording follows the receiver's position code: "RB" needs no roll, "TE" leans to the
      // middle, and any other code goes outside.
      const std::string_view position = FirstPosition();
      if (position == "RB") return {"screen"};
      const int32_t d = Roll(10);
      if (position == "TE") return {d <= 2 ? "screen" : "screen over the middle"};
      return {d <= 2 ? "sideline screen" : "screen outside"};
    }
    if (g_.PlayCall == "MEDIUM") {
      if (route == "FADE") {
        const int32_t d = Roll(10);
        // The longest form has 29 characters. That is already past Split's limit of 26, so the
        // receiver's name lands on a line of its own.
        return {d == 4 || d == 5 ? "in the corner" : d == 6 ? "lobbed up" : "in the corner of the end zone"};
      }
      if (route == "CROSS") {
        if (Roll(10) <= 5) return {"crossing pass"};
        return {"medium ", word};
      }
      return {"medium ", word};
    }
    if (g_.PlayCall == "LONG") {
      if (route == "CROSS") {
        const int32_t d = Roll(10);
        if (d <= 2) return {"deep cross"};
        if (d <= 4) return {"long ", word};
        return {d <= 6 ? "long cross" : "deep over the middle"};
      }
      return {PhraseText(174), " ", word};
    }
    if (g_.PlayCall == "BOMB") {
      // One roll serves both routes. Off the post route a 3 writes "it's deep" at once, ahead of
      // the throw line, and returns only the rest of the wording.
      const int32_t d = Roll(10);
      if (route == "POST") return {d == 1 ? "bomb" : d == 2 ? "deep slant" : "deep post"};
      if (d == 3) {
        AddLine([] { return "it's deep"; });
        return {"down the sidelines"};
      }
      return {d == 1 ? "bomb" : d == 2 ? "deep down the sidelines" : "deep fly"};
    }
    if (g_.PlayCall == "HAILMARY") return {"hail mary"};
    if (g_.PlayCall == "SECONDARY") {
      // Repeated entries act as weights: "dumps it" fills 3 of the 10 places. Roll(10) runs from 1
      // to 10, hence the 1 taken off for the index.
      static constexpr std::string_view kFirst[] = {"safety valve", "flips",   "tosses", "passes",
                                                    "throws",       "throws",  "throws", "dumps it",
                                                    "dumps it",     "dumps it"};
      std::string_view text = kFirst[Roll(10) - 1];
      // Deeper throws may be reworded. The bar runs from 8 to 12 and half of the passes that reach
      // it are redrawn, so a depth of 10 is redrawn 3 times in 10.
      const int32_t reach = 7 + Roll(5);
      const bool drawn = OneIn(2);
      if (g_.PassDepth >= reach && drawn) {
        static constexpr std::string_view kSecond[] = {"throws downfield", "downfield", "tosses", "passes",
                                                       "passes",           "fires",     "fires",  "throws",
                                                       "throws",           "throws"};
        text = kSecond[Roll(10) - 1];
      }
      return {text};
    }
    if (g_.PlayCall == "FAKEPASS") return {"pass"};
    if (Call("ODDPASS", "DEFLECTL", "DEFLECTQB", "FAKEPASS-HOLDER")) return {};
    return {"he throws"};
  }

  // Decides whether the throw line leaves the receiver out, which makes a later line name him. At
  // depth 16 the depth test holds back 15/30 x 1/2, a quarter; on top of the plain 1 in 3 that
  // makes half of all throws.
  void Unnamed() {
    bool unnamed = OneIn(3);
    const bool a = OneIn(2);
    const int32_t b = Roll(30);
    if (a && b < g_.PassDepth) unnamed = true;
    // These cases name the receiver at once, whatever was drawn. Short play-by-play has to,
    // because Run leaves it right after the result and reaches no later line that could name him.
    if (g_.ReceiverCoverageLevel > 2 || t_.ShortPlayByPlay() ||
        Call("SECONDARY", "TEPASS", "DOUBLEPASS", "PASSTOQB", "WRPASS", "RBPASS", "HAILMARY", "FLEAFLKR",
             "REVERSEFLEAFLKR", "HOOK&LAD", "FAKEPASS-HOLDER")) {
      unnamed = false;
    }
    g_.ReceiverUnnamed = unnamed ? "Y" : "N";
  }

  // The pass text and a name: on one line, or the text and then "to" + name from `limit`. The
  // throw's lines are measured only here, by the sizes of their parts: no later step reads them,
  // so a game nobody reads does not make them.
  void Split(const ThrowText& text, const std::string& name, size_t limit) {
    // The " to " is not counted, so a joined line can reach 25 + 4 = 29 characters. "medium out"
    // (10) with a name of 9 letters stays on one line; a name of 16 letters reaches 26 and is
    // split.
    if (text.size() + name.size() >= limit) {
      AddLine([&] { return text.Str(); });
      AddLine([&] { return "to " + name; });
    } else {
      AddLine([&] { return text.Str() + " to " + name; });
    }
  }

  // Writes text and receiver when he is named, otherwise the passer's words and the text. Both
  // ways choose between one line and two by size alone, which gives a game nobody reads the same
  // number of lines.
  void TheThrowLine(const ThrowText& text) {
    if (g_.ReceiverUnnamed == "N") {
      if (g_.PlayCall != "SCREEN") {
        Split(text, Receiver(), 26);
      } else if (Roll(10) >= 4) {
        Split(text, Receiver(), 26);
      } else {
        // Three named screens in ten try a set phrase instead. It is trimmed first because its
        // length counts towards the limit; when it does not fit, the pass's own text is written,
        // not the phrase.
        const std::string_view screen = RTrim(PhraseText(172));
        if (screen.size() + Receiver().size() >= 26) {
          AddLine([&] { return text.Str(); });
          AddLine([&] { return "to " + Receiver(); });
        } else {
          AddLine([&] { return std::string(screen) + " " + Receiver(); });
        }
      }
      if (g_.PlayCall == "PASSTOQB") t_.Append("!");
      return;
    }
    const int32_t d = Roll(10);
    if (d >= 3 || g_.PlayCall != "SCREEN") {
      // A roll of 1 or 2 allows a longer joined line. The " a " is not counted, so the two limits
      // let through 28 and 33 characters.
      const size_t limit = d >= 3 ? 26 : 31;
      // Measures throwLine_ and not the game's string, which is empty when nobody reads; measuring
      // that one would change the number of lines.
      if (text.size() + throwLine_.size() >= limit) {
        AddLine([&] { return std::string(g_.ThrowLine); });
        AddLine([&] { return text.Str(); });
      } else {
        AddLine([&] { return g_.ThrowLine + " a " + text.Str(); });
      }
      // For a screen the passer's words would only repeat the text, as in "screen pass a screen",
      // so the latest line is cut back to the text.
      if (d >= 3 && g_.PlayCall == "SCREEN") ReplaceLine([&] { return text.Str(); });
      return;
    }
    // Reached only by a screen with a roll of 1 or 2. It says "screen pass", and half the time the
    // text takes that line's place.
    AddLine([&] { return std::string(g_.ThrowLine); });
    if (OneIn(2)) ReplaceLine([&] { return text.Str(); });
  }

  // The only outcome told in the short mode, as Run returns right after it. A touchdown is
  // reported in place of the return yards.
  void ShortResult() {
    if (result_ == 'C') {
      Add("complete");
    } else if (result_ == 'X') {
      Add("incomplete");
    } else if (result_ == 'I') {
      Add("intercepted by " + Interceptor());
      Add(g_.Touchdown == "Y" ? "Touchdown!" : "return of " + Num(g_.InterceptionReturnYards));
    }
  }

  // ---- The deflection at the line ----

  void DeflectedPass() {
    if (t_.ShortPlayByPlay()) return;
    const std::string& d = g_.LineDeflectorName;
    // Sized from the parts, because the string itself is empty in a game nobody reads.
    AddSizedLine(SizeOf({throwLine_.first, throwLine_.second}), [&] { return std::string(g_.ThrowLine); });
    // The ball is spotted 3 to 10 yards nearer the goal: from 40 yards out, between 37 and 30. It
    // is worked out here but applied only after the deflection line is written.
    const int32_t spot = g_.YardsToGoal - Roll(8) - 2;
    const int32_t r = Roll(10);
    Add(r == 1   ? d + " " + Trimmed(76)
        : r == 2 ? Phrase(77) + " " + d
        : r == 3 ? "deflected at the line by " + d
        : r == 4 ? d + " hits it at the line"
        : r == 5 ? d + " knocks it down!"
        : r == 6 ? "knocked down by " + d
                 : d + " " + Phrase(76));
    g_.LineBallInAir[Idx(std::min(t_.Count(), 100))] = 1;
    t_.Spot(spot);
    const bool tipped = OneIn(3);
    // A ball that was caught or picked off must have stayed up, so the line just written, which
    // may say it was knocked down, is replaced by a tipped one. For an incompletion this happens 1
    // time in 3.
    if (result_ == 'C' || result_ == 'I' || tipped || Call("DEFLECTL", "DEFLECTQB")) {
      const int32_t w = Roll(10);
      Replace(w == 2   ? "batted up by " + d
              : w == 3 ? d + " tipped it up"
              : w == 4 ? d + " tipped it at the line"
              : w == 5 ? "hit in the air by " + d
                       : d + " tipped it");
    }
    if (result_ == 'I') {
      const int32_t w = Roll(10);
      if (w == 1) {
        Add(Interceptor() + " " + Phrase(89) + "!");
      } else if (w == 2) {
        Add(Phrase(15) + " " + Interceptor() + "!");
      } else if (w == 3 || w == 4) {
        // A defender with return yards ran on after the pick, so he may dive only when the return
        // is 0.
        Add(Interceptor() + (w == 3 || g_.InterceptionReturnYards != 0 ? " leaps" : " dives"));
        Add("and picks it off!");
      } else {
        Add("intercepted by " + Interceptor() + "!");
      }
      if (Def() == 2) t_.Sound(6);
      if (OneIn(50)) {
        Replace(Receiver() + " and " + Defender() + " both have have it!");
        Add("wrestled away by " + Interceptor());
      }
      InAir();
    } else if (result_ == 'C') {
      const int32_t w = Roll(10);
      Add(w == 1   ? Phrase(8) + " " + Receiver()
          : w == 2 ? "great catch by " + Receiver() + "!"
          : w <= 4 ? "caught by " + Receiver()
          : w <= 6 ? "it's caught by " + Receiver()
                   : Receiver() + " caught it");
      // The special calls are worded after the ordinary catch line, so Replace overwrites it and
      // "caught by" does not appear beside them.
      if (g_.PlayCall == "DEFLECTL") {
        Replace(Receiver() + " caught it!");
        Add("a lineman's dream!");
      }
      if (g_.PlayCall == "DEFLECTQB") Replace("it came right back to " + Receiver() + "!");
    } else if (result_ == 'X') {
      Add("incomplete");
      if (g_.PlayCall == "DEFLECTL") {
        // Overwrites the "incomplete" just added, so that the story first shows a catch and then
        // the drop.
        Replace(Receiver() + " has it!");
        Add("but he dropped it!");
        Add("no surprise");
      }
      if (g_.PlayCall == "DEFLECTQB") {
        Replace("it came right back to " + Receiver() + "!");
        Add("but he can't hang on");
        Add("incomplete");
      }
    } else {
      InAir();
    }
  }

  // ---- Coverage, bad pass, broken up, praise ----

  void Coverage() {
    if (t_.ShortPlayByPlay() || Fake()) return;
    // Raised so that IntendedReceiver does not tell the coverage a second time. The cover man's
    // name is stored next, since the wording below tests whether it is empty and then prints it.
    g_.CoverageSaid = 1;
    g_.CoverDefenderName = Name(Def(), CoverMan());
    const int32_t level = g_.ReceiverCoverageLevel;
    if (level == 1) {
      const bool fell = OneIn(30);
      if (fell) {
        AddLine([&] { return Defender() + " fell down!"; });
        // Marked here as well as at the end of the branch, because InAir marks only the latest
        // line and this one is followed by another.
        InAir();
      }
      AddLine([&] { return Phrase(79); });
      if (InEndZone()) {
        // Only the line about being open is replaced; a defender's fall keeps its own line above
        // it.
        if (fell) {
          ReplaceLine([&] { return Receiver() + " is wide open in the end zone!"; });
        } else {
          Replace(Roll(10) == 3 ? "open in the end zone!" : "open in the end zone");
        }
      }
      InAir();
    } else if (level == 2) {
      const int32_t d = Roll(10);
      // The line's form is decided here, its text made only for a reader.
      enum class Form { kWell, kBy, kPhrase, kTight, kWellBy, kCovered, kEndZone };
      Form form = Defender().empty() ? Form::kWell : d <= 2 ? Form::kBy : Form::kPhrase;
      // The later tests override the earlier: man coverage beats the first draw, a blitzing cover
      // man beats that, and the end zone beats all. A defender rated 7 meets the bar of 5 to 10
      // three times in six, so with the coin toss he gets the tight form 1 time in 4.
      if (g_.CoverageType == "MAN") {
        const bool a = OneIn(2);
        const int32_t need = 4 + Roll(6);
        if (a && CoverManRating() >= need) {
          form = Form::kTight;
          if (OneIn(2) && !Defender().empty()) form = Form::kWellBy;
        }
      }
      // A cover man who was sent on the blitz gets no credit by name, so the line says only
      // "covered".
      if (CoverManBlitzes()) form = Form::kCovered;
      if (InEndZone()) form = Form::kEndZone;
      AddLine([&] {
        switch (form) {
          case Form::kWell:
            // Wrapped in std::string because each return of the lambda must have the same type for
            // the compiler to deduce it.
            return std::string("well covered");
          case Form::kBy:
            return "covered by " + Defender();
          case Form::kPhrase:
            return Phrase(149) + " " + Defender();
          case Form::kTight:
            return Phrase(81);
          case Form::kWellBy:
            return "well covered by " + Defender();
          case Form::kCovered:
            return std::string("covered");
          case Form::kEndZone:
            break;
        }
        return std::string("covered in the end zone");
      });
      InAir();
    } else if (level == 3) {
      const bool endZone = InEndZone();
      // The 1 in 10 is rolled only outside the end zone, which has a fixed wording.
      const bool two = !endZone && OneIn(10);
      AddLine([&] {
        return endZone ? std::string("double covered in the end zone") : two ? "two guys on him" : Phrase(82);
      });
      InAir();
    }
    if (g_.PlayCall == "HAILMARY") Add("..");
  }

  // The bad-pass line: its form drawn, its text made only for a reader.
  void AddBadPass() {
    const int32_t d = Roll(10);
    AddLine([&] {
      return d == 1 ? Phrase(83) + " " + Passer() : d == 2 ? Phrase(7) : std::string("bad pass");
    });
  }

  void BadPass() {
    if (t_.ShortPlayByPlay()) return;
    AddBadPass();
    InAir();
  }

  void BrokenUp() {
    if (t_.ShortPlayByPlay() || Fake()) return;
    const std::string& d = g_.PassDefenderName;
    const int32_t r = Roll(20);
    // The false alarm, "complete" and then taken back, is only for passes that were not caught. An
    // incompletion ends there; an interception goes on, as the ball may still be told as up in the
    // air.
    if (r == 1) {
      if (result_ != 'C') {
        Add("complete");
        const int32_t w = Roll(10);
        Add(w == 1 ? "wait a minute!" : w == 2 ? "maybe not!" : "no!");
        const int32_t b = Roll(10);
        Add(b == 1 ? d + " broke it up!" : b == 2 ? d + " ripped it out!" : "broken up by " + d + "!");
        if (result_ == 'X') return;
      } else {
        Add("deflected by " + d);
      }
    } else if (r <= 5) {
      Add(d + " " + Trimmed(85));
    } else if (r <= 9) {
      Add(Phrase(19) + " " + d);
    } else if (r <= 11) {
      Add("broken up by " + d);
    } else if (r <= 18) {
      Add("tipped by " + d);
    } else {
      Add("deflected by " + d);
      if (OneIn(100))
        Replace(Roll(10) <= 3 ? "off the helmet of " + d + "!" : "off the back of " + d + "'s head!");
    }
    // A loose ball suits an interception best: 1 in 5 there, 1 in 30 for an incompletion, 1 in 100
    // otherwise.
    const int32_t chance = result_ == 'I' ? 5 : result_ == 'X' ? 30 : 100;
    if (!OneIn(chance)) return;
    if (OneIn(2)) {
      const int32_t w = Roll(10);
      Add(w <= 2 ? "in the air" : w == 3 ? "up in the air" : "high in the air!");
    } else {
      const int32_t w = Roll(10);
      Replace(w == 1   ? "tipped up by " + d
              : w == 2 ? d + " batted it up"
              : w == 3 ? d + " knocked it in the air"
                       : "batted up by " + d);
    }
  }

  void NicePass() {
    if (t_.ShortPlayByPlay()) return;
    const int32_t d = Roll(5);
    AddLine([&] {
      return d == 1 ? "nice pass by " + Passer() : d == 2 ? Phrase(86) : std::string("nice pass");
    });
    const double u = t_.Uniform();
    const bool drawn = OneIn(2);
    // Raises the praise for a throw that was unlikely to succeed. The bar is 10 plus up to 15:
    // with u at 0.4 it is 16, so a completion chance of 12 qualifies if the pass was caught.
    if (g_.CompletionChance < 10 + 15 * u && (result_ == 'C' || drawn || Dropped())) {
      const int32_t w = Roll(10);
      ReplaceLine([&] {
        return std::string(w == 1   ? "nice pass by "
                           : w == 2 ? "nice pass from "
                           : w == 3 ? "perfect pass from "
                           : w <= 5 ? "great pass from "
                                    : "great pass by ") +
               Passer() + "!";
      });
    }
  }

  // ---- The catch ----

  void Catch() {
    if (t_.ShortPlayByPlay()) return;
    const bool a = OneIn(50);
    const bool b = OneIn(20);
    const bool c = OneIn(20);
    const double u = t_.Uniform();
    // Any one reason is enough to dramatize the catch. The chance bar moves with u: at 0.2 it is
    // 18, so a pass with a completion chance of 17 is told as a struggle.
    bool drama = a || g_.DifficultCatch == 1 || (b && g_.BadPassCalled == "Y") ||
                 (c && g_.PassDefended == 1) || g_.CompletionChance < 15 + 15 * u;
    // A praised throw cannot also be high or low, so the drama is dropped.
    if (g_.PraisePass == "Y" || g_.PassRoute == "SHOVEL") drama = false;
    if (drama) {
      g_.GreatCatchKind = "DIVE";
      const bool leap = OneIn(4);
      const int32_t reach = g_.PassDepth + Roll(3);
      // A receiver who gained well past the throw kept his feet, so he leaps and does not dive. At
      // depth 12 with a roll of 2, any gain above 14 does it.
      if (leap || reach < g_.YardsGained) g_.GreatCatchKind = "LEAP";
      // Drawn last so that it overrides both; this kind adds no high or low throw and changes the
      // words of the catch itself.
      if (OneIn(10)) g_.GreatCatchKind = "GREATCATCH";
      if (g_.GreatCatchKind == "LEAP") HighThrow();
      if (g_.GreatCatchKind == "DIVE") ErrantThrow();
    }
    // Has to follow the high and errant throws, whose flags rule out a hit.
    ReceiverHit();
    const bool great = g_.GreatCatchKind == "GREATCATCH";
    // A receiver already named in the throw line needs only "complete"; otherwise this is the line
    // that names him.
    if (g_.ReceiverUnnamed == "N") {
      const bool its = OneIn(10);
      const int32_t d = great ? Roll(10) : 0;
      AddLine([&] {
        if (!great) return std::string(its ? "it's complete" : "complete");
        return std::string(d <= 2   ? "juggling catch!"
                           : d == 3 ? "circus catch!"
                           : d == 4 ? "fingertip catch!"
                                    : "great catch!");
      });
    } else {
      const int32_t d = Roll(10);
      const int32_t w = great ? Roll(10) : 0;
      AddLine([&] {
        if (great) {
          return (w <= 2   ? "juggling catch by "
                  : w == 3 ? "circus catch by "
                  : w == 4 ? "fingertip catch by "
                           : "great catch by ") +
                 Receiver();
        }
        return d <= 2   ? "caught by " + Receiver()
               : d == 3 ? Receiver() + " with the catch"
               : d == 4 ? Receiver() + " catches it"
                        : "complete to " + Receiver();
      });
    }
    if (g_.HitSaid == 1) Replace(OneIn(10) ? "he held on!" : "he hung on!");
    // A high or low throw was told with the receiver leaping or diving, so the plain catch line is
    // replaced by one that settles whether he got it.
    if (g_.HighThrowSaid == 1 || g_.ErrantThrowSaid == 1) {
      const int32_t w = Roll(10);
      ReplaceLine([&] {
        return w == 1   ? std::string("and he makes the catch!")
               : w == 2 ? std::string("he's got it!")
               : w == 3 ? std::string("he caught it!")
               : w == 4 ? std::string("great catch!")
               : w == 5 ? Receiver() + " " + Phrase(87)
               : w == 6 ? (g_.ErrantThrowSaid == 1 ? std::string("and he makes the catch!")
                                                   : Phrase(8) + " " + Receiver() + "!")
                        : std::string("and makes the catch!");
      });
    }
    if (g_.PassDefended == 1 || g_.BadPassCalled == "Y") t_.Append("!");
    const bool clean = g_.ReceiverCoverageLevel > 1 && !Narrated();
    if (OneIn(50) && clean) {
      ReplaceLine([&] { return Receiver() + " and " + Defender() + " both have have it!"; });
      AddLine([&] { return "wrestled away by " + Receiver(); });
      if (OneIn(2)) ReplaceLine([&] { return Receiver() + " pulled it away"; });
      g_.WrestledSaid = 1;
    }
    // The second twist is closed once the first was told, so one catch is not both wrestled away
    // and bobbled. The roll comes first in the test and is made either way.
    if (OneIn(50) && clean && g_.WrestledSaid == 0) {
      const bool bobbles = Roll(10) <= 3;
      ReplaceLine([&] { return bobbles ? Receiver() + " bobbles it" : Phrase(88); });
      Add("but he makes the catch!");
      g_.BobbleSaid = 1;
    }
  }

  // ---- The incompletion ----

  void Incompletion() {
    if (t_.ShortPlayByPlay()) return;
    const bool a = OneIn(5);
    const bool b = OneIn(10);
    const bool c = OneIn(10);
    const bool d = OneIn(10);
    bool near =
        a || (b && g_.DifficultCatch == 0) || (c && g_.BadPassCalled == "Y") || (d && g_.PassDefended == 1);
    // A drop gets its own lines from DroppedPass; a near miss as well would tell two different
    // reasons for one failure.
    if (Dropped()) near = false;
    if (near) {
      if (OneIn(2) || s_.UnderthrownSaid == 1) {
        ErrantThrow();
      } else {
        HighThrow();
      }
      const int32_t w = Roll(10);
      Add(w == 1   ? "but he can't make the catch"
          : w == 3 ? "but he can't pull it in"
          : w == 4 ? "just out of reach"
          : w == 5 ? "but he can't reach it"
                   : "but he can't come up with it");
    }
    ReceiverHit();
    if (Dropped()) DroppedPass();
    const bool pick = OneIn(5);
    // Used only when no drop, hit or near miss has explained the incompletion.
    if (!Dropped() && g_.HitSaid == 0 && !near && pick) NearInterception();
    const int32_t w = Roll(10);
    // Once a line has blamed the throw, the plain word replaces the phrase for two of the ten
    // rolls.
    const bool plain = g_.ErrantThrowSaid == 1 || g_.HighThrowSaid == 1 || g_.BadPassCalled == "Y";
    AddLine([&] {
      return w == 1   ? std::string("that's incomplete")
             : w <= 3 ? (plain ? std::string("incomplete") : Phrase(176))
             : w == 4 ? std::string("incomplete pass")
                      : std::string("incomplete");
    });
    if (OneIn(100) && g_.ReceiverCoverageLevel > 1 && !Narrated() && !Dropped()) {
      ReplaceLine([&] { return Receiver() + " and " + Defender() + " both have have it!"; });
      AddLine([&] { return "wrestled away by " + Defender(); });
      if (OneIn(2)) ReplaceLine([&] { return Defender() + " pulled it away"; });
      Add("it's ruled incomplete");
    }
    // Under rules up to 1974 a failed fourth-down pass to the goal line or beyond gets the extra
    // line. Unlike InEndZone, equality counts: depth 12 with 12 yards to go.
    if (s_.league.LeagueRules.RulesYear <= 1974 && g_.Down == 4 && g_.PassDepth >= g_.YardsToGoal) {
      Add("they'll spot the ball on the 20");
    }
  }

  void DroppedPass() {
    const int32_t d = Roll(10);
    bool bobble = false;
    if (g_.ReceiverUnnamed == "N") {
      // Set only for the rolls whose line below is a bobble (4 to 6 here, 6 and 7 in the other
      // branch), because the follow-up lines make sense after a bobble alone.
      bobble = d >= 4 && d <= 6;
      AddLine([&] {
        return d <= 2   ? std::string("he dropped it")
               : d == 3 ? std::string("he couldn't hang on")
                        : Phrase(d <= 6 ? 88 : 18);
      });
    } else {
      bobble = d == 6 || d == 7;
      AddLine([&] {
        return d == 1   ? Receiver() + " " + Phrase(90)
               : d == 2 ? "off the hands of " + Receiver()
               : d <= 4 ? "dropped by " + Receiver()
               : d == 5 ? "it's dropped by " + Receiver()
               : d <= 7 ? Receiver() + " bobbles it"
                        : Receiver() + " dropped it";
      });
    }
    // Each line in the unnamed branch has just given his name, so the flag is dropped.
    g_.ReceiverUnnamed = "N";
    if (!bobble) return;
    g_.BobbleSaid = 1;
    const int32_t w = Roll(10);
    Add(w <= 2   ? "but can't hold on"
        : w == 3 ? "he can't hold on"
        : w == 4 ? "and he lost the handle"
        : w == 5 ? "and he can't hold on"
        : w == 6 ? "and he lost it  "
                 : "but he couldn't hold on");
  }

  void NearInterception() {
    const bool bad = OneIn(2);
    if (bad && g_.BadPassCalled != "Y") {
      // The flag outlives this line: Incompletion reads it afterwards and keeps its own wording
      // plain.
      g_.BadPassCalled = "Y";
      AddBadPass();
    }
    // No one made a pick on this play, so the cover man's name is put where Interceptor() looks.
    g_.BallDefenderName = t_.LastName(Def(), CoverMan());
    const bool leaps = OneIn(2);
    AddLine([&] { return Interceptor() + (leaps ? " leaps" : " dives"); });
    const int32_t w = Roll(10);
    Add(w <= 2   ? "but he can't come up with it"
        : w == 3 ? "but he can't pull it in"
        : w <= 5 ? "just out of reach"
        : w == 6 ? "but he can't reach it"
                 : "but he can't make the pick");
  }

  // ---- The interception ----

  std::string PickText() {
    const int32_t d = Roll(10);
    return d <= 3 ? "and intercepts it!" : d <= 5 ? "and picks it!" : "and picks it off!";
  }

  void Interception() {
    if (t_.ShortPlayByPlay()) return;
    const bool bobble = OneIn(100);
    // A hard catch is not also told as a bobble. When the bobble is told, its flag blocks the
    // wrestled-away ending below.
    if (bobble && g_.DifficultCatch == 0) {
      Add(Receiver() + " bobbles it");
      g_.BobbleSaid = 1;
    }
    const double u = t_.Uniform();
    const double rate = g_.InterceptionPercent / 100;
    // The less likely the interception was, the more often it is told as a feat: a rate of 0.01
    // needs u of at least 0.5, and a rate above 0.02 goes to the ordinary wordings. A negative
    // rate goes there too.
    if (rate >= 0 && rate <= 0.02 * u) {
      if (OneIn(2)) {
        g_.BadPassCalled = "Y";
        AddBadPass();
      }
      // The coin is tossed first, so it is drawn even when return yards already force "leaps".
      Add(Interceptor() + (OneIn(2) || g_.InterceptionReturnYards != 0 ? " leaps" : " dives"));
      Add(PickText());
      if (OneIn(100)) Replace(OneIn(10) ? "and picks it one-handed!" : "one-handed pick!");
    } else {
      const int32_t d = Roll(10);
      if (d == 1) {
        Add("picked off by " + Interceptor() + "!");
      } else if (d == 2) {
        Add(Interceptor() + " " + Phrase(89) + "!");
      } else if (d == 3) {
        Add(Phrase(15) + " " + Interceptor() + "!");
      } else if (d == 4) {
        const int32_t w = Roll(3);
        if (w == 1) {
          Add(Interceptor() + " leaps");
          const int32_t p = Roll(10);
          Add(p <= 3 ? " and intercepts it!" : p <= 5 ? "and picks it!" : "and picks it off!");
        } else if (w == 2) {
          Add(Interceptor() + (g_.InterceptionReturnYards != 0 ? " leaps" : " dives"));
          Add(PickText());
        } else {
          Add("intercepted by " + Interceptor() + "!");
        }
      } else {
        Add("intercepted by " + Interceptor() + "!");
      }
    }
    if (OneIn(20) && g_.BobbleSaid == 0) {
      Replace(Receiver() + " and " + Interceptor() + " both have have it!");
      Add("wrestled away by " + Interceptor());
      if (OneIn(2)) Replace(Interceptor() + " pulled it away!");
      Add("interception!");
    }
  }

  // ---- Intended receiver, high and errant throws, the hit ----

  void IntendedReceiver() {
    if (t_.ShortPlayByPlay()) return;
    // Each of these has its own lines, most of which already name or describe the receiver, so the
    // intended-receiver line would repeat them.
    if (Dropped() || result_ == 'I' || g_.BobbleSaid == 1 || g_.HighThrowSaid == 1 ||
        g_.ErrantThrowSaid == 1) {
      return;
    }
    const int32_t d = Roll(10);
    AddLine([&] {
      return d == 1   ? Receiver() + " was the receiver"
             : d == 2 ? "trying for " + Receiver()
             : d == 4 ? "pass was intended for " + Receiver()
                      : "intended for " + Receiver();
    });
    // Coverage is credited once per play, and not to a man who was blitzing.
    if (g_.CoverageSaid == 1 || CoverManBlitzes()) return;
    const bool by = Roll(10) <= 2;
    // The bar runs from 6 to 10, so a cover man rated 8 gets the praise 3 times in 5. It wins over
    // the "covered by" form.
    const int32_t need = 5 + Roll(5);
    const bool good = CoverManRating() >= need;
    AddLine([&] {
      return good ? "good coverage by " + Defender()
             : by ? "covered by " + Defender()
                  : Defender() + " on the coverage";
    });
  }

  void HighThrow() {
    if (t_.ShortPlayByPlay() || g_.PraisePass == "Y") return;
    g_.HighThrowSaid = 1;
    if (g_.PassDefended != 1) Add(OneIn(10) ? "it's high" : "high throw");
    // A break-up has just named a defender, and "he leaps" would read as him. Flagging the
    // receiver as unnamed makes this line, and the catch line after it, use his name.
    if (g_.PassDefended == 1) g_.ReceiverUnnamed = "Y";
    const int32_t d = Roll(10);
    if (g_.ReceiverUnnamed == "N") {
      Add(d == 1 ? "he jumps" : d == 2 ? "he goes up" : d == 3 ? "he stretches" : "he leaps");
    } else {
      AddLine([&] {
        return Receiver() + (d == 1 ? " stretches" : d == 2 ? " goes up" : d == 3 ? " jumps" : " leaps");
      });
    }
  }

  void ErrantThrow() {
    if (t_.ShortPlayByPlay() || g_.PraisePass == "Y") return;
    g_.ErrantThrowSaid = 1;
    if (g_.PassDefended != 1) Add(OneIn(10) ? "it's off the mark" : "low throw");
    if (Call("LONG", "BOMB", "HAILMARY") && OneIn(5)) {
      // Each Replace rewrites the same latest line, so the listener gets one verdict on the throw:
      // long or underthrown, not both.
      Replace("it's long");
      if (OneIn(2)) {
        Replace("it's underthrown");
        s_.UnderthrownSaid = 1;
        if (g_.ReceiverUnnamed == "N") {
          Add("he comes back for it ");
        } else {
          AddLine([&] { return Receiver() + " comes back for it"; });
          g_.ReceiverUnnamed = "N";
        }
      }
    }
    // Comes after the comeback line, which may have cleared the flag, so a defended pass still
    // names its receiver in the dive.
    if (g_.PassDefended == 1) g_.ReceiverUnnamed = "Y";
    const int32_t d = Roll(10);
    if (g_.ReceiverUnnamed == "N") {
      Add(d <= 2 ? "he stretches" : "he dives");
    } else {
      AddLine([&] { return Receiver() + (d <= 2 ? " stretches" : " dives"); });
    }
  }

  void ReceiverHit() {
    // An incompletion is a hit on rolls 8 to 10. A catch needs every one of its rolls and little
    // running after it: with 50 receptions and a short gain that is 1/10 x 1/2 x 1/3, or 1 in 60.
    if (t_.ShortPlayByPlay()) return;
    bool hit = false;
    if (result_ == 'X') {
      hit = Roll(10) > 7;
    } else if (result_ == 'C') {
      const int32_t a = Roll(10);
      const int32_t b = Roll(3);
      const int32_t c = Roll(100);
      const int32_t d = Roll(3);
      hit = a == 10 && g_.YardsGained <= g_.PassDepth + b + 3 && c <= Receptions() && d == 3;
    }
    // The line says "him", so the receiver must already be named, and a play with another
    // explanation gets no hit.
    if (g_.ReceiverUnnamed == "Y" || g_.PassDefended == 1 || g_.HighThrowSaid == 1 ||
        g_.ErrantThrowSaid == 1 || g_.BadPassCalled == "Y") {
      hit = false;
    }
    if (!hit) return;
    const int32_t d = Roll(10);
    AddLine([&] {
      return d == 1   ? "hit by " + Defender()
             : d == 2 ? Defender() + " drills him"
                      : "drilled by " + Defender();
    });
    g_.HitSaid = 1;
  }

  // ---- Steps 15 to 18 ----

  void ScreenRead() {
    if (g_.PlayCall != "SCREEN") return;
    // The screen has to gain less than a roll of 1 to 3: a gain of 1 counts as stopped on a 2 or a
    // 3. The defence must also have keyed on the receiver or doubled him, and if he was told as
    // open a coin toss decides.
    const int32_t reach = Roll(3);
    if (!(g_.YardsGained < reach)) return;
    const bool read = g_.KeyedPlayer == g_.BallCarrier || Doubled();
    const bool drawn = OneIn(2);
    if (read && (g_.ReceiverCoverageLevel != 1 || drawn)) Add("they read that screen");
  }

  void Carom() {
    // The old outcome no longer holds, so its score and fumble are wiped before a new result is
    // drawn, caught 1 time in 5. The letter and the game's text must change together, since later
    // code may read either.
    g_.Touchdown = "N";
    g_.FumbleOutcome = "N";
    result_ = OneIn(5) ? 'C' : 'X';
    g_.PassResult = result_ == 'C' ? "C" : "X";
    // Told before the ball carrier changes, so it still names the first target.
    Add("off the hands of " + Receiver());
    int32_t slot = 0;
    const int32_t reach = Roll(5);
    // A short throw goes to slots 6 to 11, a longer one to slots 1 to 4. At depth 3 the short side
    // is taken 2 times in 5. In slots 1 to 4 the first target is replaced by slot 5, so he does
    // not get his own rebound.
    if (g_.PassDepth < reach) {
      slot = 5 + Roll(6);
    } else {
      slot = Roll(4);
      if (t_.OffenseInSlot(slot) == g_.BallCarrier) slot = 5;
    }
    g_.BallCarrier = t_.OffenseInSlot(slot);
    g_.BallCarrierName = Name(Off(), g_.BallCarrier);
    Add(Receiver() + " has a chance for it!");
    Add(result_ == 'X' ? "incomplete" : "he's got it!!");
    g_.YardsGained = 0;
    if (result_ != 'C') return;
    const int32_t d = Roll(6);
    // The rebound is caught 4 to 9 yards short of the first throw, and that point becomes the new
    // depth. Depth 10 with a roll of 4 gives 3, and the run adds 1 to 5, for a gain of 4 to 8. A
    // short throw can end as a loss.
    g_.YardsGained = g_.PassDepth - 3 - d;
    g_.PassDepth = g_.YardsGained;
    g_.YardsGained += Roll(5);
    // Only the lower slots can break a longer run; the last of these draws takes the ball the
    // whole way.
    if (slot <= 6) {
      if (OneIn(10)) g_.YardsGained += Roll(5);
      if (OneIn(100)) g_.YardsGained += Roll(25);
      if (OneIn(100)) g_.YardsGained = g_.YardsToGoal;
    }
    // Cuts the gain to the distance left and scores it, restoring the touchdown flag wiped at the
    // start.
    if (g_.YardsGained >= g_.YardsToGoal) {
      g_.YardsGained = g_.YardsToGoal;
      g_.Touchdown = "Y";
    }
  }

  // The pass's result as its one letter ('C' caught, 'X' incomplete, 'I' intercepted, 'K'; none
  // for any other text), read once: the throw's steps ask it some twenty times, and each ask of
  // the game's text would be read again after every line written. Only the carom changes the
  // result, and it writes both.
  char result_ = ResultLetter(g_.PassResult);
  // The short pass's phrase in lower case, for a reader (a part of the pass's text).
  std::string lowered_;
  // The throw's words as their parts (ThrowLine).
  ThrowText throwLine_;
};

}  // namespace

// Builds a new teller for each play. It reads the result letter on construction, so the pass
// result must be set before this call.
void TellThrow(Teller& t) {
  ThrowTeller(t).Run();
}

}  // namespace narration

// The way in for callers that hold a Session; Tell supplies the Teller that the narration works
// on.
void DescribeThrow(Session& session) {
  narration::Tell(session, narration::TellThrow);
}

}  // namespace huddle
