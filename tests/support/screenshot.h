#pragma once

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace huddle::test {

// Saves what `widget` shows (its grab(), which also renders a window that is not shown) as
// "<name>.png" in the build folder's "screenshots", and returns the file's path (empty when the
// picture could not be saved). Every window test saves one; look at it before calling a window done.
std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name);

// Runs `act` on the next modal widget (dialog, message box; not a progress window) once it is
// shown, from the event loop.
// Call it before the code that opens the modal widget; `act` closes or answers it. Gives up after
// `timeoutMs` of waiting so a later, unrelated modal widget is not answered.
void OnNextModal(std::function<void(QWidget&)> act, int timeoutMs = 60000);

// As OnNextModal, for the next modal widget whose object name is `name`: for a window that opens
// its own modal windows while it is itself the active modal one (the scheduled games starting a
// game), so the windows it opens are told apart by name.
void OnModalNamed(std::string name, std::function<void(QWidget&)> act, int timeoutMs = 60000);

}  // namespace huddle::test
