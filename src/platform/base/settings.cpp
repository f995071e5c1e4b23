/*
 * Reads "key = value" files into a map, lays environment variables over it, and rewrites a single
 * key in a file on request. Load runs ReadFile for each path in order and then ApplyEnvironment;
 * all of them store through Set, which overwrites, so the order of the calls is the order of
 * precedence. Write works on the file alone and leaves the maps of loaded Settings objects
 * unchanged. File problems are logged as warnings and reported by a false return or by carrying on
 * without that file.
 */
#include "platform/base/settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/base/data_folder.h"
#include "platform/base/log.h"
#include "platform/base/storage_sync.h"

namespace ck {

namespace fs = std::filesystem;

namespace {

struct EnvironmentOverride {
  const char* variable;
  const char* key;
};

constexpr EnvironmentOverride kOverrides[] = {
    {"CK_AD_APP_KEY", "ad_app_key"},   {"CK_ATTRIBUTION_TOKEN", "attribution_token"}, {"CK_SMTP_HOST", "smtp_host"},
    {"CK_SMTP_SENDER", "smtp_sender"}, {"CK_SMTP_PASSWORD", "smtp_password"},
};

constexpr std::string_view kBlanks = " \t\r";

// Returns a view into `text`, so it lasts only as long as the text behind it. The carriage return
// counts as a blank, so a file with Windows line ends reads the same.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Takes off one pair at most. The size test keeps a lone quote from being matched as both the
// opening and the closing one.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

bool AllOf(std::string_view text, std::size_t length, bool (*allowed)(char)) {
  return text.size() == length && std::all_of(text.begin(), text.end(), allowed);
}

// No real settings file comes near it; a larger one (a mistake, a sparse file) would cost
// the start its time and memory.
bool TooLarge(const fs::path& file) {
  // A size that cannot be told counts as not too large.
  std::error_code failure;
  const std::uintmax_t size = fs::file_size(file, failure);
  return !failure && size > Settings::kMaxFileBytes;
}

// Shifting by 20 divides by 1048576, so the limit of 1u << 20 bytes reads "1 MiB".
std::string MaxSizeText() { return std::to_string(Settings::kMaxFileBytes >> 20) + " MiB"; }

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsLowerAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }

// A password in a file other users can read is worth a warning (the warning names only
// the file).
void WarnIfReadableByOthers(const fs::path& file) {
  std::error_code failure;
  const fs::perms permissions = fs::status(file, failure).permissions();
  if (failure) return;
  // Either read bit is enough: mode 0640 warns because of the group, 0600 does not.
  if ((permissions & (fs::perms::group_read | fs::perms::others_read)) != fs::perms::none)
    Log::Warning("settings: " + file.string() + " holds a password and other users can read it (chmod 600 it)");
}

}  // namespace

// The braces select the initializer_list overload, so this does not call itself.
Settings Settings::Load(const fs::path& file) { return Load({file}); }

const Settings& Settings::None() {
  // Built on the first call without reading a file or the environment, and kept until the program
  // ends, so the reference may be held.
  static const Settings none;
  return none;
}

Settings Settings::Load(std::initializer_list<fs::path> files) {
  Settings settings;
  for (const fs::path& file : files)
    if (!file.empty()) settings.ReadFile(file);
  settings.ApplyEnvironment();
  return settings;
}

fs::path Settings::DefaultFile() { return DataFolder::ConfigDefault() / "settings.ini"; }

std::optional<std::string> Settings::Get(std::string_view key) const {
  // The map's std::less<> comparator lets find take the string_view without building a string.
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Settings::Set(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

bool Settings::IsAdAppKey(std::string_view text) { return AllOf(text, 9, IsLowerHex); }

bool Settings::IsAttributionToken(std::string_view text) { return AllOf(text, 12, IsLowerAlnum); }

bool Settings::Write(const fs::path& file, std::string_view key, std::string_view value) {
  const auto oneLine = [](std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; };
  // The empty test comes first because key.front() needs a character. A key holding '=' would be
  // cut at its first '=' when read back, and one starting with '#' would be skipped as a comment.
  if (Trimmed(key).empty() || Trimmed(key) != key || key.find('=') != std::string_view::npos || key.front() == '#' ||
      !oneLine(value)) {
    Log::Warning("settings: not written to " + file.string() + ": the key \"" + std::string(key) +
                 "\" or its value does not fit on one line");
    return false;
  }
  std::error_code failure;
  std::vector<std::string> lines;
  const bool existed = fs::exists(file, failure);
  if (existed) {
    // Only a regular file is read and replaced: a pipe would block, a device is not ours.
    const bool regular = fs::is_regular_file(file, failure);
    std::ifstream input;
    if (regular) input.open(file);
    if (!regular || !input.is_open()) {
      Log::Warning("settings: cannot read " + file.string() + " to update it; \"" + std::string(key) + "\" not saved");
      return false;
    }
    // Returning here leaves the existing file untouched, since nothing has been written yet.
    if (TooLarge(file)) {
      Log::Warning("settings: " + file.string() + " is larger than " + MaxSizeText() + "; \"" + std::string(key) +
                   "\" not saved");
      return false;
    }
    for (std::string line; std::getline(input, line);) lines.push_back(line);
  }
  const std::string entry = std::string(key) + " = " + std::string(value);
  bool placed = false;
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    const std::string_view text = Trimmed(line);
    const std::size_t equals = text.find('=');
    // A commented-out "# key = 1" is not an entry for the key, so it is kept as written.
    const bool ours = !text.empty() && text.front() != '#' && equals != std::string_view::npos &&
                      Trimmed(text.substr(0, equals)) == key;
    if (!ours) {
      kept.push_back(line);
    } else if (!placed) {
      // The first match keeps its place in the file and later ones are dropped: setting a to 9 in
      // the lines a = 1, b = 2, a = 3 leaves a = 9, b = 2.
      kept.push_back(entry);
      placed = true;
    }
  }
  if (!placed) kept.push_back(entry);

  // The result is not tested here: if the folder is still absent, the stream below fails to open
  // and the !output test reports it.
  fs::create_directories(file.parent_path(), failure);
  // The new text goes beside the old file, so the rename stays within one folder and a failed
  // write leaves the old file whole.
  const fs::path aside = file.string() + ".new";
  {
    std::ofstream output(aside, std::ios::trunc);
    for (const std::string& line : kept) output << line << '\n';
    // Buffered text may fail only when it reaches the file, so it is flushed before the stream is
    // tested. The block's end then closes the stream ahead of the rename.
    output.flush();
    if (!output) {
      fs::remove(aside, failure);
      Log::Warning("settings: cannot write " + aside.string() + "; \"" + std::string(key) + "\" not saved");
      return false;
    }
  }
  // After the rename the file has the permissions of the one written aside, so the old ones are
  // copied over beforehand.
  const fs::perms permissions =
      existed ? fs::status(file, failure).permissions() : fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(aside, permissions, failure);
  std::error_code renameFailure;
  fs::rename(aside, file, renameFailure);
  if (renameFailure) {
    fs::remove(aside, failure);
    Log::Warning("settings: cannot replace " + file.string() + "; \"" + std::string(key) + "\" not saved");
    return false;
  }
  // Reached only once the rename has succeeded, so a failed write is not announced as committed.
  StorageSync::Committed();
  return true;
}

void Settings::ReadFile(const fs::path& file) {
  std::error_code failure;
  if (!fs::exists(file, failure)) return;
  // Checked before opening: a named pipe there would block the start.
  const bool regular = fs::is_regular_file(file, failure);
  std::ifstream input;
  if (regular) input.open(file);
  if (!regular || !input.is_open()) {
    Log::Warning("settings: cannot read " + file.string() + "; using the environment only");
    return;
  }
  if (TooLarge(file)) {
    Log::Warning("settings: " + file.string() + " is larger than " + MaxSizeText() +
                 ", which no settings file reaches; it is not read");
    return;
  }
  bool holdsPassword = false;
  std::string line;
  // Blank and comment lines are counted too, so the number in a warning matches the line in the
  // file.
  for (int number = 1; std::getline(input, line); ++number) {
    std::string_view text = line;
    if (number == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 mark
    text = Trimmed(text);
    if (text.empty() || text.front() == '#') continue;
    const std::size_t equals = text.find('=');
    // The key is empty both for a line without '=' and for one like "= value", so the one test
    // below handles both, before `equals` is used to cut out the value.
    const std::string_view key = equals == std::string_view::npos ? "" : Trimmed(text.substr(0, equals));
    if (key.empty()) {
      Log::Warning("settings: " + file.string() + ":" + std::to_string(number) +
                   ": ignored a line that is not \"key = value\"");
      continue;
    }
    // Only the first '=' separates, so a value may contain more of them. Trimming comes before
    // unquoting: the blanks inside "  x  " survive, those outside the quotes do not.
    Set(key, std::string(Unquoted(Trimmed(text.substr(equals + 1)))));
    holdsPassword = holdsPassword || key == "smtp_password";
  }
  if (holdsPassword) WarnIfReadableByOthers(file);
}

void Settings::ApplyEnvironment() {
  for (const EnvironmentOverride& entry : kOverrides) {
    const char* value = std::getenv(entry.variable);
    if (value && *value) Set(entry.key, value);
  }
}

}  // namespace ck
