#pragma once

namespace huddle {

class GAMEFORM;

// The joining computer's offensive call and time-out go to the host through this computer's
// network game instead of through its own engine.
void FillNetGameSeams(GAMEFORM& form);

}  // namespace huddle
