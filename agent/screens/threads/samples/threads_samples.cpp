#include "agent/screens/threads/samples/threads_samples.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/threads/thread_row.hpp"
#include "agent/screens/threads/thread_row_skeleton.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

ui::View page(ui::View content) {
  return content
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

ui::View rightToLeft(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

MVThreadRow fullRow(bool helpfulOn) {
  return {.alias = "Quiet Cedar",
          .time = "2 h",
          .publicLabel = "Public",
          .title = "Nights are the hardest part for me, what helps you get through?",
          .place = MVThreadRowPlace{"Sleep", "Sleep community"},
          .pills = {{"Cravings", MVThreadIcon::waves}, {"Day 12", MVThreadIcon::flame}},
          .excerpt = "I keep reaching for my phone at 2 am and then I cannot fall asleep again.",
          .helpful = MVThreadRowHelpful{.title = "Helpful", .count = "12", .on = helpfulOn},
          .replies = MVThreadRowReplies{"Reply", "Replies", "4"},
          .share = MVThreadRowShare{"Share"},
          .more = MVThreadRowMore{"More", {{.title = "Report", .systemImage = "flag"}}},
          .label = "Quiet Cedar, 2 hours ago, Nights are the hardest part for me",
          .action = [] {}};
}

ui::View rows() {
  return page(
      ui::VStack({.spacing = 0},
                 {ui::View(fullRow(false)), ui::View(MVThreadDivider{}), ui::View(fullRow(true)),
                  ui::View(MVThreadDivider{}),
                  ui::View(MVThreadRow{.alias = " ",
                                       .title = "A row without a name, place or actions",
                                       .label = "A row without a name"}),
                  ui::View(MVThreadDivider{}), ui::View(MVThreadRowSkeleton{.excerpt = true})}));
}

// The first row held down, its wash shown.
void pressFirstRow(ui::ViewHost& host) {
  ui::InputRouter input(host);
  input.pointerDown({200, 60}, 0);
  host.update();
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  return {
      {"thread-rows", {380, 900}, rows},
      {.name = "thread-rows-pressed", .size = {380, 900}, .make = rows, .settle = pressFirstRow},
      {"thread-rows-rtl", {380, 900}, [] { return rightToLeft(rows()); }},
  };
}

}  // namespace MarvaneThreads
