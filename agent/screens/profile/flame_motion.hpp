#pragma once

// The streak flame's motion, one object a screen makes and drives and hands to every view
// that moves with it: a shake, a list of vertical nudges, a list of ripple strengths and the
// streak tile's look. It plays nothing itself; the owner sets the channels (one by one or all
// four with apply) and returns them to rest with reset.
//
//   auto motion = std::make_shared<MVFlameMotion>();
//   flameShake(tile, motion);                           // moves by the shake
//   badge.modifier(MVFlameRipple{motion, index});       // brightens, grows and lifts
//   motion->apply({4, 0}, {0, -6, 0}, {0.5}, std::nullopt);
//
// Each channel is observed on its own: a view that reads one is built again only when that
// one changes, and a write of the value already held tells nobody. Interface thread only.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

// The best-ever chip's pose: opacity (drawn within 0 ... 1), tilt in degrees, scale.
struct MVBestEverPose {
  double alpha = 1;
  double tilt = -4;
  double scale = 1;
  friend bool operator==(const MVBestEverPose&, const MVBestEverPose&) = default;
  static constexpr MVBestEverPose settled() { return {1, -4, 1}; }
  static constexpr MVBestEverPose hidden() { return {0, -6, 1.6}; }
};

// One character of the day count on its reel.
struct MVFlameReel {
  std::string glyph{};
  double shift = 0;  // reel steps down, 29.4 points each
  bool spinning = false;
  bool shown = true;
  friend bool operator==(const MVFlameReel&, const MVFlameReel&) = default;
};

struct MVFlameTileLook {
  std::optional<std::string> number{};
  std::optional<std::vector<MVFlameReel>> reels{};
  double bump = 0;
  double gold = 0;
  MVBestEverPose chip = MVBestEverPose::settled();
  friend bool operator==(const MVFlameTileLook&, const MVFlameTileLook&) = default;
};

// One channel: its value, and the views reading it told of every change.
template <class T>
class MVFlameChannel final : public ui::Observable {
 public:
  explicit MVFlameChannel(T initial) : value_(std::move(initial)) {}
  const T& get() const { return value_; }
  void set(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    notifyChanged();
  }

 private:
  T value_;
};

class MVFlameMotion {
 public:
  MVFlameChannel<ui::Size> shake{ui::Size{0, 0}};
  MVFlameChannel<std::vector<double>> nudges{std::vector<double>(3, 0.0)};
  MVFlameChannel<std::vector<double>> ripples{std::vector<double>{}};
  MVFlameChannel<std::optional<MVFlameTileLook>> tile{std::nullopt};

  // Sets the four in that order; a channel whose value does not change is not written.
  void apply(ui::Size shakeTo, std::vector<double> nudgesTo, std::vector<double> ripplesTo,
             std::optional<MVFlameTileLook> tileTo);
  void reset();
  // The value at `index`, or 0 outside the list.
  double nudge(long long index) const;
  double ripple(long long index) const;
};

// Moves the content by the shake; without a motion, not at all.
struct MVFlameShake {
  std::shared_ptr<MVFlameMotion> motion;
  ui::View operator()(const ui::View& content) const;
  operator ui::ViewModifier() const {  // NOLINT(google-explicit-constructor)
    return ui::ViewModifier([self = *this](const ui::View& content) { return self(content); });
  }
};
// Moves the content down by the nudge of its index.
struct MVFlameNudge {
  std::shared_ptr<MVFlameMotion> motion;
  long long index = 0;
  ui::View operator()(const ui::View& content) const;
  operator ui::ViewModifier() const {  // NOLINT(google-explicit-constructor)
    return ui::ViewModifier([self = *this](const ui::View& content) { return self(content); });
  }
};
// With a motion, for the ripple r of its index: 0.25 × r brighter, 1 + 0.1 × r larger about
// its centre, 4 × r points higher. Without one, the content as it is.
struct MVFlameRipple {
  std::shared_ptr<MVFlameMotion> motion;
  long long index = 0;
  ui::View operator()(const ui::View& content) const;
  operator ui::ViewModifier() const {  // NOLINT(google-explicit-constructor)
    return ui::ViewModifier([self = *this](const ui::View& content) { return self(content); });
  }
};

inline ui::View flameShake(const ui::View& content, std::shared_ptr<MVFlameMotion> motion) {
  return content.modifier(MVFlameShake{std::move(motion)});
}
inline ui::View flameNudge(const ui::View& content, std::shared_ptr<MVFlameMotion> motion,
                           long long index) {
  return content.modifier(MVFlameNudge{std::move(motion), index});
}

}  // namespace MarvaneProfile
