/*
 * Settles the few facts a resolved play's narration owes the engine and copies whatever lines
 * stand in PbpLines into the play's film entry; it composes no lines itself. BuildPlayDescription
 * draws the phrases and sets the names first, then ShowPlayByPlay stores the film and counts the
 * play in the history. They share nothing but the session's Game, and a replayed play leaves film
 * and history untouched.
 */
#include "engine/play_narrator.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/snap_players.h"
#include "model/game.h"

namespace huddle {
namespace {

constexpr size_t kFilmLineWidth = 40;
constexpr size_t kFilmCityWidth = 15;

// A side other than 1 or 2 reads entry 0, so a bad side cannot index outside the slot arrays.
size_t SideIndex(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

std::string LastName(const Session& s, int32_t side, int32_t player) {
  if (player < 1 || player > kRosterPlayers) return "";
  return std::string(RTrim(s.slots.SlotLastNames[SideIndex(side)][static_cast<size_t>(player)]));
}

std::string ShortName(const Session& s, int32_t side, int32_t player) {
  if (player < 1 || player > kRosterPlayers) return "";
  return std::string(RTrim(s.slots.SlotShortNames[SideIndex(side)][static_cast<size_t>(player)]));
}

// This play's wording of every phrase: the library's first variant, or the built-in phrase where
// the library holds none.
void DrawPhrases(Session& s) {
  Game& g = s.game;
  const PhraseSlots& library = s.league.PlayPhrases[1];
  for (int slot = 1; slot <= kPhraseSlots; ++slot) {
    const std::string_view stored = RTrim(library[static_cast<size_t>(slot)]);
    g.DrawnPhrases[static_cast<size_t>(slot)] =
        stored.empty() ? std::string(BuiltInPhrase(slot)) : std::string(stored);
  }
  // Copied after the loop, or they would still hold the previous play's wording.
  g.SticksPhrase = g.DrawnPhrases[157];
  g.FirstDownPhrase = g.DrawnPhrases[160];
}

}  // namespace

void DrawLadderReceiver(Session& s) {
  Game& g = s.game;
  auto taker = [&](int32_t slot) {
    const int32_t player = OffensePlayerInSlot(g, s.slots, slot);
    return player != 0 && player != g.BallCarrier ? player : 0;
  };
  int32_t fallback = 0;
  // Finding the first eligible slot before rolling shows that the draw below can succeed; with
  // none, no dice are used.
  for (int32_t slot = 1; slot <= 5 && fallback == 0; ++slot) fallback = taker(slot);
  g.LadderReceiver = fallback;
  if (fallback == 0) return;
  for (int32_t draw = 0; draw < kMaxLadderDraws; ++draw) {
    const int32_t player = taker(s.dice->RollDice(5));
    if (player != 0) {
      g.LadderReceiver = player;
      return;
    }
  }
}

void StandInNarrator::BuildPlayDescription(Session& s) {
  Game& g = s.game;
  DrawPhrases(s);
  g.BallCarrierName = LastName(s, g.OffenseSide, g.BallCarrier);
  // On FAKEPASS the punter throws, and his short name is used where other passers give their last
  // name.
  g.PasserName = g.PlayCall == "FAKEPASS"
                     ? ShortName(s, g.OffenseSide, s.slots.lineups.Punter[SideIndex(g.OffenseSide)])
                     : LastName(s, g.OffenseSide, g.Passer);
  if (g.PlayKind == 2 && g.PassRoute == "LADDER") DrawLadderReceiver(s);
}

void StandInNarrator::ColorCommentary(Session&) {}

void StandInNarrator::ShowPlayByPlay(Session& s) {
  Game& g = s.game;
  if (g.ReplayingHistory == "Y") return;
  StorePlayInFilm(s);
  ++g.PlayHistoryCount;
  std::fill_n(g.LineBallSpot.begin(), 26, Game::kNoBallSpot);
}

namespace {

// `text` cut or padded to `width` characters, written into `out` in place: a film entry written
// again (a later game of the session) keeps its strings' room.
void Fit(std::string& out, std::string_view text, size_t width) {
  out.assign(text.substr(0, width));
  out.resize(width, ' ');
}

}  // namespace

// During mass play both halves are false, so even a league game keeps no film.
bool FilmKept(const Session& s) {
  return NarrationTextRead(s) || (s.game.GameType != "E" && !MassPlayRunning(s));
}

void StorePlayInFilm(Session& s) {
  Game& g = s.game;
  if (g.ReplayingHistory == "Y" || g.NetClient == "Y") return;
  if (g.FilmPlayCount < 1 || g.FilmPlayCount > kFilmCapacity) return;
  if (!FilmKept(s)) return;
  FilmPlay& film = g.GameFilm[static_cast<size_t>(g.FilmPlayCount)];
  // Clamped before the cast: 300 lines become 255, where a plain cast would wrap to 44.
  film.LineCount = static_cast<uint8_t>(std::clamp(g.PbpLineCount, 0, 255));
  Fit(film.VisitorName, s.slots.SlotTeams[1].City, kFilmCityWidth);
  Fit(film.HomeName, s.slots.SlotTeams[2].City, kFilmCityWidth);
  // A game nobody watches keeps no lines in its film: nobody views it.
  if (!NarrationTextRead(s)) return;
  for (size_t line = 1; line <= film.Lines.size(); ++line) {
    // PbpLines counts from 1 and film.Lines from 0. Lines past the count are written as blanks, so
    // a reused entry shows nothing of an earlier play.
    const bool written = line <= static_cast<size_t>(std::max(g.PbpLineCount, 0)) && line < g.PbpLines.size();
    Fit(film.Lines[line - 1], written ? std::string_view(g.PbpLines[line]) : std::string_view(), kFilmLineWidth);
  }
}

}  // namespace huddle
