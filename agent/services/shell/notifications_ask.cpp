#include "agent/services/shell/notifications_ask.hpp"

namespace MarvaneShell {

void NotificationsAskFollower::follow() {
  askIfMarked();
  if (observing_) return;
  observing_ = true;
  observe_([this] { askIfMarked(); });
}

void NotificationsAskFollower::askIfMarked() {
  if (asked_ || !marked_()) return;
  asked_ = true;
  request_();
}

}  // namespace MarvaneShell
