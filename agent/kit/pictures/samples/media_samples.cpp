/*
 * Builds sample screens from fixed data and lists them in a table of name, size and builder, so a
 * screen is made only when its builder is called. The chat screen passes its items and phases
 * through bubble, which turns them into one message each. The viewer screen fills a shared model
 * and hands it to ViewerSample, whose body reads everything it draws from that model. Phases are
 * given explicitly in both, so what a picture shows does not depend on a load.
 */
#include "agent/kit/pictures/samples/media_samples.hpp"

#include <memory>
#include <string>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/chat_media_block.hpp"
#include "agent/kit/pictures/chat_media_previews.hpp"
#include "agent/kit/pictures/emoji_picker.hpp"
#include "agent/kit/pictures/media_metrics.hpp"
#include "agent/kit/pictures/media_toast.hpp"
#include "agent/kit/pictures/media_viewer_model.hpp"
#include "agent/kit/pictures/media_words.hpp"
#include "agent/kit/pictures/person_name.hpp"
#include "agent/kit/pictures/photo_face.hpp"

namespace MarvaneDesign::look {

namespace {

using P = MVMediaPhase;

// The weight is chosen through the face's name and not by a separate weight argument; every size
// is tied to the body text style.
ui::Font chatFont(MVChatType::Weight w, double size) {
  return ui::Font::custom(MVChatType::faceName(w), size, ui::TextStyle::body);
}

// A message bubble of the chat sample: the sender's name, the media pulled out to the
// bubble's edges, and an optional caption.
ui::View bubble(bool mine, const std::string& who, std::vector<MVChatMedia> items,
                std::vector<std::optional<P>> phases, const std::string& time,
                std::optional<std::string> caption = std::nullopt) {
  // Three corners get 18 and one gets 6: the third value for the user's own messages, the second
  // for the others. The same radii shape the bubble and are the base for the media's corners, so
  // both must come from this one value.
  const ui::CornerRadii radii =
      mine ? ui::CornerRadii{18, 18, 6, 18} : ui::CornerRadii{18, 6, 18, 18};
  const ui::Shape shape = ui::UnevenRoundedRectangle(radii);
  // Without a sender's name the media is the first content and touches the top; without a caption
  // it is the last and touches the bottom. The paddings of the media block below depend on the
  // same two conditions and have to change together with these.
  const auto corners =
      MVMediaCorners::inside(radii, {.touchingTop = who.empty(), .touchingBottom = !caption});
  std::vector<ui::View> content;
  if (!who.empty())
    content.push_back(ui::Text(who)
                          .font(chatFont(MVChatType::Weight::bold, 13))
                          .foregroundStyle(MVColor::brandInk)
                          .padding(ui::Edges::only(ui::Edge::bottom), 6));
  // The negative insets take back part of the bubble's own padding of 8 and 12: at the sides 12 -
  // 8 leaves 4, and where the media touches the top or bottom 8 - 4 leaves 4 as well. With a
  // caption the block gets no time, because the caption's text ends with it, and 6 points keep the
  // two apart. The post key is made from the time, so bubbles need different times to have
  // different keys.
  content.push_back(
      ui::View(MVChatMediaBlock{.items = std::move(items),
                                .corners = corners,
                                .time = caption ? std::nullopt : std::optional<std::string>(time),
                                .pending = mine && !caption,
                                .post = "sample-" + time,
                                .phases = std::move(phases),
                                .onOpen = [](std::size_t) {}})
          .padding(ui::EdgeInsets{who.empty() ? -4.0 : 0, -8, caption ? 6.0 : -4, -8}));
  if (caption)
    content.push_back(ui::Text(*caption + "  " + time)
                          .font(chatFont(MVChatType::Weight::regular, 15))
                          .foregroundStyle(MVColor::text)
                          .fixedSize({.horizontal = false, .vertical = true}));
  const ui::View b = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                std::move(content))
                         .padding(ui::EdgeInsets{8, 12, 8, 12})
                         .background(ui::fill(shape, mine ? MVColor::brandTint : MVColor::surface))
                         .overlay(ui::strokeBorder(shape, MVColor::line, 1));
  // The spacer takes the free width on one side, which pushes the user's own bubble to the
  // trailing end and the others to the leading end.
  return ui::HStack({mine ? ui::Spacer() : b, mine ? b : ui::Spacer()});
}

// Four bubbles cover different cases of the media block: one photo with name and caption, three
// items of the user's own with a tile at 0.6 of its load, a single video with neither name nor
// caption, and an album of eight with a failed tile.
ui::View chatSample() {
  const auto h = mvSamplePlaceholders();
  MVChatMedia photo = mvSamplePicture(1, false, h);
  // The 4.0 keeps the division in floating point; 4 / 3 in integers would be 1 and make the photo
  // square.
  photo.aspect = 4.0 / 3;
  photo.width = 240;
  MVChatMedia video = mvSampleVideo(2, h);
  video.duration = 84;
  video.width = 240;
  std::vector<MVChatMedia> album;
  for (int i = 0; i < 8; ++i) {
    // Index 1 becomes the video before the remainder is looked at, so true reaches mvSamplePicture
    // for the indices 3, 5 and 7.
    MVChatMedia m = i == 1 ? mvSampleVideo(i + 1, h) : mvSamplePicture(i + 1, i % 2 == 1, h);
    m.width = 240;
    album.push_back(m);
  }
  // Copies picture, video, picture from the front; the album itself stays whole for the last
  // bubble.
  std::vector<MVChatMedia> trio(album.begin(), album.begin() + 3);
  // The album has eight items but five phases: the mosaic lays eight items out as five tiles and
  // counts the other three as more, so these have no tile of their own that a phase could apply
  // to.
  return ui::VStack(
             {.spacing = 10},
             {bubble(false, "Robin", {photo}, {P::ready()}, "09:41", "Sunrise over the lake."),
              bubble(true, "", trio, {P::placeholder(), P::loading(0.6), P::placeholder()},
                     "09:42"),
              bubble(false, "", {video}, {P::placeholder()}, "09:44"),
              bubble(false, "Robin", album,
                     {P::placeholder(), P::placeholder(), P::failed(), P::placeholder(),
                      P::placeholder()},
                     "09:45")})
      .padding(12)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(MVColor::page);
}

// A round glass button of the viewer.
ui::View glassButton(const std::string& symbol, const std::string& label) {
  // Only the look of a button: no action is attached. The label gives the element its spoken name,
  // as the symbol carries no words.
  return ui::Symbol(symbol)
      .font(ui::Font::system(15, ui::FontWeight::bold))
      .foregroundStyle(MVChatColor::viewerText)
      .frame(36, 36)
      .background(ui::fill(ui::Circle(), MVChatColor::viewerGlass))
      .accessibilityElement()
      .accessibilityLabel(label);
}

// Draws one page of the viewer: the picture in the middle, a title bar above and a band with
// caption, reactions and quick emoji below. The model is held by shared pointer, so copies of this
// view show the same page. It must be set and hold at least one item, since body reads the current
// item unconditionally.
struct ViewerSample {
  std::shared_ptr<MVMediaViewerModel> model;
  ui::View body(ui::Context& ctx) const {
    // Ties the view to the model, so that a change the model announces draws the body again.
    ctx.observe(*model);
    const MVMediaWords words(ctx.environment());
    const auto& items = model->items();
    const auto page = static_cast<std::size_t>(model->page());
    // A page outside the list makes at() throw instead of reading past the end; a negative page
    // would have become a huge index in the cast above.
    const MVMediaViewerItem& item = items.at(page);
    const double width = 390;
    // A missing aspect counts as 1, which makes the picture 390 × 390; an aspect of 1.5 gives a
    // height of 260.
    const double ratio = item.aspect.value_or(1);
    const ui::Size size{width, std::round(width / ratio)};
    // For a video the item's url is the clip and the still comes from its poster, which may be
    // absent; for a picture the url is the still itself. Wrapping url in an optional gives both
    // arms of each conditional the same type. The fixed phase keeps the picture from loading.
    const ui::View picture = MVMediaPicture{
        .source = {.picture = item.video() ? item.poster : std::optional(item.url),
                   .video = item.video() ? std::optional(item.url) : std::nullopt,
                   .hash = item.hash,
                   .aspect = item.aspect},
        .size = size,
        .decoration = item.video() ? MVMediaDecoration::playDisc : MVMediaDecoration::none,
        .video = item.video(),
        .fixed = P::placeholder()};
    std::vector<ui::View> chips;
    // Each chip brings its own trailing gap, which is why the row that takes them has a spacing of
    // 0. The user's own reaction differs by fill and ring; the others get an empty view as
    // overlay.
    for (const auto& r : model->reactions())
      chips.push_back(
          ui::HStack({.spacing = 4}, {ui::Text(r.emoji).font(ui::Font::system(14)),
                                      ui::Text(std::to_string(r.count))
                                          .font(chatFont(MVChatType::Weight::bold, 13))
                                          .foregroundStyle(MVChatColor::viewerChipCount)})
              .padding(ui::EdgeInsets{4, 10, 4, 10})
              .background(ui::fill(ui::Capsule(),
                                   r.mine ? MVChatColor::viewerChipMine : MVChatColor::viewerChip))
              .overlay(r.mine ? ui::strokeBorder(ui::Capsule(), MVChatColor::viewerChipRing, 1.5)
                              : ui::View())
              .padding(ui::Edges::only(ui::Edge::trailing), MVMediaMetrics::afterChip));
    std::vector<ui::View> quick;
    for (const auto& e : model->quick())
      quick.push_back(ui::Text(e).font(ui::Font::system(24)).frame(40, 40));
    // Added after the loop, so the plus stands last and is there even when the model offers no
    // quick emoji.
    quick.push_back(glassButton("plus", words.moreReactions()));
    // Pages count from 0 but the position is worded from 1: page 1 of four items is passed as 2
    // and 4.
    const ui::View top =
        ui::HStack(
            {.spacing = 12},
            {glassButton("xmark", words.close()),
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                        {ui::Text(model->title())
                             .font(mvFont(MVFace::nunitoExtraBold, 16))
                             .foregroundStyle(MVChatColor::viewerText),
                         ui::Text(words.position(model->when(), static_cast<long long>(page) + 1,
                                                 static_cast<long long>(items.size())))
                             .font(chatFont(MVChatType::Weight::medium, 12))
                             .foregroundStyle(MVChatColor::viewerTimes)}),
             ui::Spacer(), glassButton("square.and.arrow.up", words.share(item.video()))})
            .padding(ui::EdgeInsets{14, 16, 14, 16});
    // The distances between the rows differ, so they are top paddings of the rows and the stack's
    // own spacing is 0. The chips and quick emoji are moved in here and must not be used
    // afterwards.
    const ui::View bottom =
        ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                   {ui::Text(model->caption())
                        .font(chatFont(MVChatType::Weight::regular, 15))
                        .foregroundStyle(MVChatColor::viewerTextSoft)
                        .lineLimit(3)
                        .padding(ui::Edges::only(ui::Edge::top), MVMediaMetrics::toCaption),
                    ui::HStack({.spacing = 0}, std::move(chips))
                        .padding(ui::Edges::only(ui::Edge::top), MVMediaMetrics::toReactions),
                    ui::HStack({.spacing = 4}, std::move(quick))
                        .padding(ui::EdgeInsets{4, 8, 4, 8})
                        .background(ui::fill(ui::Capsule(), MVChatColor::viewerTapback))
                        .padding(ui::Edges::only(ui::Edge::top), 12)
                        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                        .accessibilityLabel(words.quickReactions())})
            .padding(ui::EdgeInsets{8, 16, 20, 16})
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
            .background(MVChatColor::viewerBand);
    // Later children lie over earlier ones: the floor, the picture, then the bars. The spacer
    // between the bars holds them at the top and bottom edges.
    return ui::ZStack({ui::View(MVChatColor::viewerFloor), picture,
                       ui::VStack({top, ui::Spacer(), bottom})})
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
  }
};

// Four items with the video at index 2. Opening at index 1 shows a picture that has neighbours on
// both sides.
ui::View viewerSample() {
  const auto h = mvSamplePlaceholders();
  std::vector<MVMediaViewerItem> items;
  for (int i = 0; i < 4; ++i) {
    MVChatMedia m = i == 2 ? mvSampleVideo(i + 1, h) : mvSamplePicture(i + 1, i == 3, h);
    items.push_back(MVMediaViewerItem::from(m));
  }
  // Of the three reactions only the one counted 4 is the user's own, so both chip styles appear
  // side by side.
  auto model = std::make_shared<MVMediaViewerModel>(MVMediaViewerModel::Made{
      .post = "sample-post",
      .items = items,
      .start = 1,
      .title = "Team Leaf",
      .when = "Yesterday, 21:00",
      .caption = "Day 30 on the trail. The morning walk is the best part of it now.",
      .reactions = {{"\U0001F64F", 9, false}, {"\u2764\uFE0F", 4, true}, {"\U0001F525", 2, false}},
      .quick = {"\u2764\uFE0F", "\U0001F64F", "\U0001F525", "\U0001F44F", "\U0001F62E"},
      .picker = {}});
  return ViewerSample{model};
}

// The user's own emoji repeats the third of the ten entries, so the grid has a chosen cell to
// show.
ui::View pickerSample() {
  return MVMediaEmojiPicker{
      .emojis = {"\u2764\uFE0F", "\U0001F64F", "\U0001F525", "\U0001F44F", "\U0001F62E",
                 "\U0001F622", "\U0001F602", "\U0001F4AA", "\U0001F31F", "\U0001F331"},
      .mine = "\U0001F525"};
}

// Faces before their pictures come (no photo memory here: each shows its placeholder), at the
// sizes rows, cards and stages use, over a person's name block.
ui::View peopleSample() {
  std::vector<ui::View> faces;
  for (const double size : {28.0, 44.0, 64.0, 96.0}) {
    // The letter grows with the face: 96 / 2.4 gives a font size of 40, and 28 / 2.4 gives about
    // 11.7.
    faces.push_back(MVPhotoFace{
        .url = "https://people.example/ada.jpg",
        .size = size,
        .placeholder = ui::View(ui::fill(ui::Circle(), MVChatColor::mediaFill))
                           .overlay(ui::Text("A").font(mvFont(MVFace::nunitoBlack, size / 2.4)))});
  }
  return ui::VStack({.spacing = 18},
                    {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 16},
                                std::move(faces)),
                     MVPersonName{
                         .name = "Ada Lovelace", .since = "Here since March", .you = "That's you"}})
      .padding(20);
}

}  // namespace

// The builders are local to this source file, so a new sample can be reached only through a row
// here. The first two rows use lambdas because their previews are structs that have to be turned
// into a view; the other rows name their builder directly.
std::vector<ui::samples::SampleView> pictureSamples() {
  return {
      {"chat-media-states", {304, 1960}, [] { return ui::View(MVChatMediaStatesPreview{}); }},
      {"chat-media-albums", {580, 1580}, [] { return ui::View(MVChatMediaAlbumsPreview{}); }},
      {"media-toasts", {360, 330}, mvMediaToastPreview},
      {"media-chat", {380, 1060}, chatSample},
      {"media-viewer", {390, 760}, viewerSample},
      {"emoji-picker", {360, 220}, pickerSample},
      {"people-photo-faces", {360, 260}, peopleSample},
  };
}

}  // namespace MarvaneDesign::look
