#pragma once

// What the block window shows over a resting app, as the wide kit's cover screen draws it: a
// tag, a title, a line, an optional caption, the mascot's stage and two buttons, over the whole
// screen. The cover screen itself comes from the owner (BlockCoverView).

#include <functional>
#include <optional>
#include <string>

#include "agent/services/rest/rest_reason.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneRest {

struct BlockCover {
  struct Tag {
    std::string label;
    std::string systemImage;  // "moon.stars.fill", "plus.app", "hourglass"
    bool operator==(const Tag&) const = default;
  };
  enum class Mood { calm, sleepy };

  std::optional<Tag> tag;
  std::string title;
  std::string line;
  std::optional<std::string> caption;
  bool rings = false;  // thin circles around the figure, for SOS
  Mood mood = Mood::calm;
  // The main button answers the Return key; the second one is secondary.
  std::string mainTitle;
  std::function<void()> main;
  std::string secondTitle;
  std::function<void()> second;
};

using BlockCoverView = std::function<ui::View(const BlockCover&)>;

}  // namespace MarvaneRest
