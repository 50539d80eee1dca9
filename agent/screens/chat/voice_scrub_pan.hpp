#pragma once

// The drag that scrubs a voice note's waveform: it tells where it began on its first move,
// then every move, then that it ended. A disabled pan never begins. The x it tells is the
// drag's, in the window's points.
//
//   strip.gesture(MVVoiceScrubPan{.enabled = hasLength, .began = ..., .moved = ...,
//                                 .ended = ..., .started = marker}.gesture())

#include <functional>
#include <memory>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVVoiceScrubPan {
  // Whether a drag is in progress; one marker shared by the gesture's handlers, kept by the
  // view across rebuilds.
  struct Started {
    bool on = false;
  };

  bool enabled = true;
  std::function<void(double x)> began;
  std::function<void(double x)> moved;
  // True abandons the scrub (the drag was cut off), false commits it.
  std::function<void(bool cancelled)> ended;
  std::shared_ptr<Started> started = std::make_shared<Started>();

  ui::DragGesture gesture() const;
};

}  // namespace MarvaneChat
