#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ck {

// Build and deployment settings that stay out of the source: the ad network's application
// key, the attribution token, the mail account. They come from the build's own settings
// file, then settings.ini in the config folder (whose lines win), then the environment:
//   CK_AD_APP_KEY -> ad_app_key            CK_ATTRIBUTION_TOKEN -> attribution_token
//   CK_SMTP_HOST -> smtp_host              CK_SMTP_SENDER -> smtp_sender
//   CK_SMTP_PASSWORD -> smtp_password
// An environment variable that is set but empty does not override.
//
// File format: one "key = value" per line; blank lines and lines whose first non-blank
// character is '#' are skipped. Key and value are trimmed; a value wrapped in double quotes
// loses them (to keep outer blanks). There are no inline comments, since a password may
// hold a '#'. The last line for a key wins. Problems are logged with the line number only:
// no value is ever logged, for any of them may be secret.
class Settings {
 public:
  // A file larger than this is neither read nor rewritten, with a warning.
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

  // A missing file gives no file settings; the environment still applies.
  static Settings Load(const std::filesystem::path& file);
  // The files in turn, a later file's line for a key winning over an earlier one's, then
  // the environment.
  static Settings Load(std::initializer_list<std::filesystem::path> files);
  // settings.ini in DataFolder::ConfigDefault().
  static std::filesystem::path DefaultFile();
  // What a scene given no settings reads: none at all.
  static const Settings& None();

  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string value);

  // Sets one key in the file for the next start: its line is replaced (later duplicates
  // dropped) or appended, and every other line, comments and secrets included, stays as
  // written. The environment's values never reach the file. The file is replaced whole
  // (written aside, then renamed), keeps its permissions, and a new one is readable by
  // its owner only. False, with a warning naming the file, when it cannot be written or
  // the key or value would not read back as one line.
  static bool Write(const std::filesystem::path& file, std::string_view key, std::string_view value);

  // Exactly 9 lowercase hexadecimal characters.
  static bool IsAdAppKey(std::string_view text);
  // Exactly 12 lowercase letters or digits.
  static bool IsAttributionToken(std::string_view text);

 private:
  void ReadFile(const std::filesystem::path& file);
  void ApplyEnvironment();

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace ck
