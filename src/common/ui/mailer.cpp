#include "common/ui/mailer.h"

#include <QProcess>
#include <QStringList>

namespace huddle {
namespace {

constexpr int kStartMs = 5000;
constexpr int kFinishMs = 10000;

}  // namespace

bool Mailer::Send(const MailMessage& mail) const {
  QStringList arguments = {"--utf8", "--subject", QString::fromStdString(mail.subject), "--body",
                           QString::fromStdString(mail.body)};
  for (const auto& file : mail.attachments) arguments << "--attach" << QString::fromStdString(file.string());
  for (const auto& address : mail.recipients) {
    // Addresses come from league files: one that looks like an option could change the command.
    if (address.empty() || address.front() == '-') return false;
    arguments << QString::fromStdString(address);
  }

  auto* process = new QProcess;
  process->start(program_, arguments);
  if (!process->waitForStarted(kStartMs)) {
    delete process;
    return false;
  }
  if (!process->waitForFinished(kFinishMs)) {
    // The mail program is still open: let it run and free the process object when it ends.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  const bool sent = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  delete process;
  return sent;
}

}  // namespace huddle
