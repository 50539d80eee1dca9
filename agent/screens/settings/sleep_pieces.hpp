#pragma once

// The small views a sleep settings page is built from around the dial: the bedtime and wake
// cards, the titled card of apps kept at night with its rows, the round remove button, the
// row that adds an app, the icons of the two built-in kept apps, and the full-screen night
// cover.
//
//   MVTimeCard{.end = MVTimeCard::End::bedtime, .title = "Bedtime", .time = "22:30",
//              .locked = false, .action = editBedtime}
//   MVAppList{.title = "Kept at night", .foot = std::nullopt,
//             .rows = ui::VStack({MVAppRow{.icon = MVKeptAppIcon{MVKeptAppIcon::App::phone},
//                                          .name = ui::Text("Phone")}})}
//
// A locked card or add row shows a lock and ignores taps. Every word is the caller's.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVTimeCard {
  enum class End { bedtime, wake };

  End end = End::bedtime;
  std::string title;
  std::string time;
  bool locked = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

struct MVAppList {
  std::string title;  // looked up in the interface language, shown as written without an entry
  std::optional<std::string> foot;
  ui::View rows;

  ui::View body(ui::Context& ctx) const;
};

struct MVAppRow {
  ui::View icon;
  ui::View name;
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

struct MVRowRemove {
  std::string label;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

struct MVAddAppRow {
  std::string title;
  bool locked = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

struct MVKeptAppIcon {
  enum class App { phone, messages };
  App app = App::phone;

  ui::View body(ui::Context& ctx) const;
};

struct MVNightShield {
  std::string title;
  std::string line;
  std::string primary;
  std::optional<std::string> secondary;
  std::function<void()> onClose;  // run by either button
  ui::View art;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
