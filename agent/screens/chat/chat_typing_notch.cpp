/*
 * Shows the typing pill from a flow object that outlives single bodies and decides who is shown.
 * The typist list goes into the flow on appearing and on each change; the body then draws what the
 * flow holds, not the list itself. A step that must wait is slept on by the task and fired when
 * due. Both paths bump a counter afterwards, which brings a new body.
 */
#include "agent/screens/chat/chat_typing_notch.hpp"

#include <algorithm>
#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/chat/internal/typing_pill.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/recorders.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

// The faces of those drawn: two and a count past three people.
ui::View facePile(const std::vector<MVChatTypist>& shown) {
  // Five people give faces 0 and 1, then the count cell with 5; exactly three give three faces.
  const bool overflows = shown.size() > internal::kTypingMostFaces;
  const std::size_t cells = overflows ? internal::kTypingMostFaces : shown.size();
  std::vector<ui::View> faces;
  for (std::size_t i = 0; i < cells; ++i) {
    faces.push_back(overflows && i == 2 ? internal::typingOverflowFace(shown.size())
                                        : internal::typistFace(shown[i]));
  }
  return internal::typingFacePile(std::move(faces));
}

std::vector<std::string> idsOf(const std::vector<MVChatTypist>& shown) {
  std::vector<std::string> ids;
  for (const auto& t : shown) ids.push_back(t.id);
  return ids;
}

ui::View pill(const MVChatTypingNotch& notch, const MVChatTypingFlow& flow, bool still) {
  // Either condition alone draws nothing, so the label is never asked to word an empty list.
  if (!flow.visible || flow.shown.empty()) return ui::EmptyView();
  constexpr double kNotchFrom = 0.82;
  const ui::Transition comes = ui::Transition::scaled(kNotchFrom, ui::UnitPoint{0.18, 0.5})
                                   .combined(ui::Transition::opacity());
  // The animation is keyed on ids and their order, so new initials under an unchanged id do not
  // start it.
  return internal::typingPill(facePile(flow.shown), internal::typingDots(still))
      .animation(internal::voiceCurve(0.2), idsOf(flow.shown))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(notch.label ? notch.label(flow.shown) : std::string())
      .transition(comes);
}

}  // namespace

ui::View MVChatTypingNotch::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::shared_ptr<MVChatTypingFlow>> kFlow{"flow"};
  static constexpr ui::StateKey<int> kSteps{"steps"};
  const auto& env = ctx.environment();
  const auto flow = ctx.state(kFlow, std::make_shared<MVChatTypingFlow>()).get();
  const auto steps = ctx.state(kSteps, 0);
  const ui::MotionClock* clock = ctx.clock();
  // Without a clock the time reads 0; a waiting step can still fire, since it is handed at least
  // its due time.
  const auto now = [clock] { return clock ? clock->now() : 0.0; };
  const auto react = [flow, steps, now](const std::vector<MVChatTypist>& list) {
    flow->react(list, now());
    // The flow changes behind its pointer, which the state does not see as a new value; this write
    // after the change is what asks for a redraw.
    steps.set(steps.get() + 1);
  };
  const bool still = env.reduceMotion || !env.get<mvInFront>();
  // Copied so the appear closure does not depend on this struct still existing.
  const auto list = typists;
  return ui::ZStack({pill(*this, *flow, still)})
      // The notch comes over the relaxed curve and goes over the standard one.
      .animation(internal::voiceCurve(flow->visible ? 0.28 : 0.2), flow->visible)
      .allowsHitTesting(false)
      .modifier(ui::onAppear([react, list] { react(list); }))
      .modifier(
          ui::onChange(typists, [react](const std::vector<MVChatTypist>&,
                                        const std::vector<MVChatTypist>& next) { react(next); }))
      // One waiting step at a time: a new one cancels the sleep of the one before.
      .modifier(ui::task(flow->scheduled, [flow, steps, now](ui::TaskToken token) {
        if (!flow->pending) return;
        // Kept by value because the pending step may be gone or replaced by the time the sleep
        // ends.
        const double due = flow->pending->due;
        token.sleep(std::max(0.0, due - now()), [flow, steps, now, due] {
          // The sleep ends at its time; a clock read a hair short of it still counts as due.
          if (flow->fire(std::max(now(), due))) steps.set(steps.get() + 1);
        });
      }));
}

}  // namespace MarvaneChat
