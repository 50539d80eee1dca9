/*
 * Draws a picture or its placeholder in a fixed box and runs the loading. body seeds the `shown`
 * state with what memory already holds, draws according to that state, and attaches a task that
 * loads into the same state if it is still empty. Setting the state is what replaces the tile with
 * the picture.
 */
#include "agent/screens/learn/learn_art.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/learn/internal/learn_picture.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

// The screen's scale for the first look into memory, before the environment's is read.
constexpr double kLearnArtFirstScale = 2;

// The task's identity: a change in the addresses, the size or `still` makes it a different task.
struct LearnArtAsk {
  std::vector<std::string> urls;
  ui::Size size;
  bool still = false;
  friend bool operator==(const LearnArtAsk&, const LearnArtAsk&) = default;
};

// The tile is square, so it takes the shorter side and the tint fills the rest: 80 in a box of 120
// by 80. Its radius is 0 because body rounds the whole box.
ui::View artPlaceholder(const MVLearnArt& art) {
  return ui::View(MVCourseTile{.iconKey = art.iconKey,
                               .tone = art.tone,
                               .size = std::min(art.size.width, art.size.height),
                               .radius = 0})
      .frame(art.size.width, art.size.height)
      .background(ui::View(tint(art.tone)))
      .accessibilityIdentifier("learn-art-placeholder");
}

}  // namespace

ui::View MVLearnArt::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<MarvaneMedia::SharedImage> kShown{"learn-art-image"};
  const auto& env = ctx.environment();
  const auto link = env.get<mvLearnArt>();
  const std::vector<std::string> present = presentURLs(urls);
  auto shown = ctx.state(kShown, heldLearnArt(link.get(), present,
                                              internal::learnBucket(aspect, size.width, size.height,
                                                                    kLearnArtFirstScale)));
  const bool still = env.get<mvDrawsStill>();
  ui::View layer = shown.get() ? internal::learnPicture(shown.get())
                                     .frame(size.width, size.height)
                                     .transition(ui::Transition::opacity())
                                     .accessibilityIdentifier("learn-art-picture")
                               : artPlaceholder(*this);
  const LearnArtAsk ask{present, size, still};
  // The picture fills the box and may spill over on one axis; the clip after the frame cuts it to
  // the rounded box.
  return ui::ZStack({layer})
      .frame(size.width, size.height)
      .clipShape(ui::RoundedRectangle(radius))
      .accessibilityHidden()
      .modifier(
          ui::task(ask, [ask, shown, link, aspect = aspect, scale = env.displayScale,
                         reduce = env.reduceMotion, tx = ctx.transactions()](ui::TaskToken token) {
            // With a picture held in memory there is nothing to load, and in still drawing the
            // placeholder stays.
            if (ask.still || shown.get()) return;
            internal::loadLearnPicture(
                token, link, ask.urls,
                internal::learnBucket(aspect, ask.size.width, ask.size.height, scale), shown,
                reduce, tx);
          }));
}

}  // namespace MarvaneLearn
