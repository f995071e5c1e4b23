/*
 * Sends each mail as an SMTP upload through libcurl, on a thread of its own. FromSettings yields
 * the configuration for the constructor; Send checks the recipient and starts a worker, which runs
 * Transfer. Transfer builds the text with Compose and lets libcurl pull it through ReadUpload.
 * Results travel as strings, the empty one meaning success, and end in the caller's done callback.
 * The workers share the abandon_ flag with the mailer, so the destructor sets it and joins them
 * before the members go.
 */
#include "platform/services/curl_mailer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <random>

#include "platform/base/log.h"
#include "platform/base/settings.h"

namespace ck {

namespace {

// How long a worker may go without looking whether the program is ending.
constexpr int kPollMs = 100;

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four 6-bit indexes into kBase64. A short last
// group is filled with zero bits and padded: "Hi" becomes 0x486900, indexes 18, 6 and 36, hence
// "SGk=". Empty input gives empty output.
std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // The cast to unsigned char matters where char is signed: a byte such as 0xC3 would otherwise
    // extend its sign over the upper bits.
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) value |= static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kBase64[(value >> 18) & 63]);
    out.push_back(kBase64[(value >> 12) & 63]);
    out.push_back(left > 1 ? kBase64[(value >> 6) & 63] : '=');
    out.push_back(left > 2 ? kBase64[value & 63] : '=');
  }
  return out;
}

// Header text that is plain ASCII without specials stays as it is; anything else becomes
// an encoded word, so no byte of it can start a header of its own.
std::string HeaderText(std::string_view text, bool phrase) {
  // A phrase, such as a display name, has more special characters than a subject: "Smith, J" is
  // encoded as a name because of the comma but stays plain as a subject.
  const bool plain = std::all_of(text.begin(), text.end(), [phrase](char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u > 0x7e) return false;
    return !phrase || std::string_view("()<>[]:;@\\,.\"").find(c) == std::string_view::npos;
  });
  if (plain) return std::string(text);
  return "=?UTF-8?B?" + Base64(text) + "?=";
}

// The day and month names come from fixed tables, so the locale cannot change them, and the time
// is taken in UTC to match the literal +0000. Time zero gives "Thu, 01 Jan 1970 00:00:00 +0000".
std::string Rfc5322Date(std::chrono::system_clock::time_point when) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

// Four 32-bit random values give 32 hexadecimal digits, plus the terminator in token. The part
// after the @ is the sender's domain.
std::string MessageIdFor(std::string_view senderAddress) {
  std::random_device device;
  char token[33];
  std::snprintf(token, sizeof token, "%08x%08x%08x%08x", device(), device(), device(), device());
  return std::string(token) + "@" + std::string(senderAddress.substr(senderAddress.find('@') + 1));
}

// A cursor over the composed message. It views the text without owning it, so the string must stay
// alive and unchanged during the transfer.
struct Upload {
  std::string_view text;
  std::size_t offset = 0;
};

// libcurl calls this until it returns 0, which marks the end of the mail. The offset never passes
// the text's size, so the subtraction cannot wrap.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t room = size * count;
  const std::size_t length = std::min(room, upload->text.size() - upload->offset);
  std::copy_n(upload->text.data() + upload->offset, length, buffer);
  upload->offset += length;
  return length;
}

// The function-local static makes the set-up run once per process, however many mailers are built.
void InitialiseCurlOnce() {
  static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)initialised;
}

}  // namespace

std::optional<CurlMailer::Config> CurlMailer::FromSettings(const Settings& settings) {
  const auto host = settings.Get("smtp_host");
  const auto sender = settings.Get("smtp_sender");
  const auto password = settings.Get("smtp_password");
  // With none of the three set, mail is simply not in use and no warning is due. One setting alone
  // is enough to get past this line, and then the problems are gathered into a single warning.
  if (!host && !sender && !password) return std::nullopt;  // the mail's sender says so, once
  std::string problems;
  const auto note = [&problems](const char* problem) {
    problems += problems.empty() ? problem : std::string(", ") + problem;
  };
  if (!host || !IsHostName(*host)) note("\"smtp_host\" is missing or not a host name");
  if (!sender || !IsPlainAddress(*sender)) note("\"smtp_sender\" is missing or not one e-mail address");
  if (!password || password->empty()) note("\"smtp_password\" is missing");
  if (!problems.empty()) {
    Log::Warning("mail: the mail settings are incomplete (" + problems + "); the log mail is not sent");
    return std::nullopt;
  }
  Config config;
  config.host = *host;
  config.sender = *sender;
  config.password = *password;
  config.caFile = settings.Get("smtp_ca_file").value_or("");
  return config;
}

CurlMailer::CurlMailer(std::optional<Config> config) : config_(std::move(config)) {
  if (config_) InitialiseCurlOnce();  // before any worker: the global set-up is not thread-safe
}

// Joining here is required twice over: the workers refer to abandon_, and destroying a thread that
// is still joinable ends the program. The list is taken out under the lock, but the waiting
// happens without it.
CurlMailer::~CurlMailer() {
  abandon_ = true;  // each worker gives up within one poll
  std::vector<std::thread> workers;
  {
    const std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (std::thread& worker : workers) worker.join();
}

bool CurlMailer::Configured() const { return config_.has_value(); }

// A refusal calls done at once on the caller's thread; otherwise done runs on the worker, so it
// must cope with either.
void CurlMailer::Send(MailMessage message, Done done) {
  if (!config_) {
    done("no mail settings; nothing was sent");
    return;
  }
  if (!IsPlainAddress(message.to)) {
    done("the recipient is not one plain e-mail address; nothing was sent");
    return;
  }
  // The worker gets its own copy of the configuration and owns the message and callback; abandon_
  // alone is captured by reference.
  const Config config = *config_;
  const std::lock_guard lock(mutex_);
  workers_.emplace_back([config, message = std::move(message), done = std::move(done), &abandon = abandon_] {
    std::string error;
    // An exception that leaves a thread's function ends the program, so failures become error text
    // here. The callback runs outside this block and must not throw.
    try {
      error = Transfer(config, message, abandon);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "an unknown error";
    }
    done(error);
  });
}

// The address is later put between angle brackets and into a header as it stands, which is why
// blanks, line ends and brackets are refused. "a@b" passes, while "@b", "a@" and "a@b@c" fail.
bool CurlMailer::IsPlainAddress(std::string_view address) {
  if (address.find_first_of("\r\n \t<>") != std::string_view::npos) return false;
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
  return at > 0 && at + 1 < address.size() &&
         std::none_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// A colon is refused too, so "localhost:25" fails; the port comes from Config::port.
bool CurlMailer::IsHostName(std::string_view host) {
  return !host.empty() && host.front() != '-' && host.front() != '.' &&
         std::all_of(host.begin(), host.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
         });
}

// The recipient goes in unencoded, so it must have passed IsPlainAddress, as Send ensures. The
// name and subject go through HeaderText instead.
std::string CurlMailer::Compose(std::string_view senderAddress, const MailMessage& message,
                                std::chrono::system_clock::time_point when, std::string_view messageId) {
  std::string text;
  text += "Date: " + Rfc5322Date(when) + "\r\n";
  text += "From: " + HeaderText(message.fromName, true) + " <" + std::string(senderAddress) + ">\r\n";
  text += "To: <" + message.to + ">\r\n";
  text += "Subject: " + HeaderText(message.subject, false) + "\r\n";
  text += "Message-ID: <" + std::string(messageId) + ">\r\n";
  text += "MIME-Version: 1.0\r\n";
  text += "Content-Type: text/html; charset=UTF-8\r\n";
  text += "Content-Transfer-Encoding: base64\r\n";
  // The empty line ends the headers; what follows is the body.
  text += "\r\n";
  const std::string body = Base64(message.htmlBody);
  // MIME allows at most 76 characters in a base64 line. A body of 100 bytes encodes to 136
  // characters, giving lines of 76 and 60.
  for (std::size_t i = 0; i < body.size(); i += 76) text += body.substr(i, 76) + "\r\n";
  return text;
}

// Runs on the worker and blocks until the mail is accepted, fails or is abandoned. libcurl keeps
// pointers to the recipient list, the upload cursor and the error buffer, so these locals have to
// live as long as the transfer.
std::string CurlMailer::Transfer(const Config& config, const MailMessage& message, const std::atomic<bool>& abandon) {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return "cannot start the mail client";
  const std::string url = "smtps://" + config.host + ":" + std::to_string(config.port);
  const std::string from = "<" + config.sender + ">";
  const std::string to = "<" + message.to + ">";
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                      curl_slist_free_all);
  const std::string text =
      Compose(config.sender, message, std::chrono::system_clock::now(), MessageIdFor(config.sender));
  Upload upload{text};
  std::array<char, CURL_ERROR_SIZE> details{};

  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtps");
  curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate matches the host name, beyond being signed by a
  // trusted authority.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!config.caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, config.caFile.c_str());
  curl_easy_setopt(handle, CURLOPT_USERNAME, config.sender.c_str());
  curl_easy_setopt(handle, CURLOPT_PASSWORD, config.password.c_str());
  curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadUpload);
  curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(config.connectTimeout.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(config.transferTimeout.count()));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals, on a worker thread
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, details.data());

  // Driven step by step rather than by curl_easy_perform, so the program's end can cut a
  // hanging server short instead of waiting out the timeouts.
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return "cannot start the mail client";
  // Takes the handle out of the multi handle on each way out of the function. Being declared last,
  // it is destroyed first, before either handle is cleaned up.
  struct Detach {
    CURLM* multi;
    CURL* handle;
    ~Detach() { curl_multi_remove_handle(multi, handle); }
  } detach{multi.get(), handle};
  CURLcode result = CURLE_OK;
  // Each round does what can be done without blocking, then waits for network activity for at most
  // kPollMs. The flag is thus looked at again after about 100 ms, even when the server is silent.
  for (int running = 1; running > 0;) {
    if (abandon) return kAbandoned;
    CURLMcode step = curl_multi_perform(multi.get(), &running);
    if (step == CURLM_OK && running > 0) step = curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    if (step != CURLM_OK) return curl_multi_strerror(step);
  }
  int left = 0;
  // The multi calls report just their own failures; how the transfer itself ended arrives as a
  // message in this queue.
  while (const CURLMsg* done = curl_multi_info_read(multi.get(), &left)) {
    if (done->msg == CURLMSG_DONE) result = done->data.result;
  }
  if (result == CURLE_OK) return "";
  std::string error = curl_easy_strerror(result);
  // The buffer starts zeroed, so a first byte of 0 means libcurl left no further detail.
  if (details[0]) error += std::string(": ") + details.data();
  return error;
}

}  // namespace ck
