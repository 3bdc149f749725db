/*
 * Answers which defensive rates a historical team-season allowed, from a table compiled into the
 * program. TeamHistoryRates is the whole path in one call: it admits one kind of team, has
 * HistoryKey turn year and city into the table's text key, and gives that key to
 * LookUpHistoryRates, which searches the sorted rows. A miss comes out of the lookup as an empty
 * optional and out of TeamHistoryRates as all zeros. The table is constant and no function keeps
 * state, so calls can come in any order.
 */
#include "model/history_rates.h"

#include <algorithm>
#include <array>

#include "common/fixed_text.h"

namespace huddle {

namespace {

// One table line: the text a team-season is found by and the numbers it yields. Rows are
// aggregates built at compile time, which lets the order check below run on them before the
// program exists.
struct HistoryRow {
  // Views a string literal, so it stays valid for the whole run and owns nothing. It is compared
  // byte by byte, inner blanks included: "NFL 1991 Los Angeles(N)" has no blank before the
  // bracket, and a city spelled with one there would not find the row.
  std::string_view Key;
  // Filled by position in the field order of HistoryRates: rush, completions, interceptions, yards
  // per completion, sacks. All five are doubles, so reordering those fields would compile and
  // silently shift every row. The scales differ too: in 1985 Chicago 6.5 is interceptions per 100
  // attempts, while 0.12 is sacks per single attempt. The closing 0 of 1933 New York leaves sacks
  // uncorrected while its other four rates still count.
  HistoryRates Rates;
};

// The team-seasons with known defensive rates, sorted by key. Cities are spelled as the season's
// team records spell them. The two New York clubs of the recent seasons are keyed as the first
// full load renames a pro team's plain "New York": "New York (N)" and "New York (A)".
constexpr HistoryRow kHistoryRows[] = {
    {"NFL 1933 New York", {3.6, 30.7, 19.8, 13, 0}},
    {"NFL 1949 Philadelphia", {3.4, 39.9, 9.6, 10.3, 0.15}},
    {"NFL 1963 Chicago", {3.5, 46.5, 10.2, 10.6, 0.1}},
    {"NFL 1985 Chicago", {3.7, 47.7, 6.5, 13.3, 0.12}},
    {"NFL 1991 Los Angeles(N)", {3.5, 59.7, 2.5, 13.7, 0.04}},
    {"NFL 2002 Arizona", {4.4, 62.6, 3.2, 11.6, 0.04}},
    {"NFL 2002 Atlanta", {4.6, 55.4, 4.7, 11.5, 0.09}},
    {"NFL 2002 Baltimore", {3.7, 62.8, 4.4, 10, 0.06}},
    {"NFL 2002 Buffalo", {4.5, 56.8, 2, 10.9, 0.06}},
    {"NFL 2002 Carolina", {3.7, 56.1, 3.3, 10.2, 0.1}},
    {"NFL 2002 Chicago", {4.1, 61.2, 1.6, 10.5, 0.06}},
    {"NFL 2002 Cincinnati", {4, 63.2, 2, 11.4, 0.05}},
    {"NFL 2002 Cleveland", {4.3, 58.3, 3.3, 10.9, 0.05}},
    {"NFL 2002 Dallas", {3.8, 58.2, 3.3, 10.3, 0.04}},
    {"NFL 2002 Denver", {3.9, 63.6, 1.6, 9.3, 0.07}},
    {"NFL 2002 Detroit", {4, 62.8, 1.7, 11.2, 0.06}},
    {"NFL 2002 Green Bay", {4.8, 54, 4.5, 10.4, 0.08}},
    {"NFL 2002 Houston", {4.1, 54.9, 2, 11.2, 0.07}},
    {"NFL 2002 Indianapolis", {4.3, 61.5, 2.1, 10.1, 0.08}},
    {"NFL 2002 Jacksonville", {4.3, 60.5, 2.7, 10.4, 0.07}},
    {"NFL 2002 Kansas City", {4.8, 65.4, 2.9, 10.4, 0.06}},
    {"NFL 2002 Miami", {3.8, 56.5, 4, 10.6, 0.09}},
    {"NFL 2002 Minnesota", {4.2, 61.8, 3, 12.2, 0.05}},
    {"NFL 2002 New England", {4.7, 59.1, 3.4, 10.1, 0.06}},
    {"NFL 2002 New Orleans", {4.5, 57.8, 3.4, 11.1, 0.07}},
    {"NFL 2002 New York (A)", {4.6, 65.2, 2.7, 9.7, 0.05}},
    {"NFL 2002 New York (N)", {4.5, 57.5, 2, 10, 0.07}},
    {"NFL 2002 Oakland", {3.8, 60.7, 3.7, 10.2, 0.08}},
    {"NFL 2002 Philadelphia", {4.3, 59.1, 2.7, 9.3, 0.1}},
    {"NFL 2002 Pittsburgh", {3.8, 58.6, 3.3, 10.3, 0.09}},
    {"NFL 2002 San Diego", {4.2, 61.8, 2.8, 11.5, 0.06}},
    {"NFL 2002 San Francisco", {4.2, 61.6, 3.4, 10.3, 0.06}},
    {"NFL 2002 Seattle", {4.9, 57.8, 3.4, 10.6, 0.05}},
    {"NFL 2002 St. Louis", {4.1, 63.3, 2.6, 11, 0.08}},
    {"NFL 2002 Tampa Bay", {3.8, 50.8, 6.1, 9.6, 0.08}},
    {"NFL 2002 Tennessee", {3.8, 60.3, 3.2, 10.4, 0.07}},
    {"NFL 2002 Washington", {4, 57.3, 2.6, 10, 0.08}},
    {"NFL 2003 Arizona", {3.8, 62.6, 2.6, 11.5, 0.04}},
    {"NFL 2003 Atlanta", {3.2, 63.6, 3, 11.8, 0.07}},
    {"NFL 2003 Baltimore", {3.5, 55.7, 4.5, 9.5, 0.09}},
    {"NFL 2003 Buffalo", {3.6, 56.1, 2, 9.5, 0.07}},
    {"NFL 2003 Carolina", {3.3, 57.3, 3.1, 10, 0.08}},
    {"NFL 2003 Chicago", {3.4, 62.1, 2.9, 9.5, 0.03}},
    {"NFL 2003 Cincinnati", {4.2, 58.5, 2.8, 11.5, 0.06}},
    {"NFL 2003 Cleveland", {3.5, 59.2, 3, 9.6, 0.07}},
    {"NFL 2003 Dallas", {4, 48.6, 2.6, 11, 0.07}},
    {"NFL 2003 Denver", {4.1, 53.5, 1.8, 10.7, 0.07}},
    {"NFL 2003 Detroit", {4, 63.4, 2.9, 10.8, 0.05}},
    {"NFL 2003 Green Bay", {3.9, 55.3, 3.6, 10.4, 0.06}},
    {"NFL 2003 Houston", {3.9, 59.2, 2.8, 12.5, 0.04}},
    {"NFL 2003 Indianapolis", {3.9, 62.2, 3.4, 10.1, 0.07}},
    {"NFL 2003 Jacksonville", {4, 59.4, 2.9, 10.7, 0.05}},
    {"NFL 2003 Kansas City", {4.2, 58.8, 4.4, 10.1, 0.06}},
    {"NFL 2003 Miami", {4.9, 60.3, 4.2, 10.5, 0.08}},
    {"NFL 2003 Minnesota", {3.8, 58.6, 5.3, 11.2, 0.07}},
    {"NFL 2003 New England", {4, 53.1, 4.7, 9.9, 0.07}},
    {"NFL 2003 New Orleans", {4.8, 54.4, 2.9, 11.3, 0.07}},
    {"NFL 2003 New York (A)", {4.5, 61.8, 2.4, 10.8, 0.08}},
    {"NFL 2003 New York (N)", {4.5, 59.5, 1.9, 11, 0.09}},
    {"NFL 2003 Oakland", {4.6, 61.2, 3, 11.9, 0.05}},
    {"NFL 2003 Philadelphia", {4.4, 60.3, 2.3, 9.6, 0.07}},
    {"NFL 2003 Pittsburgh", {4.3, 60.7, 2.9, 10.3, 0.07}},
    {"NFL 2003 San Diego", {4.8, 61.5, 2.5, 10.5, 0.06}},
    {"NFL 2003 San Francisco", {4.7, 60.3, 4.5, 10.4, 0.08}},
    {"NFL 2003 Seattle", {4.2, 59.9, 2.8, 10.1, 0.07}},
    {"NFL 2003 St. Louis", {4.6, 58, 4.7, 10.4, 0.08}},
    {"NFL 2003 Tampa Bay", {5.2, 57.7, 4.2, 9.9, 0.08}},
    {"NFL 2003 Tennessee", {4.4, 60.8, 3.8, 10.9, 0.07}},
    {"NFL 2003 Washington", {4.6, 59, 3.5, 11.2, 0.06}},
    {"NFL 2004 Arizona", {4.7, 53.7, 3, 11.2, 0.08}},
    {"NFL 2004 Atlanta", {3.9, 63.4, 3.7, 10.8, 0.09}},
    {"NFL 2004 Baltimore", {3.6, 55.1, 4.2, 11.3, 0.08}},
    {"NFL 2004 Buffalo", {3.6, 53.7, 4.9, 10.1, 0.09}},
    {"NFL 2004 Carolina", {4, 59.1, 5.1, 11.5, 0.07}},
    {"NFL 2004 Chicago", {4.1, 55.7, 3.3, 11.6, 0.07}},
    {"NFL 2004 Cincinnati", {4.4, 60.2, 3.8, 10.6, 0.07}},
    {"NFL 2004 Cleveland", {4.3, 60.2, 3.3, 10.5, 0.07}},
    {"NFL 2004 Dallas", {4.2, 61.8, 2.6, 11.4, 0.07}},
    {"NFL 2004 Denver", {3.8, 56.2, 2.5, 10.8, 0.08}},
    {"NFL 2004 Detroit", {3.8, 61.3, 2.6, 10.7, 0.07}},
    {"NFL 2004 Green Bay", {4.6, 60.6, 1.5, 11.7, 0.08}},
    {"NFL 2004 Houston", {4.4, 64.9, 4.2, 10.5, 0.05}},
    {"NFL 2004 Indianapolis", {4.6, 65.4, 3.4, 10.7, 0.08}},
    {"NFL 2004 Jacksonville", {4.1, 61.6, 3.2, 11, 0.07}},
    {"NFL 2004 Kansas City", {4.6, 59.8, 2.5, 13.5, 0.08}},
    {"NFL 2004 Miami", {4.3, 56.2, 3.5, 10.6, 0.08}},
    {"NFL 2004 Minnesota", {4.6, 62.1, 2, 11.5, 0.07}},
    {"NFL 2004 New England", {3.9, 58.6, 3.7, 10.8, 0.08}},
    {"NFL 2004 New Orleans", {4.6, 59.4, 2.4, 12, 0.07}},
    {"NFL 2004 New York (A)", {3.6, 58.1, 3.8, 11.5, 0.07}},
    {"NFL 2004 New York (N)", {4.3, 62.5, 3, 10.4, 0.09}},
    {"NFL 2004 Oakland", {3.7, 61.8, 1.8, 12.5, 0.05}},
    {"NFL 2004 Philadelphia", {4.3, 60.7, 3.1, 9.6, 0.09}},
    {"NFL 2004 Pittsburgh", {3.6, 55.6, 3.9, 10.5, 0.08}},
    {"NFL 2004 San Diego", {3.7, 61.3, 3.8, 10.9, 0.05}},
    {"NFL 2004 San Francisco", {4, 62.9, 1.8, 11.3, 0.06}},
    {"NFL 2004 Seattle", {4.5, 60.8, 4.1, 10.6, 0.06}},
    {"NFL 2004 St. Louis", {4.5, 59.3, 1.2, 10.9, 0.07}},
    {"NFL 2004 Tampa Bay", {4.1, 56.7, 3.7, 10.4, 0.1}},
    {"NFL 2004 Tennessee", {4.6, 63.5, 3.4, 11.4, 0.06}},
    {"NFL 2004 Washington", {3.1, 57.1, 3.5, 10.1, 0.08}},
    {"NFL 2005 Arizona", {4, 61.7, 3.1, 10.3, 0.08}},
    {"NFL 2005 Atlanta", {4.7, 60.8, 3, 9.8, 0.07}},
    {"NFL 2005 Baltimore", {3.7, 56.4, 2.1, 10, 0.08}},
    {"NFL 2005 Buffalo", {4.5, 62.4, 3.4, 10.5, 0.08}},
    {"NFL 2005 Carolina", {3.6, 57.8, 4.4, 10, 0.09}},
    {"NFL 2005 Chicago", {3.7, 56.9, 4.4, 9.2, 0.07}},
    {"NFL 2005 Cincinnati", {4.3, 62.4, 6, 11, 0.05}},
    {"NFL 2005 Cleveland", {4.2, 59.2, 3.2, 10.3, 0.05}},
    {"NFL 2005 Dallas", {4.2, 54.7, 3, 11.4, 0.07}},
    {"NFL 2005 Denver", {4, 56.1, 3.3, 10.6, 0.05}},
    {"NFL 2005 Detroit", {4.2, 60.6, 3.9, 10.6, 0.06}},
    {"NFL 2005 Green Bay", {4, 58.6, 2.3, 10.6, 0.08}},
    {"NFL 2005 Houston", {4.6, 64.8, 1.5, 11.6, 0.08}},
    {"NFL 2005 Indianapolis", {4.4, 67.4, 3.5, 9.2, 0.09}},
    {"NFL 2005 Jacksonville", {3.9, 59.1, 3.9, 10.3, 0.1}},
    {"NFL 2005 Kansas City", {4.1, 58.1, 2.9, 11.3, 0.05}},
    {"NFL 2005 Miami", {3.7, 58.8, 2.6, 10.2, 0.09}},
    {"NFL 2005 Minnesota", {4, 59.8, 4.5, 10.4, 0.06}},
    {"NFL 2005 New England", {3.6, 56.2, 1.9, 12.5, 0.06}},
    {"NFL 2005 New Orleans", {4.3, 57.7, 2.4, 11.8, 0.06}},
    {"NFL 2005 New York (A)", {3.9, 61.3, 4.5, 9.7, 0.06}},
    {"NFL 2005 New York (N)", {3.9, 56.7, 2.9, 10.9, 0.07}},
    {"NFL 2005 Oakland", {4, 60.9, 1, 11, 0.07}},
    {"NFL 2005 Philadelphia", {3.7, 59, 3.4, 11.2, 0.06}},
    {"NFL 2005 Pittsburgh", {3.4, 57.4, 2.7, 10.1, 0.09}},
    {"NFL 2005 San Diego", {3.5, 59.6, 1.8, 10.6, 0.08}},
    {"NFL 2005 San Francisco", {3.8, 64.9, 2.8, 11.8, 0.05}},
    {"NFL 2005 Seattle", {3.6, 58, 2.8, 10.8, 0.09}},
    {"NFL 2005 St. Louis", {4.7, 61.9, 2.6, 10.9, 0.08}},
    {"NFL 2005 Tampa Bay", {3.5, 57.8, 3.6, 10.7, 0.08}},
    {"NFL 2005 Tennessee", {4.2, 63, 1.9, 10.9, 0.09}},
    {"NFL 2005 Washington", {4.1, 54.4, 3, 10.6, 0.07}},
    {"NFL 2006 Arizona", {4.1, 61.5, 3.1, 11.5, 0.07}},
    {"NFL 2006 Atlanta", {3.7, 62.3, 2.3, 11.4, 0.07}},
    {"NFL 2006 Baltimore", {3.3, 54.8, 5.5, 10.8, 0.12}},
    {"NFL 2006 Buffalo", {4.7, 63.2, 2.5, 9.3, 0.08}},
    {"NFL 2006 Carolina", {3.9, 58.2, 2.8, 10.3, 0.08}},
    {"NFL 2006 Chicago", {4, 56.5, 4.1, 9.5, 0.07}},
    {"NFL 2006 Cincinnati", {4.2, 62.9, 3.4, 10.9, 0.06}},
    {"NFL 2006 Cleveland", {4.4, 56.7, 3.6, 11.5, 0.06}},
    {"NFL 2006 Dallas", {3.9, 58.9, 3.5, 11.6, 0.07}},
    {"NFL 2006 Denver", {4.1, 60.8, 3.2, 10.4, 0.07}},
    {"NFL 2006 Detroit", {4.1, 66.3, 2.3, 10.4, 0.06}},
    {"NFL 2006 Green Bay", {4.1, 55.5, 4.5, 11.6, 0.09}},
    {"NFL 2006 Houston", {4.4, 65, 2.2, 10.5, 0.06}},
    {"NFL 2006 Indianapolis", {5.3, 64.1, 3.6, 9.6, 0.06}},
    {"NFL 2006 Jacksonville", {3.5, 56.2, 3.8, 10.5, 0.07}},
    {"NFL 2006 Kansas City", {4.2, 62.1, 3, 10.6, 0.06}},
    {"NFL 2006 Miami", {3.5, 56.1, 1.6, 10.8, 0.09}},
    {"NFL 2006 Minnesota", {2.8, 59.3, 3.5, 10.8, 0.05}},
    {"NFL 2006 New England", {3.9, 56.8, 4.2, 10.9, 0.08}},
    {"NFL 2006 New Orleans", {4.9, 56.3, 2.3, 10.7, 0.08}},
    {"NFL 2006 New York (A)", {4.6, 59.4, 3, 10.2, 0.07}},
    {"NFL 2006 New York (N)", {4, 58.7, 3, 11, 0.06}},
    {"NFL 2006 Oakland", {4, 59.8, 4.4, 9.8, 0.08}},
    {"NFL 2006 Philadelphia", {4.5, 58.9, 3.6, 9.9, 0.08}},
    {"NFL 2006 Pittsburgh", {3.5, 60.3, 3.8, 10.6, 0.07}},
    {"NFL 2006 San Diego", {4.2, 57.1, 3, 10.5, 0.11}},
    {"NFL 2006 San Francisco", {4.1, 63.9, 2.7, 10.8, 0.07}},
    {"NFL 2006 Seattle", {4.6, 59.3, 2.4, 10.9, 0.08}},
    {"NFL 2006 St. Louis", {4.9, 59, 3.8, 11.4, 0.08}},
    {"NFL 2006 Tampa Bay", {3.9, 61.1, 2.2, 11.1, 0.05}},
    {"NFL 2006 Tennessee", {4.6, 63.2, 3.2, 10.8, 0.05}},
    {"NFL 2006 Washington", {4.5, 59.5, 1.2, 12.1, 0.04}},
};

// The lookup is a binary search, which can miss a row that is present once the order is broken, so
// a misplaced row stops the build instead. The order is that of the characters, not of the clubs:
// "New York (A)" comes before "New York (N)", and "San Francisco" before "Seattle". Two equal keys
// side by side would pass this check, and the lookup would then return only the first of them.
static_assert(std::is_sorted(std::begin(kHistoryRows), std::end(kHistoryRows),
                             [](const HistoryRow& a, const HistoryRow& b) { return a.Key < b.Key; }),
              "history rows must stay sorted by key");

}  // namespace

// Builds the key in exactly the spelling of the table rows; a difference of one character means no
// rates. The year is used as given, so 85 makes "NFL 85 Chicago", which matches nothing, where
// 1985 finds its row.
std::string HistoryKey(int seasonYear, std::string_view city) {
  // A year is printed with a leading space for its sign when it is not negative.
  std::string year = seasonYear < 0 ? std::to_string(seasonYear) : " " + std::to_string(seasonYear);
  // The year already carries its leading blank or minus sign, so none is added after "NFL": 1963
  // and " Chicago " give "NFL" + " 1963" + " " + "Chicago". Only the outer blanks of the city go;
  // those inside, as in "Green Bay", are part of the key.
  return "NFL" + year + " " + std::string(Trim(city));
}

// Takes the key as it stands, without trimming or changing case, so callers should build it with
// HistoryKey. The empty result keeps "no such row" distinct from a row whose rates happen to be 0.
std::optional<HistoryRates> LookUpHistoryRates(std::string_view historyKey) {
  // Finds the first row whose key is not less than the one sought. The comparison must order keys
  // just as the compile-time check does.
  auto it = std::lower_bound(std::begin(kHistoryRows), std::end(kHistoryRows), historyKey,
                             [](const HistoryRow& row, std::string_view key) { return row.Key < key; });
  // The search yields a position even for an absent key, so the key found must be compared. "NFL
  // 2001 Chicago" lands on "NFL 2002 Arizona" and is rejected. "NFL 2007 Chicago" sorts after the
  // last row and lands on the end, which has no key to read; hence the end test comes first.
  if (it == std::end(kHistoryRows) || it->Key != historyKey) return std::nullopt;
  // Hands out a copy, so a caller may adjust its rates without touching the table.
  return it->Rates;
}

// Folds both ways of having no rates, another kind of team and an unlisted season, into the same
// zeros. A caller that must tell a missing row apart needs LookUpHistoryRates itself.
HistoryRates TeamHistoryRates(std::string_view kindLetter, int seasonYear, std::string_view city) {
  // The key says "NFL" whatever the kind, so without this test another kind of team from Chicago
  // in 1985 would receive the professional club's rates. The whole text must equal "P"; "p" or "P
  // " gets zeros.
  if (kindLetter != "P") return {};
  // For 1985 and "Chicago" this gives 3.7, 47.7, 6.5, 13.3 and 0.12; for 1986, which has no row,
  // the default object with every rate 0.
  return LookUpHistoryRates(HistoryKey(seasonYear, city)).value_or(HistoryRates{});
}

}  // namespace huddle
