#pragma once

// Files and images dropped on a view from another application.
//
//   well.modifier(ui::onDrop({.accepts = {ui::DropKind::file, ui::DropKind::image},
//                             .isTargeted = highlighted.binding(),
//                             .perform = [model](const auto& items, ui::Point) {
//                               return model->attach(items);
//                             }}))

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace ui {

enum class DropKind { file, image };

struct DroppedItem {
  DropKind kind = DropKind::file;
  std::string path{};      // files: where the file is
  std::string mimeType{};  // images: "image/png"…
  std::string bytes{};     // images: the encoded image
};

struct DropDestination {
  std::vector<DropKind> accepts{DropKind::file};
  // True while a drag offering what the view accepts is over it.
  std::optional<Binding<bool>> isTargeted{};
  // Takes the items it accepts, with where they were dropped in the view's own points;
  // returns whether it took them.
  std::function<bool(const std::vector<DroppedItem>&, Point)> perform{};
};
ViewModifier onDrop(DropDestination destination);

}  // namespace ui
