#pragma once

#include <QEvent>
#include <QListWidget>
#include <QObject>
#include <utility>

namespace huddle {

// A list whose line only chooses or shows something: `act(row)` runs whenever the highlighted line
// changes, by a click or by the arrow keys, so the highlighted line is always the one acted on.
// A click runs it once, as a click always did: on the press that highlights a new line, or on the
// click itself when the line was already highlighted. Nothing runs while no line is highlighted.
// A list whose click adds, toggles or opens something keeps its plain click instead.
template <class Act>
void FollowChosenRow(QListWidget* list, Act act) {
  // Watches the presses on the list so that a click which has just highlighted its line does not
  // run the action a second time when the button comes up.
  class PressWatch : public QObject {
   public:
    using QObject::QObject;
    bool pressing = false;
    bool chosenByPress = false;

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) {
        pressing = true;
        chosenByPress = false;
      } else if (event->type() == QEvent::MouseButtonRelease) {
        pressing = false;
      }
      return QObject::eventFilter(watched, event);
    }
  };
  auto* watch = new PressWatch(list);
  list->viewport()->installEventFilter(watch);
  QObject::connect(list, &QListWidget::itemSelectionChanged, watch, [list, watch, act] {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty()) return;
    if (watch->pressing) watch->chosenByPress = true;
    act(list->row(chosen.first()));
  });
  QObject::connect(list, &QListWidget::itemClicked, watch, [list, watch, act](QListWidgetItem* item) {
    if (watch->chosenByPress) {
      watch->chosenByPress = false;
      return;
    }
    act(list->row(item));
  });
}

}  // namespace huddle
