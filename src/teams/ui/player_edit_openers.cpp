/*
 * Fills the roster window's opener table with callbacks that find or build a child window of the
 * current roster, prepare it and show it. The callbacks ask `roster` for that window when they
 * run, not when they are registered, and hold the session by reference, so it must outlive the
 * table. The player editor runs modally through exec(), after its boxes are filled.
 */
#include "teams/ui/player_edit_openers.h"

#include <array>
#include <utility>

#include "common/session.h"
#include "teams/ui/player_editor.h"
#include "teams/ui/roster_sheet.h"

namespace huddle {

namespace {

// Menu items of the spreadsheet and the tab each opens.
constexpr std::array<std::pair<const char*, const char*>, 7> kSheetItems = {{
    {"EDITGENERAL", "GENERAL"},
    {"EDITRATINGS", "RATINGS"},
    {"EDITOFFENSE", "OFFENSE"},
    {"EDITPASING", "PASSING"},
    {"EDITDEFENSE", "DEFENSE"},
    {"EDITRETURNS", "RETURNS"},
    {"EDITKICKING", "KICKING"},
}};

// Searches direct children, so an editor nested deeper is not picked up. A new one belongs to the
// roster window and takes its slot once, here.
MODIFYPLAYER& Editor(Session& session, RosterWindow& roster) {
  auto* editor = roster.findChild<MODIFYPLAYER*>(QString(), Qt::FindDirectChildrenOnly);
  return editor != nullptr ? *editor : *new MODIFYPLAYER(session, roster.slot(), &roster);
}

}  // namespace

void AddPlayerEditingOpeners(RosterOpeners& openers, Session& session,
                             std::function<RosterWindow*()> roster) {
  openers["CREATEPLAYER"] = [&session, roster] {
    RosterWindow* window = roster();
    if (window == nullptr) return;
    MODIFYPLAYER& editor = Editor(session, *window);
    editor.OpenToCreate();
    editor.exec();
  };
  openers["MODIFYPLAYERMENU"] = [&session, roster] {
    RosterWindow* window = roster();
    if (window == nullptr) return;
    if (window->selectedPlayer() == 0) {
      session.messages->Show("You must first select a player to modify", "Modify Player");
      return;
    }
    MODIFYPLAYER& editor = Editor(session, *window);
    editor.OpenToModify(window->selectedPlayer());
    editor.exec();
  };
  for (const auto& [item, keyword] : kSheetItems) {
    // The lambda runs long after this loop, so it owns its keyword as a string.
    openers[item] = [&session, roster, keyword = std::string(keyword)] {
      RosterWindow* window = roster();
      if (window == nullptr) return;
      auto* sheet = window->findChild<FBEDITGRID*>(QString(), Qt::FindDirectChildrenOnly);
      if (sheet == nullptr) sheet = new FBEDITGRID(session, *window, window);
      sheet->Open(keyword);
    };
  }
}

}  // namespace huddle
