#pragma once

// A message's words as one styled text: web addresses linked, each mention of a person a
// link that names them, the edited note, and the time running on after the last word with
// a gap for the sending indicator. Composed texts are kept, so a long room scrolls without
// composing the same message again:
//
//   auto composer = std::make_shared<MVChatComposedWords>(MVChatLinkDetector::make());
//   ui::Text(*composer->words({.text = "hi @Ada", .mentions = {{"u1", "Ada", true}},
//                              .time = "9:41"}))
//
// The program's entry makes one and puts it in the environment (mvChatComposedWords); it is
// used on the interface thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "agent/screens/chat/chat_link_detector.hpp"
#include "agent/screens/chat/chat_mention.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

class MVChatComposedWords {
 public:
  struct Message {
    std::string text;  // the words, or the removal notice
    std::optional<std::string> edited{};
    std::vector<MVChatMention> mentions{};
    std::string time{};     // the time label; empty: no trailer at all
    bool outgoing = false;  // the user's own message
    bool pending = false;   // still being sent
    friend bool operator==(const Message&, const Message&) = default;
  };

  // A text added to a store of more than this many empties it first.
  static constexpr std::size_t kept = 2000;
  // Words longer than this are composed each time rather than kept.
  static constexpr std::size_t longestKept = 16 * 1024;

  // No detector: no web links.
  explicit MVChatComposedWords(std::shared_ptr<const MVChatLinkDetector> detector);

  // The composed words of a message.
  std::shared_ptr<const ui::AttributedText> words(const Message& message);
  // The composed text of a removal notice: the plain notice and the time trailer (the
  // message's edited note and mentions are not read).
  std::shared_ptr<const ui::AttributedText> notice(const Message& message);

  std::size_t count() const { return store_.size(); }

 private:
  struct Key {
    Message message;
    bool links = true;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  std::shared_ptr<const ui::AttributedText> composed(Key key);
  ui::AttributedText compose(const Key& key) const;

  std::shared_ptr<const MVChatLinkDetector> detector_;
  std::unordered_map<Key, std::shared_ptr<const ui::AttributedText>, KeyHash> store_;
};

struct mvChatComposedWords {
  using Value = std::shared_ptr<MVChatComposedWords>;
  static Value defaultValue() { return nullptr; }
};

}  // namespace MarvaneChat
