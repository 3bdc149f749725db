/*
 * Runs the phrase editor on the session's shared library, so an edit takes effect in memory as it
 * is typed and the file changes on Save. Each fresh showing reloads the file, refills the slot
 * list and selects slot 1. From then on the list drives the window: a new current row, whether
 * clicked or found by the search, sets the current slot and refills the variant boxes. The library
 * is indexed by variant first and slot second, both counted from 1, while list rows count from 0.
 */
#include "narration/ui/descrip.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <exception>
#include <string>

#include "common/fixed_text.h"
#include "common/messages.h"
#include "common/session.h"
#include "league/phrase_file.h"
#include "model/default_phrases.h"

namespace huddle {

namespace {

QString Text(std::string_view stored) {
  return QString::fromStdString(Cp1252ToUtf8(stored));
}

// Folds A to Z and leaves other bytes alone, so accented letters must be typed in the same case to
// be found.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The usage caption over the first variant of each band.
const char* BandCaption(int variant) {
  // The bands are 1, 2-5, 6-10, 11-15 and 16-20. A null result tells the constructor to add no
  // caption row before that variant.
  switch (variant) {
    case 1:
      return "30% Usage";
    case 2:
      return "10% Usage Each";
    case 6:
      return "4% Usage Each";
    case 11:
      return "Less Than 2% Usage Each";
    case 16:
      return "Less than 1% Usage Each";
    default:
      return nullptr;
  }
}

}  // namespace

DESCRIP::DESCRIP(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("DESCRIP");
  setWindowTitle("Play By Play Descriptions");

  list_ = new QListWidget;
  list_->setObjectName("PBPlist");
  list_->setMinimumWidth(300);
  QFont fixed("DejaVu Sans Mono");
  fixed.setStyleHint(QFont::Monospace);
  list_->setFont(fixed);
  search_ = new QLineEdit;
  search_->setObjectName("SEARCHText");
  location_ = new QLabel;
  location_->setObjectName("Label8");

  frame_ = new QGroupBox;
  frame_->setObjectName("PBPframe");
  auto* variants = new QGridLayout(frame_);
  int row = 0;
  for (int v = 1; v <= kVariants; ++v) {
    const int column = v <= 10 ? 0 : 1;
    // Variant 11 opens the second column, so the row count starts again at the top.
    if (v == 11) row = 0;
    if (const char* caption = BandCaption(v)) {
      auto* label = new QLabel(caption);
      label->setObjectName(QString("UsageLabel%1").arg(v));
      variants->addWidget(label, row++, column);
    }
    auto* box = new QLineEdit;
    box->setObjectName(QString("PBPtext_%1").arg(v));
    box->setMaxLength(kTypedLength);
    box->setMinimumWidth(240);
    // textEdited fires for the user's typing but not for setText, so filling the boxes for another
    // slot does not write back into the library.
    connect(box, &QLineEdit::textEdited, this, [this, v](const QString& text) { VariantEdited(v, text); });
    texts_[static_cast<size_t>(v)] = box;
    variants->addWidget(box, row++, column);
  }
  // The first variant is always the built-in phrase.
  texts_[1]->setEnabled(false);

  auto* save = new QPushButton("&Save");
  save->setObjectName("SAVECommand");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CANCELCommand");
  connect(save, &QPushButton::clicked, this, &DESCRIP::Save);
  connect(cancel, &QPushButton::clicked, this, &DESCRIP::reject);
  connect(list_, &QListWidget::currentRowChanged, this, &DESCRIP::ListClicked);
  connect(search_, &QLineEdit::textChanged, this, &DESCRIP::Search);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Search:"));
  left->addWidget(search_);
  left->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(location_, 1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(frame_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
}

void DESCRIP::showEvent(QShowEvent* event) {
  // A window brought back from the task bar is no new showing.
  if (!event->spontaneous()) Activate();
  QDialog::showEvent(event);
}

void DESCRIP::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  location_->setText("FBPBP file location: " + QString::fromStdString(session_.setup.ProgramFolder.string()));
  // When the file cannot be read, the message is shown and the window still opens on what the
  // library in memory holds.
  Reload();
  // Clearing and refilling the list would otherwise fire ListClicked along the way. With the
  // signals held back, the slot and the boxes have to be set by hand below.
  const QSignalBlocker block(list_);
  list_->clear();
  for (int slot = 1; slot <= kPhraseSlots; ++slot) {
    // The list shows the built-in phrases, not the edited variants, so typing in a box does not
    // make it out of date.
    list_->addItem(QString::number(slot) + " " +
                   Text(session_.league.DefaultPhrases[static_cast<size_t>(slot)]));
  }
  currentSlot_ = 1;
  list_->setCurrentRow(0);
  DISPLAYpbp();
}

bool DESCRIP::Reload() {
  try {
    LoadPlayPhrases(session_.setup, session_.league);
    return true;
  } catch (const std::exception& e) {
    session_.messages->Show(std::string("The play-by-play phrases could not be read: ") + e.what(),
                            "Play By Play Descriptions");
    return false;
  }
}

void DESCRIP::DISPLAYpbp() {
  const auto slot = static_cast<size_t>(currentSlot_);
  const auto& library = session_.league.PlayPhrases;
  frame_->setTitle("'" + Text(RTrim(library[1][slot])) + "'");
  for (int v = 1; v <= kVariants; ++v) {
    const QSignalBlocker block(texts_[static_cast<size_t>(v)]);
    texts_[static_cast<size_t>(v)]->setText(Text(RTrim(library[static_cast<size_t>(v)][slot])));
  }
}

void DESCRIP::ListClicked(int row) {
  // Qt reports row -1 when the list has no current item.
  if (row < 0 || row >= kPhraseSlots) return;
  currentSlot_ = row + 1;
  DISPLAYpbp();
}

void DESCRIP::VariantEdited(int variant, const QString& text) {
  std::string stored(RTrim(Utf8ToCp1252(text.toStdString())));
  // The cut comes after the conversion to Windows-1252, where a character is one byte, so it
  // cannot split a character.
  if (stored.size() > kPhraseLength) stored.resize(kPhraseLength);
  session_.league.PlayPhrases[static_cast<size_t>(variant)][static_cast<size_t>(currentSlot_)] = stored;
}

void DESCRIP::Search(const QString& text) {
  if (text.isEmpty()) {
    list_->setCurrentRow(0);
    return;
  }
  const std::string wanted = LowerAscii(Utf8ToCp1252(text.toStdString()));
  for (int slot = 1; slot <= kPhraseSlots; ++slot) {
    const std::string phrase = LowerAscii(session_.league.DefaultPhrases[static_cast<size_t>(slot)]);
    // A match at position 0 is required, so this finds the first phrase that begins with the typed
    // text. With no match the current row stays where it is.
    if (phrase.rfind(wanted, 0) == 0) {
      list_->setCurrentRow(slot - 1);
      return;
    }
  }
}

void DESCRIP::Save() {
  try {
    SavePlayPhrases(session_.setup, session_.league);
  } catch (const std::exception& e) {
    // The edits stay in the window; the user can free the file and save again.
    session_.messages->Show(std::string("The play-by-play phrases could not be saved: ") + e.what(),
                            "Play By Play Descriptions");
    return;
  }
  accept();
}

// Escape and the window's close button also end up here, so unsaved edits are dropped from the
// shared library on those ways out too.
void DESCRIP::reject() {
  Reload();
  QDialog::reject();
}

}  // namespace huddle
