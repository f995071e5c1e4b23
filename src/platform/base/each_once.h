#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ck {

// Checks that a table written in code holds each of `expected` exactly once and nothing
// else, so that a row forgotten or copied without changing its key stops the start
// instead of acting on the wrong row. Throws std::logic_error naming the table and the
// first key that is missing, given twice or unknown, as `describe(key)` writes it.
template <class Key, class Describe>
void CheckEachOnce(std::string_view table, std::span<const Key> found, std::span<const Key> expected,
                   Describe describe) {
  const auto fail = [&](const Key& key, std::string_view problem) {
    throw std::logic_error(std::string(table) + ": " + describe(key) + " " + std::string(problem));
  };
  std::vector<Key> seen;
  for (const Key& key : found) {
    if (std::find(expected.begin(), expected.end(), key) == expected.end()) fail(key, "is not one it may hold");
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) fail(key, "is given twice");
    seen.push_back(key);
  }
  for (const Key& key : expected) {
    if (std::find(seen.begin(), seen.end(), key) == seen.end()) fail(key, "is missing");
  }
}

}  // namespace ck
