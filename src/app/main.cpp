#include <QApplication>
#include <chrono>

#include "app/main_window.h"
#include "app/message_box.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "common/session.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Huddle");
  QApplication::setApplicationVersion(HUDDLE_VERSION);

  // The program seeds its generator once from the clock; tests seed it with fixed values.
  auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  huddle::QtMessages messages;
  huddle::Session session(seed);
  session.messages = &messages;
  huddle::StartProgram(session, huddle::DefaultProgramFolder());

  huddle::MainWindow window(session);
  window.ActivateOnFocus(true);
  window.showMaximized();
  return QApplication::exec();
}
