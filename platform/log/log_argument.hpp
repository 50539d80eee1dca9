#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// The text every private argument shows in every sink.
inline constexpr std::string_view kLogPrivateText = "<private>";

// One argument of a log message: its text and whether it is private. A
// private argument is redacted when it is made, so its value never reaches
// a logger or a sink. Made with logPublic or logPrivate, which take text,
// integers and floating-point numbers only: byte strings, secrets and other
// types do not compile.
class LogArgument {
 public:
  static LogArgument publicText(std::string text) { return LogArgument(std::move(text), false); }
  static LogArgument redacted() { return LogArgument(std::string(kLogPrivateText), true); }

  const std::string& text() const { return text_; }
  bool isPrivate() const { return private_; }

  bool operator==(const LogArgument&) const = default;

 private:
  LogArgument(std::string text, bool isPrivate) : text_(std::move(text)), private_(isPrivate) {}

  std::string text_;
  bool private_;
};

// The numbers an argument may hold; character types are left out so a char
// is never mistaken for a number or the other way round.
template <typename T>
concept LogNumber = (std::integral<T> || std::floating_point<T>)&&!std::same_as<T, char> &&
                    !std::same_as<T, signed char> && !std::same_as<T, unsigned char> &&
                    !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                    !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

namespace detail {

template <LogNumber T>
std::string logNumberText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "true" : "false";
  } else {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
}

}  // namespace detail

inline LogArgument logPublic(std::string_view text) {
  return LogArgument::publicText(std::string(text));
}
inline LogArgument logPublic(const char* text) { return logPublic(std::string_view(text)); }
inline LogArgument logPublic(const std::string& text) { return LogArgument::publicText(text); }
template <LogNumber T>
LogArgument logPublic(T value) {
  return LogArgument::publicText(detail::logNumberText(value));
}

inline LogArgument logPrivate(std::string_view) { return LogArgument::redacted(); }
inline LogArgument logPrivate(const char*) { return LogArgument::redacted(); }
inline LogArgument logPrivate(const std::string&) { return LogArgument::redacted(); }
template <LogNumber T>
LogArgument logPrivate(T) {
  return LogArgument::redacted();
}

}  // namespace platform
