#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace ck {

// The report of every run of one start: {"runs": [{...}, ...]}, one object per run with
// snake_case keys, so balance tools read it alike whatever the runs were.
class RunReport {
 public:
  void Add(nlohmann::ordered_json run) { runs_.push_back(std::move(run)); }
  std::size_t Runs() const { return runs_.size(); }
  std::string Text() const;
  // Writes beside the file and renames over it, so a reader never sees half a report.
  // False with the reason when it cannot.
  bool Write(const std::filesystem::path& file, std::string* error) const;

 private:
  nlohmann::ordered_json runs_ = nlohmann::ordered_json::array();
};

}  // namespace ck
