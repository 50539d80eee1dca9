/*
 * Provides three long scrolling views, each caught away from its top, where lazy layout has to
 * work out which rows to show. The list and the grid get there by a scroll event sent in their
 * settle step, while the feed starts with its offset already set. Row heights, offsets and sample
 * sizes are chosen together, so changing one moves what the picture shows.
 */
#include "agent/ui/samples/long_samples.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "agent/ui/feed_scroller.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/lazy_stacks.hpp"

namespace ui::samples {

namespace {

View pinnedSections() {
  const char* days[] = {"Monday", "Tuesday", "Wednesday"};
  std::vector<LazySection> sections;
  for (const char* day : days)
    sections.push_back(
        {.cells = {.count = 8,
                   .cell =
                       [](std::size_t i) {
                         // The spacer pushes the text to the leading edge and widens the row.
                         return HStack({Text("Entry " + std::to_string(i + 1)), Spacer()})
                             .padding(Edges::horizontal(), 16)
                             .frame({.maxWidth = infinity, .minHeight = 40});
                       }},
         .header =
             Text(day)
                 .bold()
                 .padding(Edges::horizontal(), 16)
                 .frame({.maxWidth = infinity, .minHeight = 32, .alignment = Alignment::leading()})
                 .background(View(Color::hex(0xECEAF4)))});
  return ScrollView(LazyVStack({.spacing = 0, .pinnedHeaders = true}, std::move(sections)));
}

View emojiGrid() {
  static const char* const kFaces[] = {"☺", "★", "♥", "☀", "☂", "♪", "✿", "☘"};
  // The estimate of 40 equals the height each cell is framed to.
  return ScrollView(
      LazyVGrid({.columns = {GridItem::adaptive(40)}, .estimatedLength = 40},
                LazyCells{.count = 1800, .cell = [](std::size_t i) {
                            // The index wraps round the eight faces. The table is static, so the
                            // lambda can use it without a capture.
                            return Text(kFaces[i % 8]).font(Font::system(24)).frame(40, 40);
                          }}));
}

View feed() {
  auto scroll = std::make_shared<FeedScroll>();
  // Set before the view exists, so this sample needs no settle step.
  scroll->setOffset(2000);
  return FeedScroller(
      {.scroll = scroll,
       .contentHeight = 10000 * 60,
       .rowsIn =
           [](double top, double bottom) {
             std::vector<FeedRow> rows;
             // Starts at the row that top cuts through: for 2000 to 2300 that is y 1980, giving
             // rows 33 to 38. The lower limit of 0 keeps a negative top from producing a negative
             // id.
             for (double y = std::max(0.0, std::floor(top / 60) * 60); y < bottom; y += 60)
               rows.push_back({static_cast<std::uint64_t>(y / 60), Rect{0, y, 320, 60}});
             return rows;
           },
       .cell =
           [](std::uint64_t id) {
             // Rows touch one another; the padding outside the background makes the gaps between
             // bubbles.
             return Text("Message " + std::to_string(id))
                 .padding(12)
                 .frame({.maxWidth = infinity,
                         .maxHeight = infinity,
                         .alignment = Alignment::leading()})
                 .background(fill(RoundedRectangle(14), Color::hex(0xEEF1F6)))
                 .padding(EdgeInsets::symmetric(12, 4));
           }});
}

void scrollDown(ViewHost& host, double by) {
  // Scrolls at the host's centre, so that the event falls on the scroll view.
  InputRouter(host).scroll({host.size().width / 2, host.size().height / 2}, 0, by, 0);
}

}  // namespace

std::vector<SampleView> longSamples() {
  return {{.name = "lazy-sections-pinned",
           .size = {320, 300},
           .make = pinnedSections,
           .settle = [](ViewHost& host) { scrollDown(host, 380); }},
          {.name = "lazy-emoji-grid",
           .size = {320, 300},
           .make = emojiGrid,
           .settle = [](ViewHost& host) { scrollDown(host, 1000); }},
          {"feed-scroller", {320, 300}, feed}};
}

}  // namespace ui::samples
