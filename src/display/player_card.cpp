/*
 * Composes the card shown for a player on the field and works out where it goes beside his marker.
 * ShowFieldPlayerCard checks the request, fills in the photo, name and team colours, then takes
 * one of two paths: the side with the ball gets offensive ratings and statistics, the other side
 * defensive ones. Both paths read the coverage table to name the opponent in the match-up.
 * PlaceFieldPlayerCard is separate arithmetic on sizes and needs no session.
 */
#include "display/player_card.h"

#include <algorithm>
#include <string_view>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "league/pictures.h"
#include "season/main_menu.h"

namespace huddle {
namespace {

// A photo file shorter than this is damaged and deleted; one longer than the other is shown.
constexpr uintmax_t kPhotoDeleteBelow = 20;
// A file of 20 to 50 bytes is thus neither deleted nor shown.
constexpr uintmax_t kPhotoShowAbove = 50;
constexpr int kReceiverSlots = 5;  // offensive slots 1..5: the backs and receivers who are covered

size_t At(int index) {
  return static_cast<size_t>(index);
}

// The match is exact, so the text must already be trimmed.
bool OneOf(std::string_view text, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

std::string Whole(int value) {
  return std::to_string(value);
}

// The ratings of a player of the side with the ball, by his primary position.
void OffenseRatings(const PlayerRatings& r, std::string_view position, PlayerCardView& card) {
  // A position in neither list leaves the ratings blank. A WR gets only the receiving figure; the
  // others of the second list also get both blocking figures. The position passed in is a view of
  // card.Position, so that field must not be changed in here.
  if (OneOf(position, {"OL", "G-T", "C-G", "C-T", "T", "C", "G"})) {
    card.Ratings[0] = CardRatingText("Run Bk:", r.RunBlock);
    card.Ratings[1] = CardRatingText("Pass Bk:", r.PassBlock);
  } else if (OneOf(position, {"RB", "TE", "WR", "RB-WR", "TE-WR", "HB"})) {
    card.Ratings[0] = CardRatingText("Rec:", r.Receiving);
    if (position != "WR") {
      card.Ratings[1] = CardRatingText("Run Bk:", r.RunBlock);
      card.Ratings[2] = CardRatingText("Pass Bk:", r.PassBlock);
    }
  }
}

void OffenseStats(const StatLine& st, PlayerCardView& card) {
  // The captions are set even without figures, so the card keeps its layout; the tests on the
  // counts also guard the divisions.
  card.Stats[0] = " Rush: ";
  if (st.RushAttempts != 0)
    card.Stats[0] += Whole(st.RushAttempts) + "-" + Whole(st.RushYards) + "  " +
                     FormatNumber(static_cast<double>(st.RushYards) / st.RushAttempts, "#0.0");
  card.Stats[1] = "    Rec: ";
  if (st.Receptions != 0)
    card.Stats[1] += Whole(st.Receptions) + "-" + Whole(st.ReceivingYards) + "  " +
                     FormatNumber(static_cast<double>(st.ReceivingYards) / st.Receptions, "#0.0");
  card.Stats[2] = " Pass: ";
  if (st.PassAttempts != 0) {
    const double attempts = st.PassAttempts;
    // The three figures are percentages of attempts, not counts: 15 completions, 1 interception
    // and 2 touchdowns in 25 attempts give 60%, 4.0 and 8.0.
    card.Stats[2] += " " + FormatNumber(st.Completions / attempts * 100, "##0") + "% " + " In " +
                     FormatNumber(st.PassInterceptions / attempts * 100, "##0.0") + " Td " +
                     FormatNumber(st.PassTouchdowns / attempts * 100, "##0.0");
  }
}

void DefenseStats(const StatLine& st, PlayerCardView& card) {
  card.Stats[0] = " Tackles: ";
  if (st.Tackles != 0) card.Stats[0] += Whole(st.Tackles);
  card.Stats[1] = "    Sacks: ";
  if (st.Sacks != 0) card.Stats[1] += Whole(st.Sacks);
  card.Stats[2] = "           Int: ";
  if (st.Interceptions != 0) {
    // The second figure is return yards per interception: 3 for 45 yards give "3   15.0".
    // Touchdowns are added only when there are some.
    card.Stats[2] += Whole(st.Interceptions) + "   " +
                     FormatNumber(static_cast<double>(st.InterceptionYards) / st.Interceptions, "##0.0");
    if (st.InterceptionTouchdowns != 0) card.Stats[2] += "  " + Whole(st.InterceptionTouchdowns) + " Td";
  }
}

}  // namespace

// Exactly 10 still prints as " 10"; 11 and above print as " 10+".
std::string CardRatingText(const std::string& caption, int rating) {
  return caption + (rating > 10 ? std::string(" 10+") : " " + Whole(rating));
}

std::optional<PlayerCardView> ShowFieldPlayerCard(const Session& s, int side, int player) {
  const Game& g = s.game;
  if (g.QuickPlayMode == "Y") return std::nullopt;
  // Side and player index the slot arrays below, so anything out of range ends here without a
  // card.
  if (player < 1 || player > kRosterPlayers || (side != 1 && side != 2)) return std::nullopt;
  const TeamSlots& slots = s.slots;
  const PlayerRatings& ratings = slots.SlotRatings[At(side)][At(player)];
  const PlayerRecord& record = slots.SlotPlayers[At(side)][At(player)];

  PlayerCardView card;
  card.Photo = ChoosePicture(s.setup.ProgramFolder / kPhotoFolderName, ratings.PhotoFile, kPhotoDeleteBelow,
                             kPhotoShowAbove);
  card.Name = slots.SlotFirstNames[At(side)][At(player)] + " " + slots.SlotLastNames[At(side)][At(player)];
  card.Uniform = std::string(Trim(slots.SlotTeams[At(side)].Abbreviation));
  const TeamMiscRecord& misc = slots.SlotTeamMisc[At(side)];
  card.ForeColor = side == 1 ? misc.RoadForeColor : misc.HomeForeColor;
  card.BackColor = side == 1 ? misc.RoadBackColor : misc.HomeBackColor;

  // The setting counts from 0 and the statistics sets used here from 1, hence the + 1; the clamp
  // turns a stray value such as 7 into set 3.
  const int set = std::clamp<int>(s.setup.ProgramSetup.MouseOverStats + 1, 1, 3);
  const StatLine& stats = slots.SlotStats[At(set)][At(side)][At(player)];
  const FormationSlots& offense = slots.lineups.OffenseLineup[At(g.OffenseSide)][At(g.OffenseFormation)];
  const int defenseSide = g.OffenseSide == 1 ? 2 : 1;

  if (side == g.OffenseSide) {
    card.Position = std::string(Trim(record.OffensePosition));
    OffenseRatings(ratings, card.Position, card);
    // A back or receiver on the field faces the defender the pre-snap coverage gave him; one with
    // no defender recorded has no match-up to show.
    for (int slot = 1; slot <= kReceiverSlots; ++slot) {
      if (offense[At(slot)] != player) continue;
      // CoverageDefender is indexed by the receiver's player number and holds the defender's
      // player number on the other side. The range test keeps an unset entry from being used as an
      // index.
      const int defender = g.CoverageDefender[At(player)];
      if (defender >= 1 && defender <= kRosterPlayers) {
        const int rating = slots.SlotRatings[At(defenseSide)][At(defender)].PassDefense;
        card.Defended = "vs " + slots.SlotLastNames[At(defenseSide)][At(defender)] + "(" +
                        (rating > 10 ? std::string("10+") : Whole(rating)) + ")";
      }
    }
    OffenseStats(stats, card);
  } else {
    card.Position = std::string(Trim(record.DefensePosition));
    card.Ratings[0] = CardRatingText("Run:", ratings.RunDefense);
    card.Ratings[1] = CardRatingText("Pass:", ratings.PassDefense);
    card.Ratings[2] = CardRatingText("Sack:", ratings.PassRush);
    card.Ratings[3] = CardRatingText("Overall:", ratings.TotalDefense);
    // The table has no entry by defender, so his man is found by searching the receivers' slots
    // for one assigned to him. The loop does not stop at a match: a defender recorded for slots 2
    // and 4 shows the receiver of slot 4. Empty slots hold 0 and are skipped.
    for (int slot = 1; slot <= kReceiverSlots; ++slot) {
      const int receiver = offense[At(slot)];
      if (receiver == 0 || g.CoverageDefender[At(receiver)] != player) continue;
      const std::string& last = slots.SlotLastNames[At(g.OffenseSide)][At(receiver)];
      const int rating = slots.SlotRatings[At(g.OffenseSide)][At(receiver)].Receiving;
      card.Defended = rating > 10 ? "vs " + last + "(10+)" : "vs " + last + " (" + Whole(rating) + ")";
    }
    DefenseStats(stats, card);
  }
  return card;
}

// The margin depends on the marker's kind and is used only when the card would run past the bottom
// of the image. The return after the switch covers a value that matches no case.
int32_t CardBottomMargin(CardMarkerKind kind) {
  switch (kind) {
    case CardMarkerKind::Picture:
      return 20;
    case CardMarkerKind::DefenseText:
      return 25;
    case CardMarkerKind::OffenseText:
      return 40;
  }
  return 20;
}

CardPlacement PlaceFieldPlayerCard(const CardPlacementInput& in) {
  CardPlacement p;
  p.Left = in.MarkerLeft + in.MarkerWidth;
  // The card starts a tenth of its height above the marker, but not above the image: a marker at
  // 1000 and a card 3000 high give 700.
  p.Top = std::max(0, RoundHalfEven(in.MarkerTop - 0.1 * in.CardHeight));
  // In an image 3500 high that card would end at 3700, so its top becomes 3500 - 3000 - 20 = 480
  // for a picture marker.
  if (p.Top + in.CardHeight > in.ImageHeight)
    p.Top = in.ImageHeight - in.CardHeight - CardBottomMargin(in.Kind);
  // When the right side lacks room, the card flips so that its right edge touches the marker's
  // left edge.
  if (p.Left + in.CardWidth > in.RoomRight) p.Left = in.MarkerLeft - in.CardWidth;
  return p;
}

}  // namespace huddle
