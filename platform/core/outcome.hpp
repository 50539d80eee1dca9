#pragma once

// What a step that can fail hands back: its value, or the error that stopped it. Readers of files
// and messages return one instead of throwing, so a caller reads a linear sequence of steps and
// branches where it matters, without ladders of try/catch:
//
//   platform::Outcome<Config, ReadError> readConfig(const Path& path) {
//     auto bytes = readBytes(path);            // Outcome<Bytes, ReadError>
//     if (!bytes) return bytes.error();
//     return decodeConfig(*bytes);             // Outcome<Config, ReadError>
//   }
//
//   auto config = readConfig(path);
//   if (!config) log(config.error());
//   Config use = std::move(config).valueOr(Config{});
//
// (std::expected arrives with C++23; this is the small part of it the system uses.) Reading the
// value of a failed outcome, or the error of a successful one, is a programming error: it
// terminates rather than reading a value that is not there.

#include <cstdlib>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// Marks an error value where the value and error types could be confused:
//   return platform::Failure{ReadError::missing};
template <class E>
struct Failure {
  E error;
};
template <class E>
Failure(E) -> Failure<E>;

template <class T, class E>
class [[nodiscard]] Outcome {
  static_assert(!std::is_same_v<T, E>, "an outcome's value and error types must differ");

 public:
  using Value = T;
  using Error = E;

  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Outcome(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit
  template <class F>
  Outcome(Failure<F> failure)  // NOLINT: implicit
      : state_(std::in_place_index<1>, E(std::move(failure.error))) {}

  bool ok() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  T& value() & { return std::get<0>(checked(true)); }
  const T& value() const& { return std::get<0>(checked(true)); }
  T&& value() && { return std::get<0>(std::move(checked(true))); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const E& error() const& { return std::get<1>(checked(false)); }
  E&& error() && { return std::get<1>(std::move(checked(false))); }

  // The value, or `fallback` when the step failed.
  T valueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }
  T valueOr(T fallback) && { return ok() ? std::get<0>(std::move(state_)) : std::move(fallback); }

 private:
  std::variant<T, E>& checked(bool wantValue) {
    if (ok() != wantValue) std::abort();
    return state_;
  }
  const std::variant<T, E>& checked(bool wantValue) const {
    if (ok() != wantValue) std::abort();
    return state_;
  }

  std::variant<T, E> state_;
};

// A step that gives nothing back but can fail.
struct Done {
  bool operator==(const Done&) const = default;
};

}  // namespace platform
