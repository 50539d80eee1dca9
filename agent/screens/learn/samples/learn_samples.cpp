/*
 * Builds the learning views with fixed sample data and offers them as a list of named samples,
 * each with a size and a callable that makes its view. The builders share onPage for the padded
 * page background, and the ones that take a layout put it into the environment around their own
 * content. For the wide samples that also need a page width, wide wraps the finished page. The
 * loaded pictures come from a source that answers from memory, reached through an environment
 * link, so those samples need no network. Callbacks are empty, since only the look matters here.
 */
#include "agent/screens/learn/samples/learn_samples.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/design/content/learn_tone.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/learn/bead_legend.hpp"
#include "agent/screens/learn/course_list_row.hpp"
#include "agent/screens/learn/course_path.hpp"
#include "agent/screens/learn/course_trail.hpp"
#include "agent/screens/learn/learn_art.hpp"
#include "agent/screens/learn/learn_art_link.hpp"
#include "agent/screens/learn/learn_banner.hpp"
#include "agent/screens/learn/learn_ring.hpp"
#include "agent/screens/learn/lesson_bar.hpp"
#include "agent/screens/learn/lesson_beads_row.hpp"
#include "agent/screens/learn/lesson_meta.hpp"
#include "agent/screens/learn/outline_row.hpp"
#include "agent/screens/learn/part_dots.hpp"
#include "agent/screens/learn/path_next_card.hpp"
#include "agent/screens/learn/takeaways.hpp"
#include "agent/screens/learn/try_this.hpp"
#include "agent/screens/learn/up_next_card.hpp"

namespace MarvaneLearn {

namespace {

using MarvaneDesign::MVLayout;
using MarvaneDesign::MVPageWidth;
using State = MVLessonStone::State;
using Kind = MVLessonBead::Kind;

// The order of the modifiers matters: the padding goes around the content, the frame then grows to
// the whole sample, and the background comes last so that the page colour fills that frame and not
// just the content. Top alignment keeps short content at the upper edge instead of in the middle.
ui::View onPage(ui::View content) {
  return content.padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// Layout and page width are separate environment values, so a wide layout alone does not make a
// wide page. The width stays regular unless the caller asks for more, as the wide course path
// does.
ui::View wide(ui::View content, MVPageWidth width = MVPageWidth::regular) {
  return content.environment<MarvaneDesign::mvLayout>(MVLayout::wide)
      .environment<MarvaneDesign::mvPageWidth>(width);
}

// The current step counts from zero while the spoken text counts from one: current = 2 goes with
// "Step 3 of 5", and done = 2 covers steps 0 and 1. The description is a plain string, so change
// it by hand along with the numbers. The second outline row leaves its number out to show the
// unnumbered form.
ui::View lessonBlocks() {
  return onPage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
      {MVLessonBar{.steps = 5, .done = 2, .current = 2, .description = "Step 3 of 5"},
       MVMeta{.text = "6 minute read, with a short check at the end", .systemImage = "clock"},
       MVTakeaways{.eyebrow = "Takeaways",
                   .items = {"An urge rises, peaks and falls, like a wave.",
                             "Naming the feeling takes some of its pull away."}},
       MVOutlineRow{.number = 3, .title = "What an urge is, and why it passes"},
       MVOutlineRow{.title = "Check yourself"}}));
}

// The layout is set on the block itself, inside the page. The page width is left alone, so the
// wide sample of this block differs from the phone one in layout and sample size only.
ui::View tryThis(MVLayout layout) {
  ui::View block = MVTryThis{.eyebrow = "Try this",
                             .text = "Next time an urge comes, breathe out for a count of six.",
                             .action = "Start",
                             .systemImage = "wind",
                             .onAction = [] {}};
  return onPage(block.environment<MarvaneDesign::mvLayout>(layout));
}

// The first three stones share one number and one side, so the state is all that differs between
// them.
ui::View stones() {
  std::vector<ui::View> row;
  for (const State s : {State::read, State::next, State::upcoming})
    row.push_back(MVLessonStone{.state = s, .number = 1234, .side = 58});
  // The fourth stone is the smaller 48 size and the only highlighted one; its state matches the
  // third stone's.
  row.push_back(
      MVLessonStone{.state = State::upcoming, .number = 7, .side = 48, .highlighted = true});
  // The spoken "2 of 5 read" counts just the two read beads of the five; the started one is not
  // included. Keep the string in step with the list when either changes.
  return onPage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
      {ui::HStack({.spacing = 24}, std::move(row)).padding(ui::Edges::only(ui::Edge::top), 10),
       MVLessonBeads{.beads = {Kind::read, Kind::read, Kind::started, Kind::notYet, Kind::notYet},
                     .side = 10,
                     .description = "2 of 5 read"},
       MVBeadLegend{.entries = {{Kind::read, "Read"},
                                {Kind::started, "Started"},
                                {Kind::notYet, "Not yet opened"}}}}));
}

// Passed as the art callback of the course rows and of the up next card. The calling view chooses
// the side, so one function serves each size; a course row asks for 48 on a phone and 60 when
// wide. The corner radius stays 12 whatever the side.
ui::View courseArt(double side) {
  return MarvaneDesign::MVCourseTile{
      .iconKey = "brain", .tone = MarvaneDesign::MVLearnTone::grape, .size = side, .radius = 12};
}

// Both families get the same data, including the line of text that a phone row leaves out, so the
// two samples can be compared directly.
ui::View courseRows(MVLayout layout) {
  // The lambda takes its strings and beads by value and moves them into the row, so each call owns
  // its data and nothing refers back to the temporaries in the list below.
  auto row = [](std::string n, std::string title, bool started, std::vector<Kind> beads) {
    return MVCourseListRow{.number = std::move(n),
                           .title = std::move(title),
                           .line = "How urges rise and fall, and how to ride them out.",
                           .beads = std::move(beads),
                           .beadsDescription = "progress",
                           .started = started,
                           .description = "course",
                           .art = courseArt};
  };
  // Spacing is zero because each row brings its own padding and hairline; a gap here would add to
  // both.
  return onPage(
      ui::VStack({.spacing = 0}, {row("01", "Urges and how they pass", true,
                                      {Kind::read, Kind::read, Kind::started}),
                                  row("02", "Sleep, screens and the late hours", false,
                                      {Kind::notYet, Kind::notYet, Kind::notYet, Kind::notYet})})
          .environment<MarvaneDesign::mvLayout>(layout));
}

// The fractions include both ends: at 0 only the track shows, and at 1 the arc closes the circle.
ui::View rings() {
  std::vector<ui::View> r;
  for (const double f : {0.0, 0.25, 0.5, 0.8, 1.0})
    r.push_back(MVLearnRing{.fraction = f, .side = 24});
  return onPage(ui::HStack({.spacing = 12}, std::move(r)));
}

// The order of states decides the road: read, read, next, upcoming, upcoming gives a solid stretch
// from a to b and from b to c, then dotted ones. Each id must stay unique, because it names the
// row and its published centre. The long title belongs to b, whose index 1 puts its stone at the
// far side of the swing, where a wrapping title is worth seeing.
std::vector<MVPathItem> pathItems() {
  return {
      {"a", 1, State::read, "What an urge is", "4 min", "Lesson 1, read"},
      {"b", 2, State::read, "Riding the wave of a strong urge without acting on it", "6 min",
       "Lesson 2, read"},
      {"c", 3, State::next, "Naming the feeling", "5 min", "Lesson 3, next"},
      {"d", 4, State::upcoming, "Your own early signs", "7 min", "Lesson 4"},
      {"e", 5, State::upcoming, "A plan for the hard hours", "5 min", "Lesson 5"},
  };
}

// The path sits in a scroll view because its height follows its rows. No openInWindow callback is
// given, so the rows have no context menu here.
ui::View coursePath() {
  return onPage(ui::ScrollView(MVCoursePath{.items = pathItems(),
                                            .onOpen = [](const std::string&) {},
                                            .next = [](const MVPathItem& item) -> ui::View {
                                              // The title comes from the item handed in, so it
                                              // follows a change in pathItems. The line about five
                                              // minutes is fixed text that agrees with item c's "5
                                              // min" only as long as both are edited together.
                                              return MVPathNextCard{
                                                  .eyebrow = "Up next",
                                                  .title = item.title,
                                                  .line = "Five minutes, and a short check.",
                                                  .action = "Start",
                                                  .onAction = [] {}};
                                            }}));
}

// The first dots have current = 2 for "Step 3", counting from zero. The second set has done equal
// to steps and leaves current out, which is the finished case.
ui::View trailAndDots() {
  return onPage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 24},
      {MVCourseTrail{.stones = {State::read, State::read, State::next, State::upcoming},
                     .highlight = 1,
                     .nextLabel = "Now",
                     .description = "Lesson 3 of 4 is next"},
       MVPartDots{.steps = 4, .done = 2, .current = 2, .checkLast = true, .description = "Step 3"},
       MVPartDots{.steps = 6, .done = 6, .description = "All steps done"}}));
}

// One builder covers both forms of the card. With resuming false the optional stays empty and the
// card gets nothing to resume; both callbacks are passed either way.
ui::View upNext(MVLayout layout, bool resuming) {
  std::optional<MVUpNextResume> resume;
  if (resuming)
    resume = MVUpNextResume{.eyebrow = "Lesson 2 of 5",
                            .title = "Riding the wave of a strong urge",
                            .detail = "4 min left",
                            .action = "Resume",
                            .fraction = 0.4,
                            .description = "Resume lesson 2"};
  return onPage(
      ui::View(MVUpNextCard{.eyebrow = "Up next",
                            .title = "Urges and how they pass",
                            .line = "Five short lessons on what an urge is and how it fades.",
                            .meta = "5 lessons, 25 minutes",
                            .action = "Start course",
                            .actionImage = "play.fill",
                            .resume = resume,
                            .onStart = [] {},
                            .onResume = [] {},
                            .art = courseArt})
          .environment<MarvaneDesign::mvLayout>(layout));
}

// Neither an empty list nor a list holding only nullopt names a picture, so both ways of having
// none are covered. Radius 40 on an 80 by 80 box makes a circle. The tallest art is 96, and with
// 16 of page padding above and below it takes 128 of the sample's 140.
ui::View artPlaceholders() {
  using MarvaneDesign::MVLearnTone;
  return onPage(ui::HStack({.spacing = 16}, {MVLearnArt{.urls = {},
                                                        .iconKey = "moon",
                                                        .tone = MVLearnTone::sky,
                                                        .size = {120, 80},
                                                        .radius = 16},
                                             MVLearnArt{.urls = {std::nullopt},
                                                        .iconKey = "compass",
                                                        .tone = MVLearnTone::sun,
                                                        .size = {80, 80},
                                                        .radius = 40},
                                             MVLearnArt{.urls = {},
                                                        .iconKey = "users",
                                                        .tone = MVLearnTone::coral,
                                                        .size = {64, 96},
                                                        .radius = 8}}));
}

// A lesson's picture drawn in code: a pale sky over rolling hills, so the gallery shows what the
// art and the banner look like once their picture is there.
MarvaneMedia::SharedImage sampleLessonPicture() {
  // The picture is twice as wide as high, which is the aspect of 2 that artLoaded states for it.
  // Change the two together.
  constexpr int kWide = 480, kHigh = 240;
  auto b = std::make_shared<MarvaneMedia::Bitmap>();
  b->width = kWide;
  b->height = kHigh;
  // Rows are packed with four bytes to a pixel and no padding: 480 * 4 = 1920 bytes a row, 460800
  // for the whole buffer. The buffer must have this size before the loop takes pointers into it.
  b->bytesPerRow = kWide * 4;
  b->pixels.resize(b->bytesPerRow * kHigh);
  for (int y = 0; y < kHigh; ++y)
    for (int x = 0; x < kWide; ++x) {
      // The row start plus four bytes per column: x = 10, y = 2 begins at byte 2 * 1920 + 40 =
      // 3880.
      std::uint8_t* p = &b->pixels[b->bytesPerRow * static_cast<std::size_t>(y) + x * 4u];
      // The two waves add at most 42 either way, so the ridge stays between 108 and 192. Each
      // column therefore has sky at the top and ground at the bottom.
      const double hill = 150 + 30 * std::sin(x / 70.0) + 12 * std::sin(x / 23.0);
      // Rows count downwards, so a larger y lies below the ridge.
      const bool ground = y > hill;
      // The sky fades with y, and its values stay inside a byte: even at y = 239 blue is 230 - 59
      // = 171 and green 170 + 47 = 217, so the casts never wrap.
      p[0] = static_cast<std::uint8_t>(ground ? 70 : 230 - y / 4);   // blue
      p[1] = static_cast<std::uint8_t>(ground ? 150 : 170 + y / 5);  // green
      p[2] = static_cast<std::uint8_t>(ground ? 90 : 250);           // red
      // Full alpha on each pixel keeps the picture opaque.
      p[3] = 255;
    }
  return std::make_shared<MarvaneMedia::MediaImage>(b, 640, MarvaneMedia::PixelSize{kWide, kHigh});
}

// What the agent's store would answer for pictures it holds in memory: this one, at once.
class SampleHeldArt final : public MVLearnArtSource {
 public:
  // Both arguments are ignored: whatever address and bucket are asked for, the answer is the same
  // picture.
  Held cached(const std::string&, MarvaneMedia::Bucket) override { return {picture_, true}; }
  // Calls done before returning, so the caller has its picture while still inside this call. The
  // returned call is empty because no work is left to follow or cancel.
  MarvaneMedia::MediaCall image(const std::string&, MarvaneMedia::Bucket, Done done) override {
    done(Loaded{picture_, MarvaneMedia::MediaOrigin::memory});
    return {};
  }

 private:
  // Drawn once when the source is made; each answer then shares that one image instead of drawing
  // it again.
  MarvaneMedia::SharedImage picture_ = sampleLessonPicture();
};

// The link goes into the environment outside the whole page, so the banner and both arts below it
// find the same source.
ui::View artLoaded() {
  using MarvaneDesign::MVLearnTone;
  auto link =
      std::make_shared<MVLearnArtLink>(MVLearnArtLink{.source = std::make_shared<SampleHeldArt>()});
  // The address only has to be present: with it the views ask for a picture, and SampleHeldArt
  // answers without reading it.
  const std::optional<std::string> url = "https://media.example/lesson.png";
  // The banner and arts all state the picture's own aspect of 2, but the art boxes are 1.5 and 1
  // to one, so these show a picture placed in a box of another shape.
  return onPage(ui::VStack({.spacing = 16},
                           {MVLearnBanner{.urls = {url}, .aspect = 2, .height = 120, .radius = 20},
                            ui::HStack({.spacing = 16}, {MVLearnArt{.urls = {url},
                                                                    .aspect = 2,
                                                                    .iconKey = "moon",
                                                                    .tone = MVLearnTone::sky,
                                                                    .size = {120, 80},
                                                                    .radius = 16},
                                                         MVLearnArt{.urls = {url},
                                                                    .aspect = 2,
                                                                    .iconKey = "compass",
                                                                    .tone = MVLearnTone::sun,
                                                                    .size = {80, 80},
                                                                    .radius = 40}})}))
      .environment<mvLearnArt>(std::move(link));
}

}  // namespace

// Entries hold functions, not finished views, so a view is built only when its entry is called.
// Builders with arguments are wrapped in lambdas. Where wide surrounds a builder that already sets
// the wide layout, the layout is simply set twice to the same value and the page width is what it
// adds.
std::vector<ui::samples::SampleView> samples() {
  return {
      {"learn-lesson-blocks", {390, 520}, lessonBlocks},
      {"learn-try-this-phone", {390, 220}, [] { return tryThis(MVLayout::phone); }},
      {"learn-try-this-wide", {640, 160}, [] { return tryThis(MVLayout::wide); }},
      {"learn-stones-beads", {390, 220}, stones},
      {"learn-course-rows-phone", {390, 240}, [] { return courseRows(MVLayout::phone); }},
      {"learn-course-rows-wide", {900, 260}, [] { return wide(courseRows(MVLayout::wide)); }},
      {"learn-rings", {390, 80}, rings},
      {"learn-course-path-phone", {390, 700}, coursePath},
      {"learn-course-path-wide", {900, 760}, [] { return wide(coursePath(), MVPageWidth::wide); }},
      {"learn-trail-dots", {390, 200}, trailAndDots},
      {"learn-up-next-phone", {390, 520}, [] { return upNext(MVLayout::phone, true); }},
      {"learn-up-next-wide", {900, 360}, [] { return wide(upNext(MVLayout::wide, true)); }},
      {"learn-up-next-plain", {390, 420}, [] { return upNext(MVLayout::phone, false); }},
      {"learn-art-placeholders", {390, 140}, artPlaceholders},
      {"learn-art-loaded", {390, 280}, artLoaded},
  };
}

}  // namespace MarvaneLearn
