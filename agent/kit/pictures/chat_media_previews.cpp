/*
 * Builds chat messages out of invented addresses and hands them to MVChatMediaBlock with a load
 * phase already chosen for each tile. Both screens start with warmed, which returns the sample
 * placeholders in a fixed order that the rest relies on: entry 0 serves wide pictures and videos,
 * entry 1 tall pictures, entry 2 the tiny one. The states screen wraps each block in a
 * SampleBubble, which works out the spacing and corners around it. The albums screen spells each
 * album as a string of letters and sets the blocks straight into a two-column grid.
 */
#include "agent/kit/pictures/chat_media_previews.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/chat_media_block.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/media_picture.hpp"
#include "platform/json/base64.hpp"

namespace MarvaneDesign {

namespace {

// A reserved domain that never resolves.
constexpr std::string_view kSampleDomain = "https://media.marvane.invalid/";

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Callers pick entries by position, so a new text belongs at the end.
const std::vector<std::string>& placeholderTexts() {
  static const std::vector<std::string> texts{
      "Z2oiTZK7aIVFiFl4lNh4i3qoiZWY",          // warm, wide
      "I+chTRBtiEpmVXaVBnqGiIW0dA==",          // cool, tall
      "q2geRRK4pXeMl3pZZ0Rzd0iHWScmpJJ4mQ==",  // rose
  };
  return texts;
}

// An index past the end gives no hash instead of reading outside the list, so the sample builders
// also accept a short or empty list.
std::optional<platform::Bytes> hashAt(const std::vector<std::optional<platform::Bytes>>& h,
                                      std::size_t i) {
  return i < h.size() ? h[i] : std::nullopt;
}

std::string address(const std::string& name) { return std::string(kSampleDomain) + name; }

ui::Font chatFont(MVChatType::Weight weight, double size, ui::TextStyle style) {
  return mvFont(MVChatType::faceName(weight), size, style);
}

// Decodes the placeholders into the store's cache when there is one, so that the first frame
// already has them.
std::vector<std::optional<platform::Bytes>> warmed(const ui::EnvironmentValues& env) {
  auto hashes = mvSamplePlaceholders();
  // A hash that does not decode is emptied in place, not erased, so the later entries keep their
  // positions. Without a store the hashes are returned undecoded.
  if (const auto store = env.get<mvMediaStore>())
    for (auto& h : hashes)
      if (h && !store->decodeNow(*h)) h.reset();
  return hashes;
}

// One message bubble, stacked from the top as name tag, media, caption and reaction chips, where
// all but the media are optional. The states screen fills it by position, so reordering the fields
// would change what its entries mean.
struct SampleBubble {
  std::string time;
  std::vector<MVChatMedia> items;
  // One entry for each item, in the same order.
  std::vector<std::optional<MVMediaPhase>> phases;
  std::optional<std::string> caption{};
  std::vector<MVChatBubble::Reaction> reactions{};
  bool continues = false;  // continues the sender's previous bubble

  ui::View body(ui::Context&) const {
    // A continuing bubble has a first corner of 8 instead of 18. The same shape is used for the
    // fill and the border, and the radii also feed the media corners below, so the three stay in
    // step.
    const ui::CornerRadii radii{continues ? 8.0 : 18.0, 6, 18, 18};
    const ui::Shape shape = ui::UnevenRoundedRectangle(radii);
    const bool tag = !continues;
    // True only when the chips follow a caption. Straight under the media, the gap comes from the
    // media's own bottom inset instead.
    const bool chips = caption && !reactions.empty();
    std::vector<ui::View> content;
    if (tag)
      content.push_back(ui::Text("Admin")
                            .font(chatFont(MVChatType::Weight::bold, 13, ui::TextStyle::footnote))
                            .foregroundStyle(MVChatColor::sunInk)
                            .padding(ui::EdgeInsets{1, 8, 1, 8})
                            .background(ui::fill(ui::RoundedRectangle(6), MVChatColor::sunTint))
                            .padding(ui::Edges::only(ui::Edge::bottom), 4));
    // The media reaches the bubble's lower edge only as the last child, and its upper edge only
    // when no tag stands above it. The inner corners follow from these two facts.
    const bool touchesBottom = !caption && reactions.empty();
    const auto corners =
        MVMediaCorners::inside(radii, {.touchingTop = !tag, .touchingBottom = touchesBottom});
    // Negative insets pull the media out into the bubble's padding of 8 above and below and 12 at
    // the sides. As the last child it gets 8 - 4 = 4 points to the bottom edge, the same as 12 - 8
    // = 4 at each side. A caption below it needs a gap of 8, chips a gap of 6.
    const double bottom = caption ? 8 : (reactions.empty() ? -4 : 6);
    // The time goes on the media only when there is no caption, because a caption ends with the
    // time itself and it would otherwise appear twice.
    content.push_back(
        ui::View(MVChatMediaBlock{.items = items,
                                  .corners = corners,
                                  .time = caption ? std::nullopt : std::optional<std::string>(time),
                                  .phases = phases})
            .padding(ui::EdgeInsets{tag ? 2.0 : -4.0, -8, bottom, -8}));
    // Fixed in height but not in width, so a long caption wraps and shows all its lines instead of
    // being cut.
    if (caption)
      content.push_back(ui::Text(*caption + "  " + time)
                            .font(chatFont(MVChatType::Weight::regular, 16, ui::TextStyle::body))
                            .foregroundStyle(MVChatColor::text)
                            .fixedSize({.horizontal = false, .vertical = true}));
    // Either way 6 points separate the chips from what is above: added here after a caption,
    // already present in the media's bottom inset without one.
    if (!reactions.empty())
      content.push_back(ui::View(MVChatChips{.reactions = reactions})
                            .padding(ui::Edges::only(ui::Edge::top), chips ? 6 : 0));
    // Equal minimum and maximum pin the width to 280. The padding leaves 280 - 24 = 256 points for
    // text, and the media's side insets of -8 widen it to 272, the width given to the sample
    // items. Changing one of these numbers means changing the others.
    return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                      std::move(content))
        .padding(ui::EdgeInsets{8, 12, 8, 12})
        .frame({.minWidth = 280, .maxWidth = 280, .alignment = ui::Alignment::leading()})
        .background(ui::fill(shape, MVChatColor::bubbleWarm))
        .overlay(ui::strokeBorder(shape, MVChatColor::line, 2));
  }
};

// The number becomes part of the address, so each state has an address of its own. Without an
// aspect the shape has to come from the pixels, as for the tiny picture.
MVChatMedia statePicture(int n, std::optional<double> aspect, std::optional<platform::Bytes> hash) {
  return {.kind = MVChatMedia::Kind::image,
          .url = address("state" + std::to_string(n) + ".jpg"),
          .aspect = aspect,
          .width = 272,
          .hash = std::move(hash)};
}

// The film and its poster get separate addresses with the same number. The hash is the only
// picture data a sample video carries.
MVChatMedia stateVideo(int n, double duration, std::optional<platform::Bytes> hash) {
  return {.kind = MVChatMedia::Kind::video,
          .url = address("state" + std::to_string(n) + ".mp4"),
          .poster = address("poster" + std::to_string(n) + ".jpg"),
          .aspect = 16.0 / 9.0,
          .duration = duration,
          .width = 272,
          .hash = std::move(hash)};
}

}  // namespace

std::vector<std::optional<platform::Bytes>> mvSamplePlaceholders(
    const std::vector<std::string>& texts) {
  std::vector<std::optional<platform::Bytes>> out;
  // Adds one entry for each text even when decoding fails, so positions in the result match
  // positions in the texts.
  for (const auto& t : texts) out.push_back(platform::json::base64Decode(t));
  return out;
}

std::vector<std::optional<platform::Bytes>> mvSamplePlaceholders() {
  return mvSamplePlaceholders(placeholderTexts());
}

// The shape also picks the placeholder, so that its proportions suit the tile: entry 1 for tall,
// entry 0 for wide.
MVChatMedia mvSamplePicture(int number, bool tall,
                            const std::vector<std::optional<platform::Bytes>>& hashes) {
  return {.kind = MVChatMedia::Kind::image,
          .url = address("state" + std::to_string(number) + ".jpg"),
          .aspect = tall ? 0.8 : 1.5,
          .width = 272,
          .hash = hashAt(hashes, tall ? 1 : 0)};
}

MVChatMedia mvSampleVideo(int number, const std::vector<std::optional<platform::Bytes>>& hashes) {
  MVChatMedia v = stateVideo(number, 24, hashAt(hashes, 0));
  return v;
}

ui::View MVChatMediaStatesPreview::body(ui::Context& ctx) const {
  const auto h = warmed(ctx.environment());
  using P = MVMediaPhase;
  // Starts as an ordinary state picture with no aspect, then gets its own address and a pixel size
  // of 180 by 180, from which mvMediaSource works out an aspect of 1.
  MVChatMedia tiny = statePicture(7, std::nullopt, hashAt(h, 2));
  tiny.url = address("tiny.png");
  tiny.pixels = ui::Size{180, 180};
  // The values follow SampleBubble's field order, so a later field can be reached only by filling
  // the earlier ones: the 09:12 bubble passes an empty caption to get to its reactions, and the
  // 09:13 bubble passes empty reactions to set `continues`.
  const std::vector<ui::View> bubbles{
      SampleBubble{"09:00",
                   {statePicture(1, 4.0 / 3, hashAt(h, 0))},
                   {P::placeholder()},
                   "Placeholder: the ThumbHash at once."},
      SampleBubble{"09:01",
                   {statePicture(2, 1.91, hashAt(h, 0))},
                   {P::loading(0.4)},
                   "Still loading after 1.2 s: the ring."},
      SampleBubble{"09:12",
                   {statePicture(3, 9.0 / 16, hashAt(h, 1))},
                   {P::failed()},
                   std::nullopt,
                   {{"\U0001F64F", 9, false}, {"\u2764\uFE0F", 4, true}}},
      SampleBubble{"09:13",
                   {statePicture(4, 1, std::nullopt)},
                   {P::failed()},
                   "Failed, no ThumbHash.",
                   {},
                   true},
      SampleBubble{"21:00",
                   {stateVideo(5, 84, hashAt(h, 0))},
                   {P::placeholder()},
                   "Set up Sleep mode in a minute."},
      SampleBubble{"21:05", {stateVideo(6, 48, hashAt(h, 0))}, {P::placeholder()}},
      SampleBubble{"21:06", {tiny}, {P::placeholder()}, "A tiny picture."},
  };
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10}, bubbles)
      .padding(12)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(MVChatColor::page);
}

ui::View MVChatMediaAlbumsPreview::body(ui::Context& ctx) const {
  const auto h = warmed(ctx.environment());
  // T a tall picture, W a wide one, V a video.
  const std::vector<std::string> albums{"TT",   "WT",    "TWT",    "WTT",      "TWTW",
                                        "WTTW", "WVTWT", "WTWTWT", "WVWTWTWT", "WTWTWTWTWT"};
  std::vector<ui::View> cells;
  for (std::size_t a = 0; a < albums.size(); ++a) {
    std::vector<MVChatMedia> items;
    for (std::size_t i = 0; i < albums[a].size(); ++i) {
      const char c = albums[a][i];
      // Numbering restarts at 1 in each album, so addresses differ within an album but repeat
      // between albums.
      const int number = static_cast<int>(i) + 1;
      items.push_back(c == 'V' ? mvSampleVideo(number, h) : mvSamplePicture(number, c == 'T', h));
    }
    // Every tile gets a phase because a missing entry would start a real load.
    std::vector<std::optional<MVMediaPhase>> phases(items.size(), MVMediaPhase::placeholder());
    // Album 7 is the six-item WTWTWT, so index 3 exists and is its second tall picture. Reordering
    // or shortening the list above can move the failed tile or put this index out of range.
    if (a == 7) phases[3] = MVMediaPhase::failed();
    // The small number above each block is its item count. Only album 8, with eight items, shows a
    // time.
    cells.push_back(
        ui::VStack(
            {.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
            {ui::Text(std::to_string(items.size()))
                 .font(chatFont(MVChatType::Weight::regular, 13, ui::TextStyle::footnote))
                 .foregroundStyle(MVChatColor::text3),
             MVChatMediaBlock{.items = items,
                              .time = a == 8 ? std::optional<std::string>("12:30") : std::nullopt,
                              .phases = phases,
                              .onOpen = [](std::size_t) {}}})
            .frame({.minWidth = 272, .maxWidth = 272, .alignment = ui::Alignment::topLeading()}));
  }
  std::vector<std::vector<ui::View>> rows;
  // Takes the cells in pairs, so the number of albums must stay even: ten give five rows, while an
  // eleventh alone would make cells[i + 1] read past the end.
  for (std::size_t i = 0; i < cells.size(); i += 2) rows.push_back({cells[i], cells[i + 1]});
  return ui::Grid({.alignment = ui::Alignment::topLeading(),
                   .horizontalSpacing = 12,
                   .verticalSpacing = 12},
                  std::move(rows))
      .padding(12)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(MVChatColor::bubbleWarm);
}

}  // namespace MarvaneDesign
