#include "agent/screens/threads/thread_foot.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {
constexpr double kFootInset = 8;
}  // namespace

ui::View MVThreadFoot::operator()(ui::View bar) const {
  auto ground = ui::fill(ui::Rectangle(), MVThreadColor::foot)
                    .overlay(ui::fill(ui::Rectangle(), MVColor::line)
                                 .frame(std::nullopt, MVThreadMetrics::hairline),
                             ui::Alignment::top());
  // A desktop window has no bottom safe area for the ground to run under.
  return bar.padding(kFootInset).frame({.maxWidth = ui::infinity}).background(std::move(ground));
}

}  // namespace MarvaneThreads
