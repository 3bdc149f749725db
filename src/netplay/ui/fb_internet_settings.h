#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace huddle {

struct Session;

// "Internet Settings": the screen name and the user's own address, stored as they are typed, and
// the three live-score options. Each opening shows only the top row (the name and "Ok"); the rest
// lies below and comes into view when the user makes the window taller.
class FBInternetSettings : public QDialog {
  Q_OBJECT

 public:
  // The height each opening sets: 2100 twips.
  static constexpr int kOpeningHeight = 2100 / 15;

  explicit FBInternetSettings(Session& session, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Session& session_;
  QWidget* top_;
  QWidget* rest_;
  QLineEdit* screenName_;
  QLineEdit* ownAddress_;
  QCheckBox* receive_;
  QCheckBox* send_;
  QCheckBox* showAtStart_;
};

}  // namespace huddle
