/*
 * Zeroes a team's this-game tallies and turns the picture and song names in its record into file
 * paths. The reset picks one of three ClearGame overloads by the shape of each member: a pair, a
 * table, or a table split by down and to-go band. All three write only at kGameElement, so season
 * values survive. The path functions pass the stored name to StoredFileInFolder and return its
 * optional, so callers must handle an empty result.
 */
#include "model/team_misc.h"

#include "common/fixed_text.h"
#include "common/paths.h"

namespace huddle {

namespace {

template <class T>
void ClearGame(TallyPair<T>& pair) {
  pair[kGameElement] = 0;
}

// More specialised than the pair overload, so a table resolves here. N is the array size, one
// above the last index: a table of 7 run types has N = 8 and clears 1..7.
template <class T, size_t N>
void ClearGame(std::array<std::array<T, N>, 3>& table, size_t last = N - 1) {
  for (size_t k = 1; k <= last; ++k) table[kGameElement][k] = 0;
}

// A plain function beats both templates for this exact type. fill also zeroes the unused down 0
// and band 0.
void ClearGame(std::array<std::array<std::array<int16_t, 6>, 4>, 3>& table) {
  for (auto& byDown : table[kGameElement]) byDown.fill(0);
}

}  // namespace

std::optional<std::filesystem::path> LogoPictureFile(const TeamMiscRecord& misc,
                                                     const std::filesystem::path& logoFolder) {
  return StoredFileInFolder(logoFolder, misc.LogoPicture);
}

std::optional<std::filesystem::path> FieldPictureFile(const TeamMiscRecord& misc, int field,
                                                      const std::filesystem::path& stadiumFolder) {
  // Checked before the cast, since a negative number would turn into a huge index.
  if (field < 1 || field > 3) return std::nullopt;
  return StoredFileInFolder(stadiumFolder, misc.FieldPictures[static_cast<size_t>(field)]);
}

std::optional<std::filesystem::path> FightSongFile(const TeamMiscRecord& misc,
                                                   const std::filesystem::path& soundFolder) {
  std::string_view song = Trim(misc.FightSong);
  // Tested before the suffix goes on, because a blank name would otherwise become ".wav" and no
  // longer be blank.
  if (song.empty()) return std::nullopt;
  return StoredFileInFolder(soundFolder, std::string(song) + ".wav");
}

void ResetTeamGameCounters(TeamMiscRecord& m) {
  ClearGame(m.RunPlaysCalled);
  ClearGame(m.PassPlaysCalled);
  ClearGame(m.RunPlayKinds);
  ClearGame(m.PassDepths);
  ClearGame(m.PassRoutes);
  // Only the first ten option entries are cleared; the counted ones lie among them.
  ClearGame(m.DefenseOptionsCalled, 10);
  ClearGame(m.RunsLeftRight);
  ClearGame(m.PointsByPeriod);
  ClearGame(m.OpponentPointsByPeriod);
  ClearGame(m.RunCallsBySituation);
  ClearGame(m.PassCallsBySituation);
  ClearGame(m.BasicDefenseCalls);
  ClearGame(m.RunDefenseCalls);
  ClearGame(m.PassDefenseCalls);
  ClearGame(m.PreventDefenseCalls);
  ClearGame(m.GoalLineDefenseCalls);
  ClearGame(m.ChallengesUsed);
  ClearGame(m.ChallengesWon);
  ClearGame(m.BasicBlitzCalls);
  ClearGame(m.RunBlitzCalls);
  ClearGame(m.PassBlitzCalls);
  ClearGame(m.ManCoverageCalls);
  ClearGame(m.ZoneCoverageCalls);
  ClearGame(m.ShortCoverageCalls);
  ClearGame(m.NormalCoverageCalls);
  ClearGame(m.DeepCoverageCalls);
  ClearGame(m.TeamRushFirstDowns);
  ClearGame(m.TeamPassFirstDowns);
  ClearGame(m.TeamPenaltyFirstDowns);
  ClearGame(m.OppRushFirstDowns);
  ClearGame(m.OppPassFirstDowns);
  ClearGame(m.OppPenaltyFirstDowns);
  ClearGame(m.FourthDownTries);
  ClearGame(m.FourthDownsMade);
  ClearGame(m.OppFourthDownTries);
  ClearGame(m.OppFourthDownsMade);
  for (int t = 1; t <= 6; ++t) ClearGame(m.SpareTallies[t]);
  ClearGame(m.FumblesLost);
  ClearGame(m.OppFumblesLost);
  ClearGame(m.PossessionSeconds);
  ClearGame(m.OppPossessionSeconds);
}

TeamMiscRecord::TeamMiscRecord() = default;
TeamMiscRecord::~TeamMiscRecord() = default;
TeamMiscRecord::TeamMiscRecord(const TeamMiscRecord&) = default;
TeamMiscRecord::TeamMiscRecord(TeamMiscRecord&&) noexcept = default;
TeamMiscRecord& TeamMiscRecord::operator=(const TeamMiscRecord&) = default;
TeamMiscRecord& TeamMiscRecord::operator=(TeamMiscRecord&&) noexcept = default;

}  // namespace huddle
