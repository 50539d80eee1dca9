/*
 * Builds the whole page from one number, the show's time in ms. The start instant lives in view
 * state; each timeline tick turns the clock into a capped t, and heading, stage, button, shake and
 * confetti are all derived from that same t. Apart from the drawing, appearing starts the rumble
 * or the success haptic, and a task later sets `finished`, which pauses the ticking. With
 * `frozenAt` set, none of these side effects run and t stays constant.
 */
#include "agent/kit/moments/stage_up_page.hpp"

#include <algorithm>
#include <memory>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/moments/stage_up_stage.hpp"
#include "agent/kit/moments/stage_up_words.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

ui::View MVStageUp::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const bool still = env.reduceMotion;
  const ui::ColorScheme scheme = env.colorScheme;
  const bool frozen = frozenAt.has_value();
  const ui::MotionClock* clock = ctx.clock();
  const auto now = [clock] { return clock ? clock->now() : 0.0; };

  static constexpr ui::StateKey<double> kStart{"start"};
  // The state keeps the value from the first build, so later rebuilds do not restart the show. It
  // is in seconds, on the same clock as tick.date.
  const double start = ctx.state(kStart, now()).get();
  static constexpr ui::StateKey<bool> kFinished{"finished"};
  auto finished = ctx.state(kFinished, false);
  static constexpr ui::StateKey<bool> kConfirmed{"confirmed"};
  auto confirmed = ctx.state(kConfirmed, false);
  static constexpr ui::StateKey<ui::Rect> kEmberFrame{"emberFrame"};
  // All zero until the stage box has been laid out and reports its frame below; the burst is
  // skipped until then.
  auto emberFrame = ctx.state(kEmberFrame, ui::Rect{});
  static constexpr ui::StateKey<std::shared_ptr<MVRumblePlayer>> kRumble{"rumble"};
  // Kept in state so that the appear and disappear handlers, even from different builds, act on
  // one player.
  auto rumble =
      ctx.state(kRumble, std::make_shared<MVRumblePlayer>(env.get<mvHaptics>(), now)).get();

  // A copy, because the closures below run after body() has returned and must not depend on
  // `this`.
  const MVStageUp page = *this;
  // Calling an empty std::function throws, so a page without a mascot gets a callable that draws
  // nothing.
  const auto ember = page.ember ? page.ember
                                : std::function<ui::View(const MVStageUpBeat&)>(
                                      [](const MVStageUpBeat&) { return ui::EmptyView(); });
  const ui::Rect box = emberFrame.get();

  const ui::View content = ui::TimelineView(
      ui::TimelineSchedule::animation(finished.get() || frozen),
      [=](const ui::TimelineContext& tick) {
        // Seconds become ms here: with start 12.0, a tick at 13.7 gives t = 1700, the title's
        // instant, and one at 20 gives 8000, capped to 4500. The cap applies to `frozenAt` too.
        const double t = std::min(page.frozenAt ? *page.frozenAt : (tick.date - start) * 1000, end);
        // All three texts are laid out from the first frame and only change opacity, offset and
        // scale, so nothing reflows as they land. The eyebrow drops in from 16 points above, the
        // line rises from 14 below.
        const ui::View heading =
            ui::VStack({.spacing = 8},
                       {mvText(ui::Text(page.eyebrow), MVTextStyle::overline)
                            .foregroundStyle(MVColor::momentEyebrow)
                            .modifier(Arrive{t, MVStageUpTimes::eyebrowAt, -16, still}),
                        mvText(ui::Text(page.title), MVTextStyle::display)
                            .foregroundStyle(MVColor::text)
                            .accessibilityAddTraits(ui::AccessibilityTrait::header)
                            .modifier(Slam{t, still}),
                        mvText(ui::Text(page.line), MVTextStyle::bodyLarge)
                            .foregroundStyle(MVColor::text2)
                            .modifier(Arrive{t, MVStageUpTimes::lineAt, 14, still})})
                .multilineTextAlignment(ui::TextAlignment::center)
                .frame({.maxWidth = 360});
        // The reader sits after the frame and before the padding, so it measures the bare box,
        // which is what the burst origin is computed from.
        const ui::View stageBox =
            MVStageUpStage::stage(t, still, scheme, ember)
                .frame(MVStageUpStage::width, MVStageUpStage::height)
                .background(ui::GeometryReader([emberFrame](const ui::GeometryProxy& g) {
                  emberFrame.set(g.frameInRoot);
                  return ui::EmptyView();
                }))
                .padding({40, 0, 28, 0});
        const ui::View action = ui::Button(page.button, page.onButton)
                                    .buttonStyle(MVButtonStyle::primary())
                                    .frame({.maxWidth = 360})
                                    .modifier(BounceUp{t, still});
        const double shake = still ? 0 : MVStageUpMotion::shake(t);

        // Back to front: the wash, the hill, then the confetti, which therefore falls in front of
        // the hill but behind the words and mascot.
        std::vector<ui::View> backdrop{
            ui::View(MVColor::momentWash),
            ui::View(MVHill{})
                .frame({.maxWidth = ui::infinity, .minHeight = 200, .maxHeight = 200})
                .opacity(scheme == ui::ColorScheme::dark ? 0.4 : 1.0)};
        if (!still) {
          backdrop.push_back(ui::GeometryReader([t, box](const ui::GeometryProxy& g) {
                               // This `page` is the confetti canvas's own frame, not the view
                               // copied above; it is needed to bring `box` from root coordinates
                               // into the canvas.
                               const ui::Rect page = g.frameInRoot;
                               return ui::Canvas([t, page, box](ui::GraphicsContext& c, ui::Size) {
                                 MVStageUpStage::drawBackgroundConfetti(c, t, page, box);
                               });
                             })
                                 .allowsHitTesting(false)
                                 .accessibilityHidden());
        }
        // The content is at least as tall as the viewport and scrolls when it is taller. The shake
        // moves this content only, not the backdrop.
        return ui::GeometryReader([=](const ui::GeometryProxy& reader) {
                 return ui::ScrollView(
                            ui::VStack({.spacing = 0}, {ui::Spacer(24), heading, stageBox, action})
                                .padding(ui::Edges::horizontal(), 24)
                                .padding(ui::Edges::only(ui::Edge::bottom), 24)
                                .frame({.maxWidth = ui::infinity, .minHeight = reader.size.height})
                                .offset(shake, 0))
                     .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden));
               })
            .background(ui::ZStack(ui::Alignment::bottom(), std::move(backdrop)));
      });

  // The haptic fires on the change to true; the predicate ignores a change to false.
  return content
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::success, confirmed.get(),
                                    [](bool, bool now) { return now; }))
      .modifier(ui::onAppear([frozen, still, confirmed, rumble] {
        if (frozen) return;
        if (still)
          confirmed.set(true);
        else
          rumble->play(MVRumble::stageUp());
      }))
      .modifier(ui::onDisappear([rumble] { rumble->stop(); }))
      // A task cancelled before its sleep ends (the page left) writes nothing.
      .modifier(ui::task([frozen, still, finished](ui::TaskToken token) {
        if (frozen) return;
        // Under reduce motion 0.5 s covers the 400 ms cross-fade; otherwise the wait matches the
        // 4500 ms cap, after which more ticks would draw the same frame.
        token.sleep(still ? 0.5 : end / 1000, [finished] { finished.set(true); });
      }));
}

}  // namespace MarvaneDesign
