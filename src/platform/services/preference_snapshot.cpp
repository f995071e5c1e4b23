/*
 * Turns a store's values into JSON text and back, without touching a store itself. Read checks
 * from the outside in: size, syntax, kind, format, then each entry. The first failure leaves
 * through Refuse, so the caller gets the full map or nothing.
 */
#include "platform/services/preference_snapshot.h"

#include <climits>

#include <nlohmann/json.hpp>

namespace ck {

namespace {

std::optional<PreferenceStore::Values> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::string PreferenceSnapshot::Write(std::string_view kind, const PreferenceStore::Values& values) {
  // The ordered type keeps kind and format ahead of the values. The empty object matters for an
  // empty store, since Read refuses a file without "values".
  nlohmann::ordered_json file = {{"kind", kind}, {"format", kFormat}, {"values", nlohmann::ordered_json::object()}};
  for (const auto& [key, value] : values) file["values"][key] = value;
  return file.dump(2) + "\n";
}

std::optional<PreferenceStore::Values> PreferenceSnapshot::Read(std::string_view kind, std::string_view text,
                                                                std::string* why) {
  if (text.size() > kMaxBytes) return Refuse(why, "it is larger than " + std::to_string(kMaxBytes) + " bytes");
  // With exceptions off, malformed text comes back as a discarded value, tested next.
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object()) return Refuse(why, "it is not a JSON object");
  const auto named = file.find("kind");
  if (named == file.end() || !named->is_string() || named->get<std::string>() != kind)
    return Refuse(why, "it is not " + std::string(kind));
  const auto format = file.find("format");
  if (format == file.end() || !format->is_number_integer() || format->get<long long>() != kFormat)
    return Refuse(why, "its format is not " + std::to_string(kFormat));
  const auto stored = file.find("values");
  if (stored == file.end() || !stored->is_object()) return Refuse(why, "it has no \"values\" object");
  if (stored->size() > kMaxKeys) return Refuse(why, "it holds more than " + std::to_string(kMaxKeys) + " values");
  PreferenceStore::Values values;
  for (const auto& [key, value] : stored->items()) {
    if (key.empty() || key.size() > kMaxKeyBytes) return Refuse(why, "a key is empty or too long");
    // Unsigned numbers are compared as unsigned: 18446744073709551615 read as long long would turn
    // into -1 and pass. A number written 2.0 parses as floating point and is refused.
    const bool whole =
        value.is_number_integer() &&
        (value.is_number_unsigned() ? value.get<unsigned long long>() <= INT_MAX
                                    : value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX);
    if (!whole) return Refuse(why, "\"" + key + "\" is not a whole number the game stores");
    values.emplace(key, value.get<int>());
  }
  return values;
}

}  // namespace ck
