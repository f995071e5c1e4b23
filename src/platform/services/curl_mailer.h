#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/mailer.h"

namespace ck {

class Settings;

// Mail over SMTP with implicit TLS (smtps, port 465 unless a test says otherwise) on
// libcurl, with the standard certificate and host checks. Each message goes out on a
// worker thread of its own. The destructor (the program's end) abandons a mail still under
// way within a tenth of a second, whatever the server does; its `done` then reports
// kAbandoned. Credentials go to libcurl as options, never into a URL, and the password is
// never logged or shown.
class CurlMailer : public Mailer {
 public:
  struct Config {
    std::string host;
    std::string sender;  // also the account name
    std::string password;
    int port = 465;
    std::string caFile;  // trusted certificates instead of the system's ("" = the system's)
    std::chrono::seconds connectTimeout{10};
    std::chrono::seconds transferTimeout{30};
  };

  // From "smtp_host", "smtp_sender", "smtp_password" (and the optional "smtp_ca_file").
  // Without any of the three: nullopt. With some missing or of a bad form: nullopt and one
  // warning that names the settings, never a value.
  static std::optional<Config> FromSettings(const Settings& settings);

  static constexpr const char* kAbandoned = "the game ended before the mail server answered";

  // Not configured: every Send reports that nothing was sent.
  explicit CurlMailer(std::optional<Config> config);
  ~CurlMailer() override;
  CurlMailer(const CurlMailer&) = delete;
  CurlMailer& operator=(const CurlMailer&) = delete;

  bool Configured() const override;
  void Send(MailMessage message, Done done) override;

  // One address: no CR, LF, blanks or angle brackets, exactly one @ with text on both sides.
  static bool IsPlainAddress(std::string_view address);
  // Letters, digits, dots and hyphens (names and IPv4 addresses), so it cannot change the URL.
  static bool IsHostName(std::string_view host);
  // The whole message as sent: headers (Date, From, To, Subject, Message-ID, MIME) and the
  // base64 UTF-8 HTML body, lines ending in CRLF.
  static std::string Compose(std::string_view senderAddress, const MailMessage& message,
                             std::chrono::system_clock::time_point when, std::string_view messageId);

 private:
  static std::string Transfer(const Config& config, const MailMessage& message, const std::atomic<bool>& abandon);

  std::optional<Config> config_;
  std::atomic<bool> abandon_{false};
  std::mutex mutex_;
  std::vector<std::thread> workers_;
};

}  // namespace ck
