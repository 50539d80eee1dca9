#pragma once

// The flame player, on a desktop that has none: it is failed from the start and never
// ready, and its view draws nothing. Screens that could show the flame show something
// else. The program's entry makes the one player; nothing in the agent reads it.

#include <string>

#include "agent/ui/view.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneEmber {

class FlamePlayer {
 public:
  struct Event {
    enum class Kind { started, end, ready, failed };
    Kind kind = Kind::failed;
    std::string name{};  // started
    double at = 0;       // started
    double fireT = 0;    // end
    bool operator==(const Event&) const = default;
  };

  bool ready() const { return false; }
  bool failed() const { return true; }

  // "data:image/jpeg;base64," and the bytes in standard Base64 with padding.
  static std::string jpegDataURL(platform::ByteView jpeg);
};

// Takes no space and draws nothing.
ui::View FlameLayerView();

}  // namespace MarvaneEmber
