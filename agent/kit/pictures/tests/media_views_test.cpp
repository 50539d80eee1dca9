/*
 * Checks sizes, spoken labels, taps and change notices of the chat media views without comparing
 * pixels. The view tests share a fixture whose show() puts a view into a harness and updates it
 * once; they then find elements by label, text or test id, read their frames and traits, or tap
 * them and look at what the callbacks recorded. Corner radii, ring arcs and the viewer model are
 * tested directly, with no harness. The last test lays out a whole preview screen and checks that
 * its captions are not cut off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/kit/pictures/chat_media_block.hpp"
#include "agent/kit/pictures/chat_media_previews.hpp"
#include "agent/kit/pictures/chat_media_view.hpp"
#include "agent/kit/pictures/emoji_picker.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/kit/pictures/media_ring.hpp"
#include "agent/kit/pictures/media_toast.hpp"
#include "agent/kit/pictures/media_viewer_model.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using Kind = MVChatMedia::Kind;

// The aspect is empty unless a test gives one, which leaves the fallback aspect to the code under
// test.
MVChatMedia photo(std::string url, std::optional<double> aspect = std::nullopt,
                  double width = 272) {
  return {.kind = Kind::image, .url = std::move(url), .aspect = aspect, .width = width};
}
MVChatMedia video(std::string url, std::optional<double> duration = std::nullopt) {
  return {.kind = Kind::video,
          .url = std::move(url),
          .poster = "https://m.example/p.jpg",
          .aspect = 16.0 / 9,
          .duration = duration,
          .width = 272};
}
MVChatMedia voice() {
  return {.kind = Kind::audio, .url = "https://m.example/v.m4a", .duration = 7, .width = 220};
}

TEST(MediaCorners, TouchingEdgesTakeTheBubbleRadiusLessFour) {
  const ui::CornerRadii bubble{18, 6, 3, 18};
  EXPECT_EQ(MVMediaCorners::inside(bubble, {}), MVMediaCorners::standard());
  const auto top = MVMediaCorners::inside(bubble, {.touchingTop = true});
  // With only the top touching, the two top corners become 18 − 4 = 14 while the bottom ones keep
  // the standard radius. Had the bottom been narrowed too, its bubble radii of 6 and 3 would have
  // given 2.
  EXPECT_EQ(top, (MVMediaCorners{14, 14, 14, 14}));
  const auto both = MVMediaCorners::inside(bubble, {.touchingTop = true, .touchingBottom = true});
  EXPECT_EQ(both.bottomLeading, 2);   // 6 − 4
  EXPECT_EQ(both.bottomTrailing, 2);  // never below 2
  // The line is one divided by the argument but at most 1: 1 / 2 gives 0.5, while 1 / 0.5 would be
  // 2 and is held at 1.
  EXPECT_EQ(MVMediaEdge::lineWidth(2), 0.5);
  EXPECT_EQ(MVMediaEdge::lineWidth(1), 1);
  EXPECT_EQ(MVMediaEdge::lineWidth(0.5), 1);
}

// Each test gets a fresh f, so recorded haptics never carry over. Harnesses are locals of the test
// body and are gone before f, from whose options they were made.
class MediaViewsTest : public ::testing::Test {
 protected:
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size size = {320, 700},
                                    ui::EnvironmentValues env = {}) {
    auto h = std::make_unique<ui::Harness>(v.accessibilityIdentifier("root"), f.options(size, env));
    h->update();
    return h;
  }
  ui::testkit::Fixture f;
};

TEST_F(MediaViewsTest, ABubbleTakesItsDisplaySizeAndOpensWithTheTapHaptic) {
  int opened = 0;
  // fixedSize lets the bubble choose its own size instead of the 320 × 700 on offer. The helper's
  // 16:9 video at 272 wide is then 272 × 9 / 16 = 153 high, and 84 seconds shows as 1:24 but is
  // spoken in words.
  auto h = show(ui::View(MVChatMediaView{.media = video("https://m.example/v.mp4", 84),
                                         .time = "21:00",
                                         .onOpen = [&] { ++opened; }})
                    .fixedSize()
                    .accessibilityIdentifier("bubble"));
  EXPECT_EQ(h->get(ui::Query::testId("bubble")).frame().width, 272);
  EXPECT_EQ(h->get(ui::Query::testId("bubble")).frame().height, 153);
  EXPECT_EQ(h->count(ui::Query::text("1:24")), 1u);
  EXPECT_EQ(h->count(ui::Query::text("21:00")), 1u);
  const auto& element = h->get(ui::Query::label("Video, 1 minute, 24 seconds, 21:00")).element();
  EXPECT_EQ(element.hint, "Opens it full screen");
  h->tap(ui::Query::label("Video, 1 minute, 24 seconds, 21:00"));
  EXPECT_EQ(opened, 1);
  // Comparing the whole list also proves that one tap plays exactly one haptic.
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

TEST_F(MediaViewsTest, WithoutAnOpenActionTheBubbleIsOneLabelledElementAndNoButton) {
  // onOpen is left out, which is what removes the button and the hint. The pending state does not
  // change the spoken label.
  auto h = show(ui::View(MVChatMediaView{
      .media = photo("https://m.example/a.jpg"), .time = std::nullopt, .pending = true}));
  const auto& element = h->get(ui::Query::label("Photo")).element();
  EXPECT_FALSE(element.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(element.hint.empty());
  EXPECT_EQ(h->count(ui::Query::kind("Button")), 0u);
}

TEST_F(MediaViewsTest, RotorActionsFromTheEnvironmentInTheirOrder) {
  std::vector<std::string> ran;
  const std::vector<MVMediaRotorAction> rotor{{"Save", [&] { ran.push_back("Save"); }},
                                              {"Share", [&] { ran.push_back("Share"); }}};
  auto h =
      show(ui::View(MVChatMediaView{.media = photo("https://m.example/a.jpg"), .onOpen = [] {}})
               .environment<mvMediaRotor>(rotor));
  const auto& element = h->get(ui::Query::label("Photo")).element();
  ASSERT_EQ(element.actions.size(), 2u);
  EXPECT_EQ(element.actions[0].name, "Save");
  element.actions[1].perform();
  // Only the performed action may run; the list would also hold "Save" if the two closures were
  // mixed up or run together.
  EXPECT_EQ(ran, std::vector<std::string>{"Share"});
}

TEST_F(MediaViewsTest, TheBlockShowsOneBubbleForFewerThanTwoPicturesAndOpensItsIndex) {
  struct Case {
    std::vector<MVChatMedia> items;
    std::size_t opens;
  };
  // The expected index counts in the full list handed to the block, voice messages included, so a
  // photo after a voice message opens 1 and not 0.
  const Case cases[] = {{{photo("https://m.example/a.jpg"), voice()}, 0},
                        {{voice(), photo("https://m.example/a.jpg")}, 1},
                        {{photo("https://m.example/a.jpg"), photo("https://m.example/a.jpg")}, 0}};
  for (const auto& c : cases) {
    std::optional<std::size_t> opened;
    auto h = show(MVChatMediaBlock{.items = c.items, .onOpen = [&](std::size_t i) { opened = i; }});
    // Two equal photos still make an album, so the labels are numbered. Tapping the second reports
    // 0, the place of the first equal item.
    if (c.items.size() == 2 && c.items[0] == c.items[1]) {
      h->tap(ui::Query::label("Photo 2 of 2"));
    } else {
      h->tap(ui::Query::label("Photo"));
    }
    EXPECT_EQ(opened, c.opens);
  }
  // With no picture at all the block still shows a single bubble, here one of the two voice
  // messages; an empty list draws nothing.
  auto voices = show(MVChatMediaBlock{.items = {voice(), voice()}});
  EXPECT_EQ(voices->count(ui::Query::label("Voice message")), 1u);
  auto none = show(MVChatMediaBlock{.items = {}});
  EXPECT_TRUE(none->displayList().empty());
}

TEST_F(MediaViewsTest, AnAlbumOfEightShowsFiveTilesTheLastWithPlusThree) {
  std::vector<MVChatMedia> items;
  for (int i = 0; i < 8; ++i) items.push_back(photo("https://m.example/" + std::to_string(i), 1));
  // The video sits on the fifth tile, the one that carries the count, so the test can show that
  // its duration is spoken in the label yet not drawn as 0:30.
  items[4] = video("https://m.example/v.mp4", 30);
  std::vector<std::size_t> opened;
  auto h = show(ui::View(MVChatMediaBlock{.items = items,
                                          .time = "12:30",
                                          .onOpen = [&](std::size_t i) { opened.push_back(i); }})
                    .fixedSize()
                    .accessibilityIdentifier("album"));
  // The upper row has two tiles of (272 − 2) / 2 = 135, the lower three of (272 − 4) / 3, taken as
  // 89. Both rows and the 2-point gap make 135 + 2 + 89 = 226.
  EXPECT_EQ(h->get(ui::Query::testId("album")).frame().height, 226);
  // Five of the eight items have a tile, and 8 − 5 = 3 are only counted.
  EXPECT_EQ(h->count(ui::Query::text("+3")), 1u);
  EXPECT_EQ(h->count(ui::Query::text("0:30")), 0u) << "no duration on the counted tile";
  EXPECT_EQ(h->get(ui::Query::label("Album, 8 items: 7 photos and a video")).element().isContainer,
            true);
  EXPECT_EQ(h->count(ui::Query::label("Video 5 of 8, 30 seconds, and 3 more")), 1u);
  const auto first = h->get(ui::Query::label("Photo 1 of 8")).frame();
  EXPECT_EQ(first.width, 135);
  EXPECT_EQ(first.height, 135);
  EXPECT_EQ(h->get(ui::Query::label("Photo 4 of 8")).frame().width, 89);
  h->tap(ui::Query::label("Photo 2 of 8"));
  EXPECT_EQ(opened, std::vector<std::size_t>{1});
}

TEST_F(MediaViewsTest, AlbumAspectsFallBackByKindAndTheWidthIsTheFirstItems) {
  std::vector<MVChatMedia> items{photo("https://m.example/a", std::nullopt, 300),
                                 photo("https://m.example/b", std::nullopt, 200)};
  // A height of zero gives no usable ratio, so this photo falls back to 0.8 just like the one with
  // no size at all.
  items[1].pixels = ui::Size{300, 0};
  const auto layout = MVChatMediaBlock::albumLayout(items);
  EXPECT_EQ(layout.templ, MVMediaMosaic::Template::pairTall);  // both 0.8
  // The right edge of the last tile is the album's width: 300 from the first item, with the second
  // item's 200 ignored.
  EXPECT_EQ(layout.frames[1].x + layout.frames[1].width, 300);
}

TEST_F(MediaViewsTest, CapsuleOrdersGlyphTextAndSpinnerAndKeepsItsIdealSize) {
  auto h =
      show(ui::VStack({ui::View(MVMediaCapsule{.text = "0:24", .glyph = "play.fill"})
                           .accessibilityIdentifier("glyph"),
                       ui::View(MVMediaCapsule{.text = "a long clock text here", .pending = true})
                           .frame(40, 30)
                           .accessibilityIdentifier("pending")}));
  const auto glyph = h->get(ui::Query::testId("glyph"));
  EXPECT_EQ(glyph.frame().height, 20);
  const auto drawn = glyph.drawn();
  const auto symbol = std::find_if(drawn.begin(), drawn.end(), [](const ui::DisplayItem* d) {
    return std::holds_alternative<ui::SymbolItem>(d->content);
  });
  const auto text = std::find_if(drawn.begin(), drawn.end(), [](const ui::DisplayItem* d) {
    return std::holds_alternative<ui::TextItem>(d->content);
  });
  ASSERT_NE(symbol, drawn.end());
  ASSERT_NE(text, drawn.end());
  // Positions are compared and not the order of drawing, since only x tells which one the reader
  // sees first. The asserts above keep a missing item from being dereferenced.
  EXPECT_LT(std::get<ui::SymbolItem>((*symbol)->content).rect.x,
            std::get<ui::TextItem>((*text)->content).origin.x);
  EXPECT_EQ(h->get(ui::Query::text("a long clock text here")).linesShown(),
            std::vector<std::string>{"a long clock text here"});
}

TEST(MediaRing, ArcsFollowTheFractionClampedAndAtLeastASliver) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Without a known progress the arc has a fixed length of 0.28.
  EXPECT_EQ(MVMediaRing::arc(std::nullopt), 0.28);
  EXPECT_EQ(MVMediaRing::arc(0), 0.04);
  EXPECT_EQ(MVMediaRing::arc(0.01), 0.04);
  EXPECT_EQ(MVMediaRing::arc(0.3), 0.3);
  EXPECT_EQ(MVMediaRing::arc(1.5), 1);
  // Comparisons with NaN are false, so a plain min and max can let it through or not depending on
  // argument order; this pins the result to the smallest arc.
  EXPECT_EQ(MVMediaRing::arc(nan), 0.04);
}

TEST_F(MediaViewsTest, RingWordsReadTheClampedPercent) {
  auto h = show(
      ui::VStack({MVMediaRing{.progress = 0.125}, MVMediaRing{.progress = 1.5}, MVMediaRing{}}));
  // 0.125 is 12.5 percent and rounds up to 13. The 1.5 is clamped before it is put into words, and
  // a ring without progress names no number.
  EXPECT_EQ(h->count(ui::Query::label("Loading, 13 percent")), 1u);
  EXPECT_EQ(h->count(ui::Query::label("Loading, 100 percent")), 1u);
  EXPECT_EQ(h->count(ui::Query::label("Loading")), 1u);
}

TEST_F(MediaViewsTest, ToastPaddingButtonAndMark) {
  int acted = 0;
  auto h = show(ui::VStack(
      {.spacing = 0},
      {ui::View(MVMediaToast{MVMediaToast::Mark::done(), ""})
           .fixedSize()
           .accessibilityIdentifier("bare"),
       ui::View(MVMediaToast{MVMediaToast::Mark::info(), "", "Try again"})
           .fixedSize()
           .accessibilityIdentifier("titled"),
       ui::View(MVMediaToast{MVMediaToast::Mark::info(), "Saved", "Settings", [&] { ++acted; }})
           .fixedSize()}));
  // The empty message adds no width, so the sum is just the mark with its padding: 12 + 18 + 16 =
  // 46.
  EXPECT_EQ(h->get(ui::Query::testId("bare")).frame().width, 12 + 18 + 16);
  EXPECT_EQ(h->get(ui::Query::testId("bare")).frame().height, 44);
  // A title without an action makes no button, yet the title alone already picks the narrower end
  // padding, giving 42.
  EXPECT_EQ(h->get(ui::Query::testId("titled")).frame().width, 12 + 18 + 12) << "no button, 12";
  h->tap(ui::Query::text("Settings"));
  EXPECT_EQ(acted, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN never equals itself, so this holds only if the mark's equality does not rest on comparing
  // a raw NaN; otherwise two identical toasts would count as different.
  EXPECT_EQ(MVMediaToast::Mark::progress(nan), MVMediaToast::Mark::progress(nan));
  EXPECT_EQ(MVMediaToast::Mark::progress(1.5).fraction, 1);
}

TEST_F(MediaViewsTest, PickerRowsOfSevenTheOwnEmojiSelected) {
  std::vector<std::string> picked;
  // Eight emojis are one more than a row holds, so the last one starts a second row: same x as the
  // first, and one row height plus a gap of 6 further down.
  const std::vector<std::string> emojis{"a", "b", "c", "d", "e", "f", "g", "h"};
  auto h = show(
      MVMediaEmojiPicker{
          .emojis = emojis, .mine = "h", .onPick = [&](std::string e) { picked.push_back(e); }},
      {360, 300});
  const auto first = h->get(ui::Query::label("a")).frame();
  const auto eighth = h->get(ui::Query::label("h")).frame();
  EXPECT_EQ(eighth.x, first.x);
  EXPECT_EQ(eighth.y, first.y + first.height + 6);
  EXPECT_TRUE(h->get(ui::Query::label("h")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h->get(ui::Query::label("a")).element().hasTrait(ui::AccessibilityTrait::selected));
  h->tap(ui::Query::label("c"));
  EXPECT_EQ(picked, std::vector<std::string>{"c"});
}

// Counts how often an observable notifies. The callback holds this, so a Counter must stay where
// it was built. count is declared before sub_, which makes it zero before the subscription starts
// and keeps it alive until after sub_ is destroyed.
class Counter {
 public:
  explicit Counter(ui::Observable& o) : sub_(o.subscribe([this] { ++count; })) {}
  int count = 0;

 private:
  ui::Observable::Subscription sub_;
};

TEST(MediaViewerModel, KeepsVisualItemsClampsThePageAndNotifiesOnlyOnChange) {
  const auto item = [](Kind k, std::string url) {
    return MVMediaViewerItem{.kind = k, .url = url};
  };
  MVMediaViewerModel model(
      {.post = "p",
       .items = {item(Kind::audio, "a"), item(Kind::image, "b"), item(Kind::video, "c")},
       .start = 1,
       .caption = "hi",
       .reactions = {{"x", 1, false}}});
  ASSERT_EQ(model.items().size(), 2u);
  EXPECT_EQ(model.items()[1].url, "c");
  // The start page counts among the kept items: once the audio is dropped, 1 means "c". Counted in
  // the original list it would have meant "b".
  EXPECT_EQ(model.page(), 1);
  // No reaction handler was given, and the model then answers done.
  EXPECT_EQ(model.onReact("x"), MVMediaReactAnswer::done());

  Counter readers(model);
  // Both setters get the values the model already holds, so readers must not be told.
  model.setCaption("hi");
  model.setReactions({{"x", 1, false}});
  EXPECT_EQ(readers.count, 0);
  model.setReactions({{"x", 2, false}});
  model.setDisplay(&MVMediaViewerModel::Display::chromeShown, false);
  model.setDisplay(&MVMediaViewerModel::Display::chromeShown, false);
  // One notice comes from the reaction count going from 1 to 2 and one from the first chromeShown
  // call; the repeated call changes nothing and stays silent.
  EXPECT_EQ(readers.count, 2);

  const auto pageOf = [&](long long start, std::vector<MVMediaViewerItem> items) {
    return MVMediaViewerModel({.post = "p", .items = std::move(items), .start = start}).page();
  };
  // A start below zero goes to the first page, and 9 among four items to the last, 3. A lone audio
  // leaves an empty list, where the page is 0 and not −1.
  EXPECT_EQ(pageOf(-3, {item(Kind::image, "a")}), 0);
  EXPECT_EQ(pageOf(9, {item(Kind::image, "a"), item(Kind::image, "b"), item(Kind::image, "c"),
                       item(Kind::image, "d")}),
            3);
  EXPECT_EQ(pageOf(2, {item(Kind::audio, "a")}), 0);

  MVChatMedia sized{.kind = Kind::image, .url = "u", .pixels = ui::Size{1200, 800}};
  EXPECT_EQ(MVMediaViewerItem::from(sized).aspect, 1.5);
  sized.pixels = ui::Size{1200, 0};
  // A zero height leaves the aspect empty, where 1200 / 0 would have given infinity.
  EXPECT_EQ(MVMediaViewerItem::from(sized).aspect, std::nullopt);
  EXPECT_NE(MVMediaReactAnswer::explain("a", "b"), MVMediaReactAnswer::explain("a", "c"));
}

}  // namespace
}  // namespace MarvaneDesign

namespace MarvaneDesign {
namespace {

TEST(ChatMediaPreviews, TheStatesScreenShowsEveryCaptionWhole) {
  ui::testkit::Fixture f;
  ui::Harness h(MVChatMediaStatesPreview{}, f.options({304, 1960}));
  for (const char* caption :
       {"Placeholder: the ThumbHash at once.  09:00", "Still loading after 1.2 s: the ring.  09:01",
        "A tiny picture.  21:06"}) {
    std::string shown;
    // A caption may wrap, so its lines are joined again with one space. A line that was cut short
    // or dropped would make the result differ from the caption.
    for (const auto& line : h.get(ui::Query::text(caption)).linesShown())
      shown += (shown.empty() ? "" : " ") + line;
    EXPECT_EQ(shown, caption);
  }
  EXPECT_EQ(h.count(ui::Query::text("Admin")), 6u);
  // Without an open action each bubble is one element with its spoken label.
  EXPECT_EQ(h.count(ui::Query::label("Photo, 09:12")), 1u);
  EXPECT_EQ(h.count(ui::Query::label("Video, 48 seconds, 21:05")), 1u);
}

}  // namespace
}  // namespace MarvaneDesign
