#pragma once

// Which computer answers the engine's questions (coin toss, clock, penalty, replay challenge).
// The game window's question windows branch on it; the two-computer flags it reads are the
// game's own, so a game on one computer is always local. Messages to the peer go out through
// GameHooks::SendNetMessage.

#include <cstdint>

#include "model/game.h"

namespace huddle {

enum class NetSeat { kLocal, kHost, kClient };

inline NetSeat SeatOf(const Game& game) {
  if (game.NetHost == "Y") return NetSeat::kHost;
  if (game.NetClient == "Y") return NetSeat::kClient;
  return NetSeat::kLocal;
}

// The side this computer coaches in a two-computer game; 0 on one computer.
inline int32_t SeatSide(const Game& game) {
  switch (SeatOf(game)) {
    case NetSeat::kHost:
      return game.NetHostSide;
    case NetSeat::kClient:
      return game.NetClientSide;
    case NetSeat::kLocal:
      break;
  }
  return 0;
}

// The turn light: green unless this computer of a two-computer game does not coach `side`.
inline bool SeatMayAnswer(const Game& game, int32_t side) {
  return SeatOf(game) == NetSeat::kLocal || SeatSide(game) == side;
}

inline bool IsSide(int32_t side) {
  return side == 1 || side == 2;
}

}  // namespace huddle
