#pragma once

// A desktop chat feed shown in the view fixture, with rows of known heights, driven by its
// rows, the wheel, keys and the manual clock.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/chat_feed/chat_feed.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed::testing {

// A message row: measured at `height`, estimated at 60 by the feed.
struct FeedMsg {
  std::string id;
  double height = 80;
  std::string text{};
  friend bool operator==(const FeedMsg&, const FeedMsg&) = default;
};

inline std::vector<FeedMsg> feedMsgs(int n, int from = 0, double height = 80) {
  std::vector<FeedMsg> out;
  for (int i = from; i < from + n; ++i) out.push_back({"m" + std::to_string(i), height});
  return out;
}

inline ui::View feedMsgRow(const FeedMsg& m, double) {
  return ui::Text(m.id + m.text)
      .frame(std::nullopt, m.height)
      .frame({.maxWidth = ui::infinity})
      .accessibilityIdentifier(m.id);
}

struct FeedShown {
  ui::testkit::ViewFixture f;
  std::shared_ptr<MVChatFeedController> feed = std::make_shared<MVChatFeedController>();
  std::vector<FeedMsg> rows;
  bool reduceMotion = false;
  bool follows = true;
  bool lowPower = false;
  std::function<bool(const FeedMsg&, const FeedMsg&)> sameHeight =
      [](const FeedMsg& a, const FeedMsg& b) { return a == b; };
  std::function<void(const FeedMsg&, double, bool)> prefetch{};
  std::function<ui::View(const FeedMsg&, double)> content = feedMsgRow;
  ui::EnvironmentValues environment{};
  std::optional<ui::Harness> h;

  ui::View make() const {
    return ui::View(MVChatFeed<FeedMsg>{.rows = rows,
                                        .controller = feed,
                                        .reduceMotion = reduceMotion,
                                        .follows = follows,
                                        .estimate = [](const FeedMsg&, double) { return 60.0; },
                                        .sameHeight = sameHeight,
                                        .prefetch = prefetch,
                                        .content = content,
                                        .measurer = &f.text,
                                        .lowPower = lowPower});
  }
  ui::Harness& show(std::vector<FeedMsg> first, ui::Size size = {400, 600}) {
    rows = std::move(first);
    h.emplace(f.show(make(), {.size = size, .environment = environment}));
    h->update();
    return *h;
  }
  // The screen's next update with these rows.
  void set(std::vector<FeedMsg> next) {
    rows = std::move(next);
    rebuild();
  }
  void rebuild() {
    h->host().setRoot(ui::testkit::ViewFixture::placed(make()));
    h->update();
  }
  // Frames on the motion clock, a sixtieth of a second each.
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) {
      f.clock.advance(1.0 / 60);
      h->update();
    }
  }
  void update() {
    if (h->needsUpdate()) h->update();
  }
  MVWideFeedView& view() const {
    return *std::dynamic_pointer_cast<MVWideFeedView>(feed->view.lock());
  }
  double offset() const { return view().currentOffset(); }
  double bottom() const { return view().plan().bottomOffset(view().frame()); }
  // A row's top in the window, where the harness finds it drawn.
  double shownTop(const std::string& id) { return h->get(ui::Query::testId(id)).frame().y; }
  bool wheel(double dy, ui::Point at = {200, 300}) {
    const bool took = h->input().scroll(at, 0, dy, f.clock.now());
    h->update();
    return took;
  }
};

}  // namespace MarvaneChatFeed::testing
