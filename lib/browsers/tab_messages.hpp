#pragma once

// The messages that move a browser tab to the local block page, carried agent ↔ native host ↔
// extension (docs/tab-messages.md describes them for the extension). The agent asks, the host
// passes each question on to its extension and each answer back; every value travels as a JSON
// field of its own and is checked at each hop, never pasted into code or an address.
//
//   TabMessage::encode(TabMessage::MoveTab{.id = 7, .window = 3, .tab = 41,
//                                          .host = "example.com",
//                                          .url = "http://127.0.0.1:47077/blocked"});
//   // {"host":"example.com","id":7,"tab":41,"type":"moveTab","url":"…","v":1,"window":3}
//   auto answer = TabMessage::decodeAnswer(bytes);   // none: not a tab answer, or malformed
//
// Questions: "frontTab" (the active tab of the focused window), "findTabs" (every tab whose
// address holds a host), "moveTab" (point one tab at the block page if it still shows the host).
// Answers: "frontTabIs", "tabsFound", "tabMoved" ("moved" or "gone"), each with the id of its
// question. The host opens the channel with "tabsHello": which browser it serves and that
// browser's process.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers::TabMessage {

inline constexpr std::int64_t version = 1;
// The agent's end of the channel: a socket of this name in the shared folder.
inline constexpr std::string_view kChannelName = "tab-channel";
// The most tabs one answer lists, and the longest address and title it carries.
inline constexpr std::size_t kMostTabs = 256;
inline constexpr std::size_t kLongestText = 4096;

// One tab: its window's id, its own id, its address and its title.
struct Tab {
  std::int64_t window = 0;  // at least 1
  std::int64_t tab = 0;     // at least 0
  std::string url;
  std::string title;
  bool operator==(const Tab&) const = default;
};

struct FrontTab {
  std::int64_t id = 0;
  bool operator==(const FrontTab&) const = default;
};
struct FindTabs {
  std::int64_t id = 0;
  std::string host;  // a normalised host name
  bool operator==(const FindTabs&) const = default;
};
struct MoveTab {
  std::int64_t id = 0;
  std::int64_t window = 0;
  std::int64_t tab = 0;
  std::string host;  // the tab must still show it
  std::string url;   // the block page's address
  bool operator==(const MoveTab&) const = default;
};
using Question = std::variant<FrontTab, FindTabs, MoveTab>;

struct FrontTabIs {
  std::int64_t id = 0;
  std::optional<Tab> tab;  // none: the browser has no window
  bool operator==(const FrontTabIs&) const = default;
};
struct TabsFound {
  std::int64_t id = 0;
  std::vector<Tab> tabs;
  bool operator==(const TabsFound&) const = default;
};
struct TabMoved {
  enum class Result { moved, gone };
  std::int64_t id = 0;
  Result result = Result::gone;
  bool operator==(const TabMoved&) const = default;
};
using Answer = std::variant<FrontTabIs, TabsFound, TabMoved>;

// The host's first message on the channel.
struct Hello {
  std::string browser;   // a LockedBrowser word: "chrome", "edge", "brave", "firefox"
  std::int64_t pid = 0;  // the browser's process, which owns its windows
  bool operator==(const Hello&) const = default;
};

std::int64_t idOf(const Question& question);
std::int64_t idOf(const Answer& answer);

platform::Bytes encode(const Question& question);
platform::Bytes encode(const Answer& answer);
platform::Bytes encode(const Hello& hello);

// Strict reads: the type, "v" 1, a positive id and every field in range, else none. A question
// must pass its checks: a normalised host, and for "moveTab" a block page address.
std::optional<Question> decodeQuestion(platform::ByteView bytes);
std::optional<Answer> decodeAnswer(platform::ByteView bytes);
std::optional<Hello> decodeHello(platform::ByteView bytes);
// Whether a message names itself a tab answer ("frontTabIs", "tabsFound", "tabMoved"), whether
// or not the rest of it reads: such a message is never one for the host's session.
bool isAnswerType(platform::ByteView bytes);

// The channel's frames (native messaging's) on a connected socket, for both of its ends.
// Writes one frame whole; false when the socket is closed or failed.
bool sendFrame(int socket, platform::ByteView message);
// Waits for one read and appends it to `buffer`: the messages it completed, or none at the end
// of the stream, on an error or after a frame too long to follow.
std::optional<std::vector<platform::Bytes>> receiveFrames(int socket, platform::Bytes& buffer);

// The host lower-cased with dots at both ends removed; none when empty, longer than 253 bytes,
// without a dot, holding ".." or a character other than a-z, 0-9, "." and "-", or made of
// digits and dots only (an address, not a name).
std::optional<std::string> normalisedHost(std::string_view name);

// Whether an address is the block page's: "http", host 127.0.0.1, a port from 1024 to 65535,
// the path "/blocked", and nothing more (no user, query or fragment).
bool isBlockPageAddress(std::string_view address);

}  // namespace MacBrowsers::TabMessage
