#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/base/one_line_text.h"
#include "platform/base/utc_timestamp.h"

namespace ck {

namespace {

struct LogState {
  std::mutex mutex;
  bool toStderr = true;
  bool debug = false;
  std::ofstream file;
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

bool Log::OpenFile(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  // Opening a named pipe for writing would wait for a reader; a device is not ours to fill.
  const bool usable = !std::filesystem::exists(file, ignored) || std::filesystem::is_regular_file(file, ignored);
  std::ofstream opened;
  if (usable) opened.open(file, std::ios::app);
  if (!opened.is_open()) {
    Warning("cannot open the log file " + file.string() + "; logging to stderr only");
    return false;
  }
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file = std::move(opened);
  return true;
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) state.file.close();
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
  if (state.file.is_open() && !captureOnly) {
    // Flushed per line so the last words before a crash are on disk.
    state.file << UtcTimestamp::Iso8601() << ' ' << line << std::endl;
  }
  for (Capture* capture : state.captures) capture->lines_.push_back(line);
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

const std::vector<std::string>& Log::Capture::Lines() const { return lines_; }

bool Log::Capture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace ck
