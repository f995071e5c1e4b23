#include "assembly/tuning_node.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "assembly/tuning_error.h"

namespace ck {

TuningNode::TuningNode(const nlohmann::json& value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(path.empty() ? "/" : std::move(path)) {}

nlohmann::json TuningNode::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw TuningError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    // The library's message ends with the byte position; keep it, drop its prefix.
    std::string what = e.what();
    if (auto colon = what.find("parse error"); colon != std::string::npos) what = what.substr(colon);
    throw TuningError(file.string() + ": not valid JSON (" + what + ")");
  }
}

std::string TuningNode::Found() const {
  if (value_.is_null()) return "null";
  if (value_.is_boolean()) return "a boolean";
  if (value_.is_number()) return "a number";
  if (value_.is_string()) return "a string";
  if (value_.is_array()) return value_.empty() ? "an empty list" : "a list";
  return "an object";
}

void TuningNode::Fail(const std::string& expected) const {
  throw TuningError(file_ + ": " + path_ + ": expected " + expected + ", found " + Found());
}

TuningNode TuningNode::operator[](std::string_view key) const {
  if (!value_.is_object()) Fail("an object with \"" + std::string(key) + "\"");
  auto it = value_.find(key);
  const std::string path = (path_ == "/" ? "" : path_) + "/" + std::string(key);
  if (it == value_.end()) throw TuningError(file_ + ": " + path + ": missing");
  return TuningNode(*it, file_, path);
}

bool TuningNode::Has(std::string_view key) const { return value_.is_object() && value_.contains(key); }

std::vector<TuningNode> TuningNode::Items(bool allowEmpty) const {
  if (!value_.is_array() || (!allowEmpty && value_.empty())) Fail(allowEmpty ? "a list" : "a non-empty list");
  std::vector<TuningNode> items;
  items.reserve(value_.size());
  for (std::size_t i = 0; i < value_.size(); ++i) {
    items.emplace_back(value_[i], file_, (path_ == "/" ? "" : path_) + "/" + std::to_string(i));
  }
  return items;
}

std::vector<std::pair<std::string, TuningNode>> TuningNode::Members(bool allowEmpty) const {
  if (!value_.is_object() || (!allowEmpty && value_.empty())) Fail(allowEmpty ? "an object" : "a non-empty object");
  std::vector<std::pair<std::string, TuningNode>> members;
  for (auto it = value_.begin(); it != value_.end(); ++it) {
    members.emplace_back(it.key(), TuningNode(it.value(), file_, (path_ == "/" ? "" : path_) + "/" + it.key()));
  }
  return members;
}

float TuningNode::Float() const {
  if (!value_.is_number()) Fail("a number");
  const double number = value_.get<double>();
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) Fail("a finite number");
  return static_cast<float>(number);
}

float TuningNode::FloatAtLeast(float minimum) const {
  const float number = Float();
  if (number < minimum) {
    std::ostringstream expected;
    expected << "a number of at least " << minimum;
    throw TuningError(file_ + ": " + path_ + ": expected " + expected.str() + ", found " + std::to_string(number));
  }
  return number;
}

int TuningNode::Int() const {
  if (!value_.is_number_integer()) Fail("a whole number");
  const auto number = value_.get<long long>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    Fail("a whole number within 32 bits");
  }
  return static_cast<int>(number);
}

int TuningNode::IntAtLeast(int minimum) const {
  const int number = Int();
  if (number < minimum) {
    throw TuningError(file_ + ": " + path_ + ": expected a whole number of at least " + std::to_string(minimum) +
                      ", found " + std::to_string(number));
  }
  return number;
}

bool TuningNode::Bool() const {
  if (!value_.is_boolean()) Fail("true or false");
  return value_.get<bool>();
}

std::string TuningNode::String() const {
  if (!value_.is_string()) Fail("a string");
  return value_.get<std::string>();
}

glm::vec2 TuningNode::Vec2() const {
  if (!value_.is_array() || value_.size() != 2) Fail("a list of two numbers [x, y]");
  auto items = Items();
  return {items[0].Float(), items[1].Float()};
}

glm::vec3 TuningNode::Vec3() const {
  if (!value_.is_array() || value_.size() != 3) Fail("a list of three numbers [x, y, z]");
  auto items = Items();
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

float TuningNode::Float(std::string_view key, float fallback) const {
  return Has(key) ? (*this)[key].Float() : fallback;
}

bool TuningNode::Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }

}  // namespace ck
