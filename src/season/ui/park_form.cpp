/*
 * Edits the session's stadium records in place through a list and a set of controls. currentPark_
 * names the record on show, and parkOrder_ turns a list row into a park number. DISPLAYKEYPARK
 * copies the record into the controls with filling_ set, and the controls' signals write user
 * changes back to that same record. Typed text is stored before the form switches parks, adds one
 * or saves. Save writes the records and reloads them; reject only reloads, which drops the edits.
 */
#include "season/ui/park_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <tuple>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/follow_choice.h"
#include "common/ui/input_rules.h"
#include "league/parks.h"
#include "season/park_editor.h"

namespace huddle {

namespace {

// The stadium and city boxes take 20 characters of their 25-character fields.
constexpr int kTypedParkText = 20;

// Index m joins a caption, a bar and an entry of ParkTemperatures: 2 gives "Oct:", OCTSCROLL and
// the third temperature.
constexpr const char* kMonths[] = {"Aug:", "Sep:", "Oct:", "Nov:", "Dec:", "Jan:"};
constexpr const char* kMonthBars[] = {"AUGSCROLL", "SEPSCROLL", "OCTSCROLL",
                                      "NOVSCROLL", "DECSCROLL", "JANSCROLL"};

// Trailing padding is removed before the stored Windows-1252 bytes become UTF-8 for Qt.
QString Text(std::string_view stored) {
  return QString::fromStdString(Cp1252ToUtf8(RTrim(stored)));
}

}  // namespace

// The dialog owns the bar from the start. The range begins at 0, and Qt holds any later value
// within it.
QScrollBar* PARKFORM::Bar(const char* name, int maximum) {
  auto* bar = new QScrollBar(Qt::Horizontal, this);
  bar->setObjectName(name);
  bar->setRange(0, maximum);
  bar->setMinimumWidth(160);
  return bar;
}

PARKFORM::PARKFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("PARKFORM");
  setWindowTitle("Park Form");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  list_ = new QListWidget;
  list_->setObjectName("ParkList");
  stadiumText_ = new QLineEdit;
  stadiumText_->setObjectName("STADIUMTEXT");
  TakeText(stadiumText_, kTypedParkText);
  cityText_ = new QLineEdit;
  cityText_->setObjectName("CITYTEXT");
  TakeText(cityText_, kTypedParkText);
  surfaceList_ = new QComboBox;
  surfaceList_->setObjectName("SurfaceList");
  surfaceList_->addItems({"Dome", "Turf", "Grass"});
  precip_ = Bar("PRECIPSCROLL", 5);
  wind_ = Bar("WINDSCROLL", 5);
  advantage_ = Bar("ADVANTAGESCROLL", 5);
  precipLabel_ = new QLabel;
  windLabel_ = new QLabel;
  advantageLabel_ = new QLabel;

  auto* edit = new QGridLayout;
  edit->addWidget(new QLabel("Stadium"), 0, 0);
  edit->addWidget(stadiumText_, 0, 1);
  edit->addWidget(new QLabel("Location"), 1, 0);
  edit->addWidget(cityText_, 1, 1);
  edit->addWidget(new QLabel("Surface"), 2, 0);
  edit->addWidget(surfaceList_, 2, 1);
  edit->addWidget(precipLabel_, 3, 0);
  edit->addWidget(precip_, 3, 1);
  edit->addWidget(windLabel_, 4, 0);
  edit->addWidget(wind_, 4, 1);
  edit->addWidget(advantageLabel_, 5, 0);
  edit->addWidget(advantage_, 5, 1);

  auto* temps = new QGroupBox("Temperatures");
  auto* tempLayout = new QGridLayout(temps);
  for (size_t m = 0; m < 6; ++m) {
    temperatures_[m] = Bar(kMonthBars[m], 120);
    temperatureLabels_[m] = new QLabel;
    tempLayout->addWidget(temperatureLabels_[m], static_cast<int>(m), 0);
    tempLayout->addWidget(temperatures_[m], static_cast<int>(m), 1);
  }

  auto* save = new QPushButton("&Save  Changes");
  save->setObjectName("SaveButton");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CancelButton");
  auto* add = new QPushButton("&Add New Stadium");
  add->setObjectName("AddButton");

  auto* right = new QVBoxLayout;
  right->addLayout(edit);
  right->addWidget(temps);
  right->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Available Parks"));
  left->addWidget(list_);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  resize(640, 420);

  // Edits go to the stadium being shown, and only when the user makes them: a stored value the
  // control cannot show stays as stored until then.
  auto park = [this]() -> ParkRecord& { return session_.league.Parks[static_cast<size_t>(currentPark_)]; };
  // This signal comes on Enter or when the box loses focus, not at each key, so text may still be
  // waiting when another action starts.
  connect(stadiumText_, &QLineEdit::editingFinished, this, [this] { StoreTexts(); });
  connect(cityText_, &QLineEdit::editingFinished, this, [this] { StoreTexts(); });
  // `activated` comes only from a user's choice, not from setCurrentIndex, so no filling_ test is
  // needed. Surfaces are stored from 1: Turf has index 1 and is stored as 2. The park is looked up
  // when the signal arrives, so the write follows currentPark_.
  connect(surfaceList_, &QComboBox::activated, this,
          [this, park](int index) { park().ParkSurface = static_cast<uint8_t>(index + 1); });
  // Unlike `activated`, valueChanged also comes from setValue. Without the filling_ test, merely
  // showing a park would overwrite its stored value with the one the bar can show.
  connect(precip_, &QScrollBar::valueChanged, this, [this, park](int v) {
    if (!filling_) park().ParkPrecipitation = static_cast<uint8_t>(v);
  });
  connect(wind_, &QScrollBar::valueChanged, this, [this, park](int v) {
    if (!filling_) park().ParkWind = static_cast<uint8_t>(v);
  });
  connect(advantage_, &QScrollBar::valueChanged, this, [this, park](int v) {
    if (!filling_) park().ParkAdvantage = static_cast<uint8_t>(v);
  });
  for (size_t m = 0; m < 6; ++m) {
    connect(temperatures_[m], &QScrollBar::valueChanged, this, [this, park, m](int v) {
      // The caption follows the bar during filling as well; only the write to the record is held
      // back.
      temperatureLabels_[m]->setText(QString("%1%2").arg(kMonths[m]).arg(v));
      if (!filling_) park().ParkTemperatures[m] = static_cast<uint8_t>(v);
    });
  }
  FollowChosenRow(list_, [this](int row) { ListClicked(row); });
  connect(add, &QPushButton::clicked, this, [this] { AddStadium(); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  // The record index must be set before the first display, which reads that park.
  currentPark_ = 1;
  DisplayParks();
}

void PARKFORM::DisplayParks() {
  parkOrder_ = ParkOrder(session_.league);
  {
    // Silences the list while its rows are rebuilt. A row change passed on midway would make
    // ListClicked store the texts and switch parks. The inner block ends the silence before the
    // park is displayed.
    const QSignalBlocker block(list_);
    list_->clear();
    for (int number : parkOrder_)
      list_->addItem(QString::fromStdString(
          Cp1252ToUtf8(ParkListEntry(session_.league.Parks[static_cast<size_t>(number)]))));
  }
  if (currentPark_ < 1) currentPark_ = 1;
  DISPLAYKEYPARK();
}

// Shows the current park without changing its record: filling_ stays set until every control has
// its value.
void PARKFORM::DISPLAYKEYPARK() {
  const ParkRecord& park = session_.league.Parks[static_cast<size_t>(currentPark_)];
  filling_ = true;
  // Stored surfaces 1 to 3 become indexes 0 to 2, so 3 selects Grass. The subtraction is done in
  // int, so a stored 0 gives -1 rather than 255 before the limits are applied.
  surfaceList_->setCurrentIndex(ShownParkValue(park.ParkSurface - 1, 0, 2));
  stadiumText_->setText(Text(park.ParkName));
  cityText_->setText(Text(park.ParkCity));
  const std::array<std::tuple<QScrollBar*, QLabel*, const char*, uint8_t>, 3> tendencies{
      {{precip_, precipLabel_, "Precip:", park.ParkPrecipitation},
       {wind_, windLabel_, "Wind:", park.ParkWind},
       {advantage_, advantageLabel_, "Advantage:", park.ParkAdvantage}}};
  for (const auto& [bar, label, caption, value] : tendencies) {
    bar->setValue(ShownParkValue(value, 0, 5));
    // The label takes its number from the bar, not from the record, so the two agree even when the
    // stored value is out of range.
    label->setText(QString("%1%2").arg(caption).arg(bar->value()));
  }
  for (size_t m = 0; m < 6; ++m) {
    temperatures_[m]->setValue(ShownParkValue(park.ParkTemperatures[m], 0, 120));
    // Set here as well as in the signal handler, because a bar given the value it already has
    // sends no signal and its label would otherwise stay blank or keep old text.
    temperatureLabels_[m]->setText(QString("%1%2").arg(kMonths[m]).arg(temperatures_[m]->value()));
  }
  filling_ = false;
}

// Writes both boxes, whichever was edited, without surrounding spaces and in the stored encoding.
// currentPark_ must still name the park on show, so callers run this before changing it.
void PARKFORM::StoreTexts() {
  ParkRecord& park = session_.league.Parks[static_cast<size_t>(currentPark_)];
  park.ParkName = Utf8ToCp1252(stadiumText_->text().trimmed().toStdString());
  park.ParkCity = Utf8ToCp1252(cityText_->text().trimmed().toStdString());
}

void PARKFORM::ListClicked(int row) {
  // Covers a row of -1, which Qt uses for no current row, and rows beyond the order list.
  if (row < 0 || row >= static_cast<int>(parkOrder_.size())) return;
  StoreTexts();
  currentPark_ = parkOrder_[static_cast<size_t>(row)];
  DISPLAYKEYPARK();
}

void PARKFORM::AddStadium() {
  // Stores the old park's text while currentPark_ still points to it.
  StoreTexts();
  const int number = AddNewStadium(session_.league);
  // Zero means no stadium was added; the form stays on the park it was showing.
  if (number == 0) {
    session_.messages->Show(kParkListFullText);
    return;
  }
  currentPark_ = number;
  DisplayParks();
  // The row is found by park number, since the order of the list differs from the numbering. With
  // an order of 4, 9, 2 and new park 9, row 1 is chosen. currentPark_ already names the new park,
  // so a resulting ListClicked stores its texts into the right record.
  for (size_t row = 1; row < parkOrder_.size(); ++row) {
    if (parkOrder_[row] == number) list_->setCurrentRow(static_cast<int>(row));
  }
}

void PARKFORM::Save() {
  if (currentPark_ < 1) currentPark_ = 1;
  // The text boxes may still hold what was typed without leaving them.
  StoreTexts();
  // Saving must come before loading, because the load replaces the records in memory and would
  // lose the edits.
  SaveParks(session_.setup, session_.league);
  LoadParks(session_.setup, session_.league);
  accept();
}

// Edits went straight into the session's records, so closing without saving has to read the stored
// parks again. This also undoes text stored when a box lost focus on the way to Cancel.
void PARKFORM::reject() {
  LoadParks(session_.setup, session_.league);
  QDialog::reject();
}

}  // namespace huddle
