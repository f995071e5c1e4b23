#include "platform/base/log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "platform/base/one_line_text.h"
#include "platform/base/regular_file.h"
#include "platform/base/utc_timestamp.h"

namespace ck {

namespace {

struct LogState {
  std::mutex mutex;
  bool toStderr = true;
  bool debug = false;
  std::filesystem::path path;
  int fd = -1;
  std::uintmax_t bytes = 0;  // in the file now
  std::vector<Log::Capture*> captures;
};

// Never destroyed, so objects torn down at exit may still log.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

}  // namespace

void Log::Info(std::string_view text) { Write("info: ", text); }
void Log::Warning(std::string_view text) { Write("warning: ", text); }
void Log::Error(std::string_view text) { Write("error: ", text); }

void Log::Debug(std::string_view text) {
  LogState& state = State();
  bool enabled = false;
  {
    std::lock_guard lock(state.mutex);
    if (!state.debug && state.captures.empty()) return;
    enabled = state.debug;
  }
  Write("debug: ", text, !enabled);
}

bool Log::DebugHeard() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.debug || !state.captures.empty();
}

void Log::SetDebug(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.debug = enabled;
}

std::filesystem::path Log::Rotated(const std::filesystem::path& file) {
  std::filesystem::path rotated = file;
  rotated += ".1";
  return rotated;
}

bool Log::OpenFile(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  // A named pipe would wait for a reader, a device is not ours to fill, and a link may
  // lead to a file of another use (the settings): only a regular file of its own.
  std::string why;
  const int fd = RegularFile::OpenForAppend(file, 0644, &why);
  if (fd < 0) {
    Warning("cannot open the log file " + file.string() + " (" + why + "); logging to stderr only");
    return false;
  }
  LogState& state = State();
  {
    std::lock_guard lock(state.mutex);
    if (state.fd >= 0) ::close(state.fd);
    state.path = file;
    state.fd = fd;
    state.bytes = RegularFile::SizeOf(fd);
  }
  return true;
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.fd >= 0) ::close(state.fd);
  state.fd = -1;
}

void Log::SetStderr(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

void Log::Write(std::string_view prefix, std::string_view text, bool captureOnly) {
  // One entry, one line: a path or a value with a newline in it cannot split or forge one.
  std::string line(prefix);
  line += OneLineText::Escaped(text);

  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.toStderr && !captureOnly) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (state.fd >= 0 && !captureOnly) {
    // One write per line, so the last words before a crash are on disk; past the bound
    // the file starts afresh, its earlier lines kept in one older file.
    if (state.bytes >= kMaxFileBytes) RotateLocked();
    const std::string stamped = UtcTimestamp::Iso8601() + ' ' + line + '\n';
    if (state.fd >= 0 && RegularFile::WriteAll(state.fd, stamped.data(), stamped.size())) state.bytes += stamped.size();
  }
  for (Capture* capture : state.captures) capture->lines_.push_back(line);
}

// With the state's lock held.
void Log::RotateLocked() {
  LogState& state = State();
  ::close(state.fd);
  state.fd = -1;
  std::error_code failure;
  std::filesystem::rename(state.path, Rotated(state.path), failure);
  std::string why;
  if (!failure) state.fd = RegularFile::OpenForAppend(state.path, 0644, &why);
  if (state.fd < 0) return;  // stderr and the captures go on
  state.bytes = RegularFile::SizeOf(state.fd);
  const std::string note = UtcTimestamp::Iso8601() + " info: log: the earlier lines are in " +
                           OneLineText::Escaped(Rotated(state.path).string()) + '\n';
  if (RegularFile::WriteAll(state.fd, note.data(), note.size())) state.bytes += note.size();
}

Log::Capture::Capture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

Log::Capture::~Capture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

std::vector<std::string> Log::Capture::Lines() const {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return lines_;
}

bool Log::Capture::Contains(std::string_view text) const {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return std::any_of(lines_.begin(), lines_.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace ck
