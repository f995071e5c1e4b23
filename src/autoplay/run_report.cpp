/*
 * Turns the collected run objects into indented JSON and puts them on disk in two steps, a
 * complete sibling file first and then a rename.
 */
#include "autoplay/run_report.h"

#include <fstream>
#include <system_error>

namespace ck {

std::string RunReport::Text() const {
  nlohmann::ordered_json document{{"runs", runs_}};
  return document.dump(2) + "\n";
}

bool RunReport::Write(const std::filesystem::path& file, std::string* error) const {
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << Text();
    // Flushing before the test makes a failed write show up here, while the old report is still
    // untouched.
    out.flush();
    if (!out) {
      *error = "cannot write the report " + partial.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    std::filesystem::remove(partial, ec);
    *error = "cannot write the report " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace ck
