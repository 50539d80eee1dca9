#pragma once

// The desktop chat feed as a screen puts it in its body: the rows, oldest first, and the
// closures that build, estimate, compare and prefetch them. It keeps one feed view for its
// identity, hands it every update and points the screen's controller at it.
//
//   MVChatFeed<Message>{.rows = messages,
//                       .controller = feed,  // the screen's, kept across updates
//                       .estimate = [](const Message& m, double w) { return m.guess(w); },
//                       .sameHeight = [](const Message& a, const Message& b) {
//                         return a.text == b.text;
//                       },
//                       .content = [](const Message& m, double w) { return MessageRow{m, w}; },
//                       .measurer = &text}
//
// A row type has a std::string `id` and equality. Ids are expected to be unique; when one
// repeats, the later row is kept and the repeat is reported through mvKitLog.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/screens/chat_feed/chat_feed_controller.hpp"
#include "agent/screens/chat_feed/wide_feed_view.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

// The drag type a chat row's reply is known by, for what outside the feed reads it.
inline constexpr std::string_view kMVChatReplyType = "mv.chat.reply";
inline constexpr const char* kMVChatReplyTypeC = "mv.chat.reply";

// A row's reply swipe; the desktop feed keeps it and never calls it.
struct MVChatSwipe {
  bool outgoing = false;
  std::function<void()> onReply;
};

// The feed's fields without the row type.
struct MVChatFeedParts {
  std::vector<MVWideFeedItem> rows{};
  std::shared_ptr<MVChatFeedController> controller;
  bool reduceMotion = false;
  bool follows = true;
  bool lowPower = false;
  MVWideFeedRowKit kit{};
  const ui::TextMeasurer* measurer = nullptr;
};

// Made anew with each feed value and shared by its copies: a build that meets the value it
// met last (the screen did not rebuild it, only something around it moved) skips reading
// its rows again, which would cost a pass over every row each frame.
using MVChatFeedStamp = std::shared_ptr<const char>;

// The feed for its parts: one view per identity, updated, then shown; `parts` is asked
// only when `stamp` is not the one the view met last.
ui::View mvChatFeedShown(ui::Context& ctx, const MVChatFeedStamp& stamp,
                         const std::function<MVChatFeedParts()>& parts);

template <class Row>
struct MVChatFeed {
  std::vector<Row> rows;
  std::shared_ptr<MVChatFeedController> controller;  // the screen's, the same across updates
  bool reduceMotion = false;                         // scrolling and arrivals move at once
  bool follows = true;  // keep the newest row in sight while the reader rests on it
  // A cheap height guess for a row not yet measured, at the content width (below 0 is 0).
  std::function<double(const Row&, double width)> estimate = [](const Row&, double) {
    return 60.0;
  };
  std::function<std::optional<MVChatSwipe>(const Row&)> swipe{};
  // For a row whose value changed: true when its height cannot have changed.
  std::function<bool(const Row&, const Row&)> sameHeight = [](const Row& a, const Row& b) {
    return a == b;
  };
  // Starts (cancel false) or stops (cancel true) a row's preparation; none: no prefetching.
  std::function<void(const Row&, double width, bool cancel)> prefetch{};
  std::function<ui::View(const Row&, double width)> content;
  // Measures rows off the shown tree (the window's text measurer); without one the
  // estimates stand as the heights.
  const ui::TextMeasurer* measurer = nullptr;
  bool lowPower = false;  // the session's low power mode: no measuring in the background
  // Tells this value from a new one; left as it is.
  MVChatFeedStamp stamp = std::make_shared<const char>(0);

  ui::View body(ui::Context& ctx) const {
    return mvChatFeedShown(ctx, stamp, [this] { return parts(); });
  }

 private:
  static const Row& of(const void* p) { return *static_cast<const Row*>(p); }

  MVChatFeedParts parts() const {
    MVChatFeedParts out{.controller = controller,
                        .reduceMotion = reduceMotion,
                        .follows = follows,
                        .lowPower = lowPower,
                        .measurer = measurer};
    out.rows.reserve(rows.size());
    for (const Row& r : rows) out.rows.push_back({r.id, std::make_shared<const Row>(r)});
    out.kit.equal = [](const void* a, const void* b) { return of(a) == of(b); };
    if (content) out.kit.content = [f = content](const void* r, double w) { return f(of(r), w); };
    if (estimate)
      out.kit.estimate = [f = estimate](const void* r, double w) { return f(of(r), w); };
    if (sameHeight)
      out.kit.sameHeight = [f = sameHeight](const void* a, const void* b) {
        return f(of(a), of(b));
      };
    if (prefetch)
      out.kit.prefetch = [f = prefetch](const void* r, double w, bool cancel) {
        f(of(r), w, cancel);
      };
    return out;
  }
};

}  // namespace MarvaneChatFeed
