#pragma once

namespace huddle {

// Every point where the engine shows or asks something (penalty decisions, challenges, the coin
// toss, messages, redraws, narration, sounds, checkpoint saves, network sends) goes through this
// interface. The game window implements it with dialogs; QuietHooks shows nothing and takes the
// computer's decision, as quick play and automatic games do.
class GameHooks {
 public:
  virtual ~GameHooks() = default;
};

class QuietHooks : public GameHooks {};

}  // namespace huddle
