#pragma once

// The capsule switch between a community's sides (the chat room and the threads): a pill
// behind the chosen side, which follows a swipe between sides live through the page's
// MVSideProgress and settles on the side the caller commits. It never changes `selected`: a
// tap on another side reports it, and the caller renders the switch again.
//
//   MVCommunitySwitch{.options = {"Chat", "Threads"}, .selected = 1, .label = "Sides",
//                     .progress = page.sideProgress, .onSelect = commit}
//
// Every side takes taps over a 44-point strip however small it is drawn. Where the switch has
// less room than its words ask, they shrink to 70 % before they are cut. With reduce motion
// the pill does not slide: the old side's fades out as the new side's fades in.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/side_swipe.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVCommunitySwitch {
  std::vector<std::string> options{};
  int selected = 0;
  std::string label;
  bool folded = false;
  std::shared_ptr<MarvaneDesign::MVSideProgress> progress{};
  std::function<void(int)> onSelect{};

  // How far a side's taps reach above and below its drawing.
  struct Reach {
    double top, bottom;
    friend bool operator==(const Reach&, const Reach&) = default;
  };
  static Reach sideReach(double sideHeight, bool folded);
  // The swipe's position on the sides' scale, kept within the sides; none without a swipe, with
  // reduce motion, or for a position that is not a finite number.
  static std::optional<double> livePosition(std::optional<double> value, std::size_t sides,
                                            bool reduceMotion);
  // The side drawn as chosen: the nearest to the live position, else the committed one.
  static int shownSide(std::optional<double> live, int selected);
  // The pill's rectangle at `position` between the sides' rectangles; none without sides.
  static std::optional<ui::Rect> pillFrame(const std::vector<ui::Rect>& sides, double position);
  // The sides' widths in a switch that has `room` points for them (its gaps apart): their own
  // widths when they fit; else a narrow side keeps its own and the wider share what is left
  // evenly, so their words shrink (and at last are cut) rather than push the switch past
  // its room. Without a room, or with one that is not a finite number, their own widths.
  static std::vector<double> sideWidths(const std::vector<double>& ideal,
                                        std::optional<double> room);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
