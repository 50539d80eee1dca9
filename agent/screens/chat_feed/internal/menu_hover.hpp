#pragma once

// The hover report the bar and the list share: entering entry i lights it, and leaving
// reports only when i is the lit one, so a spot lit by the keyboard survives the pointer
// passing over other entries.

#include <functional>
#include <optional>

namespace MarvaneChatFeed::internal {

inline std::function<void(bool)> menuHover(std::function<void(std::optional<int>)> onLight,
                                           std::optional<int> lit, int i) {
  return [onLight = std::move(onLight), lit, i](bool inside) {
    if (!onLight) return;
    if (inside)
      onLight(i);
    else if (lit == i)
      onLight(std::nullopt);
  };
}

}  // namespace MarvaneChatFeed::internal
