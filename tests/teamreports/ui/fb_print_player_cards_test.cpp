// Printed player cards of a demo team, opened from the roster window's menu and printed to PDF.

#include "teamreports/ui/fb_print_player_cards.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <fstream>
#include <memory>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "league/program_settings.h"
#include "league/ui/setup_reload.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "teamreports/ui/card_printer.h"
#include "teams/roster_grid.h"
#include "teams/ui/loaded_team.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

// Prints player cards through the roster window's menu and inspects the resulting PDF files with
// command-line tools. SetUp loads a team, registers the menu opener, builds the roster and creates
// the card window in advance, with a printer chooser that directs output to `pdf`. Tests first
// pick a roster view with GridOrder, then act on the modal window through Open, which also closes
// it. Answers to the yes/no questions are queued in `messages` before the click that asks them,
// and the texts shown are read back from there.
class FBPrintPlayerCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(test::StartWithFirstTeam(session, dir.Path()), 0);
    session.messages = &messages;
    // The roster does not exist yet at this point, so the opener gets a function that looks it up
    // when needed. Registration has to come first because the roster is constructed with the
    // openers.
    AddPrintPlayerCardsOpener(openers, session, [this] { return roster.get(); });
    roster = std::make_unique<RosterWindow>(session, 1, openers);
    // The window made ahead, so that its printer can be a PDF file of the test.
    cards = new FBPrintPlayerCards(session, roster.get());
    // The chooser runs in place of a printer dialog, and returning true lets the printing go on.
    // It reads `pdf` when called, so a test may change the path after SetUp, and it counts its
    // calls to show whether a run got this far.
    cards->SetPrinterChooser([this](QPrinter& printer, QWidget*) {
      ++printerRuns;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      return true;
    });
  }
  // The roster index of every grid row of the roster view `view`.
  std::vector<int> GridOrder(int view) {
    // The view stays selected afterwards. Some tests call GridOrder only for this effect, since
    // the card window takes its order from the current view.
    roster->viewTabs()->setCurrentIndex(view);
    std::vector<int> order;
    const auto* model = roster->grid()->model();
    // Column 0 of the grid holds the roster index as a number.
    for (int row = 0; row < model->rowCount(); ++row) order.push_back(model->index(row, 0).data().toInt());
    return order;
  }
  // Opens "Print Player Cards", runs `act`, then leaves by "E&xit".
  void Open(const std::function<void(FBPrintPlayerCards&)>& act) {
    bool shown = false;
    test::OnNextModal([&](QWidget& w) {
      // The window that opens must be the one made in SetUp, otherwise the PDF chooser would not
      // be in use. A failed ASSERT here leaves only the handler, so `shown` stays false and the
      // check after the trigger fails too.
      ASSERT_EQ(&w, cards);
      shown = true;
      act(*cards);
      w.findChild<QPushButton*>("Command1")->click();
    });
    QAction* item = roster->findChild<QAction*>("PrintPlayerCardsMenu");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(shown);
  }
  // Ticks the first `lines` players and leaves the others as they are, so earlier ticks further
  // down still count.
  static void Check(FBPrintPlayerCards& w, int lines) {
    for (int i = 0; i < lines; ++i) w.playerList()->item(i)->setCheckState(Qt::Checked);
  }
  static void Click(FBPrintPlayerCards& w, const char* name) { w.findChild<QAbstractButton*>(name)->click(); }
  std::string Name(int p) const {
    return std::string(Trim(session.slots.SlotFirstNames[1][static_cast<size_t>(p)])) + " " +
           std::string(Trim(session.slots.SlotLastNames[1][static_cast<size_t>(p)]));
  }
  // Runs a PDF tool on the file and returns its standard output. Without a special case the file
  // name is the only argument. A tool that is missing or fails gives an empty or useless text, on
  // which the callers' searches for expected strings fail.
  static std::string Run(const QString& program, const std::filesystem::path& file) {
    QProcess process;
    QStringList arguments{QString::fromStdString(file.string())};
    // The text in the order it was printed, to standard output.
    if (program == "pdftotext") arguments = QStringList{"-raw"} + arguments + QStringList{"-"};
    // The option makes the tool list the embedded pictures with their sizes instead of extracting
    // them.
    if (program == "pdfimages") arguments.prepend("-list");
    process.start(program, arguments);
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
  }

  test::TempDir dir;
  Session session;
  QuietMessages messages;
  RosterOpeners openers;
  // Declared after the session, messages and openers, so the roster is destroyed before the
  // objects it was built on. The card window is its Qt child and goes with it, which is why
  // `cards` is a plain pointer.
  std::unique_ptr<RosterWindow> roster;
  FBPrintPlayerCards* cards = nullptr;
  // Member initialisers run in the order of declaration, so `dir` has to stand above this one.
  std::filesystem::path pdf = dir.Path() / "cards.pdf";
  int printerRuns = 0;
};

TEST_F(FBPrintPlayerCardsTest, ListFollowsTheGridAndEveryRunIsConfirmed) {
  const auto alphabetical = GridOrder(kAlphaView);
  // Twelve players are ticked below, so the list must have at least that many.
  ASSERT_GE(alphabetical.size(), 12u);
  Open([&](FBPrintPlayerCards& w) {
    EXPECT_EQ(w.cardPlayerList(), alphabetical);
    ASSERT_EQ(w.playerList()->count(), static_cast<int>(alphabetical.size()));
    const std::string city(Trim(session.slots.SlotTeams[1].City));
    EXPECT_EQ(w.windowTitle(), "Print player cards for " + RecordText(city));
    EXPECT_EQ(w.playerList()->item(0)->text(),
              RecordText(RTrim(session.slots.SlotPlayers[1][static_cast<size_t>(alphabetical[0])].FullName)));
    EXPECT_EQ(w.playerList()->item(0)->checkState(), Qt::Unchecked);
    test::SaveScreenshot(w, "fb_print_player_cards");

    Click(w, "PrintCommand");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "No players have been selected to print!");
    EXPECT_EQ(messages.shown[0].title, "No players have been selected to print!");

    // Select all, invert (none left), check twelve: the question counts them; No ends the run.
    Click(w, "SelectAllCommand");
    Click(w, "InvertCommand");
    EXPECT_EQ(w.playerList()->item(3)->checkState(), Qt::Unchecked);
    Check(w, 12);
    // The queued false is the "No" to the next question.
    messages.answers = {false};
    Click(w, "PrintCommand");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].question);
    EXPECT_EQ(messages.shown[1].text, "Print 12 small cards?");
    EXPECT_EQ(messages.shown[1].title, "Print 12 small cards?");

    Click(w, "CardOption_1");
    // The twelve ticks are cleared first; otherwise the question would count twelve cards instead
    // of one.
    Click(w, "UnselectCommand");
    Check(w, 1);
    messages.answers = {false};
    Click(w, "PrintCommand");
    EXPECT_EQ(messages.Texts().back(), "Print 1 large cards?");
  });
  // One refusal and two questions, and nothing else. The chooser was never called, so a "No" ends
  // the run before a printer is set up.
  EXPECT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(printerRuns, 0);
  EXPECT_FALSE(std::filesystem::exists(pdf));

  // Another view of the roster hands over another order.
  const auto byPosition = GridOrder(0);
  // The two orders must differ, or the check that follows could not tell a fresh list from the old
  // one.
  ASSERT_NE(byPosition, alphabetical);
  Open([&](FBPrintPlayerCards& w) { EXPECT_EQ(w.cardPlayerList(), byPosition); });
}

TEST_F(FBPrintPlayerCardsTest, ShowingAgainResetsTheChoicesButKeepsTheSize) {
  GridOrder(kAlphaView);
  Open([&](FBPrintPlayerCards& w) {
    EXPECT_TRUE(w.findChild<QRadioButton*>("CardOption_0")->isChecked());
    Click(w, "CardOption_1");
    w.findChild<QComboBox*>("Zlist")->setCurrentIndex(1);
    Check(w, 1);
    messages.answers = {true};
    Click(w, "PrintCommand");
    EXPECT_EQ(messages.Texts().back(), "Printing Complete!");
  });
  EXPECT_EQ(printerRuns, 1);
  // The statistics choice is stored counting from 1, so row 1 of the box becomes 2.
  EXPECT_EQ(session.game.StatSet, 2);
  Open([&](FBPrintPlayerCards& w) {
    auto* zlist = w.findChild<QComboBox*>("Zlist");
    // The box is still two entries long on the second showing, so refilling it does not add
    // duplicates. "Real Statistics" is selected again although the other entry was chosen before.
    EXPECT_EQ(zlist->count(), 2);
    EXPECT_EQ(zlist->currentText(), "Real Statistics");
    EXPECT_EQ(w.playerList()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(w.findChild<QRadioButton*>("CardOption_1")->isChecked());
  });
  EXPECT_EQ(session.game.StatSet, 2);
  // The size was saved with the settings the moment it was chosen.
  session.setup.ProgramSetup.PlayerCardSize = 0;
  // The value in memory was just set to 0, so the 1 found after reloading can only come from the
  // saved settings.
  ReloadSetup(session);
  EXPECT_EQ(session.setup.ProgramSetup.PlayerCardSize, 1);

  // A stored size other than 0 or 1 selects the large cards.
  session.setup.ProgramSetup.PlayerCardSize = 7;
  // Saved as well as set in memory, so the odd value would also be found if the settings were read
  // again.
  SaveSetup(session.setup);
  Open([&](FBPrintPlayerCards& w) {
    EXPECT_TRUE(w.findChild<QRadioButton*>("CardOption_1")->isChecked());
    Click(w, "CardOption_0");
  });
  ReloadSetup(session);
  EXPECT_EQ(session.setup.ProgramSetup.PlayerCardSize, 0);
}

TEST_F(FBPrintPlayerCardsTest, CardsPrintToOnePdfDocumentPerSheet) {
  const auto order = GridOrder(kAlphaView);
  ASSERT_GE(order.size(), 11u);
  const auto second = dir.Path() / "cards-2.pdf";
  for (const bool small : {true, false}) {
    // Both counts need exactly two sheets: 11 small cards or 5 large ones. The first sheet goes to
    // the chosen file name and the second to the same name with "-2".
    const int count = small ? 11 : 5;
    // Files left from the pass with small cards would otherwise satisfy the existence checks for
    // the large ones.
    std::filesystem::remove(pdf);
    std::filesystem::remove(second);
    Open([&](FBPrintPlayerCards& w) {
      Click(w, small ? "CardOption_0" : "CardOption_1");
      Check(w, count);
      messages.answers = {true};
      Click(w, "PrintCommand");
      EXPECT_EQ(messages.Texts().back(), "Printing Complete!");
    });
    ASSERT_TRUE(std::filesystem::exists(pdf)) << small;
    ASSERT_TRUE(std::filesystem::exists(second)) << small;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "cards-3.pdf"));
    std::string text;
    for (const auto& file : {pdf, second}) {
      const std::string info = Run("pdfinfo", file);
      EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
      // The page size shows the orientation: 792 by 612 points is landscape letter for small
      // cards, 612 by 792 is portrait for large ones.
      EXPECT_NE(info.find(small ? "792 x 612 pts (letter)" : "612 x 792 pts (letter)"), std::string::npos)
          << info;
      // The text of both sheets is joined because a player may stand on either.
      text += Run("pdftotext", file);
    }
    for (int i = 0; i < count; ++i) {
      const std::string name = Name(order[static_cast<size_t>(i)]);
      EXPECT_NE(text.find(name), std::string::npos) << name;
    }
  }
}

TEST_F(FBPrintPlayerCardsTest, PhotosArePrintedOverThePlaceholderWhenQtCanReadThem) {
  const auto photos = session.setup.ProgramFolder / "PlayerPhotos";
  std::filesystem::create_directories(photos);
  // A JPEG photo of 123 x 97 pixels with enough detail to weigh some kilobytes, and a WMF file,
  // which Qt cannot read on this platform.
  QImage face(123, 97, QImage::Format_RGB32);
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      face.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
  ASSERT_TRUE(face.save(QString::fromStdString((photos / "face.jpg").string()), "JPG", 100));
  ASSERT_GT(std::filesystem::file_size(photos / "face.jpg"), 50u);
  std::ofstream(photos / "old.wmf", std::ios::binary) << std::string(2048, 'x');

  const auto size = LoadCardPicture(photos / "face.jpg");
  ASSERT_TRUE(size.has_value());
  // Picture sizes come back at 15 units to the pixel: 97 pixels high gives 1455, and 123 wide
  // gives 1845.
  EXPECT_DOUBLE_EQ(size->height, 97 * 15);
  EXPECT_DOUBLE_EQ(size->width, 123 * 15);
  EXPECT_FALSE(LoadCardPicture(photos / "old.wmf").has_value());

  const auto order = GridOrder(kAlphaView);
  // The first two players in the grid's order are the two that Check ticks, so one card gets the
  // readable photo and the other the unreadable one.
  session.slots.SlotRatings[1][static_cast<size_t>(order[0])].PhotoFile = "face.jpg";
  session.slots.SlotRatings[1][static_cast<size_t>(order[1])].PhotoFile = "old.wmf";
  Open([&](FBPrintPlayerCards& w) {
    Check(w, 2);
    messages.answers = {true};
    Click(w, "PrintCommand");
    EXPECT_EQ(messages.Texts().back(), "Printing Complete!");
  });
  // Pictures on the sheet: the placeholder of each card and the one photo that loaded.
  const std::string images = Run("pdfimages", pdf);
  // The tool prints width and height in padded columns, so the spaces are part of the match. 123
  // by 97 is the photo at its own size and 84 by 75 the placeholder.
  EXPECT_NE(images.find("   123    97 "), std::string::npos) << images;
  EXPECT_NE(images.find("    84    75 "), std::string::npos) << images;
  // A picture that cannot be read is passed over, and its file stays where it was.
  EXPECT_TRUE(std::filesystem::exists(photos / "old.wmf"));
}

TEST_F(FBPrintPlayerCardsTest, APrinterThatCannotStartReportsTheFailure) {
  // The parent folder does not exist, so the PDF cannot be created. The new path takes effect
  // because the chooser reads `pdf` only when printing starts.
  pdf = dir.Path() / "no such folder" / "cards.pdf";
  GridOrder(kAlphaView);
  Open([&](FBPrintPlayerCards& w) {
    Check(w, 2);
    messages.answers = {true};
    Click(w, "PrintCommand");
  });
  ASSERT_FALSE(messages.shown.empty());
  // rfind with start position 0 can match only at the beginning, so this tests for the prefix; the
  // reason after it is free to vary.
  EXPECT_EQ(messages.shown.back().text.rfind("Printing failed: ", 0), 0u) << messages.shown.back().text;
  for (const auto& text : messages.Texts()) EXPECT_NE(text, "Printing Complete!");
}

}  // namespace
}  // namespace huddle
