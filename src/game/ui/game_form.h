#pragma once

// The game window (`GAMEFORM`): scoreboard, field, the statistics and lineup tabs, the call area
// and the play-by-play. This class only makes the panels and places them; each panel is filled by
// its own files through the accessors below, and what must happen at every activation is added
// with AddActivationStep. The panels are placed in twips by the user's two display-order settings
// (game/game_layout.h), converted to pixels at the window's logical DPI and scaled to its size.

#include <QMainWindow>
#include <functional>
#include <vector>

#include "game/game_activation.h"
#include "game/game_layout.h"

class QFrame;
class QTabWidget;

namespace huddle {

struct Session;

// The panels and frames the layout places, by role (their object names in brackets).
enum class GamePanel {
  Scoreboard,         // "Picture1"
  Field,              // "FieldPicture"
  LineupTab,          // "LineupTab", the statistics and lineup tabs
  OffenseFrame,       // "OffenseFrame", the call area
  DefenseFrame,       // "DefenseFrame", on the call area
  SpecialTeamsFrame,  // "SpecialTeamsFrame", on the call area
  CallCover,          // "HidePicture", the cover over the call area
  PlayByPlay,         // "PbpPicture"
  AudibleBox,         // "AudiblePictureBox", centred on the call area
  OpeningPicture,     // "OpeningPicture", the pregame opening screen
};

// The offence call box's entry points, set by the offence frame's owner. The call area's frame
// switch calls them when it shows the offence frame or the punt box; left empty, nothing is built.
struct OffenseBoxHandlers {
  std::function<void()> Build;      // the box for the offensive call now open
  std::function<void()> BuildPunt;  // the punt box
};

class GAMEFORM : public QMainWindow {
  Q_OBJECT

 public:
  explicit GAMEFORM(Session& session, QWidget* parent = nullptr);

  Session& session() const { return session_; }

  // The panels, empty until their owners fill them. Every panel is a child of the window's client
  // area; a filler puts its controls inside the panel (with a layout or at positions from
  // ToPixels) and never moves the panel itself.
  QWidget* panel(GamePanel role) const;
  QFrame* scoreboard() const { return scoreboard_; }
  QFrame* field() const { return field_; }
  QTabWidget* lineupTab() const { return lineupTab_; }
  QFrame* offenseFrame() const { return offenseFrame_; }
  QFrame* defenseFrame() const { return defenseFrame_; }
  QFrame* specialTeamsFrame() const { return specialTeamsFrame_; }
  QFrame* callCover() const { return callCover_; }
  QFrame* pbpPicture() const { return pbpPicture_; }
  QFrame* audibleBox() const { return audibleBox_; }
  QFrame* openingPicture() const { return openingPicture_; }

  // The placement last applied (twips of the client area as it is now) and the conversion to
  // pixels at the window's logical DPI.
  const PanelPlacement& placement() const { return placement_; }
  QRect ToPixels(const TwipRect& rect) const;
  int ToPixels(int twips) const;
  // A length of the design (kGameFormDesignSize) scaled to the window's present width or height,
  // in pixels.
  int DesignWidthToPixels(int twips) const;
  int DesignHeightToPixels(int twips) const;

  // Places the panels by the settings' two orders in the window's present size.
  void ApplyLayout();
  // The activation, each time the window becomes active (tests call it directly): the placement;
  // with a game in progress the layout part's game steps (activationLayout() then holds their
  // captions); the steps added with AddActivationStep in their order; then, with a game in
  // progress, the game part (ActivateGame with displays()), which may open the first call.
  void Activate();
  void AddActivationStep(std::function<void()> step);
  const ActivationLayout& activationLayout() const { return activationLayout_; }
  // The displays the game part runs; their owners set them.
  ActivationDisplays& displays() { return displays_; }
  OffenseBoxHandlers& offenseBox() { return offenseBox_; }
  // The plays the game part's driver runs (tests put stand-ins here).
  PlayEngine& engine() { return engine_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The client area's present size in twips.
  TwipSize placementWindow() const;

  Session& session_;
  bool activating_ = false;
  QWidget* client_ = nullptr;
  QFrame* scoreboard_ = nullptr;
  QFrame* field_ = nullptr;
  QTabWidget* lineupTab_ = nullptr;
  QFrame* offenseFrame_ = nullptr;
  QFrame* defenseFrame_ = nullptr;
  QFrame* specialTeamsFrame_ = nullptr;
  QFrame* callCover_ = nullptr;
  QFrame* pbpPicture_ = nullptr;
  QFrame* audibleBox_ = nullptr;
  QFrame* openingPicture_ = nullptr;
  PanelPlacement placement_;
  ActivationLayout activationLayout_;
  ActivationDisplays displays_;
  OffenseBoxHandlers offenseBox_;
  PlayEngine engine_ = RealPlayEngine();
  std::vector<std::function<void()>> activationSteps_;
};

// Shows the game window of the game in the session (modeless), made as a child of `owner` at its
// first opening and kept; returns it.
GAMEFORM* OpenGameWindow(Session& session, QWidget* owner);

}  // namespace huddle
