#include "agent/screens/threads/samples/switch_samples.hpp"

#include <memory>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/threads/community_switch.hpp"
#include "agent/ui/state.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// What a caught-changing sample changes: set back as the sample is made, set by its change.
class SwitchSampleStep final : public ui::Observable {
 public:
  bool changed() const { return changed_; }
  void reset() { changed_ = false; }
  void change() {
    changed_ = true;
    notifyChanged();
  }

 private:
  bool changed_ = false;
};

ui::View switchSamplePage(ui::View content) {
  return content.padding(16)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

// The same long sides at their own width, then in less room than they ask: shrunk, then cut.
ui::View narrowSwitches() {
  std::vector<ui::View> rows;
  for (const std::optional<double> room : {std::optional<double>(), std::optional(190.0),
                                           std::optional(150.0), std::optional(110.0)}) {
    ui::View sw = ui::View(MVCommunitySwitch{
        .options = {"Community", "Discussions"}, .selected = 1, .label = "Sides"});
    rows.push_back(room ? sw.frame(*room, std::nullopt, ui::Alignment::leading()) : sw);
  }
  return switchSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16}, std::move(rows)));
}

// The switch choosing its second side with reduce motion: the pills cross-fade. (Only the
// switch: the gallery's window moves shapes as it always does, so a piece whose drawings
// change size, as the new-thread button's capsule does, would be caught mid-move.)
struct CrossFadingSwitch {
  std::shared_ptr<SwitchSampleStep> step;

  ui::View body(ui::Context& ctx) const {
    ctx.observe(*step);
    return switchSamplePage(ui::View(MVCommunitySwitch{.options = {"Chat", "Threads"},
                                                       .selected = step->changed() ? 1 : 0,
                                                       .label = "Sides"})
                                .environment(&ui::EnvironmentValues::reduceMotion, true));
  }
};

}  // namespace

std::vector<ui::samples::SampleView> switchSamples() {
  auto step = std::make_shared<SwitchSampleStep>();
  return {
      {"thread-switch-narrow", {380, 260}, narrowSwitches},
      {.name = "thread-switch-cross-fade",
       .size = {380, 80},
       .make =
           [step] {
             step->reset();
             return ui::View(CrossFadingSwitch{step});
           },
       .change = [step] { step->change(); },
       .at = 0.07},
  };
}

}  // namespace MarvaneThreads
