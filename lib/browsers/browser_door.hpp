#pragma once

// A browser's door: whether it may reach the web while its extension is
// not seen running in it. A pure decision, made by the agent's door watch
// for each browser on each step.
//
//   auto state = BrowserDoor::decide({.requireMarvane = true, .adultOn = true,
//                                     .since = launched, .beats = beats,
//                                     .copies = copies, .keptOut = false}, now);
//   if (state.isShut()) shutBrowsers.push_back(browser);

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "lib/browsers/marvane_copy.hpp"
#include "lib/browsers/native_beat.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"

namespace MacBrowsers::BrowserDoor {

// From the browser's start (or the Mac's wake, or the agent's start), how
// long a browser heard before is given to be heard again.
inline constexpr double settle = 120;
// A beat this close to now, on either side, is fresh.
inline constexpr double freshness = 90;

// What a shut door asks of the user.
enum class Ask {
  add,              // no copy of the extension in the browser
  connect,          // a copy that can connect, never heard
  notAnswering,     // heard before, silent now
  switchedOff,      // copies all off, or fresh beats none live
  allowPermission,  // switched off until the user grants permissions
  siteAccess,       // the extension may not access sites
  update,           // only copies too old to connect are switched on
};

inline constexpr platform::RawValueTable<Ask, 7> kAskNames{{
    {Ask::add, "add"},
    {Ask::connect, "connect"},
    {Ask::notAnswering, "notAnswering"},
    {Ask::switchedOff, "switchedOff"},
    {Ask::allowPermission, "allowPermission"},
    {Ask::siteAccess, "siteAccess"},
    {Ask::update, "update"},
}};
constexpr const auto& rawValueTable(Ask) { return kAskNames; }

inline std::string_view name(Ask ask) { return platform::rawValue(ask); }

struct Settling {
  platform::Date until{};  // the door counts as open until then
  bool operator==(const Settling&) const = default;
};
struct Shut {
  Ask ask = Ask::add;
  bool operator==(const Shut&) const = default;
};
struct Open {
  bool operator==(const Open&) const = default;
};

struct State {
  std::variant<Settling, Shut, Open> value{Open{}};

  static State open() { return {Open{}}; }
  static State shut(Ask ask) { return {Shut{ask}}; }
  static State settling(platform::Date until) { return {Settling{until}}; }

  bool isShut() const { return std::holds_alternative<Shut>(value); }
  // The ask of a shut door; none otherwise.
  std::optional<Ask> ask() const;

  bool operator==(const State&) const = default;
};

struct Inputs {
  bool requireMarvane = false;                       // the policy requires the extension
  bool adultOn = false;                              // the adult blocker is on
  std::optional<platform::Date> since{};             // latest of launch, wake and agent start
  std::vector<NativeMessage::Beat> beats{};          // this browser's beats, any age
  std::optional<std::vector<MarvaneCopy>> copies{};  // none: profiles unreadable
  bool keptOut = false;                              // managed settings keep the extension out
};

State decide(const Inputs& inputs, platform::Date now);

}  // namespace MacBrowsers::BrowserDoor
