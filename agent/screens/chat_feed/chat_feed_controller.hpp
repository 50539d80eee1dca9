#pragma once

// The object a desktop chat screen keeps for as long as it lives and hands to every
// MVChatFeed it builds: it gives the feed commands (jump to the newest row, show a row, say
// where a row is) and hears back through its callbacks. It reaches the feed view only
// through a weak MVChatFeedDriving, so every command is safe without a view and answers 0,
// false or none then.
//
//   auto feed = std::make_shared<MVChatFeedController>();
//   feed->onRowMenu = [menu](const std::string& id, ui::Point at) { return menu->open(id, at); };
//   feed->setInsets({.top = 56, .bottom = 88});
//   if (!feed->following) feed->glideToNewest(false, 2.2);

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/chat_feed/wide_feed_protocols.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/environment.hpp"

namespace MarvaneChatFeed {

// The bands at the top and bottom of the feed's visible area that other chrome covers.
struct MVWideFeedInsets {
  double top = 0;
  double bottom = 0;
  friend bool operator==(const MVWideFeedInsets&, const MVWideFeedInsets&) = default;
};

class MVChatFeedController {
 public:
  // Whether the feed rests on its newest row (within 2 points of the bottom); written by
  // the feed view. Writing it here does not reach the view.
  bool following = true;
  // The feed's own `follows`, copied on every update: only while both hold does a row
  // update keep the view on the newest row.
  bool follows = true;
  // After every tiling pass (any scroll, resize or row change); expected to be cheap.
  std::function<void()> onMoved{};
  // When the newest or the oldest visible row changed; never while no row is visible.
  std::function<void(const std::string& newest, const std::string& oldest)> onVisible{};
  std::function<void(bool following)> onFollowing{};
  // A secondary click on a row, with the point in the feed's coordinates: true when a menu
  // was shown (the click is taken), false to let it reach the row's content.
  std::function<bool(const std::string& id, ui::Point at)> onRowMenu{};

  MVWideFeedInsets insets() const { return insets_; }
  // Tells the view every time, changed or not.
  void setInsets(MVWideFeedInsets insets);
  bool measuresWhenQuiet() const { return measuresWhenQuiet_; }
  // Tells the view only on a real change.
  void setMeasuresWhenQuiet(bool on);
  const std::optional<std::string>& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::optional<std::string> label);

  // The feed view driven; set by the feed's entry, never by the screen.
  std::weak_ptr<MVChatFeedDriving> view;
  bool drives(const MVChatFeedDriving* v) const { return view.lock().get() == v; }

  std::ptrdiff_t unmeasuredRows() const;
  std::ptrdiff_t strayCells() const;
  MVWideFeedCost cost() const;
  void jumpToNewest();
  bool showAtFoot(const std::string& id);
  void glideToNewest(bool instantly, double pages);
  bool isFullyVisible(const std::string& id) const;
  double scrollTo(const std::string& id, bool instantly, double fraction, double durationMs);
  double distanceFromNewest() const;
  std::optional<ui::Rect> windowFrame(const std::string& id) const;
  void setHeld(const std::optional<std::string>& id, MarvaneDesign::MVChatMenuOpener opener);
  std::optional<ui::Rect> feedFrame(const std::string& id) const;

 private:
  MVWideFeedInsets insets_{};
  bool measuresWhenQuiet_ = false;
  std::optional<std::string> accessibilityLabel_{};
};

// The part of the screen's environment that the feed's rows depend on: the feed compares it
// on every update and re-renders its rows only when it changed, measuring them again only
// when the locale or the direction did.
struct MVWideFeedEnvironment {
  ui::ColorScheme colorScheme = ui::ColorScheme::light;
  std::string locale{};  // BCP 47; empty is the process's own
  ui::LayoutDirection layoutDirection = ui::LayoutDirection::leftToRight;
  MarvaneDesign::MVPageWidth pageWidth = MarvaneDesign::MVPageWidth::regular;
  std::string timeZone{};  // IANA; empty is the process's own

  static MVWideFeedEnvironment of(const ui::EnvironmentValues& env);
  // Whether rows must be measured again: their words may wrap differently.
  bool remeasures(const MVWideFeedEnvironment& old) const {
    return locale != old.locale || layoutDirection != old.layoutDirection;
  }
  friend bool operator==(const MVWideFeedEnvironment&, const MVWideFeedEnvironment&) = default;
};

}  // namespace MarvaneChatFeed
