#include "teams/ui/roster_sheet.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/column_widths.h"
#include "common/ui/input_rules.h"
#include "teams/roster_sheet.h"
#include "teams/ui/roster_window.h"

namespace huddle {

namespace {

constexpr int kTwipsPerPixel = 15;

QString Text(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

// Zero bytes of a text never written (a record read from zeros) show as blanks.
QString Shown(const QString& text) {
  QString shown = text;
  return shown.replace(QChar(0), QChar(' '));
}

// The stored text of a cell that shows it with blanks for zero bytes; the unchanged cell gives
// it back as it was.
constexpr int kStoredRole = Qt::UserRole + 1;

QLabel* Caption(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setStyleSheet("QLabel { color: white; background-color: red; font-weight: bold; }");
  return label;
}

}  // namespace

FBEDITGRID::FBEDITGRID(Session& session, RosterWindow& roster, QWidget* parent)
    : QDialog(parent), session_(session), roster_(roster) {
  setObjectName("FBEDITGRID");
  setWindowTitle("Edit Roster");
  setModal(true);
  resize(900, 560);
  auto* layout = new QVBoxLayout(this);

  auto* labels = new QHBoxLayout;
  editLabel_ = Caption("EDITLABEL");
  rosterLabel_ = Caption("ROSTERLABEL");
  labels->addWidget(editLabel_);
  labels->addWidget(rosterLabel_);
  labels->addStretch(1);
  layout->addLayout(labels);

  tabs_ = new QTabBar;
  tabs_->setObjectName("EditTabs");
  for (const char* caption : kSheetCaptions) tabs_->addTab(caption);
  tabs_->setExpanding(false);
  layout->addWidget(tabs_);

  grid_ = new QTableView;
  grid_->setObjectName("EDITGrid");
  model_ = new QStandardItemModel(this);
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  layout->addWidget(grid_, 1);

  editBox_ = new QLineEdit(grid_->viewport());
  editBox_->setObjectName("Text1");
  editBox_->setFrame(false);
  editBox_->setStyleSheet("QLineEdit { color: red; border: none; }");
  editBox_->hide();
  editBox_->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("&Save Changes");
  save->setObjectName("SAVECommand");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CANCELCommand");
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(save, &QPushButton::clicked, this, &FBEDITGRID::SaveChanges);
  connect(cancel, &QPushButton::clicked, this, &FBEDITGRID::Cancel);
  connect(tabs_, &QTabBar::currentChanged, this, &FBEDITGRID::ChangeTab);
  // Entering a cell with the arrow keys chooses it as a click does; the cell already chosen is not
  // chosen again (a click first makes its cell current, then reports the click).
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            if (index != current_) ChooseCell(index);
          });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (index != current_) ChooseCell(index);
  });
  // Only a whole entry its field can hold reaches the cell; a start such as "-" leaves the cell
  // as it was until the entry is whole.
  connect(editBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!Acceptable(editBox_)) return;
    if (QStandardItem* item = model_->itemFromIndex(current_)) item->setText(text.trimmed());
  });
  // The edit box follows its cell when the grid scrolls.
  for (QScrollBar* bar : {grid_->horizontalScrollBar(), grid_->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      if (editBox_->isVisible()) PlaceEditBox();
    });
}

void FBEDITGRID::Open(const std::string& keyword) {
  keyword_ = keyword;
  exec();
}

void FBEDITGRID::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  editLabel_->setText(QString::fromStdString(" Edit-" + keyword_ + " "));
  const QTabBar* rosterTabs = roster_.viewTabs();
  rosterLabel_->setText(" " + rosterTabs->tabText(rosterTabs->currentIndex()) + " ");
  DisplayGrid();
  // Turning the strip to the tab runs the tab change for it.
  const int tab = SheetTabOf(keyword_);
  if (tab >= 0 && tabs_->currentIndex() != tab) tabs_->setCurrentIndex(tab);
  layout()->activate();
}

void FBEDITGRID::DisplayGrid() {
  HideEditBox();
  players_.clear();
  const QAbstractItemModel* rosterRows = roster_.grid()->model();
  for (int r = 0; r < rosterRows->rowCount(); ++r) players_.push_back(rosterRows->index(r, 0).data().toInt());
  const SheetGrid sheet = huddle::DisplayGrid(session_.slots, roster_.slot(), players_, keyword_);
  // A keyword of no tab keeps the columns as they were.
  const int columns = sheet.titles.empty() ? model_->columnCount() : static_cast<int>(sheet.titles.size());
  model_->clear();
  model_->setColumnCount(columns);
  model_->setRowCount(static_cast<int>(players_.size()));
  // Widths are twips; a column is widened where this font needs more room for its title.
  const QFontMetrics metrics(grid_->horizontalHeader()->font());
  for (size_t c = 0; c < sheet.titles.size(); ++c) {
    const QString title = Text(sheet.titles[c]);
    model_->setHorizontalHeaderItem(static_cast<int>(c), new QStandardItem(title));
    grid_->setColumnWidth(static_cast<int>(c),
                          std::max(sheet.widths[c] / kTwipsPerPixel, metrics.horizontalAdvance(title) + 12));
  }
  for (size_t r = 0; r < sheet.rows.size(); ++r)
    for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
      const QString text = Text(sheet.rows[r][c]);
      auto* item = new QStandardItem(Shown(text));
      if (text.contains(QChar(0))) item->setData(text, kStoredRole);
      if (c == 0) item->setBackground(palette().button());
      model_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  WidenColumnsToItems(grid_);
}

void FBEDITGRID::SaveStats() {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < model_->rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < model_->columnCount(); ++c) {
      const QModelIndex cell = model_->index(r, c);
      const QVariant stored = cell.data(kStoredRole);
      QString text = cell.data().toString();
      if (stored.isValid() && text == Shown(stored.toString())) text = stored.toString();
      row.push_back(Utf8ToCp1252(text.toStdString()));
    }
    rows.push_back(std::move(row));
  }
  huddle::SaveStats(session_.slots, roster_.slot(), players_, keyword_, rows);
}

void FBEDITGRID::ChangeTab(int tab) {
  if (tab < 0 || tab >= kSheetTabs) return;
  SaveStats();
  keyword_ = kSheetKeywords[static_cast<size_t>(tab)];
  editLabel_->setText(QString::fromStdString(" Edit-" + keyword_ + " "));
  HideEditBox();
  DisplayGrid();
  layout()->activate();
}

void FBEDITGRID::SaveChanges() {
  SaveStats();
  HideEditBox();
  QDialog::accept();
}

void FBEDITGRID::Cancel() {
  HideEditBox();
  QDialog::reject();
}

void FBEDITGRID::HideEditBox() {
  editBox_->blockSignals(true);
  editBox_->clear();
  editBox_->blockSignals(false);
  editBox_->hide();
  current_ = QModelIndex();
}

void FBEDITGRID::ChooseCell(const QModelIndex& index) {
  // Column 0 (the names) is never edited.
  if (!index.isValid() || index.column() < 1) return;
  current_ = index;
  grid_->setCurrentIndex(index);
  PlaceEditBox();
  const QString text = index.data().toString().trimmed();
  editBox_->blockSignals(true);
  // The box takes what the column's field holds: digits within its range, or its width of text.
  const SheetCellRule rule = SheetCellRuleOf(keyword_, index.column());
  delete editBox_->validator();
  editBox_->setValidator(nullptr);
  int length = SheetEditLength(keyword_);
  if (rule.number) {
    TakeNumber(editBox_, rule.low, rule.high);
  } else if (rule.length > 0) {
    length = std::min(length, rule.length);
  }
  // A stored value longer than that stays whole in the box.
  editBox_->setMaxLength(std::max(length, static_cast<int>(text.size())));
  editBox_->setText(text);
  editBox_->blockSignals(false);
  editBox_->show();
  editBox_->setFocus();
  editBox_->selectAll();
}

void FBEDITGRID::PlaceEditBox() {
  editBox_->setGeometry(grid_->visualRect(current_));
}

void FBEDITGRID::MoveRight() {
  if (!current_.isValid()) return;
  int row = current_.row();
  int column = current_.column() + 1;
  if (column >= model_->columnCount()) {
    column = 1;
    if (row + 1 < model_->rowCount()) ++row;
  }
  ChooseCell(model_->index(row, column));
}

bool FBEDITGRID::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editBox_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      MoveRight();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The activation steps run once each time the window comes to the front: the showing and the
// activation that follows it are one coming to the front.
void FBEDITGRID::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    atFront_ = false;
  } else if (!atFront_) {
    atFront_ = true;
    Activate();
  }
}

void FBEDITGRID::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (atFront_) return;
  atFront_ = true;
  Activate();
}

void FBEDITGRID::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (!event->spontaneous()) atFront_ = false;
}

}  // namespace huddle
