#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace ck {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

// A copyable callable like std::function that keeps a callable of up to `Capacity` bytes
// in place: a lambda holding a Ref and a member function pointer is copied without the
// heap (a copied template's events, an event's action copied as it runs). A larger one
// goes to the heap. Calling an empty one does nothing (and returns R{}).
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}

  // Converts as std::function does (not explicit); the constraint leaves an InlineFunction
  // to the copy and move constructors.
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> && std::is_invocable_r_v<R, F&, Args...>)
      InlineFunction(F&& callable) {  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
    using Stored = std::remove_cvref_t<F>;
    if constexpr (Fits<Stored>()) {
      ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(callable));
      ops_ = &kInPlace<Stored>;
    } else {
      *reinterpret_cast<Stored**>(storage_) = new Stored(std::forward<F>(callable));
      ops_ = &kOnHeap<Stored>;
    }
  }

  InlineFunction(const InlineFunction& other) : ops_(other.ops_) {
    if (ops_) ops_->copy(storage_, other.storage_);
  }
  InlineFunction& operator=(const InlineFunction& other) {
    if (this == &other) return *this;
    Reset();
    if (other.ops_) other.ops_->copy(storage_, other.storage_);
    ops_ = other.ops_;
    return *this;
  }
  // In place, a callable is copied (a Ref's copy throws only when the heap is exhausted);
  // on the heap, the pointer is taken.
  InlineFunction(InlineFunction&& other) noexcept { Take(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      Take(other);
    }
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }

  R operator()(Args... args) const {
    if (!ops_) return R();
    return ops_->invoke(storage_, std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*invoke)(const unsigned char* storage, Args&&... args);
    void (*copy)(unsigned char* to, const unsigned char* from);
    void (*destroy)(unsigned char* storage);
    // Moves into `to` and leaves `from` with nothing to destroy.
    void (*move)(unsigned char* to, unsigned char* from);
  };

  template <class F>
  static constexpr bool Fits() {
    return sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t);
  }

  template <class F>
  static const F& InPlace(const unsigned char* storage) {
    return *std::launder(reinterpret_cast<const F*>(storage));
  }
  template <class F>
  static F* OnHeap(const unsigned char* storage) {
    return *reinterpret_cast<F* const*>(storage);
  }

  // The callable is called as a const object would be, as std::function calls its copy.
  template <class F>
  static constexpr Ops kInPlace{
      [](const unsigned char* storage, Args&&... args) -> R {
        return const_cast<F&>(InPlace<F>(storage))(std::forward<Args>(args)...);
      },
      [](unsigned char* to, const unsigned char* from) { ::new (static_cast<void*>(to)) F(InPlace<F>(from)); },
      [](unsigned char* storage) { std::launder(reinterpret_cast<F*>(storage))->~F(); },
      [](unsigned char* to, unsigned char* from) {
        F& moved = *std::launder(reinterpret_cast<F*>(from));
        ::new (static_cast<void*>(to)) F(moved);
        moved.~F();
      }};
  template <class F>
  static constexpr Ops kOnHeap{
      [](const unsigned char* storage, Args&&... args) -> R {
        return (*OnHeap<F>(storage))(std::forward<Args>(args)...);
      },
      [](unsigned char* to, const unsigned char* from) { *reinterpret_cast<F**>(to) = new F(*OnHeap<F>(from)); },
      [](unsigned char* storage) { delete OnHeap<F>(storage); },
      [](unsigned char* to, unsigned char* from) { *reinterpret_cast<F**>(to) = OnHeap<F>(from); }};

  void Take(InlineFunction& other) noexcept {
    if (!other.ops_) return;
    other.ops_->move(storage_, other.storage_);
    ops_ = std::exchange(other.ops_, nullptr);
  }

  void Reset() {
    if (ops_) ops_->destroy(storage_);
    ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace ck
