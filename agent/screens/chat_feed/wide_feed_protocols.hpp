#pragma once

// The three seams through which the feed's helpers reach the feed view: the controller a
// chat screen keeps (MVChatFeedDriving), the keys and the wheel (MVWideFeedKeys) and a row's
// menu click (MVWideFeedMenus). Each holder keeps the view as a std::weak_ptr of one of these
// types, so none of them keeps it alive; a call whose view has gone does nothing and answers
// 0, false or none.
//
//   std::weak_ptr<MVWideFeedKeys> feed = view;
//   if (auto keys = feed.lock()) keys->scrollPages(+1);

#include <optional>
#include <string>

#include "agent/kit/wide/wide_bubble_chrome.hpp"
#include "agent/screens/chat_feed/wide_feed_layout.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneChatFeed {

// What the controller asks of the feed view.
class MVChatFeedDriving {
 public:
  virtual ~MVChatFeedDriving() = default;
  // Re-read the controller's insets into the feed's frame, keeping the reader's place.
  virtual void insetsChanged() = 0;
  // Start or stop measuring estimated rows while the reader is still.
  virtual void measuresWhenQuietChanged() = 0;
  virtual void accessibilityLabelChanged() = 0;
  virtual std::ptrdiff_t unmeasuredRows() const = 0;
  // Live cells that no longer match the layout: 0 in a consistent feed.
  virtual std::ptrdiff_t strayCells() const = 0;
  virtual MVWideFeedCost cost() const = 0;
  // Straight to the newest row, which the reader then follows.
  virtual void jumpToNewest() = 0;
  // The row's bottom edge at the foot of the visible area; false for an id not held.
  virtual bool showAtFoot(const std::string& id) = 0;
  // A glide to the newest row over at most `pages` visible heights.
  virtual void glideToNewest(bool instantly, double pages) = 0;
  virtual bool isFullyVisible(const std::string& id) const = 0;
  // The row's top at `fraction` of the visible height; the glide's milliseconds, 0 when none.
  virtual double scrollTo(const std::string& id, bool instantly, double fraction,
                          double durationMs) = 0;
  virtual double distanceFromNewest() const = 0;
  // The row's live cell in the window, from the content area's top-left corner.
  virtual std::optional<ui::Rect> windowFrame(const std::string& id) const = 0;
  // The row whose message menu is open (none clears it) and what opened it.
  virtual void setHeld(const std::optional<std::string>& id,
                       MarvaneDesign::MVChatMenuOpener opener) = 0;
  // The row's live cell in the feed's own coordinates, y down from the feed's top.
  virtual std::optional<ui::Rect> feedFrame(const std::string& id) const = 0;
};

// What the feed's keys and its wheel ask of the feed view; distances are positive towards
// newer rows.
class MVWideFeedKeys {
 public:
  virtual ~MVWideFeedKeys() = default;
  virtual void scrollPages(double pages) = 0;
  virtual void scrollBy(double delta) = 0;
  virtual void scrollToBeginning() = 0;
  virtual void scrollToEnd() = 0;
  // The person is about to scroll with a wheel or a touchpad.
  virtual void wheelWillScroll() = 0;
};

// What a row's cell asks of the feed view on a secondary click (a right click or a
// Ctrl-click): true when the click was taken for a message menu.
class MVWideFeedMenus {
 public:
  virtual ~MVWideFeedMenus() = default;
  virtual bool openMenu(const std::string& id, ui::Point inFeed) = 0;
};

}  // namespace MarvaneChatFeed
