#include "teams/ui/team_logos.h"

#include <QEvent>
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
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "league/team_load.h"
#include "season/main_menu.h"
#include "teams/team_operations.h"
#include "teams/team_pictures.h"
#include "teams/ui/roster_team_window.h"

namespace huddle {

namespace {

// A sound preview waits this much longer than the sound's length before it gives up waiting.
constexpr double kSoundWaitMargin = 0.5;

constexpr std::array<const char*, 4> kFieldCaptions = {
    "", "Horizontal Field - Dry Field", "Horizontal Field - Rain Field", "Horizontal Field - Snow Field"};

QListWidget* MakeFileList(const QString& name) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setMinimumWidth(160);
  return list;
}

QLabel* MakePreview(const QString& name, int width, int height) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setFixedSize(width, height);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QPushButton* MakeButton(const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  return button;
}

}  // namespace

FbModifyTeamLogos::FbModifyTeamLogos(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FbModifyTeamLogos");
  setWindowTitle("Modify Team Logos, Fight Songs and Stadiums");
  auto player = std::make_unique<QtSoundPlayer>(ProgramMediaFolder(session_.setup, kSoundFolderName));
  player_ = player.get();
  ownPlayer_ = std::move(player);
  ownWaiter_ = std::make_unique<EventLoopWaiter>();
  waiter_ = ownWaiter_.get();

  auto* outer = new QVBoxLayout(this);
  auto* layout = new QHBoxLayout;
  outer->addLayout(layout, 1);
  teamList_ = new QListWidget;
  teamList_->setObjectName("TeamList");
  teamList_->setMinimumWidth(150);
  layout->addWidget(teamList_);

  auto* middle = new QGridLayout;
  auto* logoFrame = new QGroupBox("Team Logo");
  auto* logoLayout = new QGridLayout(logoFrame);
  logoImage_ = MakePreview("LOGOImage", 160, 120);
  logoImage_->setToolTip("Click to use the last picture clicked as the logo.");
  logoImage_->installEventFilter(this);
  logoFiles_ = MakeFileList("LOGOFILE");
  auto* useLogo = MakeButton("Command2", "Use Logo");
  auto* deleteLogo = MakeButton("Command3", "Delete");
  logoLayout->addWidget(logoFiles_, 0, 0, 3, 1);
  logoLayout->addWidget(logoImage_, 0, 1);
  logoLayout->addWidget(useLogo, 1, 1);
  logoLayout->addWidget(deleteLogo, 2, 1);
  middle->addWidget(logoFrame, 0, 0);
  connect(useLogo, &QPushButton::clicked, this, &FbModifyTeamLogos::UseLogo);
  connect(deleteLogo, &QPushButton::clicked, this, &FbModifyTeamLogos::DeleteLogo);
  FollowChosenRow(logoFiles_,
                  [this](int row) { PreviewFile(0, logoFiles_->item(row)->text().toStdString()); });

  for (int k = 1; k <= 3; ++k) {
    const auto f = static_cast<size_t>(k);
    auto* frame = new QGroupBox(kFieldCaptions[f]);
    auto* frameLayout = new QGridLayout(frame);
    fieldImages_[f] = MakePreview(QString("FieldImage%1").arg(k), 200, 100);
    fieldFiles_[f] = MakeFileList(QString("FieldFile%1").arg(k));
    fieldFiles_[f]->setMaximumHeight(120);
    auto* use = MakeButton(QString("UseField%1").arg(k), "Use Field");
    auto* unselect = MakeButton(QString("Unselect%1").arg(k), "Unselect");
    frameLayout->addWidget(fieldFiles_[f], 0, 0, 3, 1);
    frameLayout->addWidget(fieldImages_[f], 0, 1);
    frameLayout->addWidget(use, 1, 1);
    frameLayout->addWidget(unselect, 2, 1);
    middle->addWidget(frame, k / 2, k % 2);
    connect(use, &QPushButton::clicked, this, [this, k] { UseField(k); });
    connect(unselect, &QPushButton::clicked, this, [this, k] { UnselectField(k); });
    FollowChosenRow(fieldFiles_[f], [this, k, f](int row) {
      PreviewFile(k, fieldFiles_[f]->item(row)->text().toStdString());
    });
  }
  layout->addLayout(middle, 1);

  auto* right = new QVBoxLayout;
  auto* music = new QGroupBox("Touchdown Music");
  auto* musicLayout = new QVBoxLayout(music);
  wavFiles_ = MakeFileList("WavFile");
  musicLayout->addWidget(wavFiles_, 1);
  auto* useWav = MakeButton("Command7", "Use Wav File >");
  musicLayout->addWidget(useWav);
  musicLayout->addWidget(new QLabel("Current Fight Song:"));
  fightSong_ = new QLabel;
  fightSong_->setObjectName("FightSongLabel");
  fightSong_->setToolTip("Click to play current fight song.");
  fightSong_->setFrameShape(QFrame::Panel);
  fightSong_->setCursor(Qt::PointingHandCursor);
  fightSong_->installEventFilter(this);
  musicLayout->addWidget(fightSong_);
  right->addWidget(music, 1);
  connect(useWav, &QPushButton::clicked, this, &FbModifyTeamLogos::UseWavFile);
  connect(wavFiles_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { PlaySound(item->text().toStdString()); });

  logoFolderLabel_ = new QLabel;
  logoFolderLabel_->setObjectName("LogoFolderLabel");
  stadiumFolderLabel_ = new QLabel;
  stadiumFolderLabel_->setObjectName("StadiumFolderLabel");
  soundFolderLabel_ = new QLabel;
  soundFolderLabel_->setObjectName("SoundFolderLabel");
  // The folders under everything, at full width: their paths are long.
  for (QLabel* label : {logoFolderLabel_, stadiumFolderLabel_, soundFolderLabel_}) outer->addWidget(label);
  auto* ok = MakeButton("Command1", "Ok");
  ok->setDefault(true);
  right->addWidget(ok);
  layout->addLayout(right);
  connect(ok, &QPushButton::clicked, this, &FbModifyTeamLogos::Ok);
  FollowChosenRow(teamList_, [this](int row) { ChooseTeam(row); });
}

FbModifyTeamLogos::~FbModifyTeamLogos() = default;

void FbModifyTeamLogos::setSound(SoundPlayer& player, Waiter& waiter) {
  player_ = &player;
  waiter_ = &waiter;
}

int FbModifyTeamLogos::Slot() const {
  return session_.game.TeamSlot == 2 ? 2 : 1;
}

void FbModifyTeamLogos::Save() {
  SaveTeam(session_, TeamTransfer{currentTeam_, Slot(), false});
}

std::string FbModifyTeamLogos::Highlighted(const QListWidget* list) const {
  const QListWidgetItem* item = list->currentItem();
  if (item == nullptr || !item->isSelected()) return {};
  return item->text().toStdString();
}

void FbModifyTeamLogos::FillList(QListWidget* list, const std::filesystem::path& folder, bool sounds) {
  list->clear();
  const std::vector<std::string> files =
      sounds ? FolderFileList(folder, kSoundListEndings) : FolderFileList(folder, kPictureListEndings);
  // File names are the file system's bytes (UTF-8): the stored name must find the same file.
  for (const std::string& name : files) list->addItem(QString::fromStdString(name));
}

void FbModifyTeamLogos::Activate() {
  const std::filesystem::path logos = ProgramMediaFolder(session_.setup, kLogoFolderName);
  const std::filesystem::path stadiums = ProgramMediaFolder(session_.setup, kStadiumFolderName);
  const std::filesystem::path sounds = ProgramMediaFolder(session_.setup, kSoundFolderName);
  logoFolderLabel_->setText("Logo files: " + QString::fromStdString(logos.string()));
  stadiumFolderLabel_->setText("Stadiums: " + QString::fromStdString(stadiums.string()));
  soundFolderLabel_->setText("Wav files: " + QString::fromStdString(sounds.string()));

  const bool walk = RTrim(session_.game.ScreenMode) == kModifyAllMode;
  teamList_->clear();
  listed_.clear();
  teamList_->setEnabled(walk);
  if (walk) {
    for (int location : TeamsByCity(session_.league)) {
      listed_.push_back(location);
      teamList_->addItem(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(location)])));
    }
  }
  FillList(wavFiles_, sounds, true);
  FillList(logoFiles_, logos, false);
  for (int k = 1; k <= 3; ++k) FillList(fieldFiles_[static_cast<size_t>(k)], stadiums, false);
  if (!walk) DisplayTeam();
}

void FbModifyTeamLogos::DisplayTeam() {
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())];
  logoImage_->clear();
  fightSong_->setText(RecordText(FightSongLabelText(misc)));
  if (!Trim(misc.LogoPicture).empty())
    ShowPicture(logoImage_, LogoPictureFile(misc, ProgramMediaFolder(session_.setup, kLogoFolderName)));
  const std::filesystem::path stadiums = ProgramMediaFolder(session_.setup, kStadiumFolderName);
  for (int k = 1; k <= 3; ++k)
    ShowPicture(fieldImages_[static_cast<size_t>(k)], ShownFieldPicture(misc, k, stadiums));
}

void FbModifyTeamLogos::PreviewFile(int field, const std::string& name) {
  const bool logo = field == 0;
  const std::filesystem::path folder =
      ProgramMediaFolder(session_.setup, logo ? kLogoFolderName : kStadiumFolderName);
  ShowPicture(logo ? logoImage_ : fieldImages_[static_cast<size_t>(field)], FileInFolder(folder, name));
  lastPicture_ = name;
}

void FbModifyTeamLogos::ClickLogoPreview() {
  // Written when the team is next saved.
  session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())].LogoPicture = FixedText(lastPicture_, 50);
}

void FbModifyTeamLogos::UseLogo() {
  if (!TeamShown()) return;
  const std::string name = Highlighted(logoFiles_);
  if (name.empty()) {
    session_.messages->Show("You must highlight an image!", "You must highlight an image!");
    return;
  }
  session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())].LogoPicture = FixedText(name, 50);
  Save();
}

void FbModifyTeamLogos::DeleteLogo() {
  logoImage_->clear();
  session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())].LogoPicture = FixedText("", 50);
  if (TeamShown()) Save();
}

void FbModifyTeamLogos::UseField(int field) {
  if (!TeamShown() || field < 1 || field > 3) return;
  const std::string name = Highlighted(fieldFiles_[static_cast<size_t>(field)]);
  if (name.empty()) {
    session_.messages->Show("You must highlight a field image!", "You must highlight a field image!");
    return;
  }
  session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())].FieldPictures[static_cast<size_t>(field)] =
      FixedText(name, 30);
  Save();
}

void FbModifyTeamLogos::UnselectField(int field) {
  if (field < 1 || field > 3) return;
  fieldImages_[static_cast<size_t>(field)]->clear();
  session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())].FieldPictures[static_cast<size_t>(field)] =
      FixedText("", 30);
  // The dry field is written at once; rain and snow wait for the next save.
  if (field == 1 && TeamShown()) Save();
}

void FbModifyTeamLogos::UseWavFile() {
  TeamMiscRecord& misc = session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())];
  misc.FightSong = FightSongFromFile(Highlighted(wavFiles_));
  fightSong_->setText(RecordText(Trim(misc.FightSong)));
}

void FbModifyTeamLogos::PlaySound(const std::string& fileName) {
  if (Trim(fileName).empty()) return;
  const double seconds = player_->Play(fileName);
  if (seconds <= 0) return;
  // The preview holds the window until the sound has ended, as a synchronous sound call would.
  waiter_->PauseUntil([this] { return !player_->IsPlaying(); }, seconds + kSoundWaitMargin);
}

void FbModifyTeamLogos::PlayFightSong() {
  const std::string_view song = Trim(session_.slots.SlotTeamMisc[static_cast<size_t>(Slot())].FightSong);
  if (song.empty()) return;
  PlaySound(std::string(song) + ".wav");
}

void FbModifyTeamLogos::ChooseTeam(int row) {
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  if (TeamShown()) Save();
  session_.game.TeamSlot = 1;
  currentTeam_ = listed_[static_cast<size_t>(row)];
  session_.game.GameTeams[1] = currentTeam_;
  LoadTeam(session_, TeamTransfer{currentTeam_, 1, false});
  DisplayTeam();
}

void FbModifyTeamLogos::Ok() {
  if (TeamShown()) Save();
  accept();
}

void FbModifyTeamLogos::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

bool FbModifyTeamLogos::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == logoImage_) ClickLogoPreview();
    if (watched == fightSong_) PlayFightSong();
  }
  return QDialog::eventFilter(watched, event);
}

void AddTeamLogosOpener(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster) {
  openers["LOGOSMENU"] = [&session, roster = std::move(roster)] {
    ShowRosterTeamWindow(session, roster(), &FbModifyTeamLogos::setCurrentTeam);
  };
}

}  // namespace huddle
