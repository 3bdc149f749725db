/*
 * Lays out player cards and returns them as lists of drawing operations, one list per sheet.
 * BuildPlayerCards takes the ticked roster lines in order, finds each card's corner, and has the
 * small or large layout draw it through a CardPen that appends to that sheet. The pen remembers
 * its position, line start and last font, so a block of text needs a MoveTo before it, and the
 * order of calls decides what goes where. Widths come from the measurer passed in, and looking up
 * a photo can remove a file from disk.
 */
#include "teamreports/player_cards.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <system_error>

#include "league/player_value.h"

namespace huddle {

CardGeometry ComputeCardGeometry(CardKind kind, double pageWidth, double pageHeight) {
  if (kind == CardKind::Small) {
    // The shares fit an 11 by 8.5 page: five widths of 2 and side margins of 0.5 fill 11, two
    // heights of 3.5 with 0.75 above and below fill 8.5. A page of 15840 by 12240 gives cards of
    // 2880 by 5040 starting at 720 and 1030, the top being raised by 50.
    return {pageWidth * 2 / 11, pageHeight * 3.5 / 8.5, pageWidth * 0.5 / 11, pageHeight * 0.75 / 8.5 - 50};
  }
  return {pageWidth / 2, pageHeight / 2, 0, 0};
}

int CardsPerSheet(CardKind kind) {
  return kind == CardKind::Small ? 10 : 4;
}

CardPlacement PlaceCard(CardKind kind, const CardGeometry& g, int k) {
  CardPlacement p;
  const int perSheet = CardsPerSheet(kind);
  // k counts from 1, so it is lowered before dividing. Small card 13 falls on sheet 1 (the second)
  // at place 2, which is column 3 of row 1.
  p.sheet = (k - 1) / perSheet;
  const int onSheet = (k - 1) % perSheet;
  if (kind == CardKind::Small) {
    p.column = onSheet % 5 + 1;
    p.row = onSheet < 5 ? 1 : 2;
    p.x0 = g.left + (p.column - 1) * g.width + 1;
    p.y0 = p.row == 1 ? g.top + 1 : g.top + g.height + 1;
  } else {
    // Odd and even k can stand in for the place because a sheet holds an even number of cards:
    // card 7 has place 2, so column 1, row 2.
    p.column = k % 2 == 1 ? 1 : 2;
    p.row = onSheet < 2 ? 1 : 2;
    p.x0 = p.column == 1 ? 1 : g.width + 1;
    p.y0 = p.row == 1 ? 1 : g.height + 1;
  }
  return p;
}

PictureSize ScalePhoto(CardKind kind, PictureSize s) {
  auto scale = [&s](double factor) {
    s.height *= factor;
    s.width *= factor;
  };
  if (kind == CardKind::Small) {
    // The test for 0 avoids a division by zero. A picture 895 high and 1000 wide doubles to 1790
    // by 2000.
    if (s.height > 0 && s.height < 1790) scale(1790 / s.height);
    if (s.height > 1890) scale(1890 / (s.height + 1));
    // Both sides shrink together, so the height limit still holds. The 1 added to the divisor
    // lands just under the limit: width 2000 becomes about 1489 and height 1790 about 1333.
    if (s.width > 1490) scale(1490 / (s.width + 1));
    return s;
  }
  // The large card limits height alone, and does so before the enlargement, so the final height is
  // 2835 at most.
  if (s.height > 1890) scale(1890 / (s.height + 1));
  scale(1.5);
  return s;
}

int UnderscoreCount(double cardWidth, double underscoreWidth) {
  if (underscoreWidth <= 0) return 0;
  // Three fewer than would fit, rounded and not below 0: width 2880 with underscores of 100 gives
  // 25.8, so 26.
  return std::max(0, static_cast<int>(std::lround(cardWidth / underscoreWidth - 3)));
}

// Puts p blanks before the text and keeps the last w characters, which right-aligns it: "42" with
// p 5 and w 4 gives two blanks and 42. Text longer than w loses its front, and when p plus the
// length is below w the column comes out narrower.
std::string CardColumn(std::string_view text, int p, int w) {
  std::string padded(static_cast<size_t>(std::max(p, 0)), ' ');
  padded += text;
  const auto keep = static_cast<size_t>(std::max(w, 0));
  return padded.size() <= keep ? padded : padded.substr(padded.size() - keep);
}

std::string CardAverage(long value, long count) {
  return fmt::format("{:.1f}", count == 0 ? 0.0 : static_cast<double>(value) / static_cast<double>(count));
}

std::string CardPercent(long part, long whole) {
  return fmt::format("{:.1f}",
                     whole == 0 ? 0.0 : static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

namespace {

bool HasPictureEnding(std::string_view name) {
  if (name.size() < 4) return false;
  std::string last(name.substr(name.size() - 4));
  // The behaviour of toupper is undefined for negative values other than EOF, so the char is made
  // unsigned first.
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // JPEG has no dot because four characters are compared, which is how a name ending in .jpeg
  // matches.
  constexpr std::array<std::string_view, 5> kEndings{".JPG", ".BMP", ".WMF", ".GIF", "JPEG"};
  return std::find(kEndings.begin(), kEndings.end(), last) != kEndings.end();
}

// Strips blanks only, no other white space, and returns a view into the caller's text, which must
// live as long as the result is used.
std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

PhotoResult ResolvePhoto(const std::filesystem::path& photoFolder, const PlayerRatings& ratings,
                         const PictureLoader& load) {
  PhotoResult result;
  // The ending is tested before the disk is touched, so a name with another ending is neither read
  // nor removed.
  if (!HasPictureEnding(Trimmed(ratings.PhotoFile))) return result;
  // A name from league data that could reach outside the photo folder is never read or removed.
  const auto file = PhotoPictureFile(ratings, photoFolder);
  if (!file) return result;
  result.file = *file;
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(*file, ec);
  // The size is asked of a regular file only; otherwise it is 0 and falls under the limit of 50
  // bytes below.
  const auto length = regular ? std::filesystem::file_size(*file, ec) : 0;
  if (ec || length <= 50) {
    // A missing file counts as empty; only a plain file is ever removed.
    if (regular) std::filesystem::remove(*file, ec);
    result.action = PhotoAction::Deleted;
    return result;
  }
  // A loader that returns nothing leaves the action as it started, and the card then shows only
  // the placeholder.
  if (const auto size = load(*file)) {
    result.action = PhotoAction::Paint;
    result.size = *size;
  }
  return result;
}

namespace {

// Courier gives each character the same width, which lets the headers and the values built by
// Columns line up.
const CardFont kCourier{"Courier New", 10, false, false, false};

CardFont Arial(double points, bool bold, bool italic) {
  return {"Arial", points, bold, italic, false};
}
CardFont Bold(CardFont f) {
  f.bold = true;
  return f;
}

// The printer's pen: texts follow each other on a line; a line end moves down one line height of
// the font in use and back to the line's start.
class CardPen {
 public:
  // Holds references, so the sheet and the measurer must outlive the pen, and the sheet must not
  // move while the pen is in use.
  CardPen(CardSheet& sheet, const TextMeasure& measure) : sheet_(sheet), measure_(measure) {}
  void MoveTo(double x, double y) {
    // The start is kept as well, so the later lines of the block return to this x.
    x_ = start_ = x;
    y_ = y;
  }
  void Print(std::string_view text, const CardFont& font) {
    sheet_.ops.push_back({CardDrawOp::Kind::Text, x_, y_, 0, 0, std::string(text), font, {}});
    x_ += measure_.TextWidth(font, text);
    last_ = font;
  }
  void EndLine() {
    // Uses the font printed last; MoveTo does not reset it.
    y_ += measure_.LineHeight(last_);
    x_ = start_;
  }
  void Line(std::string_view text, const CardFont& font) {
    Print(text, font);
    EndLine();
  }
  void EmptyLine(const CardFont& font) {
    last_ = font;
    EndLine();
  }
  void Picture(CardDrawOp::Kind kind, double x, double y, double w, double h,
               const std::filesystem::path& file = {}) {
    sheet_.ops.push_back({kind, x, y, w, h, {}, {}, file});
  }
  double Width(const CardFont& font, std::string_view text) const { return measure_.TextWidth(font, text); }
  double LineHeight(const CardFont& font) const { return measure_.LineHeight(font); }

 private:
  CardSheet& sheet_;
  const TextMeasure& measure_;
  double x_ = 0;
  double y_ = 0;
  double start_ = 0;
  CardFont last_;
};

struct Column {
  std::string text;
  int p;
  int w;
};
std::string Columns(std::initializer_list<Column> columns) {
  std::string out;
  for (const auto& c : columns) out += CardColumn(c.text, c.p, c.w);
  return out;
}
std::string N(long value) {
  return std::to_string(value);
}

std::string TrimmedText(std::string_view s) {
  return std::string(Trimmed(s));
}

// Blank positions are passed over and the separator goes only between two written ones. WR, blank
// and KR give "WR KR" on the small card, and "WRKR" on the large one, which passes no separator.
std::string JoinedPositions(const PlayerRecord& player, std::string_view separator) {
  std::string out;
  for (const auto& pos : {player.OffensePosition, player.DefensePosition, player.SpecialPosition}) {
    const auto t = Trimmed(pos);
    if (t.empty()) continue;
    if (!out.empty()) out += separator;
    out += t;
  }
  return out;
}

void UnderscoreRow(CardPen& pen, const CardFont& font, double cardWidth, double x, double y) {
  pen.MoveTo(x, y);
  pen.Print(std::string(static_cast<size_t>(UnderscoreCount(cardWidth, pen.Width(font, "_"))), '_'), font);
}

void Centred(CardPen& pen, const CardFont& font, std::string_view text, double centre, double y) {
  pen.MoveTo(centre - pen.Width(font, text) / 2, y);
  pen.Print(text, font);
}

// Ends the line, so a run of calls stacks downward from one MoveTo; the blanks in the labels align
// the values.
void RatingLine(CardPen& pen, std::string_view label, long value) {
  pen.Print(label, Bold(kCourier));
  pen.Line(N(value), kCourier);
}

void SmallRatings(CardPen& pen, const PlayerRecord& p) {
  const auto off = Trimmed(p.OffensePosition);
  if (p.Age != 0) RatingLine(pen, "Age ", p.Age);
  // These are exact matches: RB-WR still gets its blocking ratings. A player with positions on
  // both sides gets both blocks.
  if (!off.empty() && off != "WR" && off != "QB") {
    CardFont heading = Bold(kCourier);
    heading.underline = true;
    pen.Line("Block", heading);
    RatingLine(pen, "Run  ", p.BaseRunBlock);
    RatingLine(pen, "Pass ", p.BasePassBlock);
  }
  if (!Trimmed(p.DefensePosition).empty()) {
    CardFont heading = Bold(kCourier);
    heading.underline = true;
    pen.Line("Defense", heading);
    RatingLine(pen, "Run  ", p.BaseRunDefense);
    RatingLine(pen, "Pass ", p.BasePassDefense);
    RatingLine(pen, "Rush ", p.BasePassRush);
  }
}

void LargeRatings(CardPen& pen, const PlayerRecord& p) {
  const auto off = Trimmed(p.OffensePosition);
  if (p.Age != 0) RatingLine(pen, "Age ", p.Age);
  if (!off.empty() && off != "WR" && off != "QB") {
    RatingLine(pen, "Run Block  ", p.BaseRunBlock);
    RatingLine(pen, "Pass Block ", p.BasePassBlock);
    pen.EmptyLine(kCourier);
  }
  if (!Trimmed(p.DefensePosition).empty()) {
    RatingLine(pen, "Run Defense  ", p.BaseRunDefense);
    RatingLine(pen, "Pass Defense ", p.BasePassDefense);
    RatingLine(pen, "Pass Rush    ", p.BasePassRush);
    // The total is summed here from the three ratings above: 3, 4 and 5 show as 12.
    RatingLine(pen, "Defense      ", p.BasePassRush + p.BaseRunDefense + p.BasePassDefense);
    pen.EmptyLine(kCourier);
  }
  RatingLine(pen, "Durability   ", p.Durability);
  pen.EmptyLine(kCourier);
  // Only these two positions get the running ratings; the pen is already one empty line below the
  // durability.
  if (off == "RB" || off == "RB-WR") {
    RatingLine(pen, "Short Yardage ", p.ShortYardage);
    RatingLine(pen, "Breakaway     ", p.Breakaway);
  }
}

// The statistics pairs of one card, in their fixed order; `large` picks the large card's labels
// and columns.
void StatisticsPairs(CardPen& pen, const PlayerRecord& player, const StatLine& s, bool large) {
  // Writes two lines, the header and then a bold label with plain values. The blanks in a header
  // allow for the label's length and the field widths, so the three must change together.
  auto pair = [&pen](std::string_view header, std::string_view label, const std::string& values) {
    pen.Line(header, Bold(kCourier));
    pen.Print(label, Bold(kCourier));
    pen.Line(values, kCourier);
  };
  auto spacer = [&pen, large] {
    if (large) pen.EmptyLine(kCourier);
  };
  if (s.PassAttempts > 0) {
    if (large) {
      pair("     Att Cmp  Cmp%  Yds Int  Int% Td   Td%  Rate", "Pass ",
           Columns({{N(s.PassAttempts), 5, 3},
                    {N(s.Completions), 5, 4},
                    {CardPercent(s.Completions, s.PassAttempts), 5, 6},
                    {N(s.PassYards), 5, 5},
                    {N(s.PassInterceptions), 5, 4},
                    {CardPercent(s.PassInterceptions, s.PassAttempts), 5, 6},
                    {N(s.PassTouchdowns), 5, 3},
                    {CardPercent(s.PassTouchdowns, s.PassAttempts), 5, 6},
                    {fmt::format("{:.1f}", ComputePasserRating(s)), 5, 6}}));
    } else {
      pair("     Att Cmp  Yds In Td", "Pass ",
           Columns({{N(s.PassAttempts), 5, 3},
                    {N(s.Completions), 5, 4},
                    {N(s.PassYards), 5, 5},
                    {N(s.PassInterceptions), 5, 3},
                    {N(s.PassTouchdowns), 5, 3}}));
    }
    spacer();
  }
  if (s.RushAttempts > 0) {
    if (large) {
      pair("         Att  Yds  Ave Lg Td", " Rushing ",
           Columns({{N(s.RushAttempts), 5, 3},
                    {N(s.RushYards), 5, 5},
                    {CardAverage(s.RushYards, s.RushAttempts), 5, 5},
                    {N(s.RushLong), 4, 3},
                    {N(s.RushTouchdowns), 4, 3}}));
    } else {
      pair("     Att  Yds  Ave Td", " Run ",
           Columns({{N(s.RushAttempts), 5, 3},
                    {N(s.RushYards), 5, 5},
                    {CardAverage(s.RushYards, s.RushAttempts), 5, 5},
                    {N(s.RushTouchdowns), 4, 3}}));
    }
    spacer();
  }
  if (s.Receptions != 0) {
    if (large) {
      pair("            No Drop  Yds  Ave Lg Td", " Receiving ",
           Columns({{N(s.Receptions), 3, 3},
                    {N(s.Drops), 3, 5},
                    {N(s.ReceivingYards), 3, 5},
                    {CardAverage(s.ReceivingYards, s.Receptions), 4, 5},
                    {N(s.ReceivingLong), 3, 3},
                    {N(s.ReceivingTouchdowns), 3, 3}}));
    } else {
      pair("      No  Yds  Ave Td", " Rec ",
           Columns({{N(s.Receptions), 3, 3},
                    {N(s.ReceivingYards), 3, 5},
                    {CardAverage(s.ReceivingYards, s.Receptions), 4, 5},
                    {N(s.ReceivingTouchdowns), 3, 3}}));
    }
    spacer();
  }
  // Defence and the special pairs share one count: at most five of them fit on a card.
  int special = 0;
  // A defence position is enough for this pair, even with all figures at 0; the other pairs need a
  // figure that is not 0.
  if (!Trimmed(player.DefensePosition).empty()) {
    const std::string defence = Columns({{N(s.Tackles), 3, 3},
                                         {N(s.Sacks), 3, 3},
                                         {N(s.Stuffs), 3, 3},
                                         {N(s.PassesDefended), 3, 3},
                                         {N(s.Hurries), 3, 3}});
    if (large) {
      pair("         Tkl Sk St Df Hu", " Defense ", defence);
    } else {
      pair("     Tkl Sk St Df Hu", " Def ", defence);
    }
    // Each pair adds 2, so the limit of 10 means five pairs; passing, rushing and receiving do not
    // count.
    special += 2;
    if (s.Interceptions != 0) {
      const auto average = CardAverage(s.InterceptionYards, s.Interceptions);
      if (large) {
        pair("                No  Yds  Ave  Lg Td", " Interceptions ",
             Columns({{N(s.Interceptions), 3, 3},
                      {N(s.InterceptionYards), 3, 6},
                      {average, 4, 5},
                      {N(s.InterceptionLong), 4, 4},
                      {N(s.InterceptionTouchdowns), 3, 3}}));
      } else {
        pair("      No  Yds  Ave Td", " Int ",
             Columns({{N(s.Interceptions), 3, 3},
                      {N(s.InterceptionYards), 3, 5},
                      {average, 4, 5},
                      {N(s.InterceptionTouchdowns), 3, 3}}));
      }
      special += 2;
    }
  }
  // Shared by kick and punt returns. It raises the count but does not test it, so the callers
  // check the limit first; the longest return shows on the large card only.
  auto returns = [&](long count, long yards, long longest, long touchdowns, int tdPad,
                     std::string_view smallLabel, std::string_view largeLabel) {
    if (large) {
      pair("              No  Yds  Ave  Lg TD", largeLabel,
           Columns({{N(count), 3, 3},
                    {N(yards), 3, 5},
                    {CardAverage(yards, count), 4, 5},
                    {N(longest), 3, 4},
                    {N(touchdowns), tdPad, 3}}));
    } else {
      pair("      No  Yds  Ave Td", smallLabel,
           Columns({{N(count), 3, 3},
                    {N(yards), 3, 5},
                    {CardAverage(yards, count), 4, 5},
                    {N(touchdowns), tdPad, 3}}));
    }
    special += 2;
  };
  if (s.KickReturns != 0 && special < 10) {
    returns(s.KickReturns, s.KickReturnYards, s.KickReturnLong, s.KickReturnTouchdowns, 3, "KRet ",
            "Kick Returns ");
  }
  if (s.PuntReturns != 0 && special < 10) {
    returns(s.PuntReturns, s.PuntReturnYards, s.PuntReturnLong, s.PuntReturnTouchdowns, 4, "PRet ",
            "Punt Returns ");
  }
  if (s.Punts != 0 && special < 10) {
    const std::string values = Columns({{N(s.Punts), 3, 3},
                                        {N(s.PuntYards), 3, 5},
                                        {CardAverage(s.PuntYards, s.Punts), 4, 5},
                                        {N(s.PuntLong), 3, 3}});
    if (large) {
      pair("         No  Yds  Ave Lg", "Punting ", values);
    } else {
      pair("      No  Yds  Ave Lg", "Punt ", values);
    }
    special += 2;
  }
  // Kicking comes last and gives way first: defence, interceptions, kick returns, punt returns and
  // punts bring the count to 10, and it is left out. Extra points without a field goal attempt do
  // not show.
  if (s.FieldGoalAttempts != 0 && special < 10) {
    const long points = 3L * s.FieldGoalsMade + s.ExtraPointsMade;
    if (large) {
      pair("         FGA FGM   FG% XPA XPM   XP% PTS", "Kicking ",
           Columns({{N(s.FieldGoalAttempts), 3, 4},
                    {N(s.FieldGoalsMade), 3, 4},
                    {CardPercent(s.FieldGoalsMade, s.FieldGoalAttempts), 4, 6},
                    {N(s.ExtraPointAttempts), 3, 4},
                    {N(s.ExtraPointsMade), 3, 4},
                    {CardPercent(s.ExtraPointsMade, s.ExtraPointAttempts), 4, 6},
                    {N(points), 3, 4}}));
    } else {
      pair("      FG XP PTS", "Kick ",
           Columns({{N(s.FieldGoalsMade), 3, 3}, {N(s.ExtraPointsMade), 3, 3}, {N(points), 3, 4}}));
    }
    special += 2;
  }
}

// Refers to the player's records instead of copying them, so it must not outlive the slots; only
// the two composed texts are its own.
struct CardData {
  const PlayerRecord& player;
  const PlayerRatings& ratings;
  const StatLine& stats;
  std::string name;  // first and last name
  std::string team;  // season year and city
};

void SmallCard(CardPen& pen, const CardData& d, const CardGeometry& g, double x0, double y0,
               const CardJob& job, const PictureLoader& load) {
  const double w = g.width;
  const double h = g.height;
  const CardFont title = Arial(12, true, true);
  pen.MoveTo(x0, y0);
  pen.Print(d.name, title);
  UnderscoreRow(pen, Arial(8, true, true), w, x0, y0 + 85);
  // Goes into the list before the photo, at the same corner, so drawing in list order puts the
  // photo on top.
  pen.Picture(CardDrawOp::Kind::Placeholder, x0, y0 + 325, kPlaceholderWidth, kPlaceholderHeight);
  const auto photo = ResolvePhoto(job.photoFolder, d.ratings, load);
  if (photo.action == PhotoAction::Paint) {
    const auto size = ScalePhoto(CardKind::Small, photo.size);
    pen.Picture(CardDrawOp::Kind::Photo, x0, y0 + 325, size.width, size.height, photo.file);
  }
  pen.MoveTo(x0 + 0.49 * w, y0 + pen.LineHeight(kCourier) + 75);
  SmallRatings(pen, d.player);
  const double x = x0 - 5;
  // The statistics start at a share of the height, while the texts below them are set back from
  // the bottom edge by fixed distances. On a card 5040 high they start at 2167 and the positions
  // stand at 4240.
  pen.MoveTo(x, y0 + 0.43 * h);
  StatisticsPairs(pen, d.player, d.stats, false);
  const auto positions = JoinedPositions(d.player, " ");
  Centred(pen, title, positions, x + w / 2 - 1, y0 + h - 800);
  UnderscoreRow(pen, Arial(8, false, false), w, x, y0 + h - 650);
  Centred(pen, title, d.team, x + w / 2, y0 + h - 475);
}

void LargeCard(CardPen& pen, const CardData& d, const CardGeometry& g, double x0, double y0,
               const CardJob& job, const PictureLoader& load) {
  const double w = g.width;
  const double h = g.height;
  const CardFont title = Arial(18, true, true);
  std::string name = d.name;
  if (d.player.UniformNumber != 0) name += "  " + N(d.player.UniformNumber);
  pen.MoveTo(x0, y0);
  pen.Print(name, title);
  const auto positions = JoinedPositions(d.player, "");
  // The measured width is taken off so that the text ends 400 short of the card's right edge.
  pen.MoveTo(x0 + w - pen.Width(title, positions) - 400, y0);
  pen.Print(positions, title);
  UnderscoreRow(pen, Arial(8, false, false), w, x0, y0 + 290);
  const double t = pen.LineHeight(title);
  // The factor 1.5 matches the enlargement of the large photo in ScalePhoto.
  pen.Picture(CardDrawOp::Kind::Placeholder, x0, y0 + t + 255, kPlaceholderWidth * 1.5,
              kPlaceholderHeight * 1.5);
  const auto photo = ResolvePhoto(job.photoFolder, d.ratings, load);
  if (photo.action == PhotoAction::Paint) {
    const auto size = ScalePhoto(CardKind::Large, photo.size);
    pen.Picture(CardDrawOp::Kind::Photo, x0, y0 + t + 75, size.width, size.height, photo.file);
  }
  pen.MoveTo(x0 + 0.47 * w, y0 + pen.LineHeight(kCourier) + 240);
  LargeRatings(pen, d.player);
  const double x = x0 - 5;
  pen.MoveTo(x, y0 + 0.43 * h);
  StatisticsPairs(pen, d.player, d.stats, true);
  Centred(pen, Arial(12, true, true), positions, x + w / 2 - 1, y0 + h - 2250);
  UnderscoreRow(pen, Arial(8, false, false), w, x, y0 + h - 2000);
  Centred(pen, title, d.team, x + w / 2, y0 + h - 1725);
  UnderscoreRow(pen, Arial(8, false, false), w, x, y0 + h - 1400);
  // Drawn at half size. A quarter of the full width is half the drawn width, so the banner is
  // centred: 4000 becomes 2000 wide and starts 1000 left of the middle. Its lower edge lies 475
  // above the card's.
  pen.Picture(CardDrawOp::Kind::Banner, x + w / 2 - job.bannerWidth / 4, y0 + h - job.bannerHeight / 2 - 475,
              job.bannerWidth / 2, job.bannerHeight / 2);
}

}  // namespace

std::vector<CardSheet> BuildPlayerCards(const TeamSlots& slots, int slot,
                                        const std::vector<int>& rosterIndexes,
                                        const std::vector<bool>& checked, const CardJob& job,
                                        const TextMeasure& measure, const PictureLoader& load) {
  std::vector<CardSheet> sheets;
  // A slot or statistics set outside its range gives no sheets, as both are used as indexes below.
  if (slot < 1 || slot > kTeamSlots || job.statSet < 1 || job.statSet > 3) return sheets;
  const auto geometry = ComputeCardGeometry(job.kind, job.pageWidth, job.pageHeight);
  const auto& team = slots.SlotTeams[slot];
  const std::string teamLine = N(team.SeasonYear) + " " + TrimmedText(team.City);
  int k = 0;
  for (size_t line = 0; line < rosterIndexes.size() && line < checked.size(); ++line) {
    const int p = rosterIndexes[line];
    // Skipped lines do not advance k, so the cards close up without gaps.
    if (!checked[line] || p < 1 || static_cast<size_t>(p) >= slots.SlotPlayers[slot].size()) continue;
    ++k;
    const auto place = PlaceCard(job.kind, geometry, k);
    // k grows by one, so at most one sheet is added per card and the last one is the card's: small
    // card 11 has sheet 1 and opens the second.
    if (static_cast<size_t>(place.sheet) >= sheets.size()) sheets.emplace_back();
    // Each card gets a new pen, made after the sheet is added, because growing the vector may move
    // the sheets and break a held reference.
    CardPen pen(sheets.back(), measure);
    const CardData data{
        slots.SlotPlayers[slot][p], slots.SlotRatings[slot][p], slots.SlotStats[job.statSet][slot][p],
        TrimmedText(slots.SlotFirstNames[slot][p]) + " " + TrimmedText(slots.SlotLastNames[slot][p]),
        teamLine};
    if (job.kind == CardKind::Small) {
      SmallCard(pen, data, geometry, place.x0, place.y0, job, load);
    } else {
      LargeCard(pen, data, geometry, place.x0, place.y0, job, load);
    }
  }
  return sheets;
}

}  // namespace huddle
