#pragma once

// The media viewer's numbers: how large an item stands on the stage, which item is current
// and where a step goes. Pure, so that a shorter list, a stray starting index or a message's
// odd sizes never reach a frame or the caller's share and save.
//
//   MVWideMediaRules::fitted({1000, 800}, 2.0, std::nullopt);   // {968, 484}
//   MVWideMediaRules::current(7, 5);                            // 4: the last item
//   MVWideMediaRules::step(0, -1, 5);                           // none: no wrapping

#include <cstddef>
#include <optional>

#include "agent/ui/geometry.hpp"

namespace MarvaneChatFeed::MVWideMediaRules {

// Free space on each side of the item on the stage.
inline constexpr double stageInset = 16;
// The tallest an item is drawn, as width over height.
inline constexpr double minAspect = 0.1;

// The width over height the item is drawn at: its own aspect, else its pixels', else square.
// An aspect or a pixel size that is not finite or not above zero counts as absent.
double aspectOf(std::optional<double> aspect, std::optional<ui::Size> pixels);

// The item's size on a stage of `stage`, in whole points (halves away from zero).
ui::Size fitted(ui::Size stage, std::optional<double> aspect, std::optional<ui::Size> pixels);

// The current item for a wanted index among `count` items: the index held inside the list;
// none when there are no items.
std::optional<std::size_t> current(std::ptrdiff_t index, std::size_t count);

// The index after a step of `by` from the current one, or none when it would leave the list.
std::optional<std::size_t> step(std::ptrdiff_t index, std::ptrdiff_t by, std::size_t count);

}  // namespace MarvaneChatFeed::MVWideMediaRules
