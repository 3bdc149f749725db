/*
 * Shows the picture files of the photo folder beside the players of one team slot and writes the
 * chosen file name into a player's ratings record. Activate() refills both lists at each opening,
 * after which ChoosePlayer() and ClickPhotoFile() each remember one half of an assignment and
 * UsePhoto() joins them. The records are changed directly in the session's slot, and
 * ShowCurrentPhoto() finds the picture from the record, so the record must be written before it is
 * called.
 */
#include "teams/ui/player_photos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/follow_choice.h"
#include "common/ui/picture_view.h"
#include "model/player_records.h"
#include "season/main_menu.h"
#include "teams/team_pictures.h"
#include "teams/ui/roster_team_window.h"

namespace huddle {

namespace {

QPushButton* MakeButton(const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  return button;
}

QLabel* MakeLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  return label;
}

}  // namespace

FBPHOTOS::FBPHOTOS(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBPHOTOS");
  setWindowTitle("Huddle Player Photos");
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Available Photos:"));
  photoFiles_ = new QListWidget;
  photoFiles_->setObjectName("PIXFile");
  photoFiles_->setMinimumWidth(180);
  left->addWidget(photoFiles_, 1);
  availImage_ = MakeLabel("AVAILImage");
  availImage_->setFixedSize(150, 180);
  availImage_->setFrameShape(QFrame::Box);
  availImage_->setAlignment(Qt::AlignCenter);
  left->addWidget(availImage_, 0, Qt::AlignHCenter);
  auto* note = new QLabel("Note:Player photos should be saved in the 'PlayerPhotos' folder.");
  note->setWordWrap(true);
  left->addWidget(note);
  layout->addLayout(left);

  auto* middle = new QVBoxLayout;
  middle->addStretch();
  use_ = MakeButton("USECommand", "< Use Photo");
  middle->addWidget(use_);
  middle->addStretch();
  layout->addLayout(middle);

  auto* current = new QGroupBox("Current Photos");
  auto* grid = new QGridLayout(current);
  teamLabel_ = MakeLabel("TEAMLABEL");
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setMinimumHeight(32);
  QFont teamFont = teamLabel_->font();
  teamFont.setBold(true);
  teamFont.setPointSize(14);
  teamLabel_->setFont(teamFont);
  grid->addWidget(teamLabel_, 0, 0, 1, 2);
  currentImage_ = MakeLabel("LOGOImage");
  currentImage_->setFixedSize(150, 180);
  currentImage_->setAlignment(Qt::AlignCenter);
  noPhoto_ = MakeLabel("NoPhotoLabel");
  noPhoto_->setText("No Photo Available");
  noPhoto_->setAlignment(Qt::AlignCenter);
  noPhoto_->setFixedSize(150, 180);
  noPhoto_->setFrameShape(QFrame::Box);
  // Both labels have the same size and share one cell, so the picture appears exactly where the
  // notice stood.
  auto* photoBox = new QGridLayout;
  photoBox->addWidget(noPhoto_, 0, 0);
  photoBox->addWidget(currentImage_, 0, 0);
  grid->addLayout(photoBox, 1, 0);
  auto* names = new QVBoxLayout;
  playerLabel_ = MakeLabel("PLAYERlabel");
  fileNameLabel_ = MakeLabel("FileNameLabel");
  names->addWidget(playerLabel_);
  names->addWidget(fileNameLabel_);
  names->addStretch();
  grid->addLayout(names, 1, 1);
  players_ = new QListWidget;
  players_->setObjectName("PLAYERlist");
  players_->setFont(FixedPitchFont());
  players_->setMinimumWidth(240);
  grid->addWidget(players_, 2, 0, 1, 2);
  auto* deleteAll = MakeButton("DELETEALLCommand", "Delete All Assignments");
  auto* deleteOne = MakeButton("DELETECOMMAND", "Delete  Photo Assignment");
  auto* lastFirst = MakeButton("Command2", "Assign Default Names Last_First.JPG");
  auto* firstLast = MakeButton("Command3", "Assign Default Names First_Last.JPG");
  grid->addWidget(deleteOne, 3, 0);
  grid->addWidget(deleteAll, 3, 1);
  grid->addWidget(lastFirst, 4, 0);
  grid->addWidget(firstLast, 4, 1);
  auto* ok = MakeButton("Command1", "&Ok");
  ok->setDefault(true);
  grid->addWidget(ok, 5, 1);
  layout->addWidget(current, 1);

  // The keyboard chooses in both lists as a click does: the highlighted line is the one taken.
  FollowChosenRow(photoFiles_,
                  [this](int row) { ClickPhotoFile(photoFiles_->item(row)->text().toStdString()); });
  // A row number is enough here because listed_ runs parallel to the list; the photo list above
  // passes the text, which is the file name itself.
  FollowChosenRow(players_, [this](int row) { ChoosePlayer(row); });
  connect(use_, &QPushButton::clicked, this, &FBPHOTOS::UsePhoto);
  connect(deleteOne, &QPushButton::clicked, this, &FBPHOTOS::DeleteAssignment);
  connect(deleteAll, &QPushButton::clicked, this, &FBPHOTOS::DeleteAllAssignments);
  connect(lastFirst, &QPushButton::clicked, this, [this] { AssignDefaultNames(true); });
  connect(firstLast, &QPushButton::clicked, this, [this] { AssignDefaultNames(false); });
  // Ok is the Cancel button too.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Any value other than 2 counts as slot 1, so the result can index the slot arrays without a
// further check.
int FBPHOTOS::Slot() const {
  return session_.game.TeamSlot == 2 ? 2 : 1;
}

// Reads team_, so setTeam() has to come before the window is shown.
void FBPHOTOS::Activate() {
  const auto s = static_cast<size_t>(Slot());
  photoFiles_->clear();
  for (const std::string& name :
       FolderFileList(ProgramMediaFolder(session_.setup, kPhotoFolderName), kPhotoListEndings))
    photoFiles_->addItem(QString::fromStdString(name));
  use_->hide();
  playerLabel_->clear();
  // Zero stands for no player: UsePhoto() and DeleteAssignment() do nothing until ChoosePlayer()
  // sets an index. The button stays hidden for the same reason.
  player_ = 0;

  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[s];
  teamLabel_->setText(RecordText(RTrim(session_.slots.SlotTeams[s].City)));
  teamLabel_->setStyleSheet(
      QString("color: %1; background-color: %2;")
          .arg(StoredColour(misc.HomeForeColor).name(), StoredColour(misc.HomeBackColor).name()));

  players_->clear();
  // Rows and roster indexes differ, so listed_ keeps the index behind each row and must be rebuilt
  // together with the list. If it holds 12 and 5, row 1 means player 5.
  listed_ = PhotoPlayerList(session_.slots, Slot(), team_);
  for (int p : listed_)
    players_->addItem(RecordText(RTrim(session_.slots.SlotPlayers[s][static_cast<size_t>(p)].FullName)));
}

// Needs a chosen player in player_; both callers make sure of that first.
void FBPHOTOS::ShowCurrentPhoto() {
  const auto s = static_cast<size_t>(Slot());
  const std::optional<std::filesystem::path> file =
      PhotoPictureFile(session_.slots.SlotRatings[s][static_cast<size_t>(player_)],
                       ProgramMediaFolder(session_.setup, kPhotoFolderName));
  // ShowPicture() reports whether there was something to show, and its answer hides the label
  // otherwise, so the last player's picture does not remain.
  currentImage_->setVisible(ShowPicture(currentImage_, file));
}

void FBPHOTOS::ChoosePlayer(int row) {
  // Covers row -1, which Qt uses for no current row, as well as a row past the end of the list.
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  const auto s = static_cast<size_t>(Slot());
  player_ = listed_[static_cast<size_t>(row)];
  // The index is shared through the session, so the choice is visible outside this window too.
  session_.game.PlayerIndex = player_;
  const auto p = static_cast<size_t>(player_);
  const QString shortName = RecordText(RTrim(session_.slots.SlotPlayers[s][p].ShortName));
  use_->show();
  use_->setText("Use Photo For " + shortName);
  // The size hint follows the caption, so this has to come after setText(); otherwise a long name
  // would be measured by the old text.
  use_->setMinimumWidth(use_->sizeHint().width());
  // Make room for the longer caption now, not on the next pass of the event loop.
  layout()->activate();
  playerLabel_->setText(shortName);
  fileNameLabel_->setText(RecordText(Trim(session_.slots.SlotRatings[s][p].PhotoFile)));
  noPhoto_->clear();
  noPhoto_->hide();
  ShowCurrentPhoto();
}

// Previews the file and remembers its name without touching a record; the assignment waits for
// UsePhoto().
void FBPHOTOS::ClickPhotoFile(const std::string& name) {
  ShowPicture(availImage_, FileInFolder(ProgramMediaFolder(session_.setup, kPhotoFolderName), name));
  lastFile_ = name;
}

// Needs both a clicked file and a chosen player. lastFile_ is kept after use, so the same picture
// can be given to several players in turn.
void FBPHOTOS::UsePhoto() {
  if (lastFile_.empty() || player_ == 0) return;
  const auto s = static_cast<size_t>(Slot());
  // The record's field is 40 characters wide, so the name goes through FixedText() before it is
  // stored; the label gets the name as it was clicked.
  session_.slots.SlotRatings[s][static_cast<size_t>(player_)].PhotoFile = FixedText(lastFile_, 40);
  fileNameLabel_->setText(QString::fromStdString(lastFile_));
  noPhoto_->hide();
  ShowCurrentPhoto();
}

// Clears the name in the record, not the picture file, and hides the picture without looking it up
// again.
void FBPHOTOS::DeleteAssignment() {
  if (player_ == 0) return;
  session_.slots.SlotRatings[static_cast<size_t>(Slot())][static_cast<size_t>(player_)].PhotoFile =
      FixedText("", 40);
  currentImage_->hide();
}

// Acts on the whole slot whether or not a player is chosen, hence the question; a no leaves the
// records as they are.
void FBPHOTOS::DeleteAllAssignments() {
  const std::string question = "Delete all assignments?";
  if (!session_.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return;
  DeleteAllPhotoNames(session_.slots, Slot());
  currentImage_->hide();
}

// Also works on the whole slot, so player_ is not consulted.
void FBPHOTOS::AssignDefaultNames(bool lastFirst) {
  AssignDefaultPhotoNames(session_.slots, Slot(),
                          lastFirst ? PhotoNaming::LastFirst : PhotoNaming::FirstLast);
}

void FBPHOTOS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored. Skipping them keeps the lists and the chosen player as the user left them.
  if (!event->spontaneous()) Activate();
}

void AddPlayerPhotosOpener(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster) {
  openers["PLAYERPHOTOS"] = [&session, roster = std::move(roster)] {
    ShowRosterTeamWindow(session, roster(), &FBPHOTOS::setTeam);
  };
}

}  // namespace huddle
