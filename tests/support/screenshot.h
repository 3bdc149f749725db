#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QTimer;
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

// While it lives, every modal widget shown (a question the test's script does not answer, a
// message box) fails the test, naming the widget and `during`, and is closed unanswered: a game
// that asks the human side something new ends the test on that failure instead of waiting for an
// answer that never comes. Progress windows are let be.
class NoQuestionExpected {
 public:
  explicit NoQuestionExpected(std::string during);
  ~NoQuestionExpected();
  NoQuestionExpected(const NoQuestionExpected&) = delete;
  NoQuestionExpected& operator=(const NoQuestionExpected&) = delete;

 private:
  std::unique_ptr<QTimer> timer_;
};

}  // namespace huddle::test
