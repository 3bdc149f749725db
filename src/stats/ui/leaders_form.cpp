/*
 * Shows the league leaders one category at a time and builds a custom report from them. The
 * choices live in the session's ProgramSetup: the controls write to it, and the Fill methods and
 * Activate set the controls from it. LoadLeadersIntoWindow turns those choices into tables_,
 * DisplayLeadersByTab derives panel_ from tables_, the current tab and the highlighted team, and
 * PaintPanel copies panel_ to the labels. Setting a combo box can run its handler, which may save,
 * load and paint, so signals are blocked where a list is merely being filled and let through where
 * the handler is wanted.
 */
#include "stats/ui/leaders_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/input_rules.h"
#include "league/ui/setup_reload.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "stats/leaders/leader_lists.h"
#include "stats/leaders/report_scope.h"
#include "stats/leaders_report.h"

namespace huddle {

namespace {

constexpr int kTwipsPerPixel = 15;
// In pixels, as are the column positions and widths below.
constexpr int kPanelMargin = 4;
// The secondary columns: the left one right of the widest main lines that share the panel with
// it, the right one 200 twips right of the left one.
constexpr int kLeftColumnX = 430;
constexpr int kSecondaryWidth = 215;
// 430 + 215 + 13 = 658, since 200 twips are 13 whole pixels.
constexpr int kRightColumnX = kLeftColumnX + kSecondaryWidth + 200 / kTwipsPerPixel;
// 30 twips are 2 pixels, plus 1 makes 3.
constexpr int kBlockGap = 30 / kTwipsPerPixel + 1;

// This array and the two below are indexed by category and must keep the same order: index 3 is
// "Ints" here, "INTERCEPTIONSCheck" and "Interceptions" there.
constexpr std::array<const char*, kLeaderCategories> kTabCaptions = {
    "Rushing",  "Receiving", "Passing", "Ints",    "Sacks",   "Tackles",
    "Kick Ret", "Punt Ret",  "Kicking", "Punting", "Fumbles", "Scoring"};
constexpr std::array<const char*, kLeaderCategories> kCheckNames = {
    "RUSHINGCHECK", "RECEIVINGCheck", "PASSINGCheck",     "INTERCEPTIONSCheck",
    "SACKSCheck",   "TACKLESCheck",   "KICKRETURNSCheck", "PUNTRETURNSCHECK",
    "KICKINGCheck", "PUNTINGCheck",   "FUMBLESCheck",     "ScoringCheck"};
constexpr std::array<const char*, kLeaderCategories> kCheckCaptions = {
    "Rushing",      "Receiving",    "Passing", "Interceptions", "Sacks",   "Tackles",
    "Kick Returns", "Punt Returns", "Kicking", "Punting",       "Fumbles", "Scoring"};
// "Top 5" to "Top 50" in steps of five, then "All".
constexpr int kPrimaryChoices = 11;
// As above with "None" in front, so one index means different counts in the two lists: 2 is "Top
// 15" for the primary leaders and "Top 10" for the secondary ones.
constexpr int kSecondaryChoices = 12;
// "All Teams", two conferences and 18 places for divisions. A stored group of 21 or more is read
// as "All Teams".
constexpr int kGroupChoices = 21;
// The settings keep the highlighted team's abbreviation in 3 characters.
constexpr int kHighlightWidth = 3;

// Red sits in the lowest byte, the reverse of Qt's packed order: 0x0000FF is pure red and 0xFF0000
// pure blue.
QColor ColorOf(int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Stored texts are in code page 1252 and Qt expects UTF-8 here; Utf8ToCp1252 is the way back.
QString Text(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QFont LeaderFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFamily("DejaVu Sans Mono");
  // If the named family is not installed, the hint steers the substitution, which keeps the padded
  // columns of the lines in place as long as a fixed-pitch font is found.
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(9.75);
  return font;
}

QLabel* PanelLabel(QWidget* panel, const QString& name, const QFont& font) {
  auto* label = new QLabel(panel);
  label->setObjectName(name);
  label->setFont(font);
  // Without this a label does not paint its palette's Window colour, and the background set in
  // Paint would not show.
  label->setAutoFillBackground(true);
  // Keeps Qt from treating a text that looks like markup as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

void Paint(QLabel* label, const LeaderLabel& look, const QFont& font) {
  // Starts from the plain font at each call, so a label that was a heading loses its bold and
  // underline when it next shows an ordinary line.
  QFont f = font;
  f.setBold(look.Heading);
  f.setUnderline(look.Heading);
  label->setFont(f);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ColorOf(look.Back));
  palette.setColor(QPalette::WindowText, ColorOf(look.Fore));
  label->setPalette(palette);
  label->setText(Text(look.Text));
}

}  // namespace

// Creates the controls, connects them, then fills the lists from the settings. The connections
// come before the filling, because the Fill methods rely on the handlers to store and load.
LEADERFORM::LEADERFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  BusyCursor busy;
  setObjectName("LEADERFORM");
  setWindowTitle("Huddle League Leaders");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  tabs_ = new QTabBar;
  tabs_->setObjectName("SSTab1");
  for (const char* caption : kTabCaptions) tabs_->addTab(caption);

  // The white panel and its label arrays.
  const QFont font = LeaderFont();
  // The same font is used for measuring here and for painting later; a larger one in Paint would
  // be cut off, as the label heights stay fixed.
  const int lineHeight = QFontMetrics(font).height() + 1;
  picture_ = new QWidget;
  picture_->setObjectName("LeaderPicture");
  picture_->setAutoFillBackground(true);
  QPalette white = picture_->palette();
  white.setColor(QPalette::Window, Qt::white);
  picture_->setPalette(white);
  const int panelWidth = kRightColumnX + kSecondaryWidth + kPanelMargin;
  int bottom = 0;
  for (int i = 0; i < kMainLeaderLabels; ++i) {
    QLabel* label = PanelLabel(picture_, QString("MainLeaderLabel_%1").arg(i), font);
    // Full width up to the left secondary column for now; PaintPanel narrows or widens it to suit
    // the tab.
    label->setGeometry(kPanelMargin, kPanelMargin + i * lineHeight,
                       kLeftColumnX - kPanelMargin, lineHeight);
    mainLabels_[static_cast<size_t>(i)] = label;
    bottom = std::max(bottom, label->geometry().bottom());
  }
  for (int i = 0; i < kSecondaryLabels; ++i) {
    // The first half of the labels forms the left column and the second half the right one,
    // numbered from its own top.
    const bool right = i >= kSecondaryLabels / 2;
    const int row = right ? i - kSecondaryLabels / 2 : i;
    // The left column has a gap after each six lines: row 7 is moved down by 3 pixels and row 13
    // by 6. The right column runs without gaps.
    const int gaps = right ? 0 : row / 6;
    QLabel* label = PanelLabel(picture_, QString("SecLabel_%1").arg(i), font);
    label->setGeometry(right ? kRightColumnX : kLeftColumnX,
                       kPanelMargin + row * lineHeight + gaps * kBlockGap, kSecondaryWidth, lineHeight);
    secLabels_[static_cast<size_t>(i)] = label;
    bottom = std::max(bottom, label->geometry().bottom());
  }
  // The labels are placed by hand without a layout, so the panel's size has to be worked out from
  // the lowest one.
  picture_->setFixedSize(panelWidth, bottom + kPanelMargin);

  // Teams, source and highlight.
  auto* conference = new QGroupBox("Conference");
  conference->setObjectName("ConferenceFrame");
  conferenceList_ = new QComboBox;
  conferenceList_->setObjectName("ConferenceList");
  sourceList_ = new QComboBox;
  sourceList_->setObjectName("LeaderZlist");
  auto* highlightLabel = new QLabel("Highlight Team");
  highlightLabel->setObjectName("Label7");
  highlightText_ = new QLineEdit;
  highlightText_->setObjectName("HighlightText");
  TakeText(highlightText_, kHighlightWidth);
  highlightText_->setMaximumWidth(QFontMetrics(highlightText_->font()).horizontalAdvance("WWWW") + 12);
  highlightText_->setStyleSheet("QLineEdit { color: white; background-color: black; }");
  highlightList_ = new QComboBox;
  highlightList_->setObjectName("HighlightList");
  highlightList_->setToolTip("Click to change highlighted team.");
  highlightList_->setMinimumContentsLength(4);
  auto* refresh = new QPushButton("Refresh");
  refresh->setObjectName("Command6");
  refresh->setDefault(true);
  auto* exit = new QPushButton("E&xit ");
  exit->setObjectName("Command2");
  exit->setAutoDefault(false);
  auto* conferenceLayout = new QVBoxLayout(conference);
  conferenceLayout->addWidget(conferenceList_);
  conferenceLayout->addWidget(sourceList_);
  auto* highlightRow = new QHBoxLayout;
  highlightRow->addWidget(highlightLabel);
  highlightRow->addWidget(highlightText_);
  highlightRow->addWidget(highlightList_);
  conferenceLayout->addLayout(highlightRow);
  conferenceLayout->addWidget(refresh);
  conferenceLayout->addWidget(exit);

  // The custom report's choices.
  auto* report = new QGroupBox("Custom Report");
  report->setObjectName("CustomReportFrame");
  auto* checkGrid = new QGridLayout;
  for (int c = 0; c < kLeaderCategories; ++c) {
    auto* box = new QCheckBox(kCheckCaptions[static_cast<size_t>(c)]);
    box->setObjectName(kCheckNames[static_cast<size_t>(c)]);
    checks_[static_cast<size_t>(c)] = box;
    // Fills downwards, six to a column: category 7, "Punt Returns", goes to row 1 of column 1.
    checkGrid->addWidget(box, c % 6, c / 6);
  }
  auto* clear = new QPushButton("&Clear Choices");
  clear->setObjectName("Command5");
  clear->setAutoDefault(false);
  auto* all = new QPushButton("Select &All Categories");
  all->setObjectName("Command4");
  all->setAutoDefault(false);
  primaryList_ = new QComboBox;
  primaryList_->setObjectName("PrimaryList");
  secondaryList_ = new QComboBox;
  secondaryList_->setObjectName("SecondaryList");
  auto* primaryLabel = new QLabel("Primary Leaders");
  primaryLabel->setObjectName("Label5");
  auto* secondaryLabel = new QLabel("Secondary Leaders");
  secondaryLabel->setObjectName("Label6");
  auto* view = new QPushButton("Build/View Report");
  view->setObjectName("VIEWCommand");
  view->setAutoDefault(false);
  auto* reportLayout = new QVBoxLayout(report);
  reportLayout->addLayout(checkGrid);
  reportLayout->addWidget(clear);
  reportLayout->addWidget(all);
  auto* counts = new QGridLayout;
  counts->addWidget(primaryLabel, 0, 0);
  counts->addWidget(primaryList_, 0, 1);
  counts->addWidget(secondaryLabel, 1, 0);
  counts->addWidget(secondaryList_, 1, 1);
  reportLayout->addLayout(counts);
  reportLayout->addWidget(view);

  auto* left = new QVBoxLayout;
  left->addWidget(tabs_);
  left->addWidget(picture_);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(conference);
  right->addWidget(report);
  right->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right);
  // Ties the dialog to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // A click on another tab arrives through this signal and a click on the current tab through
  // tabBarClicked below. The comparisons with currentTab_ are opposites, so one click leads to one
  // ClickTab.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (tab >= 0 && tab != currentTab_) ClickTab(tab);
  });
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) {
    if (tab >= 0 && tab == currentTab_) ClickTab(tab);
  });
  connect(conferenceList_, &QComboBox::currentIndexChanged, this, &LEADERFORM::ConferenceChosen);
  connect(sourceList_, &QComboBox::currentIndexChanged, this, &LEADERFORM::SourceChosen);
  // Typing changes the setting in memory without saving or repainting; the new team is highlighted
  // when the panel is next built.
  connect(highlightText_, &QLineEdit::textChanged, this, [this](const QString& text) {
    session_.setup.ProgramSetup.LeaderHighlight = FixedText(Trim(Utf8ToCp1252(text.toStdString())), kHighlightWidth);
  });
  connect(highlightList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // -1 means that nothing is selected and has no item text to copy.
    if (index < 0) return;
    highlightText_->setText(highlightList_->itemText(index));
    DisplayLeadersByTab();
  });
  // The setting holds the list index, not the number of leaders: index 2 means "Top 15".
  connect(primaryList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) session_.setup.ProgramSetup.LeaderPrimaryTop = static_cast<uint8_t>(index);
  });
  connect(secondaryList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) session_.setup.ProgramSetup.LeaderSecondaryTop = static_cast<uint8_t>(index);
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    for (QCheckBox* box : checks_) box->setChecked(false);
    SaveSettings();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    for (QCheckBox* box : checks_) box->setChecked(true);
    SaveSettings();
  });
  connect(refresh, &QPushButton::clicked, this, &LEADERFORM::Refresh);
  connect(exit, &QPushButton::clicked, this, &LEADERFORM::Exit);
  connect(view, &QPushButton::clicked, this, &LEADERFORM::BuildReport);

  // The window's load.
  {
    // Adding the first item to an empty combo box selects it. Unblocked, that would store 0 over
    // the saved choices before Activate has read them.
    const QSignalBlocker blockPrimary(primaryList_);
    const QSignalBlocker blockSecondary(secondaryList_);
    for (int i = 0; i < kPrimaryChoices - 1; ++i) primaryList_->addItem(QString("Top %1").arg(5 * (i + 1)));
    primaryList_->addItem("All");
    secondaryList_->addItem("None");
    for (int i = 1; i < kSecondaryChoices - 1; ++i) secondaryList_->addItem(QString("Top %1").arg(5 * i));
    secondaryList_->addItem("All");
    primaryList_->setCurrentIndex(-1);
    secondaryList_->setCurrentIndex(-1);
  }
  // Setting the source already loads and paints through SourceChosen. FillConferenceList then
  // resets the divisions in the report scope, so the tables are loaded once more to take the group
  // into account.
  FillSourceList();
  FillConferenceList();
  LoadLeadersIntoWindow();
  DisplayLeaders();
}

void LEADERFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring a minimized window also sends a show event, a spontaneous one, which must not reload
  // the tables.
  if (!event->spontaneous()) Activate();
}

void LEADERFORM::Activate() {
  const SetupRecord& setup = session_.setup.ProgramSetup;
  // Going through c_str() cuts the stored text at its first zero byte, so an unset field gives an
  // empty box.
  highlightText_->setText(Text(Trim(std::string(setup.LeaderHighlight.c_str()))));
  FillConferenceList();
  // A stored choice past the list stands for its last entry, "All", as the report counts read it.
  primaryList_->setCurrentIndex(std::min<int>(setup.LeaderPrimaryTop, kPrimaryChoices - 1));
  secondaryList_->setCurrentIndex(std::min<int>(setup.LeaderSecondaryTop, kSecondaryChoices - 1));
  // Last on purpose: its handler loads the tables and paints the panel, by which time the
  // highlight and the conference are in place.
  FillSourceList();
}

void LEADERFORM::FillConferenceList() {
  {
    const QSignalBlocker block(conferenceList_);
    conferenceList_->clear();
    conferenceList_->addItem("All Teams");
    conferenceList_->addItem("Conference 1");
    conferenceList_->addItem("Conference 2");
    for (int d = 1; d <= kDivisions; ++d)
      conferenceList_->addItem("Division:" +
                               Text(RTrim(session_.league.DivisionNames[static_cast<size_t>(d)])));
    // Leaves nothing selected, so that the setCurrentIndex after the block is a real change and
    // runs ConferenceChosen. Otherwise choosing the entry that is already current would send no
    // signal.
    conferenceList_->setCurrentIndex(-1);
  }
  const int stored = session_.setup.ProgramSetup.LeaderGroup;
  conferenceList_->setCurrentIndex(stored < kGroupChoices ? stored : 0);
}

void LEADERFORM::FillSourceList() {
  {
    const QSignalBlocker block(sourceList_);
    sourceList_->clear();
    sourceList_->addItem("Real Statistics");
    sourceList_->addItem("Computer Statistics");
    sourceList_->setCurrentIndex(-1);
  }
  // Any stored value other than 1 is read as "Real Statistics". As in the conference list, coming
  // from -1 makes this a change, so each call runs SourceChosen and with it a full load.
  sourceList_->setCurrentIndex(session_.setup.ProgramSetup.LeaderStatsSource == 1 ? 1 : 0);
}

// Stores the group and saves it, but leaves tables and panel as they are; the user sees the new
// group after Refresh.
void LEADERFORM::ConferenceChosen(int index) {
  if (index < 0) return;
  session_.setup.ProgramSetup.LeaderGroup = static_cast<uint8_t>(index);
  SaveSettings();
  // The choice takes effect at the next load.
  session_.reportScope.Divisions.fill(0);
}

// Unlike a new conference, a new source takes effect at once: the tables are loaded again and the
// current tab is painted.
void LEADERFORM::SourceChosen(int index) {
  if (index < 0) return;
  session_.setup.ProgramSetup.LeaderStatsSource = static_cast<uint8_t>(index);
  SaveSettings();
  LoadLeadersIntoWindow();
  DisplayLeadersByTab();
}

void LEADERFORM::LoadLeadersIntoWindow() {
  BusyCursor busy;
  const SetupRecord& setup = session_.setup.ProgramSetup;
  // Sets the boxes from the settings, replacing ticks not yet stored. Refresh and BuildReport
  // therefore call StoreChecks before they get here.
  for (int c = 0; c < kLeaderCategories; ++c)
    checks_[static_cast<size_t>(c)]->setChecked(setup.LeaderSectionChecks[static_cast<size_t>(c)] == 1);
  tables_ = LoadLeaders(session_, StoredLeaderChoices(session_));
  // Refilling would otherwise select the first team, copy it into the highlight box and overwrite
  // the setting.
  const QSignalBlocker block(highlightList_);
  highlightList_->clear();
  for (const std::string& abbreviation : tables_.HighlightAbbreviations)
    highlightList_->addItem(Text(abbreviation));
  // With nothing selected, picking the first team counts as a change too.
  highlightList_->setCurrentIndex(-1);
}

void LEADERFORM::DisplayLeaders() {
  std::error_code ignored;
  // The error_code form does not throw when the removal fails, and a report file that does not
  // exist is no error.
  std::filesystem::remove(ReportFilePath(session_.setup), ignored);
  // Works on tables_ without painting; the labels are updated through DisplayLeadersByTab.
  BuildMainList(tables_, LeaderCategory::Rushing);
}

void LEADERFORM::ClickTab(int tab) {
  // Set before anything else, because DisplayLeadersByTab reads it and the tab handlers compare
  // with it.
  currentTab_ = tab;
  {
    // Keeps setCurrentIndex from reaching the currentChanged handler while this call is under way.
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(tab);
  }
  DisplayLeadersByTab();
}

void LEADERFORM::DisplayLeadersByTab() {
  BusyCursor busy;
  const std::string highlight = Utf8ToCp1252(highlightText_->text().toStdString());
  // The qualification is needed: inside the class the plain name finds this method and not the
  // free function.
  panel_ = huddle::DisplayLeadersByTab(tables_, currentTab_, highlight);
  PaintPanel();
}

void LEADERFORM::PaintPanel() {
  const QFont font = LeaderFont();
  // The width comes with the panel and can differ from tab to tab: 6000 twips would give 400
  // pixels.
  const int mainWidth = panel_.MainWidthTwips / kTwipsPerPixel;
  for (size_t i = 0; i < mainLabels_.size(); ++i) {
    QLabel* label = mainLabels_[i];
    Paint(label, panel_.Main[i], font);
    // The heading is as wide as the list below it, clear of the secondary columns beside it.
    label->resize(i == 0 ? std::max(mainWidth, label->sizeHint().width()) : mainWidth, label->height());
  }
  for (size_t i = 0; i < secLabels_.size(); ++i) {
    Paint(secLabels_[i], panel_.Secondary[i], font);
    // One flag governs each half of the labels, the same split as in the constructor, so a column
    // appears or disappears as a whole.
    secLabels_[i]->setVisible(i < secLabels_.size() / 2 ? panel_.LeftColumnShown : panel_.RightColumnShown);
    // Sibling labels overlap in stacking order; raising these keeps a wide heading from covering
    // them.
    secLabels_[i]->raise();
  }
}

void LEADERFORM::Refresh() {
  // The ticks go into the settings and to disk before ReloadSetup, because LoadLeadersIntoWindow
  // sets the boxes from the settings afterwards.
  StoreChecks();
  SaveSettings();
  ReloadSetup(session_);
  LoadLeadersIntoWindow();
  DisplayLeaders();
}

void LEADERFORM::BuildReport() {
  // The report takes its sections from the settings and not from the boxes, so the ticks are
  // stored first. The same step preserves them through the load that Activate starts at the end.
  StoreChecks();
  SaveSettings();
  try {
    // Covers building and publishing; it is destroyed before a warning or the finished report is
    // shown.
    BusyCursor busy;
    const Report report = ViewCommandRoutine(tables_, session_.setup.ProgramSetup.LeaderSectionChecks,
                                             LeaderCountsOf(session_.setup.ProgramSetup),
                                             session_.league.LeagueRules.LeagueName);
    PublishReport(session_.setup, session_.reports, report);
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Huddle League Leaders", MessageIcon::Warning);
    return;
  }
  StatReportXXX(session_, this);
  // Back from the report the window is active again.
  Activate();
}

void LEADERFORM::Exit() {
  // Drops the loaded leaders while the window is closed. The next showing loads them again,
  // through Activate and FillSourceList.
  tables_ = LeaderTables{};
  panel_ = LeaderPanel{};
  StoreChecks();
  SaveSettings();
  QDialog::reject();
}

void LEADERFORM::StoreChecks() {
  // Stores 1 or 0; LoadLeadersIntoWindow ticks a box for exactly 1.
  for (int c = 0; c < kLeaderCategories; ++c)
    session_.setup.ProgramSetup.LeaderSectionChecks[static_cast<size_t>(c)] =
        checks_[static_cast<size_t>(c)]->isChecked() ? 1 : 0;
}

void LEADERFORM::SaveSettings() {
  // The window shows no message: settings that cannot be written stay in memory.
  try {
    SaveSetup(session_.setup);
  } catch (const std::exception&) {
  }
}

}  // namespace huddle
