#include "common/ui/input_rules.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <string>

#include "common/ui/qt_text.h"

namespace huddle {

namespace {

// Texts are stored in the records' one-byte character set: a character it has no byte for would
// be stored as "?", so the box refuses it as it is typed.
class RecordTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      if (c != u'?' && RecordBytes(QString(c)) == "?") return Invalid;
    }
    return Acceptable;
  }
};

}  // namespace

RangeValidator::RangeValidator(int64_t low, int64_t high, bool emptyAllowed, QObject* parent)
    : QValidator(parent), low_(low), high_(high), emptyAllowed_(emptyAllowed) {}

QValidator::State RangeValidator::validate(QString& typed, int&) const {
  // Blanks at either end are no part of the number (a cell is stored trimmed).
  const QString input = typed.trimmed();
  if (input.isEmpty()) return emptyAllowed_ ? Acceptable : Intermediate;
  const bool negative = input.startsWith('-');
  if (negative && low_ >= 0) return Invalid;
  const QStringView digits = QStringView(input).mid(negative ? 1 : 0);
  if (digits.isEmpty()) return Intermediate;
  if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= '0' && c <= '9'; })) return Invalid;
  if (digits.size() > 18) return Invalid;
  bool ok = false;
  const int64_t value = input.toLongLong(&ok);
  if (!ok) return Invalid;
  if (value >= low_ && value <= high_) return Acceptable;
  // More digits move a number away from zero: past the far end of the range it can never come back.
  if (value > high_ && value >= 0) return Invalid;
  if (value < low_ && value < 0) return Invalid;
  return Intermediate;
}

int NumberWidth(int64_t low, int64_t high) {
  return static_cast<int>(std::max(std::to_string(low).size(), std::to_string(high).size()));
}

void TakeNumber(QLineEdit* box, int64_t low, int64_t high, bool emptyAllowed) {
  box->setValidator(new RangeValidator(low, high, emptyAllowed, box));
  box->setMaxLength(NumberWidth(low, high));
}

void TakeText(QLineEdit* box, int width) {
  box->setValidator(new RecordTextValidator(box));
  box->setMaxLength(width);
}

bool Acceptable(const QLineEdit* box) {
  const QValidator* validator = box->validator();
  if (validator == nullptr) return true;
  QString text = box->text();
  int pos = 0;
  return validator->validate(text, pos) == QValidator::Acceptable;
}

InputRulesDelegate::InputRulesDelegate(Rule rule, QObject* parent)
    : QStyledItemDelegate(parent), rule_(std::move(rule)) {}

QWidget* InputRulesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* box = qobject_cast<QLineEdit*>(editor); box != nullptr && rule_) rule_(box, index.column());
  return editor;
}

void InputRulesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* box = qobject_cast<QLineEdit*>(editor); box != nullptr && !Acceptable(box)) {
    QApplication::beep();
    return;  // the cell keeps what it had
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace huddle
