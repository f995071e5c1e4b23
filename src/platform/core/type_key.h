#pragma once

namespace ck {

// One address per type, to tell types apart without comparing their names (which is
// what comparing type_info objects costs when they differ).
template <class T>
struct TypeKey {
  static constexpr char key = 0;
};
template <class T>
constexpr const void* KeyOf() {
  return &TypeKey<T>::key;
}

}  // namespace ck
