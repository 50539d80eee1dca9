/*
 * Builds the sample pages of the feed and of its loading skeleton from fixed data. The feed page
 * hands a short list of rows to `MVChatFeed` with two callbacks, one for a row's height and one
 * for its drawing; both read the row's own `height`, so the guess and the drawn row agree.
 * `feedSamples` pairs a name and a page size with a builder, and a page is made when its builder
 * is called.
 */
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/chat_feed/chat_feed.hpp"
#include "agent/screens/chat_feed/chat_feed_words.hpp"
#include "agent/screens/chat_feed/chat_skeleton.hpp"
#include "agent/screens/chat_feed/samples/chat_feed_sample_groups.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneChatFeed::samples_detail {

namespace {

using namespace MarvaneDesign;

// A sample's row: a day line, a message from someone else or one of the reader's. Its
// height is fixed, so the feed's guess is its height and no sizer is needed.
struct FeedSampleRow {
  enum class Kind { day, theirs, yours };
  std::string id;
  Kind kind = Kind::theirs;
  std::string text;
  double height = 52;
  // Takes in every field, so two rows with one id but another text or height are not equal.
  friend bool operator==(const FeedSampleRow&, const FeedSampleRow&) = default;
};

ui::View feedSampleBubble(const FeedSampleRow& row) {
  const bool mine = row.kind == FeedSampleRow::Kind::yours;
  ui::View words = mvTextStyle(ui::Text(row.text), MVTextStyle::body)
                       .foregroundStyle(mine ? MVColor::onBrand : MVColor::text)
                       .lineLimit(2)
                       .padding(ui::EdgeInsets{8, 14, 8, 14});
  // The fill is put on after the padding, so it reaches past the words by 8 points above and below
  // and 14 at the sides.
  return words.background(ui::fill(ui::RoundedRectangle(18), mine ? MVColor::brand : MVColor::sunk))
      .frame({.maxWidth = 340,
              .alignment = mine ? ui::Alignment::trailing() : ui::Alignment::leading()});
}

// Stretches the row across the feed, which is what lets a bubble go to its side, then fixes the
// height last so that it comes out as `row.height` whatever the text needs. The second argument is
// not used.
ui::View feedSampleContent(const FeedSampleRow& row, double) {
  ui::View inner =
      row.kind == FeedSampleRow::Kind::day
          ? mvTextStyle(ui::Text(row.text), MVTextStyle::caption)
                .foregroundStyle(MVColor::text3)
                .frame({.maxWidth = ui::infinity})
          : feedSampleBubble(row).frame({.maxWidth = ui::infinity,
                                         .alignment = row.kind == FeedSampleRow::Kind::yours
                                                          ? ui::Alignment::trailing()
                                                          : ui::Alignment::leading()});
  return inner.padding(ui::Edges::horizontal(), 20).frame(std::nullopt, row.height);
}

std::vector<FeedSampleRow> feedSampleRows() {
  using K = FeedSampleRow::Kind;
  const char* const talk[] = {"Morning all! Day 12 for me.",
                              "Nice one. Mine was a rough night.",
                              "What helped?",
                              "Went for a walk instead of scrolling.",
                              "Same here, the evenings are hard.",
                              "Anyone up for a check-in at eight?",
                              "Count me in.",
                              "I'll bring the questions.",
                              "Proud of this group.",
                              "See you tonight."};
  std::vector<FeedSampleRow> rows{{"day-1", K::day, "Yesterday", 36}};
  // The bound has to match the ten lines of `talk`. Messages 1, 4 and 7 are the reader's, and the
  // second day line goes in before message 5. The twelve rows add up to 2 x 36 + 10 x 52 = 592
  // points, more than the 560 of the page.
  for (int i = 0; i < 10; ++i) {
    if (i == 5) rows.push_back({"day-2", K::day, "Today", 36});
    rows.push_back({"m" + std::to_string(i), i % 3 == 1 ? K::yours : K::theirs, talk[i], 52});
  }
  return rows;
}

ui::View feedSampleMixed() {
  return ui::View(MVChatFeed<FeedSampleRow>{
                      .rows = feedSampleRows(),
                      .controller = std::make_shared<MVChatFeedController>(),
                      .estimate = [](const FeedSampleRow& r, double) { return r.height; },
                      .content = feedSampleContent})
      .background(ui::View(MVColor::page));
}

ui::View feedSampleSkeleton(double maxBubble) {
  return ui::View(MVWideChatSkeleton{.maxBubble = maxBubble,
                                     .label = std::string(ChatFeedWords::kLoading.key)})
      .padding(20)
      .background(ui::View(MVColor::page));
}

}  // namespace

std::vector<ui::samples::SampleView> feedSamples() {
  // The narrow skeleton's 190 is half of 380, so its bubbles come out at half width.
  return {
      {"chat-feed-mixed", {520, 560}, feedSampleMixed},
      {"chat-feed-skeleton", {520, 640}, [] { return feedSampleSkeleton(380); }},
      {"chat-feed-skeleton-narrow", {300, 640}, [] { return feedSampleSkeleton(190); }},
  };
}

}  // namespace MarvaneChatFeed::samples_detail
