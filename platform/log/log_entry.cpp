#include "platform/log/log_entry.hpp"

#include <utility>

namespace platform {

namespace {

constexpr std::string_view kLengthModifiers = "hljztqL";
constexpr std::string_view kConversions = "diouxXeEfFgGaAcspn@";

struct Placeholder {
  std::size_t length = 0;  // 0 when the text at the position is no placeholder
  bool isPrivate = false;
};

// Reads a placeholder at message[at] == '%'.
Placeholder readPlaceholder(std::string_view message, std::size_t at) {
  std::size_t i = at + 1;
  bool isPrivate = false;
  if (i < message.size() && message[i] == '{') {
    const std::size_t close = message.find('}', i);
    if (close == std::string_view::npos) return {};
    const std::string_view words = message.substr(i + 1, close - i - 1);
    isPrivate = words.find("private") != std::string_view::npos;
    i = close + 1;
  }
  while (i < message.size() && kLengthModifiers.find(message[i]) != std::string_view::npos) ++i;
  if (i >= message.size() || kConversions.find(message[i]) == std::string_view::npos) return {};
  return {i + 1 - at, isPrivate};
}

}  // namespace

RenderedLogMessage renderLogMessage(std::string_view message, std::vector<LogArgument> arguments) {
  std::string text;
  text.reserve(message.size() + 16 * arguments.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] != '%') {
      text += message[i];
      continue;
    }
    if (i + 1 < message.size() && message[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    const Placeholder placeholder = readPlaceholder(message, i);
    if (placeholder.length == 0) {
      text += '%';
      continue;
    }
    if (next >= arguments.size()) {
      text += "<missing>";
    } else if (placeholder.isPrivate || arguments[next].isPrivate()) {
      arguments[next] = LogArgument::redacted();
      text += kLogPrivateText;
    } else {
      text += arguments[next].text();
    }
    ++next;
    i += placeholder.length - 1;
  }
  for (std::size_t first = next; next < arguments.size(); ++next) {
    text += next == first ? ": " : ", ";
    text += arguments[next].text();
  }
  return {std::move(text), std::move(arguments)};
}

}  // namespace platform
