/*
 * Checks the look-up of historical team rates by a text key made of league, year and city.
 * HistoryKey trims the city and builds the key, LookUpHistoryRates matches a finished key exactly,
 * and TeamHistoryRates takes a team's kind, year and city and answers with zeros where no row
 * applies. The cases cover padded names, cities shared by two teams and years without rows.
 */
#include "model/history_rates.h"

#include <gtest/gtest.h>

namespace huddle {
namespace {

TEST(HistoryRates, KeyIsLeagueYearAndTrimmedCity) {
  // Blanks are trimmed at both ends of the city, while those inside it stay and count in the
  // match.
  EXPECT_EQ(HistoryKey(1963, "Chicago        "), "NFL 1963 Chicago");
  EXPECT_EQ(HistoryKey(1963, " Chicago"), "NFL 1963 Chicago");
  EXPECT_EQ(HistoryKey(1980, "New York(N)    "), "NFL 1980 New York(N)");
  // A positive year has a blank where a minus sign would stand, so the gap after "NFL" disappears
  // for -5.
  EXPECT_EQ(HistoryKey(-5, "Akron"), "NFL-5 Akron");
}

TEST(HistoryRates, TeamLookUp) {
  // All-zero rates are the answer for a team without a row, so callers of TeamHistoryRates cannot
  // tell a missing row from a row of zeros.
  const HistoryRates none{};
  const HistoryRates indianapolis2006{5.3, 64.1, 3.6, 9.6, 0.06};
  const HistoryRates giants2004{4.3, 62.5, 3, 10.4, 0.09};
  const HistoryRates jets2004{3.6, 58.1, 3.8, 11.5, 0.07};
  struct Case {
    const char* kind;
    int year;
    const char* city;
    HistoryRates rates;
  } cases[] = {
      {"P", 2006, "Indianapolis   ", indianapolis2006},
      {"P", 2006, " Indianapolis", indianapolis2006},  // a leading space is trimmed too
      {"P", 2002, "Arizona", {4.4, 62.6, 3.2, 11.6, 0.04}},
      {"P", 2006, "Washington", {4.5, 59.5, 1.2, 12.1, 0.04}},
      // Keyed as the first full load renames a pro team's "New York".
      {"P", 2004, "New York (N)", giants2004},
      {"P", 2004, "New York (A)", jets2004},
      {"P", 2004, "New York", none},     // ambiguous without its letter
      {"P", 2004, "New York(N)", none},  // without the space before the parenthesis another city
      {"P", 1933, "New York", {3.6, 30.7, 19.8, 13, 0}},
      {"P", 1949, "Philadelphia", {3.4, 39.9, 9.6, 10.3, 0.15}},
      {"P", 1963, "Chicago", {3.5, 46.5, 10.2, 10.6, 0.1}},
      {"P", 1985, "Chicago", {3.7, 47.7, 6.5, 13.3, 0.12}},
      {"P", 1991, "Los Angeles(N)", {3.5, 59.7, 2.5, 13.7, 0.04}},
      {"P", 1991, "Los Angeles (N)", none},
      {"D", 2006, "Indianapolis", none},
      {"C", 2006, "Indianapolis", none},
      {"p", 2006, "Indianapolis", none},  // the kind letter is compared with case
      {"", 2006, "Indianapolis", none},
      {"P", 2006, "INDIANAPOLIS", none},
      {"P", 2006, "Springfield", none},
      {"P", 2007, "Indianapolis", none},
      {"P", 1987, "Chicago", none},
      {"P", 1920, "Akron", none},
      {"P", 0, "", none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TeamHistoryRates(c.kind, c.year, c.city), c.rates) << c.kind << " " << c.year << " " << c.city;
  }
}

TEST(HistoryRates, MissingRowIsNoRowAtAll) {
  EXPECT_TRUE(LookUpHistoryRates("NFL 2006 Indianapolis").has_value());
  // The key is not trimmed here, so one trailing blank is enough to miss the row.
  EXPECT_FALSE(LookUpHistoryRates("NFL 2006 Indianapolis ").has_value());
  EXPECT_FALSE(LookUpHistoryRates("AFL 1960 Buffalo").has_value());
  EXPECT_FALSE(LookUpHistoryRates("").has_value());
}

}  // namespace
}  // namespace huddle
