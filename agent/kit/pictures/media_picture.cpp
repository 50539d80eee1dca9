/*
 * Draws one remote picture as a stack of layers and attaches the tasks that fill it. The model is
 * seeded from what the store already holds, so a cached picture can be there in the first frame.
 * After that the load task and the placeholder task write to the model, and body reads its state
 * to choose the layers and the overlay. The image is pinned when the view appears and unpinned
 * when it disappears. A fixed phase replaces the model's phase and keeps the load from starting.
 */
#include "agent/kit/pictures/media_picture.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/internal/picture_model.hpp"
#include "agent/kit/pictures/media_metrics.hpp"
#include "agent/kit/pictures/media_ring.hpp"
#include "agent/kit/pictures/media_words.hpp"
#include "agent/media/media_keys.hpp"
#include "agent/media/thumb_hash.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/image_view.hpp"

namespace MarvaneDesign {

using internal::PictureModel;
using Kind = MVMediaPhase::Kind;

std::optional<std::string> MVMediaSource::taskKey() const {
  if (picture) return picture;
  if (video) return "frame:" + *video;
  return std::nullopt;
}

std::string MVMediaPicture::retryKey() const {
  if (!post.empty()) return post;
  return source.taskKey().value_or("");
}

namespace {

// What the load task is keyed on: the same address at another bucket counts as a different load.
struct TaskKey {
  std::optional<std::string> url;
  MarvaneMedia::Bucket bucket = 0;
  friend bool operator==(const TaskKey&, const TaskKey&) = default;
};

// What the picture starts with: a held image of its address (ready when it is large
// enough), and a placeholder decoded before. A fixed phase never takes an image.
MVMediaPictureState seed(const MVMediaPicture& p, MVMediaStore* store) {
  // A held image that is too small is still kept, but the phase stays at placeholder. That matters
  // because the load task returns early on a ready phase, so the larger image would not be fetched
  // otherwise.
  MVMediaPictureState s;
  if (store == nullptr) return s;
  const auto key = p.source.taskKey();
  if (!p.fixed && key) {
    // The first frame uses the screen's usual scale and never the constrained bucket: the
    // load task asks again with the window's own.
    const auto held = store->cached(*key, internal::bucketFor(p.source, p.size, 2, false));
    if (held.image) {
      s.image = held.image;
      if (held.atLeast) s.phase = MVMediaPhase::ready();
    }
  }
  // This only looks up an earlier decode, so seeding costs no decoding; a miss is left to the
  // placeholder task. Fixed pictures get their placeholder here too.
  if (p.source.hash) s.hashImage = store->placeholder(*p.source.hash);
  return s;
}

// A hash that yields no average gives a clear colour, which leaves the backdrop visible.
ui::Color averageColor(const platform::Bytes& hash) {
  const auto avg = MarvaneMedia::ThumbHash::averageColor(hash);
  return avg ? ui::Color::rgb((*avg)[0], (*avg)[1], (*avg)[2], (*avg)[3]) : ui::Color::clear();
}

ui::View retryControl(const MVMediaPicture& p, const ui::EnvironmentValues& env,
                      ui::HapticPlayer* device, const std::shared_ptr<MVMediaStore>& store) {
  // The drawn disc may be smaller than its frame, which is at least 44 points on each side: a disc
  // of 36 gets the 15 point glyph and sits in a 44 point frame.
  const double d = p.retryDisc;
  const ui::Color discFill = env.reduceTransparency  ? MVChatColor::mediaGlassSolid
                             : env.increasedContrast ? MVChatColor::mediaGlassStrong
                                                     : MVChatColor::mediaGlass;
  const ui::View disc = ui::Symbol("arrow.clockwise")
                            .font(mvSystemFont(d > 40 ? 18 : 15, ui::FontWeight::bold))
                            .foregroundStyle(MVChatColor::onMedia)
                            .frame(d, d)
                            .background(ui::fill(ui::Circle(), discFill))
                            .frame(std::max(44.0, d), std::max(44.0, d));
  // The clear layer with its rectangular content shape makes the space around the disc part of the
  // button as well.
  const ui::View label =
      ui::ZStack({ui::View(ui::Color::clear()).contentShape(ui::Rectangle()), disc});
  const MVChatHaptics haptics = MVChatHaptics::of(env);
  // The action captures the key and the shared store by value, so it does not depend on this
  // picture value living on. A load that has failed waits in the store's retries under the same
  // key, which is how one tap reaches the pictures of a whole post. Without a store only the
  // haptic plays.
  return ui::Button(label,
                    [haptics, device, store, key = p.retryKey()] {
                      haptics.play(MVHaptic::controlTap, device);
                      if (store) store->retries().retry(key);
                    })
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .accessibilityLabel(MVMediaWords(env).retry(p.video));
}

}  // namespace

ui::View MVMediaPicture::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const auto store = env.get<mvMediaStore>();
  static constexpr ui::ModelKey<PictureModel> kPicture{"picture"};
  const auto model =
      ctx.model(kPicture, [&] { return std::make_shared<PictureModel>(seed(*this, store.get())); });
  const MVMediaPictureState& s = model->state();
  // A fixed phase wins over the model's, here and in the choices below.
  const MVMediaPhase phase = fixed ? *fixed : s.phase;
  // A ready image with transparency would let the layers under it show through. The average colour
  // and the placeholder are therefore left out in that case, and the backdrop changes to the one
  // meant for transparent images.
  const bool readyAlpha = s.image && s.image->hasAlpha() && phase.is(Kind::ready);

  std::vector<ui::View> layers;
  layers.push_back(readyAlpha ? ui::View(MVChatColor::mediaUnderAlpha)
                              : ui::View(MVChatColor::mediaFill));
  // The average colour only fills in until the placeholder is decoded.
  if (!s.hashImage && source.hash && !readyAlpha) layers.push_back(averageColor(*source.hash));
  if (s.hashImage && !readyAlpha) {
    // A failed picture keeps its placeholder, less saturated and slightly darker, so that it looks
    // different from one still loading.
    const bool failed = phase.is(Kind::failed);
    layers.push_back(
        ui::BitmapImage(s.hashImage, {.resizable = true, .interpolation = ui::Interpolation::high})
            .modifier(ui::scaledToFill())
            .frame(size.width, size.height)
            .modifier(ui::saturation(failed ? 0.6 : 1))
            .modifier(ui::brightness(failed ? -0.08 : 0))
            .accessibilityHidden());
  }
  // The phase need not be ready here: a smaller held image is shown while the larger one loads.
  // With a fixed phase an image is drawn only if that phase is ready.
  if (s.image && (!fixed || fixed->is(Kind::ready)))
    layers.push_back(ui::BitmapImage(s.image->sharedBitmap(),
                                     {.resizable = true, .interpolation = ui::Interpolation::high})
                         .modifier(ui::scaledToFill())
                         .frame(size.width, size.height)
                         .transition(ui::Transition::opacity())
                         .accessibilityIdentifier("media-picture-image"));

  ui::View overlay;
  // The order decides which overlay wins. A fixed loading phase shows its ring without the delay.
  // While a real load is still within the delay, neither of the first two branches applies, so a
  // video keeps its play disc until the ring appears.
  if (phase.is(Kind::loading) && ring && (s.ringShown || fixed)) {
    overlay =
        ui::View(MVMediaRing{.progress = phase.progress}).transition(ui::Transition::opacity());
  } else if (phase.is(Kind::failed)) {
    overlay = retryControl(*this, env, ctx.haptics(), store)
                  .transition(ui::Transition::scaled(0.9).combined(ui::Transition::opacity()));
  } else if (decoration == MVMediaDecoration::playDisc) {
    overlay = MVMediaPlayDisc{.size = MVMediaMetrics::playDisc};
  }

  // The closures below copy these inputs, so a load or a pin works with the values of the body
  // pass that made it.
  internal::LoadInputs in{.source = source,
                          .size = size,
                          .retryKey = retryKey(),
                          .fixed = fixed.has_value(),
                          .measuring = env.get<mvChatMeasuring>(),
                          .scale = env.displayScale,
                          .store = store,
                          .transactions = ctx.transactions()};
  // A constrained network is passed on as a wish for a smaller bucket, so a change of that state
  // seen by a later body pass can change the key. Without a store the bucket is 0 and the load
  // returns at once.
  const TaskKey key{
      source.taskKey(),
      store ? internal::bucketFor(source, size, env.displayScale, store->isConstrained()) : 0};
  // The overlay animates on the phase and on ringShown separately, because the ring appears
  // without any change of phase. Two loading phases with different progress compare unequal, so
  // progress steps are animated too.
  return ui::ZStack(std::move(layers))
      .frame(size.width, size.height)
      .clipped()
      .overlay(ui::ZStack({overlay})
                   .animation(MVMediaMotion::disc(), phase)
                   .animation(MVMediaMotion::disc(), s.ringShown))
      .modifier(
          ui::task(key, [model, in](ui::TaskToken token) { internal::load(model, in, token); }))
      .modifier(ui::task(source.hash,
                         [model, store, hash = source.hash](ui::TaskToken token) {
                           // Nothing to do without a hash, or when seeding already found the
                           // decoded placeholder.
                           if (!hash || model->state().hashImage) return;
                           if (!store) {
                             model->setHashImage(MarvaneMedia::ThumbHash::image(*hash));
                             return;
                           }
                           // The answer may come after this task was cancelled, so the token is
                           // checked again before the model is written.
                           store->decodePlaceholder(
                               *hash, [model, token](MarvaneMedia::SharedBitmap image) {
                                 if (!token.isCancelled()) model->setHashImage(std::move(image));
                               });
                         }))
      .modifier(ui::onAppear([model, in] { internal::pin(*model, in, model->state().image); }))
      .modifier(ui::onDisappear([model, in] { internal::pin(*model, in, nullptr); }));
}

}  // namespace MarvaneDesign
