/*
 * Shows the attachments of a chat post, as a single media view or as an album of tiles. Audio is
 * filtered out first, and the number of items left decides between the two. For an album,
 * albumLayout turns aspect ratios into a template and frames, body supplies a function that builds
 * tile i, and MVMediaMosaicStack calls it while arranging rows and columns. Tile numbers and
 * phases follow the filtered list, whereas onOpen receives a position looked up in the full items
 * list, so the two kinds of index must not be mixed.
 */
#include "agent/kit/pictures/chat_media_block.hpp"

#include <algorithm>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/chat_media_view.hpp"
#include "agent/kit/pictures/media_metrics.hpp"
#include "agent/kit/pictures/media_tiles.hpp"
#include "agent/kit/pictures/media_words.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// Keeps the original order, which is what lets tile i, frame i and shown[i] refer to the same
// attachment.
std::vector<MVChatMedia> visual(const std::vector<MVChatMedia>& items) {
  std::vector<MVChatMedia> out;
  for (const auto& m : items)
    if (m.kind != MVChatMedia::Kind::audio) out.push_back(m);
  return out;
}

// The index in `items` of the first attachment equal to `media`, else `fallback`.
std::size_t indexOf(const std::vector<MVChatMedia>& items, const MVChatMedia& media,
                    std::size_t fallback) {
  const auto it = std::find(items.begin(), items.end(), media);
  return it == items.end() ? fallback : static_cast<std::size_t>(it - items.begin());
}

// Falls back in steps: the stated aspect, then one worked out from pixels, then a default of 16:9
// for video or the tallest allowed shape for the rest. The height test avoids dividing by zero.
// The result always holds a value; it is optional to suit the list given to the layout.
std::optional<double> aspectOf(const MVChatMedia& m) {
  if (m.aspect) return m.aspect;
  if (m.pixels && m.pixels->height > 0) return m.pixels->width / m.pixels->height;
  return m.isVideo() ? 16.0 / 9.0 : MVMediaMetrics::tallest;
}

}  // namespace

// Filters the items itself, so callers pass the full list. The first visual item's width sets the
// album width, and with no visual items it is 0.
MVMediaMosaic::Layout MVChatMediaBlock::albumLayout(const std::vector<MVChatMedia>& items) {
  const auto shown = visual(items);
  std::vector<std::optional<double>> aspects;
  for (const auto& m : shown) aspects.push_back(aspectOf(m));
  return MVMediaMosaic::layout(aspects, shown.empty() ? 0 : shown.front().width);
}

ui::View MVChatMediaBlock::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const auto shown = visual(items);
  // An album needs two visual items. A picture sent with audio shows just the picture, and a post
  // with only audio shows its first item.
  if (shown.size() < 2) {
    if (items.empty()) return ui::EmptyView();
    const MVChatMedia media = shown.empty() ? items.front() : shown.front();
    std::function<void()> open;
    // The index is looked up in items, not shown: for an audio followed by a picture, the picture
    // opens as 1. Without onOpen the function stays empty.
    if (onOpen) open = [on = onOpen, index = indexOf(items, media, 0)] { on(index); };
    return MVChatMediaView{.media = media,
                           .corners = corners,
                           .time = time,
                           .pending = pending,
                           .post = post,
                           .phase = phases && !phases->empty() ? phases->front() : std::nullopt,
                           .onOpen = open};
  }

  const double width = shown.front().width;
  const MVMediaMosaic::Layout layout = albumLayout(items);
  const ui::Shape shape = corners.shape();
  const std::string postId = mvMediaPost(post, env);
  const MVMediaWords words(env);
  const MVChatHaptics haptics = MVChatHaptics::of(env);
  const auto rotor = env.get<mvMediaRotor>();
  ui::HapticPlayer* device = ctx.haptics();
  const auto count = static_cast<long long>(shown.size());

  // Builds the tile for shown[i] at size s: the picture, then a duration capsule or a "+N" cover,
  // then the button and its spoken label.
  auto tile = [=, this](std::size_t i, ui::Size s) -> ui::View {
    const MVChatMedia& item = shown[i];
    // Only the last frame carries the count of items that did not get a tile. With six frames and
    // more = 3, tile 5 shows "+3" and the others get 0.
    const std::int64_t extra = i + 1 == layout.frames.size() ? layout.more : 0;
    std::optional<MVMediaPhase> fixed;
    // The phase list may be shorter than the album; tiles beyond its end have no fixed phase.
    if (phases && i < phases->size()) fixed = (*phases)[i];
    ui::View face = MVMediaPicture{.source = mvMediaSource(item),
                                   .size = s,
                                   .ring = false,
                                   .post = postId,
                                   .decoration = MVMediaDecoration::none,
                                   .video = item.isVideo(),
                                   .fixed = fixed,
                                   .retryDisc = MVMediaMetrics::tileRetryDisc};
    // The duration is left off a tile that carries the "+N" cover, so the two never overlap.
    if (item.isVideo() && extra == 0 && item.duration)
      face = face.overlay(ui::View(MVMediaCapsule{.text = MVChatMedia::durationText(
                                                      *item.duration, env.get<mvFormatters>(),
                                                      env.get<appLanguage>()),
                                                  .glyph = "play.fill"})
                              .padding(MVMediaMetrics::capsuleInset),
                          ui::Alignment::bottomLeading());
    // The cover takes no touches, so a tap on it still reaches the tile beneath.
    if (extra >= 1)
      face = face.overlay(
          ui::ZStack({ui::View(MVChatColor::mediaMore),
                      ui::Text(std::string(1, '+').append(std::to_string(extra)))
                          .font(mvFont(MVFace::fredokaSemiBold, 24, ui::TextStyle::title2))
                          .monospacedDigit()
                          .foregroundStyle(MVChatColor::onMedia)
                          .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1))})
              .allowsHitTesting(false));
    // Tiles are cut to plain rectangles here; the rounded corners are applied once, to the whole
    // album, further down.
    face = face.frame(s.width, s.height).modifier(ui::clipShape(ui::Rectangle(), false));
    const std::string label = words.tile(static_cast<long long>(i) + 1, count, item.isVideo(),
                                         item.duration, extra, item.alt);
    // With nothing to open, the tile is announced as an image and is not a button.
    if (!onOpen)
      return face.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(label)
          .accessibilityAddTraits(ui::AccessibilityTrait::image);
    // The index is worked out now and stored in the action, so a tap needs no search. The haptic
    // plays before the callback runs.
    return ui::Button(face,
                      [haptics, device, on = onOpen, index = indexOf(items, item, i)] {
                        haptics.play(MVHaptic::controlTap, device);
                        on(index);
                      })
        .buttonStyle(MVMediaPressStyle{ui::Rectangle()})
        .accessibilityLabel(label)
        .accessibilityHint(words.opensFullScreen())
        .modifier(mvMediaRotorActions(rotor));
  };

  // Counts the images; the remaining visual items are count - photos. Both include items hidden
  // behind "+N", so the album label describes the whole post.
  long long photos = 0;
  for (const auto& m : shown) photos += m.kind == MVChatMedia::Kind::image ? 1 : 0;
  ui::View clock;
  if (time)
    clock = ui::View(MVMediaCapsule{.text = *time, .pending = pending})
                .padding(MVMediaMetrics::capsuleInset);
  // The edge and the time capsule are overlaid after the clip, so the rounded shape does not cut
  // them. The tiles stay separately reachable inside the labelled album.
  return ui::View(MVMediaMosaicStack{layout, tile})
      .frame(width, layout.height)
      .clipShape(shape)
      .overlay(MVMediaEdge{shape})
      .overlay(clock, ui::Alignment::bottomTrailing())
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(words.album(photos, count - photos));
}

// Arranges the tiles with nested stacks. Only the width and height of each frame are used;
// positions come from the stacks and the gap, so the frames have to be sized with that same gap to
// fill the album.
ui::View MVMediaMosaicStack::body(ui::Context&) const {
  using T = MVMediaMosaic::Template;
  const double gap = MVMediaMetrics::gap;
  const auto at = [this](std::size_t k) -> ui::View {
    // A template may name more tiles than there are frames; the surplus places become empty views
    // instead of reading past the list.
    if (k >= layout.frames.size()) return ui::View();
    const ui::Rect& f = layout.frames[k];
    return tile(k, {f.width, f.height}).frame(f.width, f.height);
  };
  const auto row = [gap](std::vector<ui::View> v) {
    return ui::HStack({.spacing = gap}, std::move(v));
  };
  const auto column = [gap](std::vector<ui::View> v) {
    return ui::VStack({.spacing = gap}, std::move(v));
  };
  // Each template numbers its tiles in reading order, except threeBeside, where tile 0 stands
  // beside a column of 1 and 2. The last tile, which may carry the count, is therefore at the
  // bottom trailing end.
  switch (layout.templ) {
    case T::pairTall:
    case T::pair:
      return row({at(0), at(1)});
    case T::threeBeside:
      return row({at(0), column({at(1), at(2)})});
    case T::threeUnder:
      return column({at(0), row({at(1), at(2)})});
    case T::grid:
      return column({row({at(0), at(1)}), row({at(2), at(3)})});
    case T::fourUnder:
      return column({at(0), row({at(1), at(2), at(3)})});
    case T::fiveRows:
      return column({row({at(0), at(1)}), row({at(2), at(3), at(4)})});
    case T::sixRows:
      return column({row({at(0), at(1), at(2)}), row({at(3), at(4), at(5)})});
  }
  return ui::View();
}

}  // namespace MarvaneDesign
