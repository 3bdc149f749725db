/*
 * Finds network play by climbing from a widget through its parents, testing direct children.
 */
#include "game/ui/game_network.h"

namespace huddle {

GameNetwork* GameNetwork::Of(QObject* widget) {
  for (QObject* at = widget; at != nullptr; at = at->parent()) {
    if (auto* net = at->findChild<GameNetwork*>(QString(), Qt::FindDirectChildrenOnly)) return net;
  }
  return nullptr;
}

}  // namespace huddle
