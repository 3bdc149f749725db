/*
 * Edits the league records in place in session_.league, one entry at a time. displayRECORD shows
 * the entry numbered entry_, and the three text boxes write each keystroke to it; the value box is
 * just marked as edited, and TakeValue later checks and stores it. GoTo and Save both take a
 * pending value before they go on. Since edits are in memory early, Save has only to write them
 * out, while reject reads the saved records again to drop them.
 */
#include "stats/ui/edit_records.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/input_rules.h"
#include "league/small_files.h"
#include "stats/record_editing.h"

namespace huddle {

namespace {

QString Shown(std::string_view stored) {
  // Stored fields are padded to their width; the trailing blanks are removed so that they do not
  // fill the box and block typing.
  return QString::fromStdString(Cp1252ToUtf8(RTrim(stored)));
}

std::string Typed(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

// A text box of the entry: at most the field's width.
QLineEdit* TextBox(const char* name, int width) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  TakeText(box, width);
  return box;
}

// The value box holds four characters: the whole numbers of the 16-bit field that fit in them.
constexpr int kValueLow = -999;
constexpr int kValueHigh = 9999;

QPushButton* Button(const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  // Otherwise Enter in a text box would also press one of the buttons.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

FBEDITRECORDS::FBEDITRECORDS(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBEDITRECORDS");
  setWindowTitle("Edit Records");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  frame_ = new QGroupBox("Key Record");
  frame_->setObjectName("KeyRecordFrame");
  value_ = new QLineEdit;
  value_->setObjectName("STATText");
  TakeNumber(value_, kValueLow, kValueHigh);
  holder_ = TextBox("HOLDERText", kRecordHolderWidth);
  team_ = TextBox("ABBREVText", kRecordTeamWidth);
  date_ = TextBox("DATEtext", kRecordDateWidth);
  // The four boxes share the value box's left edge and height.
  auto* form = new QFormLayout(frame_);
  form->addRow("Record", value_);
  form->addRow("Record Holder", holder_);
  form->addRow("Team Abbrev", team_);
  form->addRow("Date", date_);

  QPushButton* game = Button("Command6", "&Game");
  QPushButton* season = Button("Command5", "&Season");
  QPushButton* previous = Button("Command1", "&Previous");
  QPushButton* next = Button("Command2", "&Next");
  QPushButton* save = Button("Command4", "&Save");
  QPushButton* cancel = Button("Command3", "&Cancel");
  auto* moves = new QHBoxLayout;
  for (QPushButton* b : {game, season, previous, next}) moves->addWidget(b);
  auto* ends = new QHBoxLayout;
  ends->addStretch();
  ends->addWidget(save);
  ends->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame_);
  layout->addLayout(moves);
  layout->addLayout(ends);

  // textEdited fires for typing but not for setText, so displayRECORD neither marks the value as
  // edited nor writes the shown texts back into the entry.
  connect(value_, &QLineEdit::textEdited, this, [this] { valueEdited_ = true; });
  connect(value_, &QLineEdit::editingFinished, this, [this] { TakeValue(); });
  connect(holder_, &QLineEdit::textEdited, this, [this](const QString& text) {
    StoreRecordHolder(session_.league.LeagueRecords[static_cast<size_t>(entry_)], Typed(text));
  });
  connect(team_, &QLineEdit::textEdited, this, [this](const QString& text) {
    StoreRecordTeam(session_.league.LeagueRecords[static_cast<size_t>(entry_)], Typed(text));
  });
  connect(date_, &QLineEdit::textEdited, this, [this](const QString& text) {
    StoreRecordDate(session_.league.LeagueRecords[static_cast<size_t>(entry_)], Typed(text));
  });
  connect(game, &QPushButton::clicked, this, [this] { GoTo(1); });
  // With 200 entries this is 101, the first season record.
  connect(season, &QPushButton::clicked, this, [this] { GoTo(kLeagueRecordCount / 2 + 1); });
  connect(previous, &QPushButton::clicked, this, [this] { GoTo(PreviousRecordEntry(entry_)); });
  connect(next, &QPushButton::clicked, this, [this] { GoTo(NextRecordEntry(entry_)); });
  connect(save, &QPushButton::clicked, this, &FBEDITRECORDS::Save);
  connect(cancel, &QPushButton::clicked, this, &FBEDITRECORDS::reject);
}

void FBEDITRECORDS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window restored from minimised also gets a show event; reloading then would discard edits in
  // progress.
  if (!event->spontaneous()) Activate();
}

void FBEDITRECORDS::Activate() {
  try {
    LoadRecords(session_.setup, session_.league);
  } catch (const std::exception& e) {
    // After a failed load the dialog still opens on entry 1 with what the session holds.
    session_.messages->Show(e.what(), "Edit Records", MessageIcon::Warning);
  }
  entry_ = 1;
  displayRECORD();
}

void FBEDITRECORDS::displayRECORD() {
  const LeagueRecordEntry& r = session_.league.LeagueRecords[static_cast<size_t>(entry_)];
  value_->setText(QString::number(r.RecordMark));
  valueEdited_ = false;
  holder_->setText(Shown(r.RecordHolder));
  team_->setText(Shown(r.RecordTeam));
  date_->setText(Shown(r.RecordDate));
  frame_->setTitle(QString::fromStdString(RecordEntryCaption(session_.tables, entry_)));
}

bool FBEDITRECORDS::TakeValue() {
  if (!valueEdited_) return true;
  // Cleared before the message can appear: the message takes the focus, and the editingFinished
  // that follows would otherwise check the same text again.
  valueEdited_ = false;
  const std::optional<int16_t> value = TypedRecordValue(Typed(value_->text()));
  LeagueRecordEntry& r = session_.league.LeagueRecords[static_cast<size_t>(entry_)];
  if (!value) {
    // The field holds 16 bits; a larger figure would be stored as another number.
    session_.messages->Show("A record value must lie between -32768 and 32767.", "Edit Records",
                            MessageIcon::Warning);
    value_->setText(QString::number(r.RecordMark));
    return false;
  }
  r.RecordMark = *value;
  // An empty box is read as 0: the box says so.
  value_->setText(QString::number(r.RecordMark));
  return true;
}

void FBEDITRECORDS::GoTo(int entry) {
  // Needed although leaving the value box takes the value too: a button can be triggered while the
  // focus stays in the box. A value refused here cancels the move, so entry_ keeps naming the
  // shown entry.
  if (!TakeValue()) return;
  entry_ = entry;
  displayRECORD();
}

void FBEDITRECORDS::Save() {
  if (!TakeValue()) return;
  try {
    SaveRecords(session_.setup, session_.league);
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Edit Records", MessageIcon::Warning);
    return;
  }
  accept();
}

void FBEDITRECORDS::reject() {
  // Every edit is dropped: the entries are read again and written back as they were.
  try {
    // Loading and saving share one try, so a failed load skips the write.
    LoadRecords(session_.setup, session_.league);
    SaveRecords(session_.setup, session_.league);
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Edit Records", MessageIcon::Warning);
  }
  // A pending value must be forgotten before the dialog hides, because losing the focus can fire
  // editingFinished, and TakeValue would put it into the reloaded entry.
  valueEdited_ = false;
  QDialog::reject();
}

}  // namespace huddle
