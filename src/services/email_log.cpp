#include "services/email_log.h"

#include "platform/base/log.h"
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
  // Logged on the mail's own thread (the log takes any), so an outcome that comes after the
  // scene has gone, a mail abandoned at the program's end among them, is still written.
  mailer.Send(MailMessage{"Fendrak", mail, "FENDRAK", "А это текст письма"}, [](const std::string& error) {
    if (error.empty()) {
      Log::Info("mail: the log mail was sent");
    } else {
      Log::Error("mail: the log mail was not sent: " + error);
    }
  });
}

}  // namespace ck
