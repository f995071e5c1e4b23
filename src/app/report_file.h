#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ck {

// The report of every run of one start (--report): {"runs": [{...}, ...]}, one object per
// run with snake_case keys, written as each run ends so nothing waits in memory. A file
// report is written to PATH.partial and renamed over PATH once the document is whole, so
// no reader sees half of one; "-" writes it to standard output.
//
// Open is the one check of the path, for whichever mode records runs: the path must lead
// (through any symbolic links) to a regular file or to none in an existing folder, and be
// none of this start's own files (the save and its journals, the settings, the log, the
// outbox), told by file identity so another spelling or a hard link is caught too.
class ReportFile {
 public:
  // A file the report must never be written over, and what it is ("the save").
  struct OwnFile {
    std::filesystem::path path;
    std::string what;
  };

  static constexpr const char* kStandardOutput = "-";

  // Null with a one-line reason when the report cannot go there.
  static std::unique_ptr<ReportFile> Open(const std::string& path, const std::vector<OwnFile>& ownFiles,
                                          std::string* error);
  // A report that was not finished leaves no .partial file behind.
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  bool ToStandardOutput() const { return out_ == stdout; }
  // Writes one run's object at once. False once a write failed (Error says why).
  bool Add(const nlohmann::ordered_json& run);
  // Closes the document and, for a file, puts it in place. False with Error set.
  bool Finish();
  const std::string& Error() const { return error_; }

 private:
  ReportFile(std::FILE* out, std::filesystem::path target, std::filesystem::path partial);
  bool Write(const std::string& text);
  void Fail(const std::string& why);

  std::FILE* out_;
  std::string name_;               // the path as given, for messages
  std::filesystem::path target_;   // the file the report becomes (links resolved); empty for "-"
  std::filesystem::path partial_;  // where it is written until then
  std::size_t runs_ = 0;
  bool finished_ = false;
  std::string why_;  // the last failed write's reason
  std::string error_;
};

}  // namespace ck
