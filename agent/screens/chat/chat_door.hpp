#pragma once

// The chat room opening like a door: one shared switch (MVChatDoor) and four layers of the
// room's screen (floor, header, feed, foot) that each fade, and move, on their own timing when
// it turns. The hosting screen turns the switch; MVChatOpeningMotion is what each layer wears.
//
//   auto door = std::make_shared<MVChatDoor>(false);
//   header = ui::View(MVChatOpeningMotion{.content = header, .door = door,
//                                         .part = MVChatOpeningPart::header});
//   tx->withAnimation(MVChatOpening::spring(), [&] { door->setOpen(true); });

#include <optional>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

// Observers hear a change of `open`, not a write that repeats it. Interface thread only.
class MVChatDoor final : public ui::Observable {
 public:
  explicit MVChatDoor(bool open) : open_(open) {}
  bool open() const { return open_; }
  void setOpen(bool open) {
    if (open == open_) return;
    open_ = open;
    notifyChanged();
  }

 private:
  bool open_;
};

enum class MVChatOpeningPart { floor, header, feed, foot };

// The motion values the hosting screen times its change of the door with.
namespace MVChatOpening {
ui::Animation spring();
ui::Animation quickSpring();
ui::Animation reduced();
inline constexpr double slow = 0.34;
inline constexpr double medium = 0.27;
inline constexpr double fast = 0.16;

// How a layer stands for the door's state.
struct Look {
  double scaleX = 1;  // about the layer's bottom centre
  double dy = 0;      // points down
  double opacity = 1;
  bool takesPresses = true;
  friend bool operator==(const Look&, const Look&) = default;
};
enum class Motion : bool { full, reduced };
Look look(MVChatOpeningPart part, bool open, Motion motion);
// The layer's own fade as the door takes the state `open`.
ui::Animation fade(MVChatOpeningPart part, bool open, Motion motion);
}  // namespace MVChatOpening

}  // namespace MarvaneChat
