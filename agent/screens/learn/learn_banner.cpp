/*
 * Draws the strip from one piece of state, the shown picture, and fills it from a task keyed by
 * the addresses, the measured width and stillness. The first layout writes the width into state,
 * the new width makes a new ask, and the task tries memory before it starts a load.
 */
#include "agent/screens/learn/learn_banner.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/learn/internal/learn_picture.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

struct LearnBannerAsk {
  std::vector<std::string> urls;
  double width = 0;
  bool still = false;
  friend bool operator==(const LearnBannerAsk&, const LearnBannerAsk&) = default;
};

ui::View bannerStrip(const MarvaneMedia::SharedImage& image, double height, double radius) {
  // Even at zero height the strip stretches across in body, so the width can be measured before
  // there is a picture.
  if (!image) return ui::View(ui::Color::clear()).frame(std::nullopt, 0);
  return ui::View(ui::Color::clear())
      .frame(std::nullopt, height)
      .overlay(internal::learnPicture(image))
      .clipShape(ui::RoundedRectangle(radius))
      .transition(ui::Transition::opacity())
      .accessibilityIdentifier("learn-banner-picture");
}

}  // namespace

ui::View MVLearnBanner::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<MarvaneMedia::SharedImage> kShown{"learn-banner-image"};
  static constexpr ui::StateKey<double> kWidth{"learn-banner-width"};
  const auto& env = ctx.environment();
  const auto link = env.get<mvLearnArt>();
  auto shown = ctx.state(kShown, nullptr);
  auto width = ctx.state(kWidth, 0.0);
  const LearnBannerAsk ask{presentURLs(urls), width.get(), env.get<mvDrawsStill>()};
  return bannerStrip(shown.get(), height, radius)
      .frame({.maxWidth = ui::infinity})
      .background(ui::GeometryReader([width](const ui::GeometryProxy& g) {
        // Written only on a change, so a redraw that measures the same width does not cause
        // another.
        if (g.size.width != width.get()) width.set(g.size.width);
        return ui::EmptyView();
      }))
      .accessibilityHidden()
      .accessibilityIdentifier("learn-banner")
      .modifier(
          ui::task(ask, [ask, shown, link, aspect = aspect, h = height, scale = env.displayScale,
                         reduce = env.reduceMotion, tx = ctx.transactions()](ui::TaskToken token) {
            // The width starts at 0, so a task that runs before the first measurement ends here;
            // one that runs after a resize does not load again.
            if (ask.still || shown.get() || !(ask.width > 0)) return;
            const auto bucket = internal::learnBucket(aspect, ask.width, h, scale);
            if (auto held = heldLearnArt(link.get(), ask.urls, bucket)) {
              shown.set(held);
              return;
            }
            internal::loadLearnPicture(token, link, ask.urls, bucket, shown, reduce, tx);
          }));
}

}  // namespace MarvaneLearn
