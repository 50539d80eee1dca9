#pragma once

// The desktop chat feed's view: a long, growing list of rows of which only those in and near
// sight are built, on the interface layer's feed scroller. Heights come from the layout
// model, an estimate first and a measurement (through one off-screen sizer) once a row comes
// near; the view keeps the reader's place when rows arrive, change or go, sticks to the
// newest row while the reader rests at the bottom, glides on the feed's curve, measures the
// rest while the reader is still, and tells its controller what is in sight.
//
// MVChatFeed (chat_feed.hpp) makes one per feed and feeds it; a test may drive one directly:
//
//   auto view = MVWideFeedView::make(controller, {.measurer = &text, .clock = &clock});
//   view->update({.kit = kit, .environment = env});
//   view->setRows(rows);
//   ui::View feed = view->shown();
//
// Rows are type-erased here (an id and a shared value); MVChatFeed gives the typed closures.
// Everything runs on the interface thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "agent/kit/wide/wide_bubble_chrome.hpp"
#include "agent/screens/chat_feed/chat_feed_controller.hpp"
#include "agent/screens/chat_feed/wide_feed_layout.hpp"
#include "agent/screens/chat_feed/wide_feed_protocols.hpp"
#include "agent/screens/chat_feed/wide_feed_root.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/feed_scroller.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneChatFeed {

// One row as the view holds it: its id and its value, compared and shown through the kit.
struct MVWideFeedItem {
  std::string id;
  std::shared_ptr<const void> value;
};

// What the view does with a row's value; `prefetch` may be empty.
struct MVWideFeedRowKit {
  std::function<bool(const void* a, const void* b)> equal;
  std::function<ui::View(const void* row, double width)> content;
  std::function<double(const void* row, double width)> estimate;
  std::function<bool(const void* old, const void* now)> sameHeight;
  std::function<void(const void* row, double width, bool cancel)> prefetch{};
};

// What the view needs of its surroundings, given once.
struct MVWideFeedServices {
  // Measures rows off the shown tree; without it the estimates stand as the heights.
  const ui::TextMeasurer* measurer = nullptr;
  // The motion clock: the time of the last movement, which pauses the quiet walk.
  const ui::MotionClock* clock = nullptr;
  // Where a caller's mistake (a repeated row id) is reported.
  std::optional<platform::Logger> log{};
};

// What each update of the entry copies in before the rows.
struct MVWideFeedUpdate {
  MVWideFeedRowKit kit;
  ui::EnvironmentValues environment{};
  bool reduceMotion = false;
  bool lowPower = false;  // the session's low power mode stops the quiet walk
};

class MVWideFeedView final : public ui::Observable,
                             public MVChatFeedDriving,
                             public MVWideFeedKeys,
                             public MVWideFeedMenus,
                             public std::enable_shared_from_this<MVWideFeedView> {
 public:
  static constexpr int kMaxSpare = 12;
  static constexpr double kLineStep = 40;
  // Within this many points of the bottom-most offset the reader follows the newest row.
  static constexpr double kFollowReach = 2;

  static std::shared_ptr<MVWideFeedView> make(std::shared_ptr<MVChatFeedController> controller,
                                              MVWideFeedServices services);
  MVWideFeedView(std::shared_ptr<MVChatFeedController> controller, MVWideFeedServices services);
  ~MVWideFeedView() override;

  const std::shared_ptr<MVChatFeedController>& controller() const { return controller_; }
  // A screen that hands the feed another controller: the view answers to it from now on.
  void setController(std::shared_ptr<MVChatFeedController> controller);
  void update(MVWideFeedUpdate next);
  // The screen's environment alone, for a build in which the feed's own value is unchanged.
  void setEnvironment(ui::EnvironmentValues environment);
  // Applies a new row list; rows given before the view has a width wait for its first
  // layout. A repeated id keeps its later row and is reported.
  void setRows(std::vector<MVWideFeedItem> rows);
  // The feed as shown: the scroller with its keys, hover and menus.
  ui::View shown();

  // Where the pointer is over the feed (in its coordinates), none once it has left.
  void pointerAt(std::optional<ui::Point> at);
  // Whether the window is the active one: the hover shows only then.
  void setWindowActive(bool active);
  // Where the feed sits in the window, for windowFrame.
  void placedAt(const ui::Rect& inWindow);
  // A key the feed has focus for: whether it scrolled for it.
  bool key(const ui::KeyPress& press);
  // Whether the feed has the keyboard focus: it then draws its focus ring.
  bool hasFocus() const { return focused_; }
  void setFocus(bool focused);

  // One unit of quiet measuring: the seconds to wait before the next, none to stop.
  std::optional<double> quietStep();
  // Changes whenever a new quiet walk should start; the entry runs one task per value.
  std::uint64_t quietWalkId() const { return walkId_; }
  bool quietWalking() const { return walking_; }
  void quietWalkEnded();

  // What the feed shows, for tests and diagnostics.
  const MVWideFeedLayout& plan() const { return plan_; }
  const MVWideFeedFrame& frame() const { return frame_; }
  double currentOffset() const;
  double width() const { return width_; }
  std::vector<std::string> liveRows() const;  // oldest first
  int spareCells() const { return spare_; }
  const std::optional<std::string>& hoveredRow() const { return hovered_; }
  MarvaneDesign::MVChatRowHover hoverOf(const std::string& id) const;
  bool gliding() const { return gliding_; }

  // MVChatFeedDriving
  void insetsChanged() override;
  void measuresWhenQuietChanged() override;
  void accessibilityLabelChanged() override;
  std::ptrdiff_t unmeasuredRows() const override { return plan_.unmeasuredCount(); }
  std::ptrdiff_t strayCells() const override;
  MVWideFeedCost cost() const override { return cost_; }
  void jumpToNewest() override;
  bool showAtFoot(const std::string& id) override;
  void glideToNewest(bool instantly, double pages) override;
  bool isFullyVisible(const std::string& id) const override;
  double scrollTo(const std::string& id, bool instantly, double fraction,
                  double durationMs) override;
  double distanceFromNewest() const override;
  std::optional<ui::Rect> windowFrame(const std::string& id) const override;
  void setHeld(const std::optional<std::string>& id,
               MarvaneDesign::MVChatMenuOpener opener) override;
  std::optional<ui::Rect> feedFrame(const std::string& id) const override;

  // MVWideFeedKeys
  void scrollPages(double pages) override;
  void scrollBy(double delta) override;
  void scrollToBeginning() override;
  void scrollToEnd() override;
  void wheelWillScroll() override;

  // MVWideFeedMenus
  bool openMenu(const std::string& id, ui::Point inFeed) override;

 private:
  struct Held {
    std::string id;
    MarvaneDesign::MVChatMenuOpener opener;
  };
  struct Visible {
    std::string newest;
    std::string oldest;
    friend bool operator==(const Visible&, const Visible&) = default;
  };

  double now() const;
  void changed() { notifyChanged(); }
  void layoutPass(double w, double h);
  void scrolled(const ui::FeedBounds& bounds);
  void environmentChanged(const MVWideFeedEnvironment& old);
  void applyRows(std::vector<MVWideFeedItem> rows);
  void arrive(const std::vector<std::string>& tail);

  MVWideFeedAnchor anchorNow() const;
  void restore(const std::optional<MVWideFeedAnchor>& anchor);
  void tile();
  bool measurePass();
  double measure(std::ptrdiff_t index);
  void measureAround(std::ptrdiff_t index, double fraction);
  void setOffset(double y);
  void setFollowing(bool on);
  bool sticks() const { return controller_->following && controller_->follows; }
  void decideFollowing();

  void glide(bool instantly, std::function<void()> completion, double target, double ms);
  void glideEnded(std::uint64_t token);
  struct GlideAim {
    std::string id;  // empty: the newest row
    double gap = 0;
  };
  GlideAim aimAt(double target) const;
  double targetOf(const GlideAim& aim) const;
  void aimGlide(double seconds);
  void reaimGlide();
  void stopGlide();
  void startQuietWalk();

  MVWideFeedRange tilingRange() const;
  std::vector<ui::FeedRow> rowsIn();
  ui::View cell(std::uint64_t key);
  ui::View rootFor(const MVWideFeedItem& row, bool measuring) const;
  std::uint64_t keyOf(const std::string& id);
  void recycle(const std::string& id);
  void obtain(const std::string& id);
  void updatePrefetch(const MVWideFeedRange& range);
  void reportVisible();
  std::optional<std::string> rowUnderPointer() const;
  void setHovered(const std::optional<std::string>& id);
  void refreshRow(const std::optional<std::string>& id);

  std::shared_ptr<MVChatFeedController> controller_;
  MVWideFeedServices services_;
  std::shared_ptr<ui::FeedScroll> scroll_ = std::make_shared<ui::FeedScroll>();
  std::unique_ptr<ui::ViewHost> sizer_;
  MVWideFeedRowKit kit_;
  ui::EnvironmentValues environment_{};
  MVWideFeedEnvironment hostEnvironment_{};
  bool reduceMotion_ = false;
  bool lowPower_ = false;

  MVWideFeedLayout plan_;
  MVWideFeedFrame frame_;
  std::vector<MVWideFeedItem> rows_;
  std::unordered_map<std::string, std::uint64_t> keys_;
  std::unordered_map<std::uint64_t, std::string> idsByKey_;
  std::uint64_t nextKey_ = 1;
  std::unordered_set<std::string> cells_;
  int spare_ = 0;
  double width_ = 0;
  std::optional<std::vector<MVWideFeedItem>> waiting_;
  std::optional<std::string> pendingFoot_;
  // An offset the view set that the scroller could not take yet: it clamps to the content
  // of its last layout, and the content may just have grown.
  std::optional<double> pendingOffset_;
  bool tiling_ = false;
  bool gliding_ = false;
  std::uint64_t glideCount_ = 0;
  std::function<void()> glideDone_;
  double glideTarget_ = 0;
  GlideAim glideAim_{};
  double glideEnds_ = 0;
  std::optional<Visible> lastVisible_;
  std::unordered_set<std::string> prefetched_;
  std::unordered_set<std::string> repeatsReported_;
  double lastMotion_ = -1e9;
  std::uint64_t walkId_ = 0;
  bool walking_ = false;
  bool focused_ = false;
  MVWideFeedCost cost_;
  std::optional<std::string> hovered_;
  std::optional<Held> held_;
  std::optional<ui::Point> pointer_;
  bool windowActive_ = true;
  ui::Rect placed_{};
  // Rows whose roots were rebuilt for a hover or a change, for tests of what re-renders.
  std::uint64_t refreshes_ = 0;

 public:
  std::uint64_t refreshes() const { return refreshes_; }
};

}  // namespace MarvaneChatFeed
