#pragma once

// The small floating capsule under the placed widget where the user picks the widget's look:
// a row of entries (a swatch and the look's name), in which only the chosen entry keeps its
// name when the full row is too wide; or, with fewer than two looks, four sky dots beside the
// caller's line. The menu never changes the look itself: it reports the tapped entry's look,
// also the chosen one's, and the selection ticks only once the caller passes a new look back.
//
//   MVWidgetLookMenu{.looks = {{WidgetLook::scene, "Scene"}, {WidgetLook::discreet, "Private"}},
//                    .look = look, .skyLine = "His sky follows your clock", .onLook = pick}

#include <functional>
#include <string>
#include <vector>

#include "agent/core/widget_model.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

// One entry: a look and its name, the caller's words. Entries are told apart by their look's
// raw text, so a menu lists each look once.
struct MVWidgetLookOption {
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  std::string name;

  std::string_view id() const { return platform::rawValue(look); }
  bool operator==(const MVWidgetLookOption&) const = default;
};

struct MVWidgetLookMenu {
  std::vector<MVWidgetLookOption> looks;
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  std::string skyLine;  // shown beside the sky dots when there is nothing to choose
  std::function<void(MarvaneCore::WidgetLook)> onLook{};

  static constexpr double kEntryHeight = 38;
  static constexpr double kMargin = 4;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
