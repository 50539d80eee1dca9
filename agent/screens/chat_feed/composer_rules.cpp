#include "agent/screens/chat_feed/composer_rules.hpp"

#include "agent/screens/chat/composer_text.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneChatFeed {

MVWideComposerText MVWideComposerText::of(std::string_view text) {
  // No text of the limit's bytes or fewer holds more characters than that, so only a long
  // one is counted.
  const std::size_t count = text.size() > MarvaneChat::kComposerLimit
                                ? platform::text::characterCount(text)
                                : MarvaneChat::kComposerLimit;
  MVWideComposerText facts;
  facts.over = count > MarvaneChat::kComposerLimit;
  facts.ready = !facts.over && !platform::text::trimmed(text).empty();
  if (facts.over)
    facts.counter = std::to_string(count) + "/" + std::to_string(MarvaneChat::kComposerLimit);
  return facts;
}

}  // namespace MarvaneChatFeed
