// The feed view facing the pointer and the window: the hovered and the held row, a row's
// menu click, and the feed as shown (the scroller with its keys, hover, menus, label and the
// quiet walk's task).

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat_feed/wide_feed_view.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneChatFeed {

using MarvaneDesign::MVChatMenuOpener;
using MarvaneDesign::MVChatRowHover;

namespace {

// Runs one step of the walk per call, then books the next call after the delay quietStep returned:
// 0.008 after a step, 0.2 while a glide runs or the reader moved in the last 0.6. Only the weak
// pointer goes into the sleep, so a waiting walk does not keep the view alive.
void runQuietWalk(const std::weak_ptr<MVWideFeedView>& feed, const ui::TaskToken& token) {
  auto view = feed.lock();
  if (!view || token.isCancelled() || !view->quietWalking()) return;
  const auto delay = view->quietStep();
  // No delay means nothing is left to do. quietWalkEnded clears the walking flag, without which
  // startQuietWalk would refuse to begin a later walk.
  if (!delay) {
    view->quietWalkEnded();
    return;
  }
  token.sleep(*delay, [feed, token] { runQuietWalk(feed, token); });
}

}  // namespace

// The held row is tested first because setHeld makes it the hovered row too; in the other order an
// open menu's row would show as merely hovered.
MVChatRowHover MVWideFeedView::hoverOf(const std::string& id) const {
  if (held_ && held_->id == id) return MVChatRowHover::open(held_->opener);
  if (hovered_ == id) return MVChatRowHover::hovered();
  return MVChatRowHover::none();
}

// Works out the row from the stored pointer and the current offset, so the answer changes as the
// feed scrolls under a still pointer. With pointer y 100, offset 500 and origin 20, content y is
// 580, which falls in a row spanning 540 to 600.
std::optional<std::string> MVWideFeedView::rowUnderPointer() const {
  if (!windowActive_ || !pointer_ || plan_.isEmpty()) return std::nullopt;
  const ui::Point p = *pointer_;
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= frame_.viewport) return std::nullopt;
  const double y = p.y + currentOffset() - plan_.origin(frame_);
  // rowAt still names a row for a y outside the content, so the space above the first row and
  // below the last is ruled out here.
  if (y < 0 || y >= plan_.total()) return std::nullopt;
  const std::string& id = plan_.ids()[static_cast<std::size_t>(plan_.rowAt(y))];
  if (!cells_.contains(id)) return std::nullopt;
  return id;
}

// While a row is held, the id passed in is ignored and the hover stays on the held row. hovered_
// is swapped before the refreshes so that hoverOf already gives the new state for both rows.
void MVWideFeedView::setHovered(const std::optional<std::string>& id) {
  const std::optional<std::string> next = held_ ? std::optional(held_->id) : id;
  if (next == hovered_) return;
  const std::optional<std::string> old = std::exchange(hovered_, next);
  refreshRow(old);
  refreshRow(hovered_);
  changed();
}

// The point is kept, not just the row it hits, so setWindowActive and setHeld can look up the row
// again without a new pointer move.
void MVWideFeedView::pointerAt(std::optional<ui::Point> at) {
  pointer_ = at;
  setHovered(rowUnderPointer());
}

void MVWideFeedView::setWindowActive(bool active) {
  windowActive_ = active;
  setHovered(rowUnderPointer());
}

// Both old ids are read before the fields change, and held_ is set before hovered_, which depends
// on it. When the hold is cleared, the hover falls back to whatever row is under the pointer.
void MVWideFeedView::setHeld(const std::optional<std::string>& id, MVChatMenuOpener opener) {
  const std::optional<std::string> oldHeld =
      held_ ? std::optional(held_->id) : std::optional<std::string>();
  const std::optional<std::string> oldHovered = hovered_;
  held_ = id ? std::optional(Held{*id, opener}) : std::nullopt;
  hovered_ = held_ ? std::optional(held_->id) : rowUnderPointer();
  std::vector<std::optional<std::string>> touched;
  // Moving the menu from row A to row B gives A, A, B, so each is refreshed once. There is no
  // early return for an unchanged id, because its opener may differ.
  for (const auto& r : {oldHeld, oldHovered, hovered_})
    if (r && std::find(touched.begin(), touched.end(), r) == touched.end()) touched.push_back(r);
  for (const auto& r : touched) refreshRow(r);
  changed();
}

bool MVWideFeedView::openMenu(const std::string& id, ui::Point inFeed) {
  if (!controller_->onRowMenu || plan_.isEmpty() || !plan_.place(id)) return false;
  return controller_->onRowMenu(id, inFeed);
}

ui::View MVWideFeedView::cell(std::uint64_t key) {
  const auto id = idsByKey_.find(key);
  // A key with no id, or an id the layout has dropped, yields an empty view. The place found also
  // indexes rows_, so rows_ and plan_ must keep the same order.
  const auto p = id == idsByKey_.end() ? std::nullopt : plan_.place(id->second);
  if (!p) return ui::EmptyView();
  const MVWideFeedItem& row = rows_[static_cast<std::size_t>(*p)];
  return rootFor(row, false)
      .modifier(ui::onSecondaryClick([w = weak_from_this(), rowId = row.id](ui::Point at) {
        auto v = w.lock();
        if (!v) return false;
        // The click arrives in the cell's coordinates and is shifted by the cell's origin: (10, 5)
        // in a cell at (0, 200) becomes (10, 205).
        const auto f = v->feedFrame(rowId);
        return v->openMenu(rowId, f ? ui::Point{at.x + f->x, at.y + f->y} : at);
      }));
}

void MVWideFeedView::setFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  changed();
}

ui::View MVWideFeedView::shown() {
  const std::weak_ptr<MVWideFeedView> w = weak_from_this();
  ui::View feed = ui::FeedScroller(
      {.scroll = scroll_,
       .contentHeight = width_ > 0 ? plan_.documentHeight(frame_) : 0,
       .rowsIn =
           [w](double, double) {
             auto v = w.lock();
             return v ? v->rowsIn() : std::vector<ui::FeedRow>{};
           },
       .cell = [w](std::uint64_t key) { return w.lock() ? w.lock()->cell(key) : ui::EmptyView(); },
       .margin = 0,
       .onWheel =
           [w](const ui::FeedWheel& wheel) {
             auto v = w.lock();
             // A wheel event marked stop is skipped, since wheelWillScroll would count it as fresh
             // motion and cut off a running glide.
             if (v && !wheel.stop) v->wheelWillScroll();
           },
       .onBoundsChange =
           [w](const ui::FeedBounds& b) {
             if (auto v = w.lock()) v->scrolled(b);
           }});
  // The focus ring hugs the visible part of the feed, 2 points inside it, as the desktop's
  // rings do, never the whole document.
  if (focused_)
    feed = feed.overlay(ui::strokeBorder(ui::Rectangle().inset(2),
                                         MarvaneDesign::MVSystemColor::accent.opacity(0.5), 3)
                            .allowsHitTesting(false)
                            .accessibilityHidden());
  feed = feed.modifier(ui::focusable())
             .modifier(ui::focused(ui::Binding<bool>(
                 [w] {
                   auto v = w.lock();
                   return v && v->hasFocus();
                 },
                 [w](bool now) {
                   if (auto v = w.lock()) v->setFocus(now);
                 })))
             .modifier(ui::onKeyPress([w](const ui::KeyPress& k) {
               auto v = w.lock();
               return v && v->key(k);
             }))
             .modifier(ui::onContinuousHover([w](const ui::HoverPhase& h) {
               if (auto v = w.lock()) v->pointerAt(h.location);
             }))
             .modifier(ui::onGeometryChange<ui::Rect>(
                 [](const ui::GeometryProxy& g) { return g.frameInRoot; },
                 [w](const ui::Rect& r) {
                   if (auto v = w.lock()) v->placedAt(r);
                 }));
  // The layer has no list role: the feed is a container of its rows under the label.
  if (const auto& label = controller_->accessibilityLabel())
    feed = feed.accessibilityElement(ui::AccessibilityChildBehavior::contain)
               .accessibilityLabel(*label);
  // One task per walk: a new walk's id restarts it, cancelling the old one.
  return feed.modifier(ui::task(
      walkId_,
      std::function<void(ui::TaskToken)>([w](ui::TaskToken token) { runQuietWalk(w, token); })));
}

}  // namespace MarvaneChatFeed
