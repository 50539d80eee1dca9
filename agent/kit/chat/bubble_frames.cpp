/*
 * Keeps the last reported geometry of each bubble by id and passes on only changes to the target
 * or wash. Reports and target changes both resolve the place through `frame`, and equal values
 * stop there without a notification.
 */
#include "agent/kit/chat/bubble_frames.hpp"

namespace MarvaneDesign {

// With `locate_`, an id still needs a recorded size before it is asked; a bubble recorded without
// a side counts as incoming.
std::optional<ui::Rect> MVChatBubbleFrames::frame(const std::string& id) const {
  const auto found = frames_.find(id);
  if (found == frames_.end()) return std::nullopt;
  if (!locate_) return found->second;
  const auto side = outgoing_.find(id);
  return locate_(id, found->second.size(), side != outgoing_.end() && side->second);
}

void MVChatBubbleFrames::record(const std::string& id, std::optional<ui::Rect> frame) {
  if (frame) {
    frames_[id] = *frame;
  } else {
    frames_.erase(id);
  }
  if (target_ == id) refreshTarget();
}

void MVChatBubbleFrames::recordSize(const std::string& id, bool outgoing, ui::Size size) {
  // The origin is a placeholder: `locate_` is given only the size.
  frames_[id] = ui::Rect{0, 0, size.width, size.height};
  outgoing_[id] = outgoing;
  if (target_ == id) refreshTarget();
}

void MVChatBubbleFrames::forget(const std::string& id) {
  frames_.erase(id);
  if (target_ == id) refreshTarget();
}

void MVChatBubbleFrames::clear() {
  frames_.clear();
  outgoing_.clear();
}

void MVChatBubbleFrames::refreshTarget() {
  if (!target_) return;
  // When the target has no frame, the last one stays, so forgetting its bubble does not move
  // `targetFrame`.
  if (const auto at = frame(*target_)) setTargetFrame(*at);
}

void MVChatBubbleFrames::setTargetFrame(ui::Rect frame) {
  if (frame == targetFrame_) return;
  targetFrame_ = frame;
  notifyChanged();
}

void MVChatBubbleFrames::setTarget(std::optional<std::string> id) {
  if (id != target_) {
    target_ = std::move(id);
    notifyChanged();
  }
  if (target_) {
    if (const auto at = frame(*target_)) setTargetFrame(*at);
  }
}

void MVChatBubbleFrames::setWash(std::optional<std::string> id) {
  const double level = id ? 1 : 0;
  if (id != washID_) {
    washID_ = std::move(id);
    notifyChanged();
  }
  setWashLevel(level);
}

void MVChatBubbleFrames::setWashLevel(double level) {
  if (level == washLevel_) return;
  washLevel_ = level;
  level_.changed();
}

}  // namespace MarvaneDesign
