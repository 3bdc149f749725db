/*
 * Builds both dice from one seed, the show dice's seed XOR-mixed.
 */
#include "common/session.h"

namespace huddle {

Session::Session(uint64_t seed)
    : dice(std::make_unique<RandomDice>(seed)), showDice(std::make_unique<RandomDice>(seed ^ kShowSeedMix)) {}

Session::~Session() = default;

}  // namespace huddle
