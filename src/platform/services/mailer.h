#pragma once

#include <functional>
#include <string>

namespace ck {

// One e-mail. The sender's address is the mail account's, a setting of the mail service.
struct MailMessage {
  std::string fromName;
  std::string to;
  std::string subject;
  std::string htmlBody;  // UTF-8
};

// The mail client. Sending never blocks the caller.
class Mailer {
 public:
  using Done = std::function<void(const std::string& error)>;  // "" when the server took it

  // What a scene given no mail service uses: not configured, every message refused.
  static Mailer& None();

  virtual ~Mailer() = default;

  // False when the mail settings are missing: nothing can be sent.
  virtual bool Configured() const = 0;
  // `done` runs once, on any thread: at once when the message is refused before any
  // connection (a malformed recipient), else when the server has answered or the attempt
  // has failed.
  virtual void Send(MailMessage message, Done done) = 0;
};

}  // namespace ck
