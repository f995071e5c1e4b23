#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace ck {

// The values a tuning number may take and why, so a load check can tell a designer which
// value is wrong and why: "enemies.json: /enemies/0/speed: expected a number from 0.1 to
// 50 (units per second toward the base), found 0". Keep the ranges next to the reader
// that uses them; assembly/tuning_limits.h holds the ones several files share.
template <class T>
struct TuningRange {
  T minimum;
  T maximum;
  const char* why;  // what the value means, in the designer's words
};
using FloatRange = TuningRange<float>;
using IntRange = TuningRange<int>;

// A box of places, e.g. the battlefield, for positions.
struct BoxRange {
  glm::vec3 minimum;
  glm::vec3 maximum;
  const char* why;
};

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
  std::vector<TuningNode> Items(bool allowEmpty = false) const;                            // a required array
  std::vector<TuningNode> Items(const IntRange& count) const;                              // with a count in the range
  std::vector<std::pair<std::string, TuningNode>> Members(bool allowEmpty = false) const;  // a required object
  std::vector<std::pair<std::string, TuningNode>> Members(const IntRange& count) const;    // with a count in the range

  float Float() const;
  float FloatAtLeast(float minimum) const;
  int Int() const;
  int IntAtLeast(int minimum) const;
  bool Bool() const;
  std::string String() const;
  glm::vec2 Vec2() const;  // [x, y]
  glm::vec3 Vec3() const;  // [x, y, z]
  Color Rgba() const;      // [r, g, b] or [r, g, b, a], each in [0, 1], or "#RRGGBB"

  // Range checks: the value, or an error naming the range, its reason and what was found.
  float Float(const FloatRange& range) const;
  int Int(const IntRange& range) const;
  glm::vec2 Vec2(const FloatRange& each) const;  // both coordinates in the range
  glm::vec3 Vec3(const FloatRange& each) const;  // every coordinate in the range, e.g. sizes
  glm::vec3 Vec3(const BoxRange& box) const;     // a place inside the box

  float Float(std::string_view key, float fallback) const;
  bool Bool(std::string_view key, bool fallback) const;

  [[noreturn]] void Fail(const std::string& expected) const;
  [[noreturn]] void Fail(const std::string& expected, const std::string& found) const;
  const std::string& Path() const { return path_; }
  const std::string& File() const { return file_; }

 private:
  std::string Found() const;
  const nlohmann::json& value_;
  std::string file_;
  std::string path_;
};

}  // namespace ck
