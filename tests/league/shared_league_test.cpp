// A league folder that somebody else shared: links, folders and hostile names in place of its files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/film_file.h"
#include "league/agents.h"
#include "league/league_list.h"
#include "league/parks.h"
#include "league/phrase_file.h"
#include "league/program_settings.h"
#include "league/rules_file.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "model/coach_records.h"
#include "model/player_records.h"
#include "model/roster_file.h"
#include "model/team_misc.h"
#include "support/folder_entries.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using test::EntryNames;
using test::FileText;

// The name is shared by the row that puts a folder in the film's place and by the lambda that
// reads it, so the two cannot drift apart. As a namespace constant it needs no capture in that
// lambda.
constexpr const char* kFilm = "1 Boston @ Denver.flm";

// A small league made by the program's own savers, a program folder, and beside them a folder
// outside both that holds a file the league must never touch.
struct SharedLeague {
  // Members are initialised in the order they are declared, so dir must stay above the paths built
  // from it, and outside above precious.
  test::TempDir dir;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  fs::path league = dir / "league";
  fs::path program = dir / "program";
  fs::path outside = dir / "outside";
  fs::path precious = outside / "precious";

  // The order matters: the folders must exist before anything is written into them, setup must
  // point at them before the savers that take it or the session, and the city names must be set
  // before SaveSchedule, which is handed them.
  SharedLeague() {
    fs::create_directories(league);
    fs::create_directories(program);
    fs::create_directories(outside);
    std::ofstream(precious, std::ios::binary) << "precious bytes";
    Setup& setup = session->setup;
    setup.LeagueFolder = league;
    setup.ProgramFolder = program;
    League& l = session->league;
    l.CityNames[1] = "Boston";
    l.CityNames[2] = "Denver";
    SaveCityNames(league, l);
    // One game is enough: week 1, with city 1 (Boston) visiting city 2 (Denver), the same pairing
    // the film's name spells out.
    l.ScheduleCount = 1;
    l.Schedule[1].SkedStatus = "U";
    l.Schedule[1].SkedWeek = 1;
    l.Schedule[1].SkedHome = 2;
    l.Schedule[1].SkedVisitor = 1;
    SaveSchedule(league, l.CityNames, l);
    TeamSlots& slots = session->slots;
    // Slot 1 is the slot Team() asks for, so it has to hold a team before SaveTeam runs.
    slots.SlotTeams[1].City = FixedText("Boston", 15);
    slots.SlotTeams[1].SeasonYear = 1990;
    SaveTeam(*session, Team());
    SaveParks(setup, l);
    SaveSetup(setup);
  }

  // Static, so that the lambdas in the case tables can build the transfer without holding a
  // league. Saves and loads then work on the same team and slot, the one the constructor filled.
  static TeamTransfer Team() {
    TeamTransfer t;
    t.CurrentTeam = 1;
    t.TeamSlot = 1;
    t.RawTeamLoad = true;
    return t;
  }

  fs::path Folder(bool inProgramFolder) const { return inProgramFolder ? program : league; }

  // Nothing outside the league changed: the precious file is as it was, and nothing was created.
  void ExpectOutsideUntouched() const {
    EXPECT_EQ(FileText(precious), "precious bytes");
    // The listing catches what the byte check cannot: a write through a link to the missing
    // outside/new would create that file and leave precious as it was.
    EXPECT_EQ(EntryNames(outside), std::set<std::string>{"precious"});
    // The parent is listed too, so a file written beside the league folder, one step up, would
    // show.
    EXPECT_EQ(EntryNames(dir.Path()), (std::set<std::string>{"league", "outside", "program"}));
  }
};

using Action = std::function<void(Session&)>;

// The refusal names the file; anything that is not a runtime_error (a bad_alloc, a filesystem
// error) fails the test.
void ExpectRefused(const Action& action, Session& session, const char* file, const char* verb) {
  try {
    action(session);
    // ADD_FAILURE records the failure and returns, so the caller's checks on the folders still run
    // afterwards.
    ADD_FAILURE() << "not refused";
  } catch (const std::runtime_error& e) {
    std::string message = e.what();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A std::filesystem::filesystem_error is itself a runtime_error and lands here as well;
    // it fails on this line unless its text happens to begin with the verb.
    EXPECT_EQ(message.rfind(verb, 0), 0u) << message;
    EXPECT_NE(message.find(file), std::string::npos) << message;
  }
}

// One file that is both loaded and saved. The two flags choose which outcome the test expects,
// because a link may be met by a refusal, by quietly going on, or by being replaced.
struct LinkCase {
  const char* file;
  bool inProgramFolder;
  Action load;
  bool loadIsQuiet;  // a loader that never throws: it goes on without the file
  Action save;
  bool saveReplacesLink;  // a whole-file save puts a file of its own in the link's place
};

// The first two rows share the same load and save, since a team load and a team save touch both
// files. Only the file name in the message shows that the right one was refused. The lambdas take
// the session as a parameter, so each run can hand them a fresh league.
std::vector<LinkCase> LinkCases() {
  auto loadTeam = [](Session& s) { LoadTeam(s, SharedLeague::Team()); };
  auto saveTeam = [](Session& s) { SaveTeam(s, SharedLeague::Team()); };
  return {
      {"TEAMMISC", false, loadTeam, false, saveTeam, false},
      {kCoachFileName, false, loadTeam, false, saveTeam, false},
      {kCityFileName, false, [](Session& s) { LoadCityNames(s.setup.LeagueFolder, s.league); }, false,
       [](Session& s) { SaveCityNames(s.setup.LeagueFolder, s.league); }, false},
      {kScheduleFileName, false,
       [](Session& s) { LoadSchedule(s.setup.LeagueFolder, s.league.CityNames, s.league); }, false,
       [](Session& s) { SaveSchedule(s.setup.LeagueFolder, s.league.CityNames, s.league); }, true},
      {kParksFile, true, [](Session& s) { LoadParks(s.setup, s.league); }, true,
       [](Session& s) { SaveParks(s.setup, s.league); }, false},
      {kSetupFileName, true,
       [](Session& s) { LoadSetup(s.setup, s.tables, s.setup.ProgramFolder, std::nullopt); }, true,
       [](Session& s) { SaveSetup(s.setup); }, false},
  };
}

TEST(SharedLeague, ALinkInPlaceOfAFileIsRefusedAndNothingIsWrittenThroughIt) {
  for (const auto& c : LinkCases()) {
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(c.file) +
                   (dangling ? ", link to a missing file" : ", link to a file outside"));
      // A new league for each row and each kind of link, so that nothing left by one run can
      // affect the next.
      SharedLeague l;
      const fs::path entry = l.Folder(c.inProgramFolder) / c.file;
      // The real file has to go first, because create_symlink fails when the name is already
      // taken.
      fs::remove(entry);
      // The two targets catch different mistakes: writing through the link to precious changes its
      // bytes, while writing through the dangling one creates outside/new.
      fs::create_symlink(dangling ? l.outside / "new" : l.precious, entry);
      Session& s = *l.session;

      if (c.loadIsQuiet) {
        EXPECT_NO_THROW(c.load(s));
      } else {
        ExpectRefused(c.load, s, c.file, "cannot read");
      }
      // Loading is checked as well as saving, because a loader that creates a missing file could
      // do so through a dangling link.
      l.ExpectOutsideUntouched();
      // A loader that goes on quietly may have left the folders; the save is aimed at them again.
      s.setup.LeagueFolder = l.league;
      s.setup.ProgramFolder = l.program;

      if (c.saveReplacesLink) {
        c.save(s);
        // symlink_status looks at the entry itself. Plain status would follow the link to precious
        // and report a regular file even if the link had never been replaced.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
      } else {
        // The shorter prefix accepts any message that begins with "cannot", whichever step of the
        // save refuses. The link must then still be there, so a refused save may not have removed
        // it first.
        ExpectRefused(c.save, s, c.file, "cannot");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(entry)));
      }
      l.ExpectOutsideUntouched();
    }
  }
}

// Like LinkCase but for loading only: no save is tried on a folder.
struct FolderCase {
  const char* file;
  bool inProgramFolder;
  Action load;
  bool loadIsQuiet;  // a loader that promises not to throw
};

// Each row replaces one file only. That is why LoadDraftLog and LoadRulesFiles appear twice: each
// of the two files they use must be handled when it alone is a folder.
std::vector<FolderCase> FolderCases() {
  auto quiet = true;
  return {
      {kAgentsFileName, false, [](Session& s) { LoadAgents(s.setup, s.league, *s.dice); }, false},
      {kPhraseFile, true, [](Session& s) { LoadPlayPhrases(s.setup, s.league); }, false},
      {kRecordsFile, false, [](Session& s) { LoadRecords(s.setup, s.league); }, false},
      {kPlayoffsFile, false, [](Session& s) { LoadPlayoffs(s.setup, s.league); }, false},
      {kDraftLogFile, false, [](Session& s) { LoadDraftLog(s.setup, s.league); }, false},
      {kDraftLogTextFile, false, [](Session& s) { LoadDraftLog(s.setup, s.league); }, false},
      {"FB3.1", false, [](Session& s) { LoadTeam(s, SharedLeague::Team()); }, false},
      {kFilm, false, [](Session& s) { ReadFilmFile(s.setup.LeagueFolder, kFilm, s.game); }, false},
      {kScheduleFileName, false,
       [](Session& s) { LoadSchedule(s.setup.LeagueFolder, s.league.CityNames, s.league); }, false},
      {kCityFileName, false, [](Session& s) { LoadCityNames(s.setup.LeagueFolder, s.league); }, false},
      // The address book's loader takes an unreadable file for a lost league folder and says so.
      {kAddressBookFile, false, [](Session& s) { EXPECT_TRUE(LoadAddressBook(s.setup, s.league)); }, quiet},
      {kParksFile, true, [](Session& s) { LoadParks(s.setup, s.league); }, quiet},
      {kSetupFileName, true,
       [](Session& s) { LoadSetup(s.setup, s.tables, s.setup.ProgramFolder, std::nullopt); }, quiet},
      {kRulesFileName, false, [](Session& s) { LoadRulesFiles(s.setup.LeagueFolder, 1990, s.league); },
       quiet},
      {kLegacyRulesFileName, false, [](Session& s) { LoadRulesFiles(s.setup.LeagueFolder, 1990, s.league); },
       quiet},
      {kDivisionFileName, false, [](Session& s) { LoadDivisionNames(s.setup.LeagueFolder, s.league); },
       quiet},
  };
}

TEST(SharedLeague, AFolderInPlaceOfAFileCannotBeRead) {
  for (const auto& c : FolderCases()) {
    SCOPED_TRACE(c.file);
    SharedLeague l;
    const fs::path entry = l.Folder(c.inProgramFolder) / c.file;
    // fs::remove returns false for a missing file instead of throwing, so a row's file need not be
    // one that the league's constructor saved.
    fs::remove(entry);
    fs::create_directory(entry);
    // A file inside makes the folder one that a plain remove cannot delete, and the listing at the
    // end shows that the loader neither emptied it nor added to it.
    std::ofstream(entry / "inside") << "x";
    if (c.loadIsQuiet) {
      EXPECT_NO_THROW(c.load(*l.session));
    } else {
      ExpectRefused(c.load, *l.session, c.file, "cannot read");
    }
    EXPECT_TRUE(fs::is_directory(entry));
    EXPECT_EQ(EntryNames(entry), std::set<std::string>{"inside"});
  }
}

TEST(SharedLeague, AFolderNamedLikeTheLegacyRulesDoesNotKeepTheRulesFromBeingSaved) {
  SharedLeague l;
  fs::create_directory(l.league / kLegacyRulesFileName);
  League& league = l.session->league;
  LoadRulesFiles(l.league, 1990, league);
  // The rules file has its full length after the load alone, before SaveRules is called. file_size
  // throws when the file is missing, so that would fail the test as well.
  EXPECT_EQ(fs::file_size(l.league / kRulesFileName), 1041u);
  league.LeagueRules.LeagueName = "Saved";
  EXPECT_NO_THROW(SaveRules(l.league, league.LeagueRules));
  // Loading into a second League means the name can only have come from the disk, not from the
  // object just edited.
  League again;
  LoadRulesFiles(l.league, 1990, again);
  EXPECT_EQ(RTrim(again.LeagueRules.LeagueName), "Saved");
}

TEST(SharedLeague, HostileFileNamesInRecordsNameNoFile) {
  // The path is only joined and compared, so the folder need not exist.
  const fs::path folder = "/program/TeamLogos";
  const std::vector<std::string> names = {
      "../../etc/passwd",   "/etc/passwd", "..", "a/b.jpg", "..\\..\\x.jpg", "", "     ",
      std::string(5, '\0'), "x\x01y.jpg"};
  for (const std::string& bad : names) {
    SCOPED_TRACE(bad);
    TeamMiscRecord misc;
    // FixedText fits each name to its field's width. The longest name here has 16 characters, so
    // even the 24 of FightSong does not cut it, and every field gets the whole hostile text.
    misc.LogoPicture = FixedText(bad, 50);
    misc.FightSong = FixedText(bad, 24);
    for (int i = 1; i <= 3; ++i) misc.FieldPictures[i] = FixedText(bad, 30);
    PlayerRatings ratings;
    ratings.PhotoFile = FixedText(bad, 40);
    EXPECT_FALSE(LogoPictureFile(misc, folder));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(FieldPictureFile(misc, i, folder)) << i;
    EXPECT_FALSE(PhotoPictureFile(ratings, folder));
    // The song's name gets ".wav": ".." becomes "...wav", an ordinary file in the folder.
    auto song = FightSongFile(misc, folder);
    if (bad == "..") {
      EXPECT_EQ(song, folder / "...wav");
    } else {
      // The added suffix helps none of the other names: a separator, a control character or a
      // field with nothing in it is refused for the song as for the pictures.
      EXPECT_FALSE(song);
    }
  }
}

TEST(SharedLeague, StoredFileNamesNameTheirFileInTheirFolder) {
  test::TempDir dir;
  // The file on disk differs from the stored name in letter case, and the stored name also has
  // leading blanks. The expected path has the spelling found on disk.
  std::ofstream(dir / "oilers.GIF") << "gif";
  TeamMiscRecord misc;
  misc.LogoPicture = FixedText("  Oilers.gif", 50);  // an existing file of another case is the one meant
  misc.FightSong = FixedText("Kvn Cheer 4", 24);
  misc.FieldPictures[1] = FixedText("KvnH-Dry-DENVER2-P.jpg", 30);
  misc.FieldPictures[2] = FixedText("..", 30);
  PlayerRatings ratings;
  ratings.PhotoFile = FixedText("Smith_John.JPEG", 40);
  EXPECT_EQ(LogoPictureFile(misc, dir.Path()), dir / "oilers.GIF");
  // No such file exists here, nor do the field and photo pictures expected below. A plain name
  // still yields its path, so a caller must not take a result as proof that the file is there.
  EXPECT_EQ(FightSongFile(misc, dir.Path()), dir / "Kvn Cheer 4.wav");
  EXPECT_EQ(FieldPictureFile(misc, 1, dir.Path()), dir / "KvnH-Dry-DENVER2-P.jpg");
  // Each picture is judged by itself: the bad name in field 2 gives no file, while field 1 of the
  // same record does.
  EXPECT_FALSE(FieldPictureFile(misc, 2, dir.Path()));
  // Valid picture numbers are 1 to 3; the numbers just outside, 0 and 4, give no file.
  EXPECT_FALSE(FieldPictureFile(misc, 0, dir.Path()));
  EXPECT_FALSE(FieldPictureFile(misc, 4, dir.Path()));
  EXPECT_EQ(PhotoPictureFile(ratings, dir.Path()), dir / "Smith_John.JPEG");
}

}  // namespace
}  // namespace huddle
