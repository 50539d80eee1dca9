#include "agent/screens/chat/composer_text.hpp"

#include "platform/text/unicode.hpp"

namespace MarvaneChat {

bool composerCanSend(std::string_view text) {
  return !platform::text::trimmed(text).empty() && !composerOverLimit(text);
}

bool composerOverLimit(std::string_view text) {
  // No text of the limit's bytes or fewer can hold more characters than that.
  return text.size() > kComposerLimit && platform::text::characterCount(text) > kComposerLimit;
}

std::string collapsingBlankLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t run = 0;
  for (const char c : text) {
    run = c == '\n' ? run + 1 : 0;
    if (run <= 2) out.push_back(c);
  }
  return out;
}

std::string composerCounter(std::string_view text) {
  return std::to_string(platform::text::characterCount(text)) + "/" +
         std::to_string(kComposerLimit);
}

}  // namespace MarvaneChat
