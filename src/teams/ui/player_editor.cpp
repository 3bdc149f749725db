/*
 * Builds a modal dialog of named text boxes from the table EditorSections() returns, and moves
 * text between those boxes and the records of one team slot. An opening sets the screen mode and
 * the statistics line, then fills the boxes; Save() and Project() read them into a map, hand it to
 * the functions that do the work and show it again. The screen mode and player index live in the
 * shared session, so ChooseLine() relies on what the last opening put there.
 */
#include "teams/ui/player_editor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/input_rules.h"

namespace huddle {

namespace {

// Window widths in twips (15 to a pixel): without and with the projection tools; wider where the
// statistics boxes need the room for their figures.
constexpr int kEditorWidth = 8700;
constexpr int kEditorWidthWithTools = 11500;
constexpr int kTwipsPerPixel = 15;

// Returns a box without a parent; the layout it is added to gives it one. A rule with neither a
// number nor a positive length leaves the box without an input limit here.
QLineEdit* MakeBox(const EditorBox& box) {
  auto* edit = new QLineEdit;
  edit->setObjectName(box.name);
  const std::string_view name = box.name;
  // The names get room for their 20 and 10 characters; every other box is short.
  if (name == "FTEXT")
    edit->setMinimumWidth(150);
  else if (name == "STEXT")
    edit->setMinimumWidth(90);
  else
    edit->setMaximumWidth(name == "POTEXT" || name == "PDTEXT" || name == "PSTEXT" ? 60 : 48);
  // The box takes what its field holds: digits within the field's range, or its width of text.
  const EditorBoxRule rule = EditorBoxRuleOf(name);
  if (rule.number) {
    TakeNumber(edit, rule.low, rule.high);
    // A number box is never narrower than the numbers its field takes, up to a season's
    // four-figure yardage, however narrow the window's row of boxes is: the window widens instead.
    constexpr qsizetype kSeasonFigures = 4;
    // The longer of the two limits counts, minus sign included, capped at four: -99 to 99 gives 3,
    // 0 to 99999 gives 4.
    const int digits = static_cast<int>(std::min(
        kSeasonFigures, std::max(QString::number(rule.low).size(), QString::number(rule.high).size())));
    QStyleOptionFrame option;
    option.initFrom(edit);
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    constexpr int kInnerMargin = 2;  // the line edit's own margin inside its frame, on each side
    // With digits 10 pixels wide, a frame of 2 and four digits this is 40 + 2 * (2 + 2) + 2 = 50.
    const int width = edit->fontMetrics().horizontalAdvance(QString(digits, '0')) + 2 * (frame + kInnerMargin) + 2;
    edit->setMinimumWidth(width);
    // The maximum set above may be 48, below a computed minimum of 50, so it is raised to match; a
    // wider maximum stays.
    edit->setMaximumWidth(std::max(edit->maximumWidth(), width));
  } else if (rule.length > 0) {
    TakeText(edit, rule.length);
  }
  return edit;
}

}  // namespace

MODIFYPLAYER::MODIFYPLAYER(Session& session, int slot, QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot) {
  setObjectName("MODIFYPLAYER");
  setModal(true);
  const std::vector<EditorSection>& sections = EditorSections();
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* main = new QVBoxLayout;
  outer->addLayout(main, 1);

  // A section as label/box pairs in `columns` columns.
  auto pairs = [this](const EditorSection& section, int columns) {
    auto* group = new QGroupBox(section.caption);
    auto* grid = new QGridLayout(group);
    int i = 0;
    for (const EditorBox& box : section.boxes) {
      QLineEdit* edit = MakeBox(box);
      // Boxes are found by name from here on, so names must be unique across the sections: a
      // repeated one would replace the earlier pointer, and that box would no longer be read or
      // filled.
      boxes_[box.name] = edit;
      // A pair takes two grid columns. With two pairs to a row, i = 3 lands in row 1, its label in
      // column 2 and its box in column 3.
      grid->addWidget(new QLabel(box.heading), i / columns, 2 * (i % columns));
      grid->addWidget(edit, i / columns, 2 * (i % columns) + 1);
      ++i;
    }
    return group;
  };
  // A statistics section: headings over boxes.
  auto columns = [this](const EditorSection& section) {
    auto* group = new QGroupBox(section.caption);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(2);
    int c = 0;
    for (const EditorBox& box : section.boxes) {
      QLineEdit* edit = MakeBox(box);
      boxes_[box.name] = edit;
      auto* heading = new QLabel(box.heading);
      heading->setAlignment(Qt::AlignCenter);
      grid->addWidget(heading, 0, c);
      grid->addWidget(edit, 1, c);
      ++c;
    }
    return group;
  };

  auto* top = new QHBoxLayout;
  // The first three sections are laid out by position and the rest as statistics, so the table
  // needs at least three, in this order.
  top->addWidget(pairs(sections[0], 2), 3);
  top->addWidget(pairs(sections[1], 1), 1);
  main->addLayout(top);
  main->addWidget(pairs(sections[2], 4));
  auto* statType = new QGroupBox("Stat Type");
  auto* statLayout = new QHBoxLayout(statType);
  realLife_ = new QRadioButton("Real Life");
  realLife_->setObjectName("Option1");
  computerSeason_ = new QRadioButton("Computer Season");
  computerSeason_->setObjectName("Option2");
  statLayout->addWidget(realLife_);
  statLayout->addWidget(computerSeason_);

  // The statistics sections in two columns.
  auto* stats = new QGridLayout;
  stats->setHorizontalSpacing(4);
  const size_t firstStatistics = 3;
  // The left column takes the extra section when the count is odd: of 8 sections, 5 are
  // statistics, half is 3 + 6 / 2 = 6, so 3 to 5 go left and 6 and 7 right, starting again at row
  // 0.
  const size_t half = firstStatistics + (sections.size() - firstStatistics + 1) / 2;
  for (size_t i = firstStatistics; i < sections.size(); ++i) {
    const bool left = i < half;
    stats->addWidget(columns(sections[i]), static_cast<int>(left ? i - firstStatistics : i - half),
                     left ? 0 : 1);
  }
  main->addLayout(stats);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(statType);
  auto* save = new QPushButton("&Save");
  save->setObjectName("Command2");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  main->addLayout(buttons);

  projection_ = new QGroupBox("Projection Tools");
  projection_->setObjectName("ProjectionTools");
  auto* tools = new QGridLayout(projection_);
  for (int i = 0; i < kProjectionGroups; ++i) {
    auto* subtract = new QPushButton("-");
    subtract->setObjectName(QString("SubtractCommand%1").arg(i));
    auto* add = new QPushButton("+");
    add->setObjectName(QString("AddCommand%1").arg(i));
    for (QPushButton* b : {subtract, add}) b->setFixedWidth(28);
    tools->addWidget(new QLabel(kProjectionCaptions[i]), i, 0);
    tools->addWidget(subtract, i, 1);
    tools->addWidget(add, i, 2);
    connect(subtract, &QPushButton::clicked, this, [this, i] { Project(i, false); });
    connect(add, &QPushButton::clicked, this, [this, i] { Project(i, true); });
  }
  tools->setRowStretch(kProjectionGroups, 1);
  outer->addWidget(projection_);

  connect(save, &QPushButton::clicked, this, &MODIFYPLAYER::Save);
  connect(cancel, &QPushButton::clicked, this, &MODIFYPLAYER::Cancel);
  // clicked comes from the user and not from setChecked(), so the openings can set the button
  // without loading the figures a second time.
  connect(realLife_, &QRadioButton::clicked, this, [this] { ChooseLine(kRealStats); });
  connect(computerSeason_, &QRadioButton::clicked, this, [this] { ChooseLine(kSeasonStats); });
  ShowProjectionTools();
}

void MODIFYPLAYER::ShowProjectionTools() {
  // Tested at each opening as well as at construction, so a changed setting shows the next time
  // the window opens.
  const bool shown = session_.DeveloperToolsShown == "Y";
  projection_->setVisible(shown);
  // The division drops the remainder: 8700 gives 580 pixels and 11500 gives 766.
  resize((shown ? kEditorWidthWithTools : kEditorWidth) / kTwipsPerPixel, height());
}

// The index and mode go into the session first because ChooseLine() reads both when the user later
// switches the statistics line.
void MODIFYPLAYER::OpenToModify(int player) {
  Game& game = session_.game;
  game.PlayerIndex = player;
  game.ScreenMode = kModifyPlayerMode;
  statSet_ = kRealStats;
  realLife_->setChecked(true);
  setWindowTitle(kModifyCaption);
  ShowBoxes(LoadStats(session_.slots, slot_, player, statSet_));
  ShowProjectionTools();
}

// PlayerIndex keeps its earlier value; the add mode is what stops ChooseLine() from loading that
// player's figures over the new one.
void MODIFYPLAYER::OpenToCreate() {
  session_.game.ScreenMode = kAddPlayerMode;
  statSet_ = kRealStats;
  realLife_->setChecked(true);
  setWindowTitle(kCreateCaption);
  ShowBoxes(CreateOpeningBoxes());
  ShowProjectionTools();
}

PlayerEditorBoxes MODIFYPLAYER::Boxes() const {
  PlayerEditorBoxes boxes;
  for (const auto& [name, edit] : boxes_) boxes[name] = Utf8ToCp1252(edit->text().toStdString());
  return boxes;
}

// A box whose name the map lacks is emptied, so nothing of the player shown before stays behind.
void MODIFYPLAYER::ShowBoxes(const PlayerEditorBoxes& boxes) {
  for (const auto& [name, edit] : boxes_) {
    const auto it = boxes.find(name);
    edit->setText(it == boxes.end() ? QString() : QString::fromStdString(Cp1252ToUtf8(it->second)));
  }
}

void MODIFYPLAYER::ChooseLine(int statSet) {
  statSet_ = statSet;
  // A new player has no records yet: the choice only names the line the save writes.
  if (session_.game.ScreenMode == kAddPlayerMode) return;
  ShowBoxes(LoadStats(session_.slots, slot_, session_.game.PlayerIndex, statSet_));
}

// On failure the dialog stays open with the texts as the checks left them, ready to be corrected.
// Success goes through accept(), which does not ask the question in reject().
void MODIFYPLAYER::Save() {
  PlayerEditorBoxes boxes = Boxes();
  const bool saved = SavePlayerEditor(session_, slot_, statSet_, boxes);
  // The checks may have rewritten boxes; they keep their new text.
  ShowBoxes(boxes);
  if (saved) QDialog::accept();
}

// Answering no skips the base call, so the window stays up and the exec() that runs it does not
// return.
void MODIFYPLAYER::reject() {
  if (session_.messages->AskYesNo("Exit without saving?", "Exit without saving?")) QDialog::reject();
}

// Works on the box texts alone, unsaved typing included; the slot is not passed, so the result
// reaches the records through Save() or is dropped by Cancel.
void MODIFYPLAYER::Project(int group, bool up) {
  PlayerEditorBoxes boxes = Boxes();
  ProjectPlayerGroup(boxes, group, up, *session_.dice);
  ShowBoxes(boxes);
}

}  // namespace huddle
