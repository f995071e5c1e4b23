#pragma once

#include "platform/services/mailer.h"

namespace ck {

// The mail client of a build that cannot reach a mail server (the browser has no
// sockets): it says so once when made, and every message is refused at once.
class UnavailableMailer : public Mailer {
 public:
  UnavailableMailer();

  bool Configured() const override;
  void Send(MailMessage message, Done done) override;
};

}  // namespace ck
