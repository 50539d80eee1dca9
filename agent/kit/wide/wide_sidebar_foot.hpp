#pragma once

// The rows at the foot of a desktop window's sidebar: the account row (a face, a name and
// a second line, picked like a sidebar item, greyed when the window is not active) and the
// apps row (a phone tile, a title and the marks of the stores the caller lists, with their
// names where there is room). Both are 52-point buttons that keep only a hover flag.
//
//   ui::View(MVWideSidebarAccount{.title = "Sam", .line = "Day 12", .picked = onMe,
//                                 .action = showMe, .face = avatar})
//   ui::View(MVWideSidebarAppsRow{.title = "Get the apps",
//                                 .stores = {{Platform::android, "Google Play"}},
//                                 .open = onApps, .action = showApps})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideSidebarAccount {
  std::string title;
  std::optional<std::string> line{};
  bool picked = false;
  std::function<void()> action;
  ui::View face{};

  // What the row's fill follows.
  struct Look {
    bool picked = false;
    bool windowActive = true;
    bool hovering = false;
  };
  // The row's fill for its state.
  static ui::Color fill(Look look);

  ui::View body(ui::Context& ctx) const;
};

struct MVWideSidebarAppsRow {
  struct Store {
    enum class Platform { android, iPhone, windows };
    Platform platform = Platform::android;
    std::string name;
    friend bool operator==(const Store&, const Store&) = default;
  };

  std::string title;
  std::vector<Store> stores;
  bool open = false;
  std::function<void()> action;

  // The spoken value: the stores' names in order, joined with ", ".
  static std::string spokenStores(const std::vector<Store>& stores);

  ui::View body(ui::Context& ctx) const;
};

// Whether the window shows as active; the window host writes it, unwritten it is active.
struct mvWindowActive {
  using Value = bool;
  static Value defaultValue() { return true; }
};

}  // namespace MarvaneDesign
