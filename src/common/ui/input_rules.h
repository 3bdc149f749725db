#pragma once

// What a box may take, from the field it is stored in: a whole number within the field's range,
// or a text of at most the field's width. Keys that would make the box hold anything else are
// refused as they are typed, so what the user sees is what is stored.

#include <QStyledItemDelegate>
#include <QValidator>
#include <cstdint>
#include <functional>

class QLineEdit;

namespace huddle {

// Digits (a leading minus where the range has negative numbers) within low..high, blanks at
// either end aside. An empty box
// is acceptable when `emptyAllowed` (it reads as no entry); a start that could still grow into
// the range ("-", a short number below it) is intermediate; anything else is refused.
class RangeValidator : public QValidator {
 public:
  RangeValidator(int64_t low, int64_t high, bool emptyAllowed, QObject* parent = nullptr);
  State validate(QString& input, int& pos) const override;
  int64_t low() const { return low_; }
  int64_t high() const { return high_; }

 private:
  int64_t low_;
  int64_t high_;
  bool emptyAllowed_;
};

// The characters of the longest number of low..high.
int NumberWidth(int64_t low, int64_t high);

// The box takes numbers within low..high only (and no more characters than they need).
void TakeNumber(QLineEdit* box, int64_t low, int64_t high, bool emptyAllowed = true);
// The box takes at most `width` characters, the stored field's width, and only characters the
// records' character set holds.
void TakeText(QLineEdit* box, int width);
// Whether the box's text is a whole entry its validator accepts (a box without one: always).
bool Acceptable(const QLineEdit* box);

// A grid's editor per column: the rule of column `column` for its line edit (number or text),
// and a cell that is left with an entry its field cannot hold keeps what it had.
class InputRulesDelegate : public QStyledItemDelegate {
 public:
  // `rule` sets up the editor of a column; columns it leaves alone take any text.
  using Rule = std::function<void(QLineEdit* editor, int column)>;
  InputRulesDelegate(Rule rule, QObject* parent = nullptr);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  Rule rule_;
};

}  // namespace huddle
