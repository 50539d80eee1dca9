#pragma once

// The floating panel of the widgets page: a row of tiles (one per widget kind), a caption about
// the chosen kind with its name standing out, the page's one action (a button, or a green
// confirmation once the widget is added) and a foot line or link. It shows only what the page
// gives it and reports taps: which kind is chosen, the words and what the action does are the
// page's. A selection tick plays whenever the chosen kind changes.
//
//   MVWidgetsPanel{.tiles = tiles, .selected = WidgetKind::ember, .stage = EmberStage::glow,
//                  .caption = "Duvaz. Your days.", .captionName = "Duvaz",
//                  .action = MVWidgetsAction::button("Show me how", "questionmark.circle"),
//                  .foot = MVWidgetsFoot::line("On iPhone, you add widgets yourself."),
//                  .onSelect = pick, .onAction = showHow}

#include <functional>
#include <string>
#include <vector>

#include "agent/core/ember_stage.hpp"
#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widget_tile.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

// The panel's action: a button with a symbol before its words, or the confirmation shown in
// its place once the widget is on the phone (not tappable).
struct MVWidgetsAction {
  enum class Kind { button, added };
  Kind kind = Kind::button;
  std::string text;
  std::string glyph{};  // the button's symbol

  static MVWidgetsAction button(std::string text, std::string glyph) {
    return {Kind::button, std::move(text), std::move(glyph)};
  }
  static MVWidgetsAction added(std::string text) { return {Kind::added, std::move(text)}; }
  bool operator==(const MVWidgetsAction&) const = default;
};

// The words under the action: a quiet line, or a link that runs the action too.
struct MVWidgetsFoot {
  enum class Kind { line, link };
  Kind kind = Kind::line;
  std::string text;

  static MVWidgetsFoot line(std::string text) { return {Kind::line, std::move(text)}; }
  static MVWidgetsFoot link(std::string text) { return {Kind::link, std::move(text)}; }
  bool operator==(const MVWidgetsFoot&) const = default;
};

struct MVWidgetsPanel {
  std::vector<MVWidgetTile> tiles;  // in this order
  MarvaneCore::WidgetKind selected = MarvaneCore::WidgetKind::ember;
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;  // the mascot in its emblem
  std::string caption;
  std::string captionName;  // its first occurrence in the caption stands out
  MVWidgetsAction action;
  MVWidgetsFoot foot;
  std::function<void(MarvaneCore::WidgetKind)> onSelect{};
  std::function<void()> onAction{};

  static constexpr double kRowHeight = 90;

  // The caption as set: the first occurrence of `name` in the text colour and the black cut;
  // a name that is empty or not in the caption leaves it plain.
  static ui::AttributedText captionText(const std::string& caption, const std::string& name);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
