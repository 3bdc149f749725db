/*
 * Runs the address book dialog: it builds the boxes, list and buttons, passes what the user enters
 * to `editor_`, and redraws itself from what `editor_` reports back. Most fields reach the editor
 * when focus leaves their box, the own address on each keystroke, and the league name when the
 * user saves. After a step the editor has taken, Refill overwrites the widgets from
 * `editor_.Shown()`, so text that has not been handed over by then is replaced. Closing by button
 * only hides the window, and each showing starts with `editor_.Activate()`.
 */
#include "netplay/ui/fb_address_book.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/follow_choice.h"
#include "common/ui/input_rules.h"
#include "netplay/ui/net_text.h"

namespace huddle {
namespace {

QLineEdit* Box(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

FBADDRESSBOOK::FBADDRESSBOOK(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), editor_(session.setup, session.league) {
  setObjectName("FBADDRESSBOOK");
  setWindowTitle("Huddle Address Book");
  setModal(false);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  screenName_ = Box(this, "MyScreenNameText");
  ownAddress_ = Box(this, "MyIpAddressText");
  folder_ = new QLabel(this);
  folder_->setObjectName("Label1");
  // The label's default format guesses whether text is rich, so a folder name containing tags
  // could be drawn as markup. Plain text shows it literally.
  folder_->setTextFormat(Qt::PlainText);
  leagueName_ = Box(this, "LeagueNameText");
  members_ = new QListWidget(this);
  members_->setObjectName("MemberList");
  memberName_ = Box(this, "MemberText");
  email_ = Box(this, "EmailText");
  address_ = Box(this, "IPText");
  // Each box takes what its stored field holds.
  for (QLineEdit* box : {screenName_, ownAddress_, address_}) TakeText(box, kNetAddressWidth);
  for (QLineEdit* box : {memberName_, email_}) TakeText(box, kMemberTextWidth);
  TakeText(leagueName_, kBookLeagueNameWidth);
  statistician_ = new QCheckBox("League Statistician", this);
  statistician_->setObjectName("LeagueStatisticianCheck");
  autoReport_ = new QCheckBox("Send Automatic Game Reports", this);
  autoReport_->setObjectName("AutoReportCheck");
  auto* add = new QPushButton("&Add Member", this);
  add->setObjectName("AddCommand");
  auto* remove = new QPushButton("&Delete Member", this);
  remove->setObjectName("DeleteCommand");
  auto* save = new QPushButton("&Save Changes", this);
  save->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");

  // The layouts start without a parent and get their owner when they are added to an outer layout.
  // Adding a widget to a group box's layout also moves it from the dialog to that box, so Qt's
  // parent tree frees everything.
  auto* own = new QFormLayout;
  own->addRow("My Screen Name", screenName_);
  own->addRow("My IP Address", ownAddress_);
  own->addRow("League Name", leagueName_);
  auto* membersFrame = new QGroupBox("League Members", this);
  (new QVBoxLayout(membersFrame))->addWidget(members_);
  auto* member = new QFormLayout;
  member->addRow("Member Name", memberName_);
  member->addRow("Email Address", email_);
  member->addRow("IP Address", address_);
  auto* status = new QGroupBox("Status", this);
  auto* statusLayout = new QVBoxLayout(status);
  statusLayout->addWidget(statistician_);
  statusLayout->addWidget(autoReport_);
  auto* right = new QVBoxLayout;
  right->addLayout(member);
  right->addWidget(status);
  auto* memberButtons = new QHBoxLayout;
  memberButtons->addWidget(add);
  memberButtons->addWidget(remove);
  right->addLayout(memberButtons);
  right->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addWidget(membersFrame, 1);
  middle->addLayout(right, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(folder_);
  layout->addLayout(own);
  layout->addLayout(middle);
  layout->addLayout(buttons);
  resize(640, 420);

  // The watched boxes report through eventFilter when they lose focus. A box added here also needs
  // a branch in FocusLeft, or its text is lost at the next Refill. The list type is spelled out
  // because line edits and check boxes share no deducible type in a braced list.
  for (QWidget* w : std::initializer_list<QWidget*>{memberName_, email_, address_, screenName_, statistician_,
                                                    autoReport_}) {
    w->installEventFilter(this);
  }
  FollowChosenRow(members_, [this](int row) {
    editor_.ClickRow(row);
    Refill();
  });
  // textEdited fires for the user's typing but not for setText, so the setText in Refill does not
  // come back here as an edit.
  connect(ownAddress_, &QLineEdit::textEdited, this,
          [this](const QString& text) { editor_.OwnAddressChanged(StoredText(text)); });
  connect(add, &QPushButton::clicked, this, [this] {
    if (editor_.Add() == AddressBookEditor::AddResult::kFull) {
      session_.messages->Show("The league address book is full!");
    }
    Refill();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    // The question is passed as a callback, so the editor decides whether and when it is asked.
    const auto result = editor_.Delete(
        [this] { return session_.messages->AskYesNo("Delete This Member?", "Delete This Member?", false,
                                                     MessageIcon::Critical); });
    if (result == AddressBookEditor::DeleteResult::kNoMember) {
      session_.messages->Show("You must highlight a member to delete!");
    }
    Refill();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    // Save checks the address box again, because FocusLeft leaves a rejected address on screen.
    // Returning here keeps the window open with the text intact.
    if (!AddressCallable()) return;
    try {
      editor_.Save(StoredText(screenName_->text()), StoredText(ownAddress_->text()),
                   StoredText(leagueName_->text()));
    } catch (const std::exception&) {
      // A failed save leaves the dialog open and skips Refill, so the entries stay in the boxes
      // for another try.
      session_.messages->Show("The address book could not be saved.", "Huddle Address Book",
                              MessageIcon::Warning);
      return;
    }
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

// Activate must come before Refill, which draws what the editor then holds. A failure is reported
// last, after the base class has handled the show event.
void FBADDRESSBOOK::showEvent(QShowEvent* event) {
  const std::optional<std::string> failure = editor_.Activate();
  Refill();
  QDialog::showEvent(event);
  if (failure) session_.messages->Show(*failure, "Huddle Address Book", MessageIcon::Warning);
}

// The event is passed on to the base class after FocusLeft, so the box still does its own focus
// handling.
bool FBADDRESSBOOK::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) FocusLeft(watched);
  return QDialog::eventFilter(watched, event);
}

// Matches the widget by pointer and hands over that one field. The early return for a bad address
// also skips Refill, which would otherwise replace the rejected text with the stored address.
void FBADDRESSBOOK::FocusLeft(QObject* box) {
  if (box == memberName_) editor_.MemberNameLeft(StoredText(memberName_->text()));
  if (box == email_) editor_.EmailLeft(StoredText(email_->text()));
  if (box == address_) {
    // An address no call can reach is not stored; the box keeps it so the user can mend it.
    if (!AddressCallable()) return;
    editor_.AddressLeft(StoredText(address_->text()));
  }
  if (box == screenName_) editor_.ScreenNameLeft(StoredText(screenName_->text()));
  if (box == statistician_) editor_.StatisticianLeft(statistician_->isChecked());
  if (box == autoReport_) editor_.AutoReportLeft(autoReport_->isChecked());
  Refill();
}

// Tests the text now in the box, not the stored address, and shows the warning itself, so callers
// only need to stop on false.
bool FBADDRESSBOOK::AddressCallable() {
  if (IsCallableAddress(StoredText(address_->text()))) return true;
  const std::string text = address_->text().trimmed().toStdString() + " is not an IP address or a host name!";
  session_.messages->Show(text, "Huddle Address Book", MessageIcon::Warning);
  return false;
}

void FBADDRESSBOOK::Refill() {
  const auto& shown = editor_.Shown();
  folder_->setText(ShownText(shown.folderLabel));
  leagueName_->setText(ShownText(shown.leagueName));
  screenName_->setText(ShownText(shown.screenName));
  ownAddress_->setText(ShownText(shown.ownAddress));
  memberName_->setText(ShownText(shown.memberName));
  email_->setText(ShownText(shown.email));
  address_->setText(ShownText(shown.address));
  statistician_->setChecked(shown.statistician);
  autoReport_->setChecked(shown.autoReport);
  // The list is rebuilt after every step, and the member shown stays highlighted in it, so that
  // the arrow keys go on from him. The rebuild itself chooses nobody.
  const QSignalBlocker quiet(members_);
  // With an unchanged row count the items are kept and only their texts are rewritten; otherwise
  // the list is emptied and filled again. Going from 3 members to 4 rebuilds it, while renaming
  // one of 3 does not.
  if (members_->count() != static_cast<int>(shown.rows.size())) {
    members_->clear();
    for (const auto& row : shown.rows) members_->addItem(ShownText(row.name));
  } else {
    for (size_t i = 0; i < shown.rows.size(); ++i)
      members_->item(static_cast<int>(i))->setText(ShownText(shown.rows[i].name));
  }
  // Rows are matched by slot, since a row's position need not equal its slot. With slots 1, 4 and
  // 7 shown and member 4 current, chosen becomes 1. It stays -1 if the current member has no row.
  int chosen = -1;
  for (size_t i = 0; i < shown.rows.size(); ++i)
    if (shown.rows[i].slot == editor_.CurrentMember()) chosen = static_cast<int>(i);
  if (chosen >= 0) {
    members_->setCurrentRow(chosen);
  } else {
    // Selection and current item are separate in Qt, so both are cleared; otherwise the arrow keys
    // could go on from a row that no longer looks chosen.
    members_->clearSelection();
    members_->setCurrentItem(nullptr);
  }
}

}  // namespace huddle
