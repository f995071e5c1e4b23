/*
 * Logs once when constructed, then answers each Send with an error text before returning, provided
 * a callback was given.
 */
#include "platform/services/unavailable_mailer.h"

#include "platform/base/log.h"

namespace ck {

UnavailableMailer::UnavailableMailer() { Log::Info("mail: not available in this build; no mail is sent"); }

bool UnavailableMailer::Configured() const { return false; }

void UnavailableMailer::Send(MailMessage, Done done) {
  if (done) done("mail is not available in this build");
}

}  // namespace ck
