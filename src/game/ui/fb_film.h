#pragma once

#include <QDialog>
#include <memory>

#include "game/film_view.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QScrollBar;

namespace huddle {

struct Session;
class Waiter;

// "GAME FILM": one play of the film in memory at a time, a scoreboard strip over the play's lines,
// stepped through with the scroll bar and the four play buttons.
class FBFILM : public QDialog {
  Q_OBJECT

 public:
  FBFILM(Session& session, QWidget* parent = nullptr);
  ~FBFILM() override;

  // Tests put an instant waiter here.
  void SetWaiter(std::unique_ptr<Waiter> waiter);
  // Starts at play 1 of the film in memory (each time the window shows).
  void Activate();
  // Shows the play the scroll bar stands at.
  void ShowPlay();
  int32_t playOnShow() const { return play_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  std::unique_ptr<Waiter> waiter_;
  int32_t play_ = 1;
  QScrollBar* scroll_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QCheckBox* pause_ = nullptr;
  QLabel* playLabel_ = nullptr;
};

// "Available Game Films": the films of the league folder; a click on one loads it and shows it in
// the film window.
class FbGameFilmList : public QDialog {
  Q_OBJECT

 public:
  explicit FbGameFilmList(Session& session, QWidget* parent = nullptr);

  void Refresh();
  void OpenFilm(QListWidgetItem* item);
  // The film window, made once and kept.
  FBFILM* filmWindow() const { return film_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  QListWidget* files_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  FBFILM* film_ = nullptr;
};

}  // namespace huddle
