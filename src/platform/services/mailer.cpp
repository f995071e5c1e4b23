/*
 * Gives callers without mail a shared mailer whose Send calls done with an error before returning.
 */
#include "platform/services/mailer.h"

namespace ck {

namespace {

class NoMailer : public Mailer {
 public:
  bool Configured() const override { return false; }
  void Send(MailMessage, Done done) override { done("no mail service; nothing was sent"); }
};

}  // namespace

Mailer& Mailer::None() {
  static NoMailer none;
  return none;
}

}  // namespace ck
