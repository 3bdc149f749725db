/*
 * Runs one modal substitution from a clicked slot to a changed lineup. OpenQuickSub resolves the
 * slot and the player now in it, then blocks in the dialog's exec(). Activate fills the list from
 * candidates_, and list rows and candidates_ share one order, so a row number is enough to find a
 * player. Choosing a row only moves selectedPlayer_ and redraws; Substitute is the one path that
 * calls QuickSubstitute. DrawPanel prepares the text in panel_, and paintEvent later paints it.
 */
#include "coach/ui/quick_sub_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/follow_choice.h"
#include "common/ui/qt_text.h"

namespace huddle {

// replaced_ and selectedPlayer_ start as the same player, but replaced_ stays fixed while
// selectedPlayer_ follows the list. Activate must come last because it uses the name label, photo,
// panel area and list built here.
QUICKSUB::QUICKSUB(Session& session, const QuickSubSlot& at, int selectedPlayer, QWidget* parent)
    : QDialog(parent),
      session_(session),
      at_(at),
      replaced_(selectedPlayer),
      selectedPlayer_(selectedPlayer) {
  setObjectName("QUICKSUB");
  setWindowTitle("Quick Sub");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QHBoxLayout(this);
  // Left: the name, the photo and the painted panel.
  auto* left = new QVBoxLayout;
  name_ = new QLabel;
  name_->setObjectName("Label1");
  name_->setAlignment(Qt::AlignCenter);
  name_->setAutoFillBackground(true);
  QFont big = name_->font();
  big.setPointSize(16);
  big.setBold(true);
  name_->setFont(big);
  left->addWidget(name_);
  auto* photoRow = new QHBoxLayout;
  photo_ = new QLabel;
  photo_->setObjectName("Image1");
  photo_->setFixedSize(96, 120);
  photo_->setScaledContents(true);
  photo_->setFrameShape(QFrame::Box);
  photoRow->addStretch();
  photoRow->addWidget(photo_);
  photoRow->addStretch();
  left->addLayout(photoRow);
  panelArea_ = new QWidget;
  panelArea_->setObjectName("QUICKSUBSTATS");
  panelArea_->setMinimumSize(330, 300);
  // The panel is painted on the window's own surface, behind this transparent place-holder.
  panelArea_->setAttribute(Qt::WA_TransparentForMouseEvents);
  left->addWidget(panelArea_, 1);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* subs = new QLabel("Possible Subs");
  subs->setObjectName("Label2");
  right->addWidget(subs);
  list_ = new QListWidget;
  list_->setObjectName("List1");
  list_->setToolTip("Double click to choose a player");
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list_->setMinimumWidth(300);
  right->addWidget(list_, 1);
  global_ = new QCheckBox("Global Substitutions");
  global_->setObjectName("GlobalCheck");
  global_->setChecked(true);
  global_->setToolTip("Apply substitutions to all appropriate lineups.");
  right->addWidget(global_);
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  right->addWidget(ok);
  auto* hint =
      new QLabel("To view other possible substitutions select 'lineups\" from the main game screen.");
  hint->setObjectName("Label3");
  hint->setWordWrap(true);
  right->addWidget(hint);
  layout->addLayout(right);

  // Ok ends the dialog without substituting, even when a row is highlighted; only a double click
  // goes through Substitute.
  connect(ok, &QPushButton::clicked, this, &QDialog::reject);
  FollowChosenRow(list_, [this](int row) {
    // A row outside candidates_, such as -1 for no selection, leaves the last shown player in
    // place.
    if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
    selectedPlayer_ = candidates_[static_cast<size_t>(row)];
    DrawPanel();
  });
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Substitute(list_->row(item)); });
  // A double click on the empty list substitutes nothing but still closes the window.
  list_->viewport()->installEventFilter(this);
  Activate();
}

// itemDoubleClicked needs an item under the mouse, so an empty list would never report the double
// click. The filter watches the viewport because that widget, not the list itself, receives the
// mouse events.
bool QUICKSUB::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick && list_->count() == 0) {
    Substitute(-1);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void QUICKSUB::Activate() {
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[static_cast<size_t>(at_.ChosenTeam)];
  QPalette palette = name_->palette();
  palette.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
  palette.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
  name_->setPalette(palette);
  DrawPanel();
  list_->clear();
  candidates_ = QuickSubCandidates(session_.tables, session_.slots, at_);
  // Each row is built against replaced_, the player leaving the slot, so browsing other candidates
  // does not affect the list text.
  for (int p : candidates_) list_->addItem(RecordText(QuickSubRow(session_.slots, at_, p, replaced_)));
  DrawPanel();
}

void QUICKSUB::DrawPanel() {
  const auto side = static_cast<size_t>(at_.ChosenTeam);
  const auto p = static_cast<size_t>(selectedPlayer_);
  // Hiding the photo first means that a missing or unreadable picture shows none, rather than the
  // previous player's.
  photo_->hide();
  photo_->clear();
  // Roster indexes start at 1. For an index outside the range the title and name keep their
  // earlier text, while the panel is still rebuilt below.
  if (selectedPlayer_ >= 1 && selectedPlayer_ <= kRosterPlayers) {
    const auto file =
        PhotoPictureFile(session_.slots.SlotRatings[side][p], session_.setup.ProgramFolder / "PlayerPhotos");
    if (file) {
      QImageReader reader(QString::fromStdString(file->string()));
      const QImage image = reader.read();
      if (!image.isNull()) {
        photo_->setPixmap(QPixmap::fromImage(image));
        photo_->show();
      }
    }
    const std::string last = session_.slots.SlotLastNames[side][p];
    setWindowTitle("Quick sub for " + RecordText(last));
    name_->setText(RecordText(
        last + " " + QuickSubPosition(session_.slots, at_.ChosenTeam, selectedPlayer_, at_.Offense)));
  }
  panel_ = QuickSubPanel(session_.slots, at_, selectedPlayer_);
  update();
}

void QUICKSUB::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFontMetrics metrics(font);
  // The panel area is a direct child of the dialog, so its geometry is already in the painter's
  // coordinates.
  const QRect area = panelArea_->geometry();
  // drawText takes a baseline, hence the added ascent. With a top of 200, an ascent of 12 and a
  // height of 16, lines land at 212, 228 and 244. Bold lines use the same regular-font spacing.
  int y = area.top() + metrics.ascent();
  for (const PanelLine& line : panel_) {
    font.setBold(line.bold);
    painter.setFont(font);
    painter.drawText(area.left(), y, RecordText(line.text));
    y += metrics.height();
  }
}

// A row outside the list, such as the -1 from eventFilter, skips the substitution but still closes
// with accept(), so an accepted result does not prove that a lineup changed.
void QUICKSUB::Substitute(int row) {
  if (row >= 0 && row < static_cast<int>(candidates_.size())) {
    selectedPlayer_ = candidates_[static_cast<size_t>(row)];
    setWindowTitle("Quick sub for " + RecordText(session_.slots.SlotLastNames[static_cast<size_t>(
                                          at_.ChosenTeam)][static_cast<size_t>(selectedPlayer_)]));
    QuickSubstitute(session_.tables, session_.slots, at_, selectedPlayer_, global_->isChecked());
  }
  DrawPanel();
  accept();
}

void OpenQuickSub(Session& session, int chosenTeam, int quickSubSlot, QWidget* parent) {
  const QuickSubSlot at = QuickSubSlotOf(session.game, chosenTeam, quickSubSlot);
  // Team and slot both count from 1; anything outside their ranges returns quietly before the
  // lineup is indexed, and no window opens.
  if (at.ChosenTeam < 1 || at.ChosenTeam > kTeamSlots || at.Slot < 1 || at.Slot > kFormationSlots) return;
  const auto side = static_cast<size_t>(at.ChosenTeam);
  const auto f = static_cast<size_t>(at.Formation);
  const int selected = at.Offense
                           ? session.slots.lineups.OffenseLineup[side].at(f)[static_cast<size_t>(at.Slot)]
                           : session.slots.lineups.DefenseLineup[side].at(f)[static_cast<size_t>(at.Slot)];
  QUICKSUB window(session, at, selected, parent);
  window.exec();
}

}  // namespace huddle
