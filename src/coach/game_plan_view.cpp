/*
 * Builds the message for a plan selector outside its range and throws it as std::out_of_range, so
 * it never returns.
 */
#include "coach/game_plan_view.h"

#include <stdexcept>
#include <string>

namespace huddle::game_plan_reading {

void OutOfRange(int value, int first, int last, const char* what) {
  throw std::out_of_range(std::string("game plan: ") + what + " " + std::to_string(value) + " outside " +
                          std::to_string(first) + ".." + std::to_string(last));
}

}  // namespace huddle::game_plan_reading
