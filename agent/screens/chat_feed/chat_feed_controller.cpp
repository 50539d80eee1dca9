/*
 * Passes the screen's commands and questions on to the feed view. Each call locks the weak pointer
 * first, which also keeps the view alive until the call returns. Settings are stored here before
 * the view is told, so they can be made before a view exists and outlast the one they were made
 * for.
 */
#include "agent/screens/chat_feed/chat_feed_controller.hpp"

#include <utility>

#include "agent/ui/locale_environment.hpp"

namespace MarvaneChatFeed {

// The notice carries no value, so the new insets must be stored before it: a view that answers by
// reading insets() would otherwise get the old ones.
void MVChatFeedController::setInsets(MVWideFeedInsets insets) {
  insets_ = insets;
  if (auto v = view.lock()) v->insetsChanged();
}

void MVChatFeedController::setMeasuresWhenQuiet(bool on) {
  if (measuresWhenQuiet_ == on) return;
  measuresWhenQuiet_ = on;
  if (auto v = view.lock()) v->measuresWhenQuietChanged();
}

void MVChatFeedController::setAccessibilityLabel(std::optional<std::string> label) {
  accessibilityLabel_ = std::move(label);
  if (auto v = view.lock()) v->accessibilityLabelChanged();
}

// A 0 can also mean that there is no view, so alone it does not prove that all rows are measured.
std::ptrdiff_t MVChatFeedController::unmeasuredRows() const {
  auto v = view.lock();
  return v ? v->unmeasuredRows() : 0;
}

std::ptrdiff_t MVChatFeedController::strayCells() const {
  auto v = view.lock();
  return v ? v->strayCells() : 0;
}

MVWideFeedCost MVChatFeedController::cost() const {
  auto v = view.lock();
  return v ? v->cost() : MVWideFeedCost{};
}

void MVChatFeedController::jumpToNewest() {
  if (auto v = view.lock()) v->jumpToNewest();
}

bool MVChatFeedController::showAtFoot(const std::string& id) {
  auto v = view.lock();
  return v && v->showAtFoot(id);
}

void MVChatFeedController::glideToNewest(bool instantly, double pages) {
  if (auto v = view.lock()) v->glideToNewest(instantly, pages);
}

bool MVChatFeedController::isFullyVisible(const std::string& id) const {
  auto v = view.lock();
  return v && v->isFullyVisible(id);
}

double MVChatFeedController::scrollTo(const std::string& id, bool instantly, double fraction,
                                      double durationMs) {
  auto v = view.lock();
  return v ? v->scrollTo(id, instantly, fraction, durationMs) : 0;
}

// Without a view this is 0 as well, which a caller cannot tell from a feed that really is at
// distance 0.
double MVChatFeedController::distanceFromNewest() const {
  auto v = view.lock();
  return v ? v->distanceFromNewest() : 0;
}

std::optional<ui::Rect> MVChatFeedController::windowFrame(const std::string& id) const {
  auto v = view.lock();
  return v ? v->windowFrame(id) : std::nullopt;
}

void MVChatFeedController::setHeld(const std::optional<std::string>& id,
                                   MarvaneDesign::MVChatMenuOpener opener) {
  if (auto v = view.lock()) v->setHeld(id, opener);
}

std::optional<ui::Rect> MVChatFeedController::feedFrame(const std::string& id) const {
  auto v = view.lock();
  return v ? v->feedFrame(id) : std::nullopt;
}

// Takes a snapshot that can be compared with a later one. A field added to the struct must be
// filled here too; otherwise it keeps its default in every snapshot and its changes go unnoticed.
MVWideFeedEnvironment MVWideFeedEnvironment::of(const ui::EnvironmentValues& env) {
  return {.colorScheme = env.colorScheme,
          .locale = env.get<ui::UserLocaleKey>(),
          .layoutDirection = env.layoutDirection,
          .pageWidth = env.get<MarvaneDesign::mvPageWidth>(),
          .timeZone = env.get<ui::TimeZoneKey>()};
}

}  // namespace MarvaneChatFeed
