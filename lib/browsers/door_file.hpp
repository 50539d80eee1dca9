#pragma once

// "doors.json": each browser's door as the agent last judged it, read by
// the native-messaging host to tell the extension whether its door is open.
//
// JSON: {"browsers": {"edge": {"ask": "notAnswering", "at": 1700000000000,
// "open": false}, ...}}. "browsers", "open" and "at" are required; "ask" is
// left out when absent. Dates are milliseconds since 1970.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lib/browsers/browser_door.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers {

struct DoorFile {
  static constexpr std::string_view fileName = "doors.json";

  struct Entry {
    bool open = true;                  // false when the door is shut
    std::optional<std::string> ask{};  // what a shut door asks of the user
    platform::Date at{};               // when the entry was judged
    bool operator==(const Entry&) const = default;
  };

  // By the browser's raw name.
  std::map<std::string, Entry> browsers{};

  // One entry per judged browser: open unless shut, with a shut door's ask,
  // all judged at `at`.
  static DoorFile fromStates(const std::map<LockedBrowser, BrowserDoor::State>& states,
                             platform::Date at);

  // The entry's `open` under the browser's name; true without an entry.
  bool isOpen(std::string_view browserName) const;
  bool isOpen(LockedBrowser browser) const;

  bool operator==(const DoorFile&) const = default;
};

void to_json(platform::json::Json& out, const DoorFile::Entry& entry);
void from_json(const platform::json::Json& in, DoorFile::Entry& entry);
void to_json(platform::json::Json& out, const DoorFile& file);
void from_json(const platform::json::Json& in, DoorFile& file);

}  // namespace MacBrowsers
