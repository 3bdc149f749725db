/*
 * Copies and moves a Game member by member.
 */
#include "model/game.h"

namespace huddle {

Game::Game() = default;
Game::~Game() = default;
Game::Game(const Game&) = default;
// The source keeps its counts, but its vectors are left empty.
Game::Game(Game&&) noexcept = default;
Game& Game::operator=(const Game&) = default;
Game& Game::operator=(Game&&) noexcept = default;

}  // namespace huddle
