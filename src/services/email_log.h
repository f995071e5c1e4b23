#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace ck {

// Sends one fixed e-mail when it first starts. It carries no game data.
class EmailLog : public Behaviour<EmailLog> {
 public:
  std::string mail;  // the recipient

  void Start() override;

  // Hands the message to the mail service, which sends it on a worker thread; the outcome
  // is logged from there, even after the scene is gone. Without mail settings: one log
  // line, nothing sent.
  void sendLog();
};

}  // namespace ck
