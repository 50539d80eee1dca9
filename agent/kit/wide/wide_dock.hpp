#pragma once

// A floating bar of symbol buttons that switches between a few sections of a desktop
// window, the selected one on a brand pill; and the amount stepper, an amount in large type
// between round minus and plus keys. Both report presses; their callers own the values.
//
//   ui::View(MVWideDock{.items = {{"Today", "sun.max"}, {"Rooms", "person.2"}},
//                       .selected = tab, .label = "Sections", .onSelect = choose})
//   mvWideDockInset(page, dock)
//   ui::View(MVWideAmountStepper{.value = "30", .unit = "minutes", .canLess = true, …})

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideDockMetrics {
inline constexpr double height = 62;
inline constexpr double itemWidth = 88;
inline constexpr double padding = 5;
inline constexpr double symbolHeight = 20;
}  // namespace MVWideDockMetrics

struct MVWideDock {
  struct Item {
    std::string title;
    std::string systemImage;
  };

  std::vector<Item> items;
  std::optional<int> selected{};
  std::string label;
  std::function<void(int)> onSelect;

  // The item `selected` names; none when it names no item (negative, or past the last).
  std::optional<int> selection() const;

  ui::View body(ui::Context& ctx) const;
};

// `content` with `dock` in its bottom inset, centred, 12 above it and 20 below.
ui::View mvWideDockInset(ui::View content, ui::View dock);

struct MVWideAmountStepper {
  std::string value;
  std::string unit;
  bool canLess = true;
  bool canMore = true;
  std::string lessLabel;
  std::string moreLabel;
  std::function<void()> onLess;
  std::function<void()> onMore;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
