#pragma once

// Two-column desktop arrangements: the side-by-side page (a fixed side column beside the
// main one, stacked on compact pages) and the side dialog, a wide sheet with stage art at
// the left, the words at the right and a sunken footer carrying the caller's buttons. With
// the dialog go a ticked sentence and a line stating a change of value.
//
//   ui::View(MVWideSideBySide{.top = 24, .side = {filters}, .main = {results}})
//   ui::View(MVWideSideDialog{.title = "Stricter evenings", .width = 720, .stageWidth = 220,
//                             .stage = {art}, .content = {points}, .buttons = {cancel, save}})

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideSideBySide {
  double sideWidth = 320;
  double top = 0;
  std::vector<ui::View> side;
  std::vector<ui::View> main;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideSideDialog {
  std::string title;
  std::optional<std::string> line{};
  double width = 0;
  double stageWidth = 0;
  std::vector<ui::View> stage;
  std::vector<ui::View> content{};
  std::vector<ui::View> buttons{};

  ui::View body(ui::Context& ctx) const;
};

// A ticked sentence of a list of points; reads as its text.
struct MVWideTickRow {
  std::string text;
  ui::View body(ui::Context& ctx) const;
};

// "old → new" on one line, shrinking to 80 % before it is cut; reads as the two values.
struct MVWideChangeLine {
  std::optional<std::string> from{};
  std::string to;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
