#include "services/email_log.h"

#include <memory>

#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"
#include "platform/core/scene.h"
#include "platform/services/mailer.h"

namespace ck {

void EmailLog::Start() { sendLog(); }

void EmailLog::sendLog() {
  Mailer& mailer = scene().Service<Mailer>();
  if (!mailer.Configured()) {
    Log::Info("mail: no mail settings (smtp_host, smtp_sender, smtp_password); the log mail is not sent");
    return;
  }
  const std::shared_ptr<MainThreadQueue> mainThread = scene().MainThread();
  mailer.Send(MailMessage{"Fendrak", mail, "FENDRAK", "А это текст письма"}, [mainThread](const std::string& error) {
    mainThread->Post([error] {
      if (error.empty()) {
        Log::Info("mail: the log mail was sent");
      } else {
        Log::Error("mail: the log mail was not sent: " + error);
      }
    });
  });
}

}  // namespace ck
