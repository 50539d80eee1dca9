#pragma once

// Two small companions of the update prompt, both showing the closed parcel in a rounded
// tile: a dark one-line toast, and a card that waits in a page with a button to update.
//
//   MVUpdateKeptToast{.text = "Your settings were kept"}
//   MVUpdateWaitingCard{.title = "Update ready", .line = "Takes a minute", .button = "Update",
//                       .onUpdate = start}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVUpdateKeptToast {
  std::string text;
  ui::View body(ui::Context& ctx) const;
};

struct MVUpdateWaitingCard {
  std::string title;
  std::string line;
  std::string button;
  std::function<void()> onUpdate;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
