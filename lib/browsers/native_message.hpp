#pragma once

// The messages the native host sends to the browser extension. Each carries
// "type" and "v" 1 and is written compact with sorted keys, optional
// properties left out when absent:
//
//   NativeMessage::encode(NativeMessage::Door{true});
//   // {"open":true,"type":"door","v":1}
//
// The extension's own message is NativeMessage::Incoming
// (incoming_message.hpp); the host's record of a connection is
// NativeMessage::Beat (native_beat.hpp).

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/sites_today.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/bytes.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers::NativeMessage {

// The "v" of every outgoing message.
inline constexpr std::int64_t version = 1;

// Block reasons of a "blocked" message that count as adult blocks.
const std::set<std::string, std::less<>>& adultKinds();

// The answer to the first "hello" or "beat" of a connection.
struct Welcome {
  std::optional<std::string> group{};
  std::optional<std::int64_t> policyVersion{};  // absent while the host holds no policy
  bool operator==(const Welcome&) const = default;
};

// The policy as the extension enforces it; nothing else of the document
// reaches the extension.
struct Policy {
  struct Lists {
    std::vector<std::string> sites{};
    std::vector<std::string> keywords{};
    std::vector<std::string> allow{};
    bool operator==(const Lists&) const = default;
  };
  struct Toggles {
    bool adult = false;
    bool safeSearch = false;
    bool privateWindows = true;  // always true
    bool operator==(const Toggles&) const = default;
  };
  struct Video {
    bool youtubeShorts = false;
    bool instagramReels = false;
    bool tiktok = false;
    explicit Video(const MacPolicy::PolicyDocument& document);
    Video() = default;
    bool operator==(const Video&) const = default;
  };
  struct YouTube {
    std::string channelMode = "off";  // "off", "allow" or "block"
    std::vector<std::string> channels{};
    bool strict = false;
    explicit YouTube(const MacPolicy::PolicyDocument& document);
    YouTube() = default;
    bool operator==(const YouTube&) const = default;
  };
  struct Site {
    struct Window {
      std::int64_t from = 0;
      std::int64_t to = 0;
      bool operator==(const Window&) const = default;
    };
    std::string host{};
    std::string kind{};                          // "always", "limit", "allowedAt" or "blockedAt"
    std::optional<std::int64_t> limitMinutes{};  // only for "limit" rules that have one
    std::vector<Window> windows{};
    explicit Site(const MacPolicy::PolicyDocument::SiteRule& rule);
    Site() = default;
    bool operator==(const Site&) const = default;
  };

  std::int64_t policyVersion = 0;
  Lists lists;
  Toggles toggles;
  bool follow = true;  // always true
  Video video;
  YouTube youtube;
  std::vector<Site> sites{};

  explicit Policy(const MacPolicy::PolicyDocument& document);
  Policy() = default;
  bool operator==(const Policy&) const = default;
};

// Today's site budgets, without their per-browser part.
struct Today {
  std::string day{};
  std::vector<SitesToday::Site> sites{};
  explicit Today(const SitesToday& today);
  Today() = default;
  bool operator==(const Today&) const = default;
};

// Whether this browser's door is open.
struct Door {
  bool open = true;
  bool operator==(const Door&) const = default;
};

// The acknowledgement of an "adopt" request.
struct Adopted {
  bool operator==(const Adopted&) const = default;
};

// The end of the Uninstall lock in milliseconds since 1970, only while it
// lies ahead.
struct Lock {
  std::optional<std::int64_t> until{};
  bool operator==(const Lock&) const = default;
};

void to_json(platform::json::Json& out, const Welcome& message);
void to_json(platform::json::Json& out, const Policy& message);
void to_json(platform::json::Json& out, const Policy::Lists& lists);
void to_json(platform::json::Json& out, const Policy::Toggles& toggles);
void to_json(platform::json::Json& out, const Policy::Video& video);
void to_json(platform::json::Json& out, const Policy::YouTube& youtube);
void to_json(platform::json::Json& out, const Policy::Site& site);
void to_json(platform::json::Json& out, const Policy::Site::Window& window);
void to_json(platform::json::Json& out, const Today& message);
void to_json(platform::json::Json& out, const Door& message);
void to_json(platform::json::Json& out, const Adopted& message);
void to_json(platform::json::Json& out, const Lock& message);

// The message's JSON bytes; empty bytes in the one case it cannot be
// written (text that is not UTF-8).
template <class Message>
platform::Bytes encode(const Message& message) {
  return platform::json::encode(message);
}

}  // namespace MacBrowsers::NativeMessage
