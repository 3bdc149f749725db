/*
 * Edits a team's name, base year, type, colours, home park, contact details and font in a dialog
 * over one of the session's team slots. Showing the window runs Activate, which fills the team
 * list and has DisplayTeam copy the slot's records into the boxes. A colour or font goes into the
 * slot's records as soon as it is chosen, while the boxes are read back by Boxes and stored by
 * SaveDisplayedTeam after BoxesHoldATeam has accepted them. In the mode that walks through the
 * teams, choosing a row saves the team chosen before it, if any, then loads the new one.
 */
#include "teams/ui/team_information.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/follow_choice.h"
#include "common/ui/input_rules.h"
#include "league/team_load.h"
#include "teams/ui/roster_team_window.h"

namespace huddle {

namespace {

struct Box {
  const char* name;
  const char* caption;
  int width;
};
// The order is shared with the `texts` arrays in DisplayTeam and Boxes, which pair entry c here
// with entry c there. Moving a row means moving it in both, or a phone number would be shown and
// stored as an email.
constexpr std::array<Box, 7> kContactBoxes = {{
    {"CoachText", "Name", 20},
    {"AddressText", "Address", 30},
    {"CityAddressText", "City", 20},
    {"StateText", "State", 2},
    {"ZipText", "Zip", 5},
    {"PhoneText", "Phone", 12},
    {"EmailText", "Email", 30},
}};
// Indexed like kinds_ and the captions Pro, Draft and College; ShowKind maps the same letters back
// to 0, 1 and 2.
constexpr std::array<const char*, 3> kKindLetters = {"P", "D", "C"};

QLineEdit* MakeBox(const char* name, int width) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  TakeText(box, width);
  return box;
}

// Wide enough to show `characters` average characters of its font, with the frame's margins.
void ShowCharacters(QLineEdit* box, int characters) {
  const int text = box->fontMetrics().averageCharWidth() * characters;
  box->setMinimumWidth(text + 2 * box->fontMetrics().averageCharWidth() + 8);
}

// Wide enough for its longest entry and a vertical scroll bar, so that no entry is cut.
void FitLongestEntry(QListWidget* list) {
  // An empty list leaves this at 0, so the width is then just the scroll bar, the frame and the
  // margin. The measure is taken once: call again after the entries change.
  int widest = 0;
  for (int row = 0; row < list->count(); ++row)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
  list->setMinimumWidth(widest + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth() + 12);
}

// QColor::name() gives the "#rrggbb" form, which the style sheets here take as it is.
QString ColourName(int32_t stored) {
  return StoredColour(stored).name();
}

}  // namespace

FbModifyTeamInformation::FbModifyTeamInformation(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("FbModifyTeamInformation");
  setWindowTitle("Modify Team Information");
  // Held as a replaceable function that returns no value when the user cancels: QColorDialog
  // reports a cancel as an invalid colour, which must not reach the record.
  pickColour_ = [](const QColor& current, QWidget* owner) -> std::optional<QColor> {
    const QColor chosen = QColorDialog::getColor(current, owner);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  };
  auto* layout = new QHBoxLayout(this);
  teamList_ = new QListWidget;
  teamList_->setObjectName("TeamList");
  layout->addWidget(teamList_);

  auto* middle = new QVBoxLayout;
  teamLabel_ = new QLabel;
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setMinimumHeight(44);
  teamLabel_->setAutoFillBackground(true);
  middle->addWidget(teamLabel_);
  auto* identity = new QFormLayout;
  city_ = MakeBox("CITY", 15);
  nickname_ = MakeBox("NICKNAME", 15);
  abbreviation_ = MakeBox("ABBREVIATION", 3);
  year_ = MakeBox("YEARTEXT", 4);
  // The years a team's season can be stored with; other keys are refused as they are typed.
  TakeNumber(year_, kFirstTeamYear, kLastTeamYear, false);
  identity->addRow("City", city_);
  identity->addRow("Nickname", nickname_);
  identity->addRow("Abbreviation", abbreviation_);
  identity->addRow("Base Year", year_);
  middle->addLayout(identity);

  auto* type = new QGroupBox("Team Type");
  auto* typeLayout = new QGridLayout(type);
  const std::array<const char*, 3> kindCaptions = {"Pro", "Draft", "College"};
  for (size_t k = 0; k < kinds_.size(); ++k) {
    kinds_[k] = new QRadioButton(kindCaptions[k]);
    kinds_[k]->setObjectName(QString("Option%1").arg(k + 1));
    typeLayout->addWidget(kinds_[k], 0, static_cast<int>(k));
    // `clicked` comes from the user's action and not from setChecked, so ShowKind can check the
    // button itself without being called again.
    connect(kinds_[k], &QRadioButton::clicked, this, [this, k] { ShowKind(kKindLetters[k]); });
  }
  penaltyLabel_ = new QLabel;
  penaltyLabel_->setObjectName("PENALTYLABEL");
  penalty_ = new QScrollBar(Qt::Horizontal);
  penalty_->setObjectName("PENALTYSCROLL");
  penalty_->setRange(1, 5);
  strengthLabel_ = new QLabel;
  strengthLabel_->setObjectName("SKEDLABEL");
  strength_ = new QScrollBar(Qt::Horizontal);
  strength_->setObjectName("SKEDSCROLL");
  strength_->setRange(1, 10);
  typeLayout->addWidget(penaltyLabel_, 1, 0);
  typeLayout->addWidget(penalty_, 1, 1, 1, 2);
  typeLayout->addWidget(strengthLabel_, 2, 0);
  typeLayout->addWidget(strength_, 2, 1, 1, 2);
  connect(penalty_, &QScrollBar::valueChanged, this,
          [this](int value) { penaltyLabel_->setText(QString("Pen: %1").arg(value)); });
  connect(strength_, &QScrollBar::valueChanged, this,
          [this](int value) { strengthLabel_->setText(QString("Sked: %1").arg(value)); });
  middle->addWidget(type);

  auto* colours = new QGroupBox("Colors");
  auto* colourLayout = new QGridLayout(colours);
  homeLabel_ = new QLabel("Home Colors");
  homeLabel_->setObjectName("HOMELABEL");
  homeLabel_->setAutoFillBackground(true);
  roadLabel_ = new QLabel("Road Colors");
  roadLabel_->setObjectName("ROADLABEL");
  roadLabel_->setAutoFillBackground(true);
  colourLayout->addWidget(homeLabel_, 0, 0, 1, 2);
  colourLayout->addWidget(roadLabel_, 0, 2, 1, 2);
  // Buttons 0 to 3 are home foreground, home background, road foreground and road background. The
  // remainder of b by 2 gives the row and b / 2 * 2 the column: b = 3 lands in row 2, column 2,
  // with its swatch in column 3.
  for (int b = 0; b < 4; ++b) {
    auto* button = new QPushButton(b % 2 == 0 ? "Foreground" : "Background");
    button->setObjectName(QString("Command%1").arg(b + 3));
    auto* swatch = new QLabel;
    swatch->setObjectName(QString("Swatch%1").arg(b + 1));
    swatch->setFixedSize(24, 16);
    swatch->setAutoFillBackground(true);
    swatches_[static_cast<size_t>(b)] = swatch;
    colourLayout->addWidget(button, 1 + b % 2, b / 2 * 2);
    colourLayout->addWidget(swatch, 1 + b % 2, b / 2 * 2 + 1);
    connect(button, &QPushButton::clicked, this, [this, b] {
      // The slot is looked up at the click, not when the button is built, because the session's
      // TeamSlot can change while the window exists.
      TeamMiscRecord& misc = session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())];
      std::array<int32_t*, 4> fields = {&misc.HomeForeColor, &misc.HomeBackColor, &misc.RoadForeColor,
                                        &misc.RoadBackColor};
      PickColour(*fields[static_cast<size_t>(b)], b < 2);
    });
  }
  middle->addWidget(colours);
  layout->addLayout(middle, 1);

  auto* right = new QVBoxLayout;
  auto* parkBox = new QGroupBox("Home Park");
  auto* parkLayout = new QVBoxLayout(parkBox);
  parks_ = new QListWidget;
  parks_->setObjectName("PARKLIST");
  parkLayout->addWidget(parks_);
  right->addWidget(parkBox, 1);
  auto* coach = new QGroupBox("Internet Coach");
  auto* coachLayout = new QFormLayout(coach);
  for (size_t c = 0; c < kContactBoxes.size(); ++c) {
    contacts_[c] = MakeBox(kContactBoxes[c].name, kContactBoxes[c].width);
    // Short fields show all their characters; the long ones show most of them.
    ShowCharacters(contacts_[c], std::clamp(kContactBoxes[c].width, 8, 24));
    coachLayout->addRow(kContactBoxes[c].caption, contacts_[c]);
  }
  right->addWidget(coach);
  right->addWidget(new QLabel("Team Font"));
  fonts_ = new QListWidget;
  fonts_->setObjectName("TeamFontList");
  fonts_->setMaximumHeight(90);
  for (const char* family : kTeamFonts) fonts_->addItem(family);
  FitLongestEntry(fonts_);
  right->addWidget(fonts_);
  // The highlighted font is the team's font, whether reached by a click or by the arrow keys.
  FollowChosenRow(fonts_, [this](int row) {
    session_.slots.SlotGamePlans[static_cast<size_t>(Slot())].TeamFont =
        FixedText(RecordBytes(fonts_->item(row)->text()), 20);
    DisplayTeam();
  });
  auto* ok = new QPushButton("Ok");
  ok->setObjectName("Command1");
  ok->setDefault(true);
  right->addWidget(ok);
  layout->addLayout(right, 1);
  connect(ok, &QPushButton::clicked, this, &FbModifyTeamInformation::Ok);
  FollowChosenRow(teamList_, [this](int row) { ChooseTeam(row); });
}

// Each TeamSlot value other than 2 counts as slot 1, so the result can index the slot arrays,
// whose teams are at 1 and 2.
int FbModifyTeamInformation::Slot() const {
  return session_.game.TeamSlot == 2 ? 2 : 1;
}

bool FbModifyTeamInformation::Creating() const {
  return RTrim(session_.game.ScreenMode) == kCreateTeamMode;
}

// Runs at each showing that the program asks for. The team list can be used only in the walking
// mode; in other modes it is filled but disabled.
void FbModifyTeamInformation::Activate() {
  const bool walk = RTrim(session_.game.ScreenMode) == kModifyAllMode;
  teamList_->clear();
  listed_.clear();
  teamList_->setEnabled(walk);
  for (int location : TeamsByCity(session_.league)) {
    // listed_ runs parallel to the rows: ChooseTeam turns row r into listed_[r]. The location is
    // added before its row, so a row never exists without one.
    listed_.push_back(location);
    teamList_->addItem(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(location)])));
  }
  FitLongestEntry(teamList_);
  // Minimum and maximum are now equal, which fixes the list's width and leaves spare room to the
  // other columns.
  teamList_->setMaximumWidth(teamList_->minimumWidth());
  // Must be set before DisplayTeam, which reads the flag and clears it.
  freshCreation_ = Creating();
  DisplayTeam();
  // The lists' widths follow their entries: lay the window out for them now, not on the next pass
  // of the event loop, so that it never shows an entry cut.
  layout()->activate();
}

// Shows the slot's records in the whole window. It runs on activation, after a team is loaded, and
// after a new font or home colour, so it must not assume that it is the first display.
void FbModifyTeamInformation::DisplayTeam() {
  const auto s = static_cast<size_t>(Slot());
  TeamSlots& slots = session_.slots;
  TeamRecord& team = slots.SlotTeams[s];
  const QString font = RecordText(Trim(slots.SlotGamePlans[s].TeamFont));
  // MatchFixedString ignores case, so a stored "ARIAL" still finds "Arial".
  const auto found = fonts_->findItems(font, Qt::MatchFixedString);
  {
    // Showing the team's font changes nothing; a font not in the list highlights none, so that any
    // click in the list then sets it.
    const QSignalBlocker quiet(fonts_);
    if (found.isEmpty()) {
      fonts_->setCurrentRow(-1);
    } else {
      fonts_->setCurrentItem(found.front());
    }
  }

  // Comes before the park row and the boxes are worked out, so that they are taken from the
  // repaired record.
  RepairShownTeam(team);
  // Clearing the list drops its selection, so both branches below have to set the current row
  // again.
  parks_->clear();
  for (const std::string& entry : ParkEntries(session_.league)) parks_->addItem(RecordText(entry));
  FitLongestEntry(parks_);
  // The creation defaults are the first display's only: a later display (after a colour or a
  // font) keeps what the user typed.
  const bool fresh = freshCreation_;
  freshCreation_ = false;
  if (fresh) {
    // The defaults go into the slot first, since ShownTeamInformation then reads the session to
    // fill the boxes.
    NewTeamDefaults(slots, Slot());
  }
  // Outside creation each display refills the boxes from the session. In creation only the first
  // does: after a home colour is picked, fresh is false and Creating() true, so just the park row
  // is set.
  if (fresh || !Creating()) {
    const TeamInformation info = ShownTeamInformation(session_, Slot(), fresh);
    city_->setText(RecordText(info.City));
    nickname_->setText(RecordText(info.Nickname));
    abbreviation_->setText(RecordText(info.Abbreviation));
    year_->setText(RecordText(info.Year));
    const std::array<const std::string*, 7> texts = {
        &info.CoachName, &info.Address, &info.AddressCity, &info.State, &info.Zip, &info.Phone, &info.Email};
    for (size_t c = 0; c < contacts_.size(); ++c) contacts_[c]->setText(RecordText(*texts[c]));
    penalty_->setValue(info.Penalty);
    strength_->setValue(info.Strength);
    // Set by hand because valueChanged is silent when the value stays the same: a bar already at 1
    // that is given 1 would leave its label without text.
    penaltyLabel_->setText(QString("Pen: %1").arg(info.Penalty));
    strengthLabel_->setText(QString("Sked: %1").arg(info.Strength));
    parks_->setCurrentRow(info.ParkEntry);
    // Follows the penalty's setValue because a draft team overrides it: with kind "D" and a stored
    // penalty of 5, the bar ends at 3.
    ShowKind(info.Kind);
  } else {
    parks_->setCurrentRow(ShownParkEntry(session_.league, team));
  }
  // Comes after the boxes are filled, because the team label takes its text from the city box.
  ShowColours();
}

// Checks the button for the kind, with anything but "D" or "C" shown as Pro, and hides the bars
// that don't apply. A hidden bar keeps its value and Boxes still reads it. Choosing Draft sets the
// penalty to 3, and going back to Pro leaves it at 3.
void FbModifyTeamInformation::ShowKind(const std::string& kind) {
  const auto k = static_cast<size_t>(kind == "D" ? 1 : kind == "C" ? 2 : 0);
  kinds_[k]->setChecked(true);
  if (kind == "D") penalty_->setValue(3);
  penalty_->setVisible(kind != "D");
  penaltyLabel_->setVisible(kind != "D");
  strength_->setVisible(kind == "C");
  strengthLabel_->setVisible(kind == "C");
}

void FbModifyTeamInformation::ShowColours() {
  const auto s = static_cast<size_t>(Slot());
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[s];
  // Same order as the colour buttons and swatches_, so entry b belongs to button b.
  const std::array<int32_t, 4> colours = {misc.HomeForeColor, misc.HomeBackColor, misc.RoadForeColor,
                                          misc.RoadBackColor};
  for (size_t b = 0; b < swatches_.size(); ++b)
    swatches_[b]->setStyleSheet(QString("background-color: %1;").arg(ColourName(colours[b])));
  const auto paint = [](QLabel* label, int32_t fore, int32_t back) {
    label->setStyleSheet(QString("color: %1; background-color: %2;").arg(ColourName(fore), ColourName(back)));
  };
  paint(homeLabel_, misc.HomeForeColor, misc.HomeBackColor);
  paint(roadLabel_, misc.RoadForeColor, misc.RoadBackColor);
  // Qt puts a substitute in place of a family that is not installed.
  QFont font(RecordText(Trim(session_.slots.SlotGamePlans[s].TeamFont)), 16);
  font.setBold(true);
  teamLabel_->setFont(font);
  teamLabel_->setText(city_->text().trimmed());
  paint(teamLabel_, misc.HomeForeColor, misc.HomeBackColor);
}

// `stored` refers to a field of the slot's record, so the choice is written there at once, without
// waiting for Ok. A cancelled dialog changes nothing.
void FbModifyTeamInformation::PickColour(int32_t& stored, bool home) {
  const std::optional<QColor> chosen = pickColour_(StoredColour(stored), this);
  if (!chosen) return;
  stored = StoredColourValue(*chosen);
  if (home) {
    DisplayTeam();
    return;
  }
  // The road buttons change their swatch only; the road label follows at the next display.
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())];
  swatches_[2]->setStyleSheet(QString("background-color: %1;").arg(ColourName(misc.RoadForeColor)));
  swatches_[3]->setStyleSheet(QString("background-color: %1;").arg(ColourName(misc.RoadBackColor)));
}

// The reverse of DisplayTeam's filling of the boxes; a field added to one needs adding to the
// other. It only reads the widgets and checks nothing, so callers run BoxesHoldATeam first.
TeamInformation FbModifyTeamInformation::Boxes() const {
  TeamInformation info;
  info.City = RecordBytes(city_->text());
  info.Nickname = RecordBytes(nickname_->text());
  info.Abbreviation = RecordBytes(abbreviation_->text());
  info.Year = RecordBytes(year_->text());
  const std::array<std::string*, 7> texts = {&info.CoachName, &info.Address, &info.AddressCity, &info.State,
                                             &info.Zip,       &info.Phone,   &info.Email};
  for (size_t c = 0; c < contacts_.size(); ++c) *texts[c] = RecordBytes(contacts_[c]->text());
  for (size_t k = 0; k < kinds_.size(); ++k)
    if (kinds_[k]->isChecked()) info.Kind = kKindLetters[k];
  info.Penalty = penalty_->value();
  info.Strength = strength_->value();
  // A list can have a current item that is not selected, so both are tested; without a selected
  // park the entry is -1.
  info.ParkEntry =
      parks_->currentItem() != nullptr && parks_->currentItem()->isSelected() ? parks_->currentRow() : -1;
  return info;
}

void FbModifyTeamInformation::SaveDisplayedTeam() {
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // arguments, and hides the free function.
  huddle::SaveDisplayedTeam(session_, Slot(), currentTeam_, Boxes(), Creating());
}

// Stops at the first failure, with one message and the focus in the box to correct. Only the city
// and the year can refuse a team.
bool FbModifyTeamInformation::BoxesHoldATeam() {
  // Stored as they stand, an empty city would become "Noname" and a year out of range would be
  // dropped for the one before: the user is told instead, and the boxes stay as typed.
  if (city_->text().trimmed().isEmpty()) {
    session_.messages->Show("Please enter the team's city!", "Modify Team Information", MessageIcon::Warning);
    city_->setFocus();
    return false;
  }
  if (!Acceptable(year_)) {
    const std::string text = "The base year must be from " + std::to_string(kFirstTeamYear) + " to " +
                             std::to_string(kLastTeamYear) + "!";
    session_.messages->Show(text, "Modify Team Information", MessageIcon::Warning);
    year_->setFocus();
    return false;
  }
  return true;
}

void FbModifyTeamInformation::Ok() {
  const bool walking = RTrim(session_.game.ScreenMode) == kModifyAllMode;
  // While walking with no team chosen yet, the boxes belong to no team, so they are neither
  // checked nor saved and the window just closes.
  if ((!walking || currentTeam_ > 0) && !BoxesHoldATeam()) return;
  if (RTrim(session_.game.ScreenMode) == kModifyAllMode) {
    if (currentTeam_ > 0) {
      SaveDisplayedTeam();
      SaveTeam(session_, TeamTransfer{currentTeam_, Slot(), false});
    }
  } else {
    SaveDisplayedTeam();
  }
  accept();
}

// Leaves the former team before entering the new one. If its boxes are refused, it returns with
// currentTeam_ and the slot unchanged, so the typed text still belongs to the team it was typed
// for.
void FbModifyTeamInformation::ChooseTeam(int row) {
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  if (currentTeam_ > 0) {
    if (!BoxesHoldATeam()) return;
    // Both saves must come before LoadTeam, which puts the new team into slot 1: first the boxes
    // go into the session, then the slot is saved as the former team.
    SaveDisplayedTeam();
    SaveTeam(session_, TeamTransfer{currentTeam_, Slot(), false});
  }
  // DisplayTeam finds its records through Slot(), so TeamSlot has to name the slot loaded below.
  // With listed_ holding 12, 4, 9 and row 1 chosen, team 4 is entered in GameTeams[1] and loaded
  // into slot 1.
  session_.game.TeamSlot = 1;
  currentTeam_ = listed_[static_cast<size_t>(row)];
  session_.game.GameTeams[1] = currentTeam_;
  LoadTeam(session_, TeamTransfer{currentTeam_, 1, false});
  DisplayTeam();
}

void FbModifyTeamInformation::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, as when a minimised window is restored.
  // Activating then would refill the boxes over unsaved typing.
  if (!event->spontaneous()) Activate();
}

void FbModifyTeamInformation::keyPressEvent(QKeyEvent* event) {
  // Ok is the window's Cancel button too; only the title bar closes it without saving.
  if (event->key() == Qt::Key_Escape) {
    Ok();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The session is captured by reference and must outlive the openers. `roster` is called when the
// menu item is opened, not here, so the roster window may be created after this registration.
void AddTeamInformationOpener(RosterOpeners& openers, Session& session,
                              std::function<RosterWindow*()> roster) {
  openers["INFORMATIONMENU"] = [&session, roster = std::move(roster)] {
    ShowRosterTeamWindow(session, roster(), &FbModifyTeamInformation::setCurrentTeam);
  };
}

}  // namespace huddle
