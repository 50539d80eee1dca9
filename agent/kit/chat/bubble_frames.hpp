#pragma once

// The chat's store of where its bubbles are, for the presenter of the message action card:
// every bubble reports its frame (in the window's coordinates) or, when the chat places
// bubbles itself (`locate`), only its size and side. The presenter marks the message the card
// is open for (`setTarget`), reads its frame, and lays a wash over its bubble (`setWash`).
//
//   auto frames = std::make_shared<MVChatBubbleFrames>();   // one per chat, on its screen
//   frames->setTarget("m42");
//   overlay.bubble = frames->targetFrame();
//
// Reports come on every change of any bubble's geometry, so they tell nobody: only the
// target, its frame and the wash are observed, each told only when it really changes. The
// wash's strength has an observable of its own, so a change of it redraws the washed bubble
// alone. Interface thread only. A screen that shows another chat clears the store (`clear`),
// so that the frames of chats left behind do not pile up.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"

namespace MarvaneDesign {

class MVChatBubbleFrames final : public ui::Observable {
 public:
  // Where the chat has put a bubble of that id, size and side; none: nowhere on screen.
  using Locate =
      std::function<std::optional<ui::Rect>(const std::string& id, ui::Size size, bool outgoing)>;

  // The bubble's frame: with `locate`, where it says a bubble of the recorded size is.
  std::optional<ui::Rect> frame(const std::string& id) const;
  void record(const std::string& id, std::optional<ui::Rect> frame);
  void recordSize(const std::string& id, bool outgoing, ui::Size size);
  void forget(const std::string& id);
  // Every frame and side goes; the target, the wash and `locate` stay.
  void clear();

  void setTarget(std::optional<std::string> id);
  void setWash(std::optional<std::string> id);
  void setWashLevel(double level);
  void setLocate(Locate locate) { locate_ = std::move(locate); }
  bool locates() const { return static_cast<bool>(locate_); }

  const std::optional<std::string>& target() const { return target_; }
  ui::Rect targetFrame() const { return targetFrame_; }
  const std::optional<std::string>& washID() const { return washID_; }
  double washLevel() const { return washLevel_; }
  std::size_t count() const { return frames_.size(); }

  // Told when the wash's strength changes; the other observed fields tell the store's own.
  class Level final : public ui::Observable {
    friend class MVChatBubbleFrames;
    void changed() { notifyChanged(); }
  };
  Level& level() { return level_; }

 private:
  void refreshTarget();
  void setTargetFrame(ui::Rect frame);

  std::map<std::string, ui::Rect> frames_;
  std::map<std::string, bool> outgoing_;
  std::optional<std::string> target_;
  ui::Rect targetFrame_{};
  std::optional<std::string> washID_;
  double washLevel_ = 0;
  Locate locate_;
  Level level_;
};

}  // namespace MarvaneDesign
