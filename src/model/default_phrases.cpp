/*
 * Holds the built-in wording of the play narration and copies it into a caller's slot array. The
 * table is a compile-time array in slot order, and a phrase's position in it is its only link to
 * its slot number; the numbers beside the entries are comments that nothing checks. Lookup turns
 * the 1-based slot into a 0-based index, and the fill goes through that same lookup for each slot,
 * so the range check and the index shift exist in one place.
 */
#include "model/default_phrases.h"

#include <stdexcept>

#include "common/fixed_text.h"

namespace huddle {

namespace {

// Exact texts, odd capitals and spellings included. Some slots share a text (11/66, 49/140, 48/141,
// 10/144); they are separate slots and are varied separately.
constexpr std::array<std::string_view, kPhraseSlots> kBuiltInPhrases = {
    "tackled by",                      // 1
    "nailed by",                       // 2
    "finally tackled by",              // 3
    "he slipped and fell",             // 4
    "with the tackle",                 // 5
    "complete",                        // 6
    "bad throw",                       // 7
    "great catch by",                  // 8
    "not much room to run",            // 9
    "has room to run",                 // 10
    "fights for yardage",              // 11
    "he could go all the way",         // 12
    "he's gone",                       // 13
    "sacked by",                       // 14
    "intercepted by",                  // 15
    "fumble",                          // 16
    "breaks the tackle",               // 17
    "dropped the pass",                // 18
    "it's deflected by",               // 19
    "following",                       // 20
    "cuts through the line",           // 21
    "big hole",                        // 22
    "fades back to pass",              // 23
    "terrible kick",                   // 24
    "booming kick",                    // 25
    "heading for the end zone",        // 26
    "heavy rush",                      // 27
    "has time to throw",               // 28
    "scrambling",                      // 29
    "still on his feet",               // 30
    "stretches",                       // 31
    "can't come up with it",           // 32
    "nice cut",                        // 33
    "hurry up offense",                // 34
    "slow down offense",               // 35
    "shotgun formation",               // 36
    "man in motion",                   // 37
    "is calling an audible",           // 38
    "calls out the signals",           // 39
    "on the run",                      // 40
    "he'll score",                     // 41
    "gives to",                        // 42
    "hand off to",                     // 43
    "with the hand off",               // 44
    "he tripped on the center!",       // 45
    "he might run",                    // 46
    "he better get rid of it",         // 47
    "being chased by",                 // 48
    "is after him",                    // 49
    "there he goes",                   // 50
    "kneels down",                     // 51
    "that will burn some time",        // 52
    "he needs a block",                // 53
    "he's got the sideline",           // 54
    "he hits the line",                // 55
    "can't finish him off",            // 56
    "has him!",                        // 57
    "broke loose!",                    // 58
    "has him at the line!",            // 59
    "met at the line by",              // 60
    "the footing is getting bad!",     // 61
    "didn't fool anyone!",             // 62
    "changing direction!",             // 63
    "now he's really got problems",    // 64
    "not much room for",               // 65
    "fights for yardage",              // 66
    "big gainer!",                     // 67
    "sprints outside",                 // 68
    "with a quick drop",               // 69
    "fades deep in the pocket",        // 70
    "he got away!",                    // 71
    "waiting",                         // 72
    "is scrambling",                   // 73
    "fires",                           // 74
    "the pass from",                   // 75
    "bats it down!",                   // 76
    "knocked down by",                 // 77
    "dumps it off to",                 // 78
    "open",                            // 79
    "wide open!",                      // 80
    "well covered",                    // 81
    "double covered",                  // 82
    "bad throw by",                    // 83
    "the wind took that one",          // 84
    "tipped it!",                      // 85
    "nice pass",                       // 86
    "with a great catch!",             // 87
    "he bobbles the ball",             // 88
    "picked it off!",                  // 89
    "dropped it!",                     // 90
    "hit him in the hands",            // 91
    "he'll go in untouched!",          // 92
    "high stepping in!",               // 93
    "back to the line",                // 94
    "shook him off",                   // 95
    "is doing a sack dance!",          // 96
    "two point try coming",            // 97
    "the snap is fumbled!",            // 98
    "it hit the upright",              // 99
    "two points!",                     // 100
    "they don't convert",              // 101
    "back in punt formation",          // 102
    "good hang time",                  // 103
    "Blocked!",                        // 104
    "swarmed under",                   // 105
    "yard attempt for",                // 106
    "this will give them the lead",    // 107
    "this is a chip shot",             // 108
    "this is a long one",              // 109
    "good snap from center",           // 110
    "low snap",                        // 111
    "the kick is up",                  // 112
    "he hooked it",                    // 113
    "it's dead center",                // 114
    "it's long enough",                // 115
    "but wide right",                  // 116
    "but it's short",                  // 117
    "that should have been easy",      // 118
    "what a kick!",                    // 119
    "could go",                        // 120
    "slipped through his hands",       // 121
    "slipped on the wet turf",         // 122
    "continues to rain",               // 123
    "continues to snow",               // 124
    "raining very hard",               // 125
    "snowing very hard",               // 126
    "need a first down",               // 127
    "they're leaving the stadium",     // 128
    "they're chewing up the clock",    // 129
    "slight breeze at his back",       // 130
    "wind at his back",                // 131
    "strong wind at his back",         // 132
    "slight breeze in his face",       // 133
    "into the wind",                   // 134
    "strong wind in his face",         // 135
    "has some tricks up his sleeve",   // 136
    "is furious!",                     // 137
    "what a call by",                  // 138
    "they won't catch",                // 139
    "is after him",                    // 140
    "being chased by",                 // 141
    "hit there",                       // 142
    "it's good",                       // 143
    "has room to run",                 // 144
    "it's really windy on the field",  // 145
    "the field is getting slick",      // 146
    "bad snap!",                       // 147
    "they're blitzing",                // 148
    "covered by",                      // 149
    "opens a big hole",                // 150
    "out of bounds",                   // 151
    "TOUCHDOWN!",                      // 152
    "first down",                      // 153
    "there's a fight breaking out!",   // 154
    "this Is brutal!",                 // 155
    "order is being restored",         // 156
    "they'll need to measure it",      // 157
    "it'll be close..",                // 158
    "it's just short",                 // 159
    "they made it!",                   // 160
    "but he's got it",                 // 161
    "no gain",                         // 162
    "gain of",                         // 163
    "dive play",                       // 164
    "trap",                            // 165
    "sweep",                           // 166
    "hands to",                        // 167
    "dives over the line",             // 168
    "hitch",                           // 169
    "play action",                     // 170
    "he's looking to pass!",           // 171
    "screen to",                       // 172
    "short",                           // 173
    "long",                            // 174
    "triple covered!",                 // 175
    "incomplete",                      // 176
    "is sacked!",                      // 177
    "down he goes!",                   // 178
    "will try the extra point",        // 179
    "no good",                         // 180
    "have to hurry",                   // 181
    "but he got the ball down",        // 182
    "not going anywhere!",             // 183
    "touches him down",                // 184
    "Safety!",                         // 185
    "finally tackled",                 // 186
    "bomb to",                         // 187
    "hail mary pass!",                 // 188
    "return of",                       // 189
    "just shaken up",                  // 190
    "wind knocked out",                // 191
    "slight ankle sprain",             // 192
    "concussion",                      // 193
    "bruised knee",                    // 194
    "pulled hamstring",                // 195
    "shoulder seperation",             // 196
    "sprained knee",                   // 197
    "broken arm",                      // 198
    "broken leg",                      // 199
    "torn ACL",                        // 200
};

}  // namespace

// The result views a string literal in the table, so it stays valid for the whole run and costs no
// copy. The table's order is what makes the answer right: dropping an entry, or the comma between
// two entries, which joins their texts into one, still compiles, moves every later phrase down one
// slot and leaves slot 200 empty. An entry too many does not compile. To reword a phrase, change
// its text in place and keep its position.
std::string_view BuiltInPhrase(int slot) {
  // The check has to precede the subtraction below: slot 0 would give -1, which the cast to size_t
  // turns into a huge index, and the array's operator[] does no checking of its own. Both ends are
  // valid slots, so 1 and 200 pass while 0 and 201 throw, the latter with the text "phrase slot
  // 201". A bad slot is thus reported to the caller and never answered with an empty phrase.
  if (slot < 1 || slot > kPhraseSlots) throw std::out_of_range("phrase slot " + std::to_string(slot));
  // The table starts at element 0 while slots start at 1. Slot 1, "tackled by", is element 0; slot
  // 165, "trap", is element 164; slot 200, "torn ACL", is element 199, the last one.
  return kBuiltInPhrases[static_cast<size_t>(slot - 1)];
}

// Overwrites whatever the 200 slots held, so it serves both to fill a new array and to put the
// built-in wording back over changed phrases. Element 0 is left as it was. Each slot gets a string
// of its own, so changing one afterwards touches neither the table nor another slot, even where
// two slots start with the same text, as 11 and 66 do with "fights for yardage".
void SetDefaultPhrases(PhraseSlots& defaultPhrases) {
  // Runs up to and including 200, because the array has 201 elements and the last slot is element
  // 200. Each value it passes lies within the lookup's range, so the out_of_range error cannot
  // arise from here.
  for (int slot = 1; slot <= kPhraseSlots; ++slot) {
    // The target is indexed by the slot itself, without the shift by one that the table needs.
    // Padding makes the lengths equal: "trap" in slot 165 has 4 characters and gets 26 spaces. The
    // longest phrase, "it's really windy on the field" in slot 145, has exactly 30 and gets none,
    // so a reworded phrase must not go beyond that length. Code that wants the bare words takes
    // them from the lookup or trims the slot's text.
    defaultPhrases[static_cast<size_t>(slot)] = FixedText(BuiltInPhrase(slot), kPhraseLength);
  }
}

}  // namespace huddle
