#pragma once

#include <QDialog>

#include "teamreports/website.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace huddle {

struct Session;

// "Create League Website": what the league web site includes, and the build. The window is hidden,
// not destroyed, after a build or Cancel, so its choices hold for the next opening in the run.
class FBCREATEWEBSITE : public QDialog {
  Q_OBJECT

 public:
  explicit FBCREATEWEBSITE(Session& session, QWidget* parent = nullptr);

  // The choices as the controls hold them.
  WebsiteChoices Choices() const;
  // "&Build Website": builds the site under a progress dialog, tells how it ended and hides the
  // window (a failed build leaves it open).
  void Build();

 private:
  Session& session_;
  QComboBox* gameList_ = nullptr;
  QComboBox* skedList_ = nullptr;
  QCheckBox* teamPages_ = nullptr;
  QCheckBox* leaders_ = nullptr;
  QCheckBox* teamCompare_ = nullptr;
};

// The main window's "Create Website": the owner's one site window, made at its first opening and
// kept, shown modally.
void OpenCreateWebsite(Session& session, QWidget* owner);

}  // namespace huddle
