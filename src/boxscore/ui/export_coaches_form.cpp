/*
 * Lets the user mark teams and writes the marked ones' coach files to a chosen folder. Marks are
 * kept by team location while the list shows rows, and listed_, rebuilt with each redraw,
 * translates between the two. Changes to the marks go through a redraw, which shows them as a star
 * after the city.
 */
#include "boxscore/ui/export_coaches_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "boxscore/coach_file.h"
#include "boxscore/ui/exchange_folder.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/qt_text.h"

namespace huddle {

EXPORTCOACHESFORM::EXPORTCOACHESFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("EXPORTCOACHESFORM");
  setWindowTitle("Export Coaches");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(640, 440);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  list_ = new QListWidget;
  list_->setObjectName("List1");
  left->addWidget(list_, 1);
  auto* marks = new QHBoxLayout;
  auto* all = new QPushButton("Export &All");
  all->setObjectName("Command3");
  auto* none = new QPushButton("Export &None");
  none->setObjectName("Command4");
  marks->addWidget(all);
  marks->addWidget(none);
  left->addLayout(marks);
  columns->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  // No callback is needed, as the folder is asked for when the export begins.
  folder_ = new ExchangeFolderBox(session_, "Export Location", session_.setup.ProgramFolder, {});
  right->addWidget(folder_, 1);
  auto* begin = new QPushButton("Begin &Export ");
  begin->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command2");
  right->addWidget(begin);
  right->addWidget(cancel);
  columns->addLayout(right, 1);
  layout->addLayout(columns, 1);
  auto* note = new QLabel(
      "Note: A file with the 'COA' extension will be saved in the 'Export Location' folder. Be sure to zip coa "
      "files before sending via email.");
  note->setWordWrap(true);
  layout->addWidget(note);

  // The row is taken before ToggleMark runs, because its redraw clears the list and deletes the
  // item.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ToggleMark(list_->row(item)); });
  connect(all, &QPushButton::clicked, this, [this] { MarkAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { MarkAll(false); });
  connect(begin, &QPushButton::clicked, this, &EXPORTCOACHESFORM::BeginExport);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Activate();
}

void EXPORTCOACHESFORM::Activate() {
  marks_.fill(false);
  DrawList();
}

void EXPORTCOACHESFORM::DrawList() {
  // Clearing the list loses the current row, so it is remembered here and set again if it still
  // exists.
  const int row = list_->currentRow();
  list_->clear();
  listed_.clear();
  for (int location = 1; location <= kTeamLocations; ++location) {
    const std::string& city = session_.league.CityNames[static_cast<size_t>(location)];
    // Locations without a city get no row, so rows and locations can differ: if location 2 is
    // empty, row 1 stands for location 3.
    if (city.empty()) continue;
    listed_.push_back(location);
    list_->addItem(RecordText(city + (marks_[static_cast<size_t>(location)] ? "*" : " ")));
  }
  if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
}

void EXPORTCOACHESFORM::ToggleMark(int row) {
  if (row < 0 || row >= static_cast<int>(listed_.size())) return;
  bool& mark = marks_[static_cast<size_t>(listed_[static_cast<size_t>(row)])];
  mark = !mark;
  DrawList();
}

void EXPORTCOACHESFORM::MarkAll(bool marked) {
  // Goes through listed_, so locations without a row are never marked.
  for (int location : listed_) marks_[static_cast<size_t>(location)] = marked;
  DrawList();
}

void EXPORTCOACHESFORM::BeginExport() {
  std::vector<int> locations;
  for (int location = 1; location <= kTeamLocations; ++location)
    if (marks_[static_cast<size_t>(location)]) locations.push_back(location);
  bool done = false;
  {
    // The inner scope destroys `busy` before the window closes. If the export reports failure, the
    // window stays open with its marks.
    BusyCursor busy;
    done = ExportCoaches(session_, locations, folder_->Folder());
  }
  if (done) accept();
}

}  // namespace huddle
