/*
 * Checks how a published report reaches its reader: in the viewer window, through the desktop's
 * opener, as a PDF, in a saved text file or by mail. The fixture gives a session a temporary
 * program folder with a league folder inside it. Its tests publish a report into that session
 * first, then either let StatReportXXX pick the output from the report style or drive a viewer
 * directly. Modal windows are answered by callbacks, which must be registered before the step that
 * opens the window, because that step does not return until the window has closed.
 */
#include "season/ui/stat_report.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <fstream>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/recording_hooks.h"
#include "season/report_mail.h"
#include "season/report_test_text.h"
#include "season/ui/disk_choice.h"
#include "season/ui/report_output_switch.h"
#include "support/mail_stand_in.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {

// Takes the files the output switch hands to the desktop's opener.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> urls;

 public Q_SLOTS:
  // QDesktopServices finds this slot by its name, "Open", through the meta-object. It must
  // therefore stay a slot taking a QUrl in a Q_OBJECT class, and the moc include at the end of the
  // file must stay too.
  void Open(const QUrl& url) { urls.push_back(url); }
};

namespace {

void PressKey(QWidget& widget, int key, const QString& text = {}) {
  // sendEvent delivers the key directly and at once, so the widget needs no keyboard focus and the
  // effect can be checked on the next line.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
}

void Click(QWidget& widget, Qt::MouseButton button, QPointF at = {5, 5}) {
  // The button is passed twice: as the one that caused the event and as the one now held down. No
  // release follows, so the window has to react to the press alone.
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

template <class T>
T& Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(name);
  // Throwing lets the function return a reference that callers can use without a check; gtest
  // reports the exception as a failure.
  if (!child) throw std::runtime_error(std::string("no child ") + name);
  return *child;
}

struct ReportFixture : ::testing::Test {
  test::TempDir dir;
  Session session;
  // Counts the calls to the session's PaintNews callback, which SetUp points here.
  int newsPaints = 0;

  void SetUp() override {
    // The program folder is the temporary folder itself, so the scratch file lies beside the
    // League folder and not in it.
    session.setup.ProgramFolder = dir.Path();
    session.setup.LeagueFolder = dir / "League";
    std::filesystem::create_directories(session.setup.LeagueFolder);
    session.reports.PaintNews = [this] { ++newsPaints; };
  }
  std::filesystem::path ScratchFile() const { return dir / "TEMPKVN.TXT"; }

  // A box score between the visitors from Dallas (DAL) and the home team from Denver (DEN).
  void PublishBoxScore() {
    // A variable can be called slots only while Qt's keyword macros are off, which is also why the
    // class above spells out Q_SLOTS.
    auto& slots = session.slots;
    test::SetBoxScoreTeams(slots);
    // Slot 1 is the visitor and takes road colours, slot 2 is the home team and takes home
    // colours. Blue is in the high byte and red in the low one: 0x1A4BFB is red 0xFB, green 0x4B
    // and blue 0x1A, an orange.
    slots.SlotTeamMisc[1].RoadForeColor = 0xFFFFFF;
    slots.SlotTeamMisc[1].RoadBackColor = 0x6B2A00;  // dark blue
    slots.SlotTeamMisc[2].HomeForeColor = 0x1A4BFB;  // orange
    slots.SlotTeamMisc[2].HomeBackColor = 0x2C1E0C;
    // The viewer test relies on these fourteen positions, counted from 0: the title is 0, the DAL
    // player 7, the DEN player 8, the lone team name 10 and the dashes 13. The \xE9 is an accented
    // e in Windows-1252, so one line is not plain ASCII.
    PublishReport(
        session.setup, session.reports,
        {"BOXSCORE",
         {"        Dallas 17 at Denver 24", "", "Qtr        1   2   3   4  Final",
          test::AtColumn(10, "Dallas", "") + "     7   3   0   7     17",
          test::AtColumn(10, "Denver", "") + "     0  14   3   7     24", "", "Rushing      Att  Yds  Avg",
          test::AtColumn(18, "DAL", "S. Runner") + "   18   92  5.1",
          test::AtColumn(18, "DEN", "T. Back") + "   22  104  4.7", "", test::AtColumn(10, "Dallas"),
          "First downs      18", "Caf\xE9 Stadium, attendance 61,000", std::string(150, '-')}});
  }
};

TEST_F(ReportFixture, TraditionalSettingShowsTheViewerAndEscKeepsTheScratchFile) {
  PublishBoxScore();
  session.reports.ReportHeaderText = "Head";
  bool shown = false;
  test::OnNextModal([&](QWidget& modal) {
    auto* viewer = qobject_cast<STATREPORT*>(&modal);
    ASSERT_NE(viewer, nullptr);
    shown = true;
    EXPECT_EQ(viewer->windowTitle(), "Huddle Stat Report");
    EXPECT_EQ(session.reports.ReportWindowOpen, 1);
    EXPECT_EQ(viewer->LineCount(), 14);
    const auto& rows = viewer->Rows();
    // Guards the indexing below, which goes up to row 13.
    ASSERT_GE(rows.size(), 14u);
    EXPECT_EQ(rows[0].caption, RowCaption("        Dallas 17 at Denver 24"));
    EXPECT_TRUE(rows[0].look.bold);
    EXPECT_EQ(rows[7].look.back, 0x6B2A00);
    EXPECT_EQ(rows[8].look.fore, 0x1A4BFB);
    // The team-name line above the totals: a heading in the visitor's colours.
    EXPECT_EQ(rows[10].look.back, 0x6B2A00);
    EXPECT_TRUE(rows[10].look.bold);
    // The line of 150 dashes is cut to 110 characters behind one leading space.
    EXPECT_EQ(rows[13].caption, " " + std::string(110, '-'));
    EXPECT_FALSE(test::SaveScreenshot(*viewer, "stat_report").empty());
    PressKey(*viewer, Qt::Key_Escape);
  });
  // Returns only after Escape has closed the viewer. By then the report lines are gone and the
  // news has been painted once, but the header text and the scratch file remain.
  StatReportXXX(session, nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(session.reports.ReportWindowOpen, 0);
  EXPECT_TRUE(session.reports.ReportLines.empty());
  EXPECT_TRUE(std::filesystem::exists(ScratchFile()));
  EXPECT_EQ(session.reports.ReportHeaderText, "Head");
  EXPECT_EQ(newsPaints, 1);
}

TEST_F(ReportFixture, DocumentAndHtmlSettingsHandTheFileToTheOpener) {
  UrlRecorder opener;
  // Catches file URLs inside the process, so no desktop program starts during the loop.
  QDesktopServices::setUrlHandler("file", &opener, "Open");
  struct Case {
    uint8_t setting;
    const char* opened;  // empty: nothing is opened
  };
  for (const Case c : {Case{1, "TEMPKVN.TXT"}, Case{2, "TEMPKVN.htm"}, Case{3, ""}}) {
    // Removed on each pass, so finding the file afterwards proves that this setting wrote it.
    std::filesystem::remove(dir / "TEMPKVN.htm");
    opener.urls.clear();
    newsPaints = 0;
    PublishReport(session.setup, session.reports, {"STANDINGS", {"A<B>", "B"}});
    session.setup.ProgramSetup.ReportStyle = c.setting;
    StatReportXXX(session, nullptr);
    if (*c.opened) {
      ASSERT_EQ(opener.urls.size(), 1u) << int(c.setting);
      EXPECT_EQ(opener.urls[0].toLocalFile().toStdString(), (dir / c.opened).string());
    } else {
      EXPECT_TRUE(opener.urls.empty());
    }
    EXPECT_EQ(std::filesystem::exists(dir / "TEMPKVN.htm"), c.setting == 2) << int(c.setting);
    EXPECT_TRUE(std::filesystem::exists(ScratchFile()));
    EXPECT_EQ(newsPaints, 1) << int(c.setting);
  }
  // The handler is registered for the whole process, so it is taken away before the local recorder
  // is destroyed.
  QDesktopServices::unsetUrlHandler("file");
  session.setup.ProgramSetup.ReportStyle = 2;
  // Nothing new is published here, so the page is built from what the last pass left behind. The
  // first line is bold, its angle brackets are escaped, and the line ends are CRLF.
  StatReportXXX(session, nullptr);
  EXPECT_EQ(test::ReadFileBytes(dir / "TEMPKVN.htm"),
            "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER "
            "NEW>\r\n<BODY>\r\n<PRE>\r\n<B>A&lt;B&gt;\r\n</B>B\r\n</PRE>\r\n"
            "</BODY>\r\n</HEAD>\r\n</HTML>\r\n");
}

TEST_F(ReportFixture, ExitDeletesTheScratchFileAndClearsHeaderAndFooter) {
  PublishBoxScore();
  session.reports.ReportHeaderText = "Head";
  session.reports.ReportFooterText = "Foot";
  STATREPORT viewer(session);
  viewer.show();
  // Leaving by the menu is the thorough way out: unlike Escape or a click, it deletes the scratch
  // file and empties header, footer and lines.
  Child<QAction>(viewer, "ExitMenu").trigger();
  EXPECT_FALSE(viewer.isVisible());
  EXPECT_FALSE(std::filesystem::exists(ScratchFile()));
  EXPECT_TRUE(session.reports.ReportHeaderText.empty());
  EXPECT_TRUE(session.reports.ReportFooterText.empty());
  EXPECT_EQ(session.reports.ReportWindowOpen, 0);
  EXPECT_EQ(viewer.LineCount(), 0);
}

TEST_F(ReportFixture, AClickOnARowOrARightClickHides) {
  PublishBoxScore();
  session.reports.ReportFooterText = "Foot";
  test::RecordingHooks hooks;
  session.hooks = &hooks;
  for (auto button : {Qt::LeftButton, Qt::RightButton}) {
    STATREPORT viewer(session);
    viewer.show();
    // The press goes to the label that shows the rows, where either button must hide the window.
    // Further down the right button is sent to the window itself.
    Click(Child<QWidget>(viewer, "StatLabel"), button);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(std::filesystem::exists(ScratchFile()));
    EXPECT_EQ(session.reports.ReportFooterText, "Foot");
  }
  // Two viewers have been hidden by now, but with no game in progress neither may redraw the
  // scoreboard.
  EXPECT_EQ(hooks.scoreboardRedraws, 0);
  // In a game the game screen is redrawn behind it.
  session.game.GameInProgress = "Y";
  STATREPORT viewer(session);
  viewer.show();
  Click(viewer, Qt::RightButton);
  EXPECT_FALSE(viewer.isVisible());
  EXPECT_EQ(hooks.scoreboardRedraws, 1);
}

TEST_F(ReportFixture, FinePrintOpensAtItsEndAndTheScrollBarMovesThePage) {
  Report report{"FINEPRINT", {}};
  for (int i = 1; i <= 300; ++i) report.lines.push_back("play " + std::to_string(i));
  PublishReport(session.setup, session.reports, report);
  STATREPORT viewer(session);
  viewer.show();
  // TopLine counts from 1, so 280 puts "play 280" in the first row, 20 lines before the last of
  // 300.
  EXPECT_EQ(viewer.TopLine(), 280);
  EXPECT_EQ(viewer.Rows().at(0).caption, RowCaption("play 280"));
  auto& scroll = Child<QScrollBar>(viewer, "VScroll1");
  EXPECT_EQ(scroll.value(), 280);
  EXPECT_EQ(scroll.maximum(), 300);
  // Setting the value emits valueChanged just as dragging does, so the page has to follow without
  // a mouse.
  scroll.setValue(5);
  EXPECT_EQ(viewer.Rows().at(0).caption, RowCaption("play 5"));
  // One row more than the page holds, capped at 50: a page of 30 lines gives 31 rows, a page of 60
  // gives 50.
  EXPECT_EQ(static_cast<int>(viewer.Rows().size()), std::min(50, viewer.PageLines() + 1));
}

TEST_F(ReportFixture, KeyDSavesThroughTheDialogAndAsksBeforeAddingToAFile) {
  PublishBoxScore();
  STATREPORT viewer(session);
  viewer.show();
  // Runs one save from key press to closed dialogs. A choice means the name is expected to exist
  // already, so a second callback answers the question that follows; nullopt means no question is
  // expected.
  auto saveAs = [&](const std::string& name, std::optional<FileChoice> choice) {
    test::OnNextModal([&, name, choice](QWidget& modal) {
      auto* files = qobject_cast<QFileDialog*>(&modal);
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->directory().absolutePath().toStdString(), session.setup.LeagueFolder.string());
      if (choice) {
        // Registered from inside the file dialog's callback, before accept, so that it meets the
        // window that comes next and not the file dialog.
        test::OnNextModal([choice](QWidget& next) {
          auto* ask = qobject_cast<DISKCHOICE*>(&next);
          ASSERT_NE(ask, nullptr);
          EXPECT_FALSE(test::SaveScreenshot(*ask, "disk_choice").empty());
          Child<QPushButton>(*ask, *choice == FileChoice::Append ? "AppendButton" : "CancelButton").click();
        });
      }
      files->selectFile(QString::fromStdString((session.setup.LeagueFolder / name).string()));
      // accept is protected in QFileDialog but public in QDialog. The cast makes the call
      // possible, and being virtual it still runs the file dialog's own version.
      static_cast<QDialog*>(files)->accept();
    });
    PressKey(viewer, Qt::Key_D, "d");
  };
  // A bare "week" is saved in upper case with .TXT added.
  saveAs("week", std::nullopt);
  const auto saved = session.setup.LeagueFolder / "WEEK.TXT";
  ASSERT_TRUE(std::filesystem::exists(saved));
  const std::string once = test::ReadFileBytes(saved);
  // The first line takes 32 bytes: 8 spaces, 22 characters of text and the CRLF.
  EXPECT_EQ(once.substr(0, 32), "        Dallas 17 at Denver 24\r\n");
  // The lower-case name must reach the same WEEK.TXT. The added copy follows the first after two
  // CRLF pairs.
  saveAs("week.txt", FileChoice::Append);
  EXPECT_EQ(test::ReadFileBytes(saved), once + "\r\n\r\n" + once);
  saveAs("WEEK.TXT", FileChoice::Cancel);
  EXPECT_EQ(test::ReadFileBytes(saved), once + "\r\n\r\n" + once);
  EXPECT_TRUE(session.quietMessages.shown.empty());
}

TEST(DiskChoiceWindow, ClosingByTheFrameCancels) {
  // Closes the window without pressing any of its buttons.
  test::OnNextModal([](QWidget& modal) { modal.close(); });
  EXPECT_EQ(DISKCHOICE::Ask(nullptr), FileChoice::Cancel);
  DISKCHOICE window;
  EXPECT_EQ(window.windowTitle(), "File already exits");
  Child<QPushButton>(window, "OverwriteButton").click();
  EXPECT_EQ(window.Choice(), FileChoice::Output);
}

TEST_F(ReportFixture, HeaderWindowSetsOrEmptiesHeaderAndFooter) {
  PublishBoxScore();
  STATREPORT viewer(session);
  viewer.show();
  for (bool ok : {true, false}) {
    // An old header shows two things: the box opens empty instead of offering it, and Cancel
    // clears it instead of keeping it.
    session.reports.ReportHeaderText = "old";
    test::OnNextModal([ok](QWidget& modal) {
      EXPECT_EQ(modal.windowTitle(), "Enter Header For This Report");
      auto& header = Child<QLineEdit>(modal, "HeaderText");
      EXPECT_TRUE(header.text().isEmpty());
      header.setText(QString::fromUtf8("Week 3 \u00E9  "));
      Child<QLineEdit>(modal, "FooterText").setText("League office");
      if (ok) {
        EXPECT_FALSE(test::SaveScreenshot(modal, "report_header").empty());
      }
      Child<QPushButton>(modal, ok ? "OkButton" : "CancelButton").click();
    });
    Child<QAction>(viewer, "HeaderMenu").trigger();
    // The typed text loses its trailing spaces and is stored as Windows-1252, so the accented
    // letter becomes the single byte 0xE9.
    EXPECT_EQ(session.reports.ReportHeaderText, ok ? "Week 3 \xE9" : "");
    EXPECT_EQ(session.reports.ReportFooterText, ok ? "League office" : "");
  }
}

std::string PdfText(const std::filesystem::path& pdf) {
  QProcess process;
  process.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  // A tool that is not installed or takes over 20 seconds gives empty text, which the ASSERTs in
  // the test below turn into a failure.
  if (!process.waitForFinished(20000)) return {};
  return process.readAllStandardOutput().toStdString();
}

TEST_F(ReportFixture, PrintingToPdfMakesOneFilePerDocument) {
  Report report{"STANDINGS", {}};
  for (int i = 1; i <= 30; ++i) report.lines.push_back(i == 10 ? ".BOXSCORE" : "line " + std::to_string(i));
  PublishReport(session.setup, session.reports, report);
  session.reports.ReportHeaderText = "Report Head";
  session.reports.ReportFooterText = "Report Foot";
  STATREPORT viewer(session);
  viewer.show();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "report.pdf").string()));
  viewer.PrintReportTo(printer);

  const std::string first = PdfText(dir / "report.pdf");
  const std::string second = PdfText(dir / "report-2.pdf");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "report-3.pdf"));
  // pdftotext ends each page with a form feed.
  auto lastWords = [](const std::string& text) {
    // Cuts the form feed and blanks after the last word, so ends_with can test the footer. If
    // there are only blanks, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(" \r\n\t\f") + 1);
  };
  EXPECT_NE(first.find("Report Head"), std::string::npos);
  EXPECT_NE(first.find("line 9"), std::string::npos);
  EXPECT_EQ(first.find("line 11"), std::string::npos);
  EXPECT_EQ(first.find("BOXSCORE"), std::string::npos);
  EXPECT_TRUE(lastWords(first).ends_with("Report Foot"));
  // The header is printed on the first document only, the footer on both.
  EXPECT_EQ(second.find("Report Head"), std::string::npos);
  EXPECT_NE(second.find("line 11"), std::string::npos);
  EXPECT_NE(second.find("line 30"), std::string::npos);
  EXPECT_TRUE(lastWords(second).ends_with("Report Foot"));
  // The second name, report-2.pdf, is used for the printing only; the caller's printer gets its
  // own file name back.
  EXPECT_EQ(printer.outputFileName().toStdString(), (dir / "report.pdf").string());
}

TEST_F(ReportFixture, MailGoesToTheMembersWhoWantReports) {
  PublishBoxScore();
  auto& book = session.league.AddressBook[1];
  // Entered out of order on purpose: the recipients are expected by member number, 2, 4, 9. Number
  // 12 is in use and wants reports, but its six-character address is passed over.
  const std::tuple<int, const char*, const char*> members[] = {
      {4, "Ann", "ann@x.org"}, {9, "Bo", "bo@x.org"}, {2, "Cy", "cy@x.org"}, {12, "Di", "di@x.o"}};
  for (auto [n, name, email] : members) {
    book.MemberInUse[static_cast<size_t>(n)] = 1;
    book.MemberAutoReport[static_cast<size_t>(n)] = 1;
    book.MemberNames[static_cast<size_t>(n)] = FixedText(name, 70);
    book.MemberEmails[static_cast<size_t>(n)] = FixedText(email, 70);
  }
  SaveAddressBook(session.setup, session.league);
  STATREPORT viewer(session);
  viewer.show();
  {
    test::StandInMailProgram program(0);
    Child<QAction>(viewer, "EmailMenu").trigger();
    const auto arguments = program.Arguments();
    ASSERT_GE(arguments.size(), 3u);
    // The recipients end the argument list; before them, index 2 holds the subject and index 4 the
    // body.
    EXPECT_EQ(std::vector<std::string>(arguments.end() - 3, arguments.end()),
              (std::vector<std::string>{"cy@x.org", "ann@x.org", "bo@x.org"}));
    EXPECT_EQ(arguments[2], "Huddle Report");
    EXPECT_TRUE(arguments[4].starts_with("\r\n        Dallas 17 at Denver 24\r\n"));
    EXPECT_TRUE(session.quietMessages.shown.empty());
  }
  {
    test::StandInMailProgram program(1);
    Child<QAction>(viewer, "EmailMenu").trigger();
    EXPECT_EQ(session.quietMessages.Texts(), (std::vector<std::string>{"Unable to send report!"}));
  }
}

}  // namespace
}  // namespace huddle

#include "stat_report_test.moc"
