#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ck {

// A checked view of one place in a tuning file. Every read names the file and the JSON
// path when the value is missing or of the wrong type, so a designer sees at once what
// to fix, e.g. "waves.json: /waves/3/groups/0/time: expected a number, found a string".
class TuningNode {
 public:
  TuningNode(const nlohmann::json& value, std::string file, std::string path);

  // Loads and parses a whole file.
  static nlohmann::json Load(const std::filesystem::path& file);

  TuningNode operator[](std::string_view key) const;  // a required member
  bool Has(std::string_view key) const;
  bool IsString() const { return value_.is_string(); }
  std::vector<TuningNode> Items(bool allowEmpty = false) const;     // a required array
  std::vector<std::pair<std::string, TuningNode>> Members(bool allowEmpty = false) const;  // a required object

  float Float() const;
  float FloatAtLeast(float minimum) const;
  int Int() const;
  int IntAtLeast(int minimum) const;
  bool Bool() const;
  std::string String() const;
  glm::vec2 Vec2() const;  // [x, y]
  glm::vec3 Vec3() const;  // [x, y, z]

  float Float(std::string_view key, float fallback) const;
  bool Bool(std::string_view key, bool fallback) const;

  [[noreturn]] void Fail(const std::string& expected) const;
  const std::string& Path() const { return path_; }
  const std::string& File() const { return file_; }

 private:
  std::string Found() const;
  const nlohmann::json& value_;
  std::string file_;
  std::string path_;
};

}  // namespace ck
