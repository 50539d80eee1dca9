/*
 * Builds the thread composer in a set of sample states from fixed words, for showing and not for
 * posting. `Paper::body` seeds the title and words from the sample, then stacks the bar, the line,
 * the sheet of fields and the foot. A small function per part maps the sample to that part's
 * values, and the bar takes its hint from the foot so that the two agree. The fields can be
 * edited, and the marks and the title's count follow the edited text, but the callbacks given to
 * the parts do nothing.
 */
#include "agent/screens/threads/thread_paper_board.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/threads/thread_paper.hpp"
#include "agent/screens/threads/thread_paper_bar.hpp"
#include "agent/screens/threads/thread_paper_field.hpp"
#include "agent/screens/threads/thread_paper_foot.hpp"
#include "agent/screens/threads/thread_paper_line.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneThreads::MVThreadsBoard {

using namespace MarvaneDesign;

namespace {

using Sample = Paper::Sample;
using Phase = MVThreadPaperBar::Phase;
using Tone = MVThreadPaperFoot::Tone;
using Shown = MVThreadPaperLine::Place::Shown;

// The words' limit, and the count the limit sample shows against it.
constexpr std::int64_t kBoardWordsLimit = 10000;
constexpr std::int64_t kBoardWordsCount = 9412;

constexpr std::string_view kBoardTitle = "Exams are coming and the urges are back";
constexpr std::string_view kBoardWords =
    "I have three exams next week and every evening I end up scrolling instead of studying. How "
    "do you keep going when it gets like this?";
constexpr std::string_view kBoardLimitTitle =
    "How do you stay focused on revision when your phone keeps pulling you back every few "
    "minutes and the exam is only three days away from now?";
constexpr std::string_view kBoardLimitWords =
    "I sit down to study and within ten minutes I am scrolling again. Has anyone found a way to "
    "keep focus through one long revision evening without giving up?!";
constexpr std::string_view kBoardOverTitle =
    "Three weeks in and the evenings are still the hardest part of the day, so I want to ask "
    "everyone here what they do between dinner and bed when the urge is loud";
// Used both to write the refusal's words and to find the place to mark in them, so the two cannot
// drift apart.
constexpr std::string_view kBoardHandle = "@quiet.cedar22";
constexpr std::string_view kBoardDuplicateTitle = "Does anyone else find the nights the hardest?";
constexpr std::string_view kBoardReply =
    "Put your phone in another room an hour before bed. It helped me more than anything.";
constexpr std::string_view kBoardRtlTitle = "الامتحانات قادمة والرغبة عادت";
constexpr std::string_view kBoardRtlWords =
    "لدي ثلاثة امتحانات الأسبوع المقبل وكل مساء أجد نفسي أتصفح بدلا من الدراسة. كيف تستمرون؟";
constexpr std::string_view kBoardReminder = "Leave out names, places and contact details.";

bool isRtl(Sample s) { return s == Sample::rtl; }
bool editsReply(Sample s) { return s == Sample::editReply; }
// Covers both the thread and the reply being edited; `editsReply` tells the second apart.
bool edits(Sample s) { return s == Sample::edit || s == Sample::editReply; }

std::string refusalWords() {
  return std::string(kBoardWords) + "\n\nAdd me on Snapgram, I am " + std::string(kBoardHandle) +
         " and we can talk every night.";
}

// The tone matters beyond the foot: `bar` turns the text of an `answer` into the post button's
// hint, while `quiet` text stays a reminder. A sample without a case of its own gets the English
// reminder.
MVThreadPaperFoot foot(Sample s) {
  switch (s) {
    case Sample::over:
      return {"Make the title shorter (150 at most)", Tone::answer};
    case Sample::refusal:
      return {"Remove contact details to post", Tone::answer};
    case Sample::duplicate:
      return {"You posted something very like this this week", Tone::answer, "See it", [] {}};
    case Sample::pace:
      return {"You can start another thread in 4:32", Tone::answer};
    case Sample::offline:
      return {"You\u2019re offline. Your thread is kept here, so post when you\u2019re back.",
              Tone::answer};
    case Sample::rtl:
      return {"لا تكتب أسماء أو أماكن أو وسائل تواصل.", Tone::quiet};
    default:
      return {std::string(kBoardReminder), Tone::quiet};
  }
}

// A sample not named here can post. Offline is among those, although its foot carries an answer.
Phase phase(Sample s) {
  switch (s) {
    case Sample::empty:
    case Sample::over:
    case Sample::refusal:
    case Sample::duplicate:
    case Sample::pace:
      return Phase::off;
    case Sample::posting:
      return Phase::busy;
    default:
      return Phase::on;
  }
}

// Offline gets a hint as well, but its phase is on, and the bar reads a hint out only while off.
MVThreadPaperBar bar(Sample s) {
  const MVThreadPaperFoot said = foot(s);
  std::optional<std::string> hint;
  if (said.tone == Tone::answer) hint = said.text;  // the answer is why the post waits
  if (isRtl(s)) return {"موضوع جديد", "إلغاء", "نشر", phase(s), hint};
  if (s == Sample::edit) return {"Edit thread", "Cancel", "Save", phase(s), hint};
  if (editsReply(s)) return {"Edit reply", "Cancel", "Save", phase(s), hint};
  return {"New thread", "Cancel", "Post", phase(s), hint};
}

// Fills the line's three parts: who is posting, where, and who may read it. Samples that edit
// leave `pick` and `choose` unset, as the community and the audience are offered for choice only
// on something new.
MVThreadPaperLine line(Sample s) {
  const bool rtl = isRtl(s);
  MVThreadPaperLine::Who who =
      s == Sample::edit ? MVThreadPaperLine::Who::named("Quiet Cedar")
      : editsReply(s)   ? MVThreadPaperLine::Who::named("Harbor Fern")
      : rtl             ? MVThreadPaperLine::Who::unnamed("ستنشر باسم مستعار. لكل موضوع اسم جديد.")
                        : MVThreadPaperLine::Who::unnamed(
                              "You\u2019ll post under a made-up name. Every thread gets a "
                                          "new name.");
  MVThreadPaperLine::Place place{.label = rtl ? "المجتمع" : "Community"};
  // The place takes one of three forms: nothing picked yet, picked but without a name (shown with
  // posting), or named. The first is also the one without an icon.
  if (s == Sample::empty) {
    place.shown = Shown::none("Pick a community");
  } else if (s == Sample::posting) {
    place.shown = Shown::unnamed();
    place.icon = MVThreadIcon::wind;
  } else if (editsReply(s)) {
    place.shown = Shown::named("Urges");
    place.icon = MVThreadIcon::waves;
  } else {
    place.shown = Shown::named(rtl ? "التوتر والقلق" : "Stress and anxiety");
    place.icon = MVThreadIcon::wind;
  }
  if (!edits(s)) place.pick = [] {};
  // Both choices are given whatever is selected, and `isPublic` says which one holds. Of the
  // samples, only the edited reply and the pace one are for members.
  MVThreadPaperLine::Audience audience{
      .isPublic = !(editsReply(s) || s == Sample::pace),
      .open = rtl ? MVThreadPaperLine::Audience::Choice{"عام على موقع ماروين", "عام",
                                                        "يمكن لأي شخص قراءته"}
                  : MVThreadPaperLine::Audience::Choice{"Public on marvane.app", "Public",
                                                        "Anyone can read it, even without Marvane"},
      .members = rtl ? MVThreadPaperLine::Audience::Choice{"للأعضاء فقط", "للأعضاء فقط",
                                                           "يقرؤه أعضاء ماروين فقط"}
                     : MVThreadPaperLine::Audience::Choice{"Members only", "Members only",
                                                           "Only Marvane members can read it"}};
  if (!edits(s)) audience.choose = [](bool) {};
  return {std::move(who), std::move(place), std::move(audience)};
}

// Only the refusal is marked. The words are the field's current text, so once the handle has been
// edited away the search fails and the mark goes with it.
std::vector<MVThreadMark> wordsMarks(Sample s, std::string_view words) {
  if (s != Sample::refusal) return {};
  const std::size_t at = words.find(kBoardHandle);
  if (at == std::string_view::npos) return {};
  // `find` gives a byte offset while marks count characters, so the text before the handle is
  // counted again in characters. The two differ as soon as anything outside ASCII comes first.
  const auto from = static_cast<std::int64_t>(platform::text::characterCount(words.substr(0, at)));
  // The mark runs from the handle to the end of the words, not just to the end of the handle.
  return {{from, static_cast<std::int64_t>(platform::text::characterCount(words))}};
}

// Counts are never negative; one that is is written as it stands.
std::string groupedDigits(std::int64_t n) {
  const std::string digits = std::to_string(n);
  if (n < 0) return digits;
  std::string out;
  // A comma goes in wherever the digits left are a multiple of three: 10000 has three left at
  // index 2 and becomes "10,000". The test for i > 0 keeps 412 from starting with a comma.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

// The count is part of the return type, so a new sample needs the 11 raised wherever it is written
// as well as an entry here.
const std::array<Sample, 11>& Paper::allSamples() {
  static const std::array<Sample, 11> all{Sample::empty,     Sample::limit,     Sample::over,
                                          Sample::refusal,   Sample::duplicate, Sample::pace,
                                          Sample::offline,   Sample::posting,   Sample::edit,
                                          Sample::editReply, Sample::rtl};
  return all;
}

// The counts 9412 and 10000 give "9,412 / 10,000".
std::string Paper::counter(std::int64_t count, std::int64_t limit) {
  return groupedDigits(count) + " / " + groupedDigits(limit);
}

// No value and an empty string mean different things: a reply has no title field at all, while the
// empty sample has one with nothing in it.
std::optional<std::string> Paper::initialTitle(Sample s) {
  switch (s) {
    case Sample::empty:
      return std::string();
    case Sample::limit:
      return std::string(kBoardLimitTitle);
    case Sample::over:
      return std::string(kBoardOverTitle);
    case Sample::duplicate:
      return std::string(kBoardDuplicateTitle);
    case Sample::editReply:
      return std::nullopt;
    case Sample::rtl:
      return std::string(kBoardRtlTitle);
    default:
      return std::string(kBoardTitle);
  }
}

// Unlike the title, the words always have a field, so an empty string is enough for a sample
// without any.
std::string Paper::initialWords(Sample s) {
  switch (s) {
    case Sample::empty:
      return {};
    case Sample::limit:
      return std::string(kBoardLimitWords);
    case Sample::refusal:
      return refusalWords();
    case Sample::editReply:
      return std::string(kBoardReply);
    case Sample::rtl:
      return std::string(kBoardRtlWords);
    default:
      return std::string(kBoardWords);
  }
}

// A duplicate is marked from end to end, an over-long title only past the limit. With a limit of
// 150, a title of 160 characters is marked from 150 to 160, and cutting it to 150 clears the mark.
std::vector<MVThreadMark> Paper::titleMarks(Sample s, std::string_view title) {
  const auto length = static_cast<std::int64_t>(platform::text::characterCount(title));
  if (s == Sample::duplicate) return {{0, length}};
  if (s == Sample::over && length > titleLimit) return {{titleLimit, length}};
  return {};
}

ui::View Paper::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::string> kBoardTitleText{"boardTitle"};
  static constexpr ui::StateKey<std::string> kBoardWordsText{"boardWords"};
  // The sample gives only the starting text. From here on the counts and marks are worked out from
  // the state's current text, which the fields change through their bindings. The title's state is
  // asked for even when there is no title field, with an empty string standing in.
  auto title = ctx.state(kBoardTitleText, initialTitle(sample).value_or(""));
  auto words = ctx.state(kBoardWordsText, initialWords(sample));
  const bool rtl = isRtl(sample);
  std::vector<ui::View> fields;
  if (initialTitle(sample)) {
    const auto length = static_cast<std::int64_t>(platform::text::characterCount(title.get()));
    std::optional<std::string> count;
    // The title's count is a real one in characters, as the marks are, so the number and the
    // marked part agree.
    if (sample == Sample::limit || sample == Sample::over) count = counter(length, titleLimit);
    fields.push_back(
        ui::View(MVThreadPaperField{.text = title.binding(),
                                    .kind = MVThreadPaperField::Kind::title,
                                    .label = rtl ? "العنوان" : "Title",
                                    .prompt = rtl ? "بم تفكر؟" : "What\u2019s on your mind?",
                                    .count = count,
                                    .over = sample == Sample::over,
                                    .marks = titleMarks(sample, title.get())}));
  }
  const std::string wordsLabel = rtl ? "قل المزيد" : editsReply(sample) ? "Reply" : "Say more";
  // The limit sample's count is a fixed pair of numbers, since its words are far shorter than the
  // count it shows.
  fields.push_back(ui::View(MVThreadPaperField{
      .text = words.binding(),
      .kind = MVThreadPaperField::Kind::words,
      .label = wordsLabel,
      .prompt = wordsLabel,
      .count = sample == Sample::limit
                   ? std::optional<std::string>(counter(kBoardWordsCount, kBoardWordsLimit))
                   : std::nullopt,
      .marks = wordsMarks(sample, words.get())}));
  // Only the sheet scrolls; the bar and the line stay above it and the foot below.
  ui::View board =
      ui::VStack({.spacing = 0},
                 {ui::View(bar(sample)), ui::View(line(sample)),
                  ui::View(MVThreadPaper{
                      .onTapBelow = [] {},
                      .content = ui::VStack(
                          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                          std::move(fields))}),
                  ui::View(foot(sample))})
          .background(ui::fill(ui::Rectangle(), MVColor::surface));
  if (height) board = board.frame(std::nullopt, *height);
  // Set on the outside of the finished board, so that the bar, the line, the sheet and the foot
  // all take the direction from it.
  if (rtl)
    board = board.environment(&ui::EnvironmentValues::layoutDirection,
                              ui::LayoutDirection::rightToLeft);
  return board;
}

}  // namespace MarvaneThreads::MVThreadsBoard
