#include "app/report_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/base/regular_file.h"

namespace ck {

namespace fs = std::filesystem;

namespace {

// More links than this in a row is a loop.
constexpr int kMaxLinks = 40;

// The file the path leads to: symbolic links followed one by one, so a link to a file
// that does not exist yet names where the report is to be made.
std::optional<fs::path> Resolved(fs::path path, std::string* why) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::error_code failure;
    const fs::path link = fs::read_symlink(path, failure);
    if (failure) {
      *why = "its link cannot be read: " + failure.message();
      return std::nullopt;
    }
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  *why = "it is a loop of symbolic links";
  return std::nullopt;
}

fs::path Normal(const fs::path& path) {
  std::error_code failure;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(path, failure), failure);
  return failure ? path.lexically_normal() : canonical;
}

// The same file as an existing one, or the same place as one not made yet (the outbox
// before its first write).
bool SameFile(const fs::path& a, const fs::path& b) {
  const auto first = RegularFile::IdentityOf(a);
  const auto second = RegularFile::IdentityOf(b);
  if (first && second) return *first == *second;
  return Normal(a) == Normal(b);
}

const ReportFile::OwnFile* OwnFileAt(const fs::path& path, const std::vector<ReportFile::OwnFile>& ownFiles) {
  for (const ReportFile::OwnFile& own : ownFiles) {
    if (SameFile(path, own.path)) return &own;
  }
  return nullptr;
}

// Only a regular file, or none in a folder that exists, can be the report or its partial file.
std::string NotAFile(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) {
    return S_ISREG(status.st_mode) ? "" : std::string("it is ") + RegularFile::KindOf(status.st_mode);
  }
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (::stat(folder.c_str(), &status) != 0) return "its folder " + folder.string() + " does not exist";
  if (!S_ISDIR(status.st_mode)) return "its folder " + folder.string() + " is not a folder";
  return "";
}

// One run's object at the depth it has inside {"runs": [...]}, as dump(2) of the whole
// document would write it.
std::string Indented(const nlohmann::ordered_json& run) {
  const std::string text = run.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string indented = "    ";
  for (const char c : text) {
    indented.push_back(c);
    if (c == '\n') indented += "    ";
  }
  return indented;
}

}  // namespace

std::unique_ptr<ReportFile> ReportFile::Open(const std::string& path, const std::vector<OwnFile>& ownFiles,
                                             std::string* error) {
  const auto refuse = [&](const std::string& why) {
    *error = "cannot write the report " + path + ": " + why;
    return nullptr;
  };
  std::unique_ptr<ReportFile> report;
  if (path == kStandardOutput) {
    report.reset(new ReportFile(stdout, {}, {}));
  } else {
    std::string why;
    const std::optional<fs::path> target = Resolved(path, &why);
    if (!target) return refuse(why);
    const std::string leadsTo = *target == fs::path(path) ? "" : "it leads to " + target->string() + ": ";
    if (const std::string problem = NotAFile(*target); !problem.empty()) return refuse(leadsTo + problem);
    fs::path partial = *target;
    partial += ".partial";
    if (const OwnFile* own = OwnFileAt(*target, ownFiles)) return refuse(leadsTo + "it is " + own->what);
    if (const OwnFile* own = OwnFileAt(partial, ownFiles))
      return refuse(partial.string() + ", where it is written first, is " + own->what);
    if (const std::string problem = NotAFile(partial); !problem.empty())
      return refuse(partial.string() + ": " + problem);
    const int fd = RegularFile::OpenForAppend(partial, 0644, &why);
    if (fd < 0) return refuse(partial.string() + ": " + why);
    std::FILE* out = ::ftruncate(fd, 0) == 0 ? ::fdopen(fd, "w") : nullptr;
    if (!out) {
      why = std::strerror(errno);
      ::close(fd);
      std::error_code ignored;
      fs::remove(partial, ignored);
      return refuse(partial.string() + ": " + why);
    }
    report.reset(new ReportFile(out, *target, partial));
  }
  report->name_ = path;
  if (!report->Write("{\n  \"runs\": [")) return refuse(report->why_);
  return report;
}

ReportFile::ReportFile(std::FILE* out, fs::path target, fs::path partial)
    : out_(out), target_(std::move(target)), partial_(std::move(partial)) {}

ReportFile::~ReportFile() {
  if (ToStandardOutput()) return;
  if (out_) std::fclose(out_);
  std::error_code ignored;
  if (!finished_) fs::remove(partial_, ignored);
}

bool ReportFile::Add(const nlohmann::ordered_json& run) {
  if (!error_.empty()) return false;
  const bool written = Write((runs_ == 0 ? "\n" : ",\n") + Indented(run));
  ++runs_;
  if (!written) Fail(why_);
  return written;
}

bool ReportFile::Finish() {
  if (!error_.empty()) return false;
  if (!Write(runs_ == 0 ? "]\n}\n" : "\n  ]\n}\n")) {
    Fail(why_);
    return false;
  }
  if (ToStandardOutput()) return true;
  // On the disk before it takes the report's name, so a power cut leaves the old or the new.
  const bool synced = ::fsync(::fileno(out_)) == 0;
  const int closed = std::fclose(out_);
  out_ = nullptr;
  if (!synced || closed != 0) {
    Fail(std::strerror(errno));
    return false;
  }
  std::error_code failure;
  fs::rename(partial_, target_, failure);
  if (failure) {
    Fail(failure.message());
    return false;
  }
  finished_ = true;
  return true;
}

bool ReportFile::Write(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), out_) == text.size() && std::fflush(out_) == 0) return true;
  why_ = std::strerror(errno);
  return false;
}

void ReportFile::Fail(const std::string& why) { error_ = "cannot write the report " + name_ + ": " + why; }

}  // namespace ck
