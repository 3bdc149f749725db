#pragma once

// New players for the free-agent pool: a random name from the built-in name tables, a position
// from a fixed mix, age, durability, base ratings and a whole real-life season made up from
// position-specific formulas. The draft then picks them from "AGENTS".

#include <string>
#include <vector>

#include "common/dice.h"
#include "league/league.h"
#include "league/setup.h"
#include "model/roster_file.h"

namespace huddle {

// A name table, indexed from 1 (element 0 is unused). An index that holds no name is an empty
// text; a draw that lands there is drawn again.
using NameTable = std::vector<std::string>;

// How far each table is drawn: main surnames R(1000), first names R(200) or R(500), nicknames
// R(200), the three small groups R(50). The tables hold far fewer names than that, so most draws
// miss and the name is drawn again.
inline constexpr int kSurnameDrawRange = 1000;
inline constexpr int kFirstNameDrawRange = 500;
inline constexpr int kNicknameDrawRange = 200;
inline constexpr int kGroupDrawRange = 50;

// The main group and three small groups of names; each small group pairs its own surnames with
// its own first names and is drawn far more rarely than the main group.
struct NameTables {
  NameTable Surnames;
  NameTable FirstNames;
  NameTable Nicknames;
  NameTable SurnamesGroup1;
  NameTable FirstNamesGroup1;
  NameTable SurnamesGroup2;
  NameTable FirstNamesGroup2;
  NameTable SurnamesGroup3;
  NameTable FirstNamesGroup3;
};

// The program's built-in names, every table at least as long as its draw range.
NameTables LoadNames();

// The scratch file of the rookie generator, in the program folder.
inline constexpr const char* kRookieScratchFileName = "TEMPROOKIE";
// Rookies are made in batches of this many; the career tools offer one to ten batches.
inline constexpr int kRookieBatch = 50;

// One new player: team byte 255, real-life season in RealStats (its season byte 0), every other
// line zero and no ratings conversion yet. Draws from `dice` in the generator's fixed order.
// Position fields the rookie has no use for are left blank.
PlayerRecords MakeRookie(const NameTables& names, Dice& dice);

// Makes 50 x `batches` rookies (none for batches below 1) and appends them to
// "AGENTS" in the league folder by the pool's appending rule, all in one replacement of the
// file; the pool in memory is then stale. Leaves the blank scratch record "TEMPROOKIE" in the
// program folder. Returns the number of rookies made.
int RandomRookies(const Setup& setup, League& league, const NameTables& names, Dice& dice, int batches);

}  // namespace huddle
