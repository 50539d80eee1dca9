#pragma once

// A mention carried by a message, and the link address by which a tapped mention names its
// person:
//
//   auto url = MVChatMention::url("u 42");           // "marvane-mention:u%2042"
//   auto who = MVChatMention::linkUserId(*url);      // "u 42"
//   MVChatMention::linkUserId("https://a.org");      // none: not a mention
//
// Only the composed text makes these links (from the message's own mentions, never from its
// words), and a person read back from one is refused unless it is well-formed UTF-8 without
// control characters or "/", so a link can never name a path or smuggle bytes.

#include <optional>
#include <string>
#include <string_view>

namespace MarvaneChat {

struct MVChatMention {
  std::string userId;
  std::string name;  // as written after "@" in the words
  bool you = false;  // the mentioned person is the user
  friend bool operator==(const MVChatMention&, const MVChatMention&) = default;

  static constexpr std::string_view scheme = "marvane-mention";
  // The link address of a mention of `userId`; none for an identifier that reading it back
  // would refuse.
  static std::optional<std::string> url(std::string_view userId);
  // The person a mention link names; none for any other link and for a refused identifier.
  static std::optional<std::string> linkUserId(std::string_view url);
};

}  // namespace MarvaneChat
