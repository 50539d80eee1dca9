#pragma once

// A checked Lottie document drawn by rlottie: its size, frames and marked segments, the
// properties a state machine sets from outside, and its frames as bitmaps.
//
//   auto animation = VectorAnimation::load(checked, "ember");  // nothing when rlottie refuses
//   animation->apply({"Duvaz.figure.mood7", PropertySetting::Kind::scale, 100});
//   SharedBitmap frame = animation->render(42, 728, 756);     // RGBA, premultiplied
//
// One object per view: rlottie draws one frame at a time and is not shared across threads.
// A frame drawn again at the same size with nothing changed is the bitmap drawn before.

#include <memory>
#include <string>
#include <vector>

#include "agent/media/bitmap.hpp"
#include "agent/screens/ember/runtime/lottie_document.hpp"
#include "agent/screens/ember/runtime/state_machine.hpp"

namespace rlottie {
class Animation;
}

namespace MarvaneEmber {

class VectorAnimation {
 public:
  // `key` names the document for rlottie's cache of parsed documents: documents of one key
  // are parsed once per process.
  static std::unique_ptr<VectorAnimation> load(const CheckedLottie& document,
                                               const std::string& key);
  ~VectorAnimation();
  VectorAnimation(const VectorAnimation&) = delete;
  VectorAnimation& operator=(const VectorAnimation&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }
  double frameRate() const { return frameRate_; }
  std::size_t frameCount() const { return frameCount_; }
  const MarkerTable& markers() const { return markers_; }

  void apply(const PropertySetting& setting);
  void apply(const std::vector<PropertySetting>& settings);

  // The frame (rounded, held to the timeline) drawn whole inside width × height pixels,
  // centred, its proportions kept, on a transparent ground. Nothing for an empty size or
  // one over 8192 pixels a side.
  MarvaneMedia::SharedBitmap render(double frame, int width, int height);

 private:
  VectorAnimation() = default;

  std::unique_ptr<rlottie::Animation> animation_;
  double width_ = 0, height_ = 0, frameRate_ = 0;
  std::size_t frameCount_ = 0;
  MarkerTable markers_;
  // Set by apply(): rlottie keeps the scene of the frame it drew last and draws it again
  // for the same frame and size, whatever was set since.
  bool changed_ = true;
  std::size_t lastFrame_ = 0;
  int lastWidth_ = 0, lastHeight_ = 0;
  MarvaneMedia::SharedBitmap last_;
};

}  // namespace MarvaneEmber
