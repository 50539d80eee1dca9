/*
 * Turns a drag's change, end and cancel callbacks into began, moved and ended calls, with the
 * started marker pairing each ended with an earlier began.
 */
#include "agent/screens/chat/voice_scrub_pan.hpp"

#include <limits>

namespace MarvaneChat {
namespace {

constexpr double kVoiceScrubDistance = 3;

}  // namespace

ui::DragGesture MVVoiceScrubPan::gesture() const {
  // The handlers hold this copy, so they can outlive the original; its shared_ptr still points to
  // the same marker.
  const MVVoiceScrubPan pan = *this;
  return ui::DragGesture{
      .minimumDistance = enabled ? kVoiceScrubDistance : std::numeric_limits<double>::max(),
      .onChanged =
          [pan](const ui::DragValue& v) {
            // The end handlers skip this check, so a scrub already begun can still be closed.
            if (!pan.enabled) return;
            if (!pan.started->on) {
              pan.started->on = true;
              if (pan.began) pan.began(v.startLocation.x);
            }
            if (pan.moved) pan.moved(v.location.x);
          },
      .onEnded =
          [pan](const ui::DragValue&) {
            if (!pan.started->on) return;
            pan.started->on = false;
            if (pan.ended) pan.ended(false);
          },
      // A drag cut off without a release gives the scrub up rather than leave it running.
      .onCancelled =
          [pan] {
            if (!pan.started->on) return;
            pan.started->on = false;
            if (pan.ended) pan.ended(true);
          },
  };
}

}  // namespace MarvaneChat
