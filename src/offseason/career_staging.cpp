/*
 * Works on a copy of the league folder and swaps that copy in under a journal, so an interrupted
 * run can be undone or finished later. The CareerStaging constructor settles an older run,
 * journals "working" and copies; Commit journals "committing" and passes the moves to
 * FinishCommit. After a crash FinishInterruptedCareerRun reads the same journal and either
 * discards the copy or runs the same FinishCommit. Each state is therefore written before the work
 * it covers, and the journal is deleted last.
 */
#include "offseason/career_staging.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/file_replace.h"
#include "common/regular_file.h"
#include "stats/encyclopedia.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

// ReadJournal compares the heading and both states exactly. Changing one of these texts makes a
// journal still waiting from an interrupted run unreadable, and it is then deleted without its
// moves being finished.
constexpr const char* kJournalHeading = "Huddle career tools journal";
constexpr const char* kWorking = "working";
constexpr const char* kCommitting = "committing";
// The journal stores neither suffix, so a pending run is found again only while these stay the
// same.
constexpr const char* kStagingSuffix = ".careertools";
constexpr const char* kAsideSuffix = ".careertools-old";
constexpr const char* kStagedLeagueName = "league";

using StageFn = std::function<void(const std::string&)>;

// The characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

fs::path JournalPath(const fs::path& programFolder) {
  return programFolder / kCareerJournalFileName;
}

// Writes exactly the four lines ReadJournal expects: heading, state, league folder, archive.
void WriteJournal(const fs::path& journal, const char* state, const CareerPlaces& places) {
  ReplaceFile(journal, std::string(kJournalHeading) + "\n" + state + "\n" + places.League.string() + "\n" +
                           places.Archive.string() + "\n");
}

struct Journal {
  std::string State;
  CareerPlaces Places;
};

// The journal as written, or nothing when it is not one of ours: only the live league folder and
// an archive named as the encyclopedia's are ever taken from it, and every other place is derived
// from them with this program's own suffixes.
std::optional<Journal> ReadJournal(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  // Reading stops at five lines, enough to notice one too many: a valid file gives 4, anything
  // longer gives 5 and is refused.
  for (std::string line; lines.size() < 5 && std::getline(in, line);) lines.push_back(line);
  if (lines.size() != 4 || lines[0] != kJournalHeading) return std::nullopt;
  if (lines[1] != kWorking && lines[1] != kCommitting) return std::nullopt;
  const fs::path league(lines[2]);
  const fs::path archive(lines[3]);
  // A relative path would depend on the current folder of whichever process reads the journal, so
  // it is refused.
  if (!league.is_absolute() || !archive.is_absolute()) return std::nullopt;
  if (!SameNameIgnoringCase(archive.filename().string(), kEncyclopediaFileName)) return std::nullopt;
  Journal journal{lines[1], CareerPlacesOf(league, archive)};
  // A root folder has no name to hang the suffixes on and cannot be renamed aside.
  if (journal.Places.League.filename().empty() || journal.Places.League == journal.Places.League.root_path())
    return std::nullopt;
  return journal;
}

// Looks at the link itself and not its target, so a dangling link still counts as existing.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// File system errors are swallowed, which lets the destructor and the catch block clean up without
// throwing; a missing path is no error either.
void RemoveAll(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

// Flushes every file written under `folder` to disk (the whole file system, as Linux offers it).
void FlushFileSystem(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  FileHandle handle(fd);
  (void)::syncfs(fd);
}

// A rename, or across file systems a safe copy and a removal.
void MoveFile(const fs::path& from, const fs::path& to) {
  // The archive may lie on another file system than the staging folder, where rename fails with
  // cross_device_link. Other errors are thrown, which leaves the journal in place for another try.
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) {
    FlushFolder(to.parent_path());
    return;
  }
  if (ec != std::errc::cross_device_link) throw fs::filesystem_error("cannot move", from, to, ec);
  ReplaceFile(to, [&](std::ostream& out) {
    std::ifstream in(from, std::ios::binary);
    out << in.rdbuf();
  });
  // The source goes only after the copy is in place, so a crash in between just means the copy is
  // made again.
  fs::remove(from);
}

// The moves of a commit, each done only when still missing, so that a commit interrupted at any
// point is finished by running them again.
void FinishCommit(const CareerPlaces& p, const fs::path& journal, const StageFn& stage) {
  const fs::path parent = p.League.parent_path();
  // The staged league's presence tells how far the swap got. Both folders there: nothing has moved
  // yet. Only the staged one: the old league is already aside and the next rename is due. Only the
  // live one: the swap is done, and without the first half of this test the new league would be
  // moved aside.
  if (Exists(p.StagedLeague) && Exists(p.League)) {
    fs::rename(p.League, p.Aside);
    FlushFolder(parent);
  }
  // The four stages here and "Saving the league" in Commit make up kCareerCommitStages; they are
  // reported even when a move was not needed.
  stage("Moving the old league aside");
  if (Exists(p.StagedLeague)) {
    fs::rename(p.StagedLeague, p.League);
    FlushFolder(parent);
  }
  stage("Moving the new league in");
  // No staged archive means that it took no part in the run or has already been moved.
  if (Exists(p.StagedArchive)) MoveFile(p.StagedArchive, p.Archive);
  stage("Moving the new encyclopedia in");
  // The old league is given up only once everything new is in place, and the journal goes after
  // both folders so that an interrupted clean-up is repeated.
  RemoveAll(p.Aside);
  RemoveAll(p.Staging);
  FlushFolder(parent);
  fs::remove(journal);
  FlushFolder(journal.parent_path());
  stage("Done");
}

}  // namespace

CareerPlaces CareerPlacesOf(const fs::path& leagueFolder, const fs::path& archive) {
  fs::path league = fs::absolute(leagueFolder).lexically_normal();
  // A trailing separator leaves an empty file name: "/a/league/" becomes "/a/league", so that
  // staging is "/a/league.careertools" and not a folder inside the league.
  if (league.filename().empty()) league = league.parent_path();
  const std::string name = league.filename().string();
  CareerPlaces p;
  p.League = league;
  p.Archive = fs::absolute(archive).lexically_normal();
  p.Staging = league.parent_path() / (name + kStagingSuffix);
  p.StagedLeague = p.Staging / kStagedLeagueName;
  p.StagedArchive = p.Staging / kEncyclopediaFileName;
  p.Aside = league.parent_path() / (name + kAsideSuffix);
  return p;
}

bool LeagueFolderHoldsProgramFolder(const fs::path& leagueFolder, const fs::path& programFolder) {
  std::error_code ec;
  fs::path league = fs::weakly_canonical(fs::absolute(leagueFolder), ec);
  if (ec) league = fs::absolute(leagueFolder).lexically_normal();
  fs::path program = fs::weakly_canonical(fs::absolute(programFolder), ec);
  if (ec) program = fs::absolute(programFolder).lexically_normal();
  // Path by path: "/a/league" holds "/a/league/program" but not "/a/league2".
  auto l = league.begin();
  auto p = program.begin();
  for (; l != league.end() && p != program.end(); ++l, ++p) {
    if (l->empty()) break;  // a trailing separator
    if (*l != *p) return false;
  }
  // The league's parts ran out without a difference, so the program folder is the same or lies
  // below. With league "/a/league" and program "/a" the program runs out first and the answer is
  // false.
  return l == league.end() || l->empty();
}

// Must count what the constructor reports: each entry that is not a real directory, and the
// archive even when no file exists yet. An error ends the count early instead of throwing.
int CareerCopyStages(const fs::path& leagueFolder, bool withArchive) {
  int files = withArchive ? 1 : 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory() || it->is_symlink()) ++files;
  return files;
}

CareerStaging::CareerStaging(const fs::path& programFolder, const fs::path& leagueFolder,
                             const fs::path& archiveFolder, bool withArchive, CareerProgress* progress)
    : journal_(JournalPath(programFolder)),
      places_(CareerPlacesOf(leagueFolder, EncyclopediaPath(archiveFolder))),
      progress_(progress) {
  // The order protects data: refusal comes before any write, and the old journal is settled before
  // the leftovers are cleared. Between the two renames of a commit, the league exists only in the
  // staging and aside folders.
  if (LeagueFolderHoldsProgramFolder(leagueFolder, programFolder)) throw std::runtime_error(kCareerFolderRefusal);
  // A run that a crash interrupted is settled before a new one starts.
  FinishInterruptedCareerRun(programFolder);
  // Without a journal, whatever stands at the staging places is left over from a run that was
  // already settled.
  RemoveAll(places_.Staging);
  RemoveAll(places_.Aside);
  // Journaled before the first copy, so a crash during copying leaves a record by which the
  // partial copy is discarded.
  WriteJournal(journal_, kWorking, places_);
  try {
    fs::create_directories(places_.StagedLeague);
    for (fs::recursive_directory_iterator it(places_.League), end; it != end; ++it) {
      const fs::path target = places_.StagedLeague / fs::relative(it->path(), places_.League);
      if (it->is_symlink()) {
        fs::copy_symlink(it->path(), target);
      } else if (it->is_directory()) {
        fs::create_directory(target);
        // Directories report no stage, in step with CareerCopyStages.
        continue;
      } else {
        fs::copy_file(it->path(), target);
      }
      Stage("Copying " + it->path().filename().string());
    }
    if (withArchive) {
      if (Exists(places_.Archive)) fs::copy_file(places_.Archive, places_.StagedArchive);
      Stage("Copying the encyclopedia");
    }
  } catch (...) {
    // A constructor that throws gets no destructor call, so the clean-up is repeated here.
    RemoveAll(places_.Staging);
    std::error_code ec;
    fs::remove(journal_, ec);
    throw;
  }
}

CareerStaging::~CareerStaging() {
  // Once the journal says "committing", the staging folder may hold the only complete new league,
  // so it stays for FinishInterruptedCareerRun.
  if (committing_) return;
  RemoveAll(places_.Staging);
  std::error_code ec;
  fs::remove(journal_, ec);
}

void CareerStaging::Stage(const std::string& what) {
  if (progress_ != nullptr) progress_->Done(what);
}

void CareerStaging::Commit() {
  // "committing" promises a complete copy, so the copy is flushed before the journal says so. The
  // flag is set only after that write: if it throws, the destructor still discards the run.
  FlushFileSystem(places_.Staging);
  WriteJournal(journal_, kCommitting, places_);
  committing_ = true;
  Stage("Saving the league");
  FinishCommit(places_, journal_, [this](const std::string& what) { Stage(what); });
}

CareerRecovery FinishInterruptedCareerRun(const fs::path& programFolder) {
  const fs::path path = JournalPath(programFolder);
  if (!Exists(path)) return CareerRecovery::None;
  const std::optional<Journal> journal = ReadJournal(path);
  if (!journal) {
    // Not a journal this program wrote: nothing to finish, and nothing to act on.
    fs::remove(path);
    return CareerRecovery::None;
  }
  if (journal->State == kWorking) {
    // The journal outlives the staging folder, so a crash during this removal is handled the same
    // way at the next call.
    RemoveAll(journal->Places.Staging);
    FlushFolder(journal->Places.League.parent_path());
    fs::remove(path);
    FlushFolder(programFolder);
    return CareerRecovery::Discarded;
  }
  // Nobody watches progress here, so the stages go to an empty function.
  FinishCommit(journal->Places, path, [](const std::string&) {});
  return CareerRecovery::Completed;
}

std::string CareerRecoveryMessage(CareerRecovery recovery) {
  switch (recovery) {
    case CareerRecovery::Discarded:
      return "The last career tools run was interrupted; the league is unchanged.";
    case CareerRecovery::Completed:
      return "The last career tools run was interrupted while it saved the league; it has now been "
             "completed.";
    case CareerRecovery::None:
      break;
  }
  return {};
}

}  // namespace huddle
