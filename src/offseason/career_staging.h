#pragma once

// The roll-over changes every club, the free-agent pool and the encyclopedia archive; a crash
// midway must leave either the league as it was or the finished roll-over, never a mix. So it
// runs as copy and swap with a journal:
//
//   1. The journal in the program folder is written as "working" with the live league folder and
//      archive; the league folder is copied into a staging folder beside it ("<league>.careertools",
//      the copy in its "league" folder) and, when the archive takes part, the archive next to it.
//   2. Every step runs on the staging copy; nothing live is touched.
//   3. Commit: the staging copy is flushed to disk and the journal becomes "committing"; the live
//      folder moves aside ("<league>.careertools-old"), the staged copy takes the live name, the
//      staged archive replaces the live one; then the old folder, the staging folder and the
//      journal are deleted.
//   4. A journal left behind by a crash is finished at program start and when the career tools
//      open: "working" discards the staging folder, "committing" does the moves still missing.
//
// The journal must stay put while the league folder moves, so a league folder that is the program
// folder, or holds it, is refused before anything is touched (kCareerFolderRefusal): moving it
// aside would take the journal along (and every other league, picture and sound in it).

#include <filesystem>
#include <string>

namespace huddle {

// Where the roll-over tells how far it is: the number of stages first, then the end of each
// (a file copied, a step run, a move of the commit).
class CareerProgress {
 public:
  virtual ~CareerProgress() = default;
  virtual void Start(int stages) = 0;
  virtual void Done(const std::string& stage) = 0;
};

inline constexpr const char* kCareerJournalFileName = "CAREERTOOLS.JNL";
inline constexpr const char* kCareerFolderRefusal =
    "The career tools cannot roll over a league kept in the program folder, or in a folder that holds "
    "it; move the league into a folder of its own first.";
// The stages of a commit, whether the archive takes part or not.
inline constexpr int kCareerCommitStages = 5;

// The places of one run, all derived from the live league folder and archive.
struct CareerPlaces {
  std::filesystem::path League;         // the live league folder
  std::filesystem::path Archive;        // the live archive file (it may not exist yet)
  std::filesystem::path Staging;        // beside the league folder
  std::filesystem::path StagedLeague;   // the league copy the steps work on
  std::filesystem::path StagedArchive;  // the archive copy, in the staging folder
  std::filesystem::path Aside;          // where the live folder waits during the commit
};

CareerPlaces CareerPlacesOf(const std::filesystem::path& leagueFolder, const std::filesystem::path& archive);

// The stages of copying the league folder (one per file) and, with `withArchive`, the archive.
int CareerCopyStages(const std::filesystem::path& leagueFolder, bool withArchive);

// Whether the league folder is the program folder or holds it (links and ".." resolved).
bool LeagueFolderHoldsProgramFolder(const std::filesystem::path& leagueFolder,
                                    const std::filesystem::path& programFolder);

// One run's staging copy. The constructor journals "working" and makes the copy; the destructor
// discards the copy and the journal unless Commit() finished. A league folder that is or holds the
// program folder throws std::runtime_error kCareerFolderRefusal, with nothing written.
class CareerStaging {
 public:
  CareerStaging(const std::filesystem::path& programFolder, const std::filesystem::path& leagueFolder,
                const std::filesystem::path& archiveFolder, bool withArchive, CareerProgress* progress);
  ~CareerStaging();
  CareerStaging(const CareerStaging&) = delete;
  CareerStaging& operator=(const CareerStaging&) = delete;

  // The league folder the steps work on.
  const std::filesystem::path& StagedLeague() const { return places_.StagedLeague; }
  // The folder holding the staged archive ("FBEncyclopedia").
  const std::filesystem::path& StagedArchiveFolder() const { return places_.Staging; }

  // Swaps the staged league and archive in. A failure midway leaves the journal "committing",
  // so that the next start finishes the moves.
  void Commit();

 private:
  void Stage(const std::string& what);

  std::filesystem::path journal_;
  CareerPlaces places_;
  CareerProgress* progress_;
  bool committing_ = false;
};

enum class CareerRecovery { None, Discarded, Completed };

// Finishes a run that a crash interrupted, by the journal in `programFolder`.
CareerRecovery FinishInterruptedCareerRun(const std::filesystem::path& programFolder);

// What the user is told after a recovery (empty for None).
std::string CareerRecoveryMessage(CareerRecovery recovery);

}  // namespace huddle
