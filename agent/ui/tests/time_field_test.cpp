// Time fields: hour and minute stepped and typed as numbers in the clock's own form, the
// day period flipped, the parts in the locale's order, and what assistive technologies read.

#include "agent/ui/time_field.hpp"

#include <gtest/gtest.h>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// Checks a time field first as arithmetic, then as a hosted view. Tables run steppedTime and
// typedTime directly, with no view involved. The later tests host Bedtime in a Harness, find parts
// by test id, click and send keys, and compare the drawn text with the time the view last copied
// into seen. Each test builds its clock from a pattern, two day period names and these digits.
const std::array<std::string, 10> kLatinDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

TEST(TimeField, StepsWrapWithoutCarryingAndTypedDigitsJoinWhileTheyFit) {
  // Each part wraps within its own range: hour 23 stepped by 1 gives 0, and minute 0 stepped by -1
  // gives 59. A period step in either direction moves the hour by 12 and keeps the minutes.
  const struct {
    HourMinute from;
    TimePart part;
    int by;
    HourMinute to;
  } steps[] = {
      {{23, 59}, TimePart::minute, 1, {23, 0}},  // the minute never carries into the hour
      {{0, 0}, TimePart::minute, -1, {0, 59}},  {{23, 10}, TimePart::hour, 1, {0, 10}},
      {{9, 30}, TimePart::period, 1, {21, 30}}, {{21, 30}, TimePart::period, -1, {9, 30}},
  };
  for (const auto& s : steps)
    EXPECT_EQ(steppedTime(s.from, s.part, s.by), s.to) << static_cast<int>(s.part);

  const struct {
    HourMinute from;
    TimePart part;
    bool twelve;
    // typed is the digit still waiting from the key before, -1 for none. With 4 waiting, 5 makes 4
    // * 10 + 5 = 45, which fits in a minute.
    int typed, digit;
    HourMinute to;
    // The digit left waiting afterwards: a first 4 waits because 40 to 49 are minutes, while a
    // finished pair leaves -1.
    int next;
  } typed[] = {
      {{8, 0}, TimePart::minute, false, -1, 4, {8, 4}, 4},
      {{8, 4}, TimePart::minute, false, 4, 5, {8, 45}, -1},
      {{8, 4}, TimePart::minute, false, 4, 9, {8, 49}, -1},
      {{8, 0}, TimePart::minute, false, -1, 7, {8, 7}, -1},  // 70 cannot fit
      {{8, 0}, TimePart::hour, false, 2, 5, {5, 0}, -1},     // 25 does not fit: 5 alone
      {{8, 0}, TimePart::hour, false, 1, 7, {17, 0}, -1},
      {{14, 0}, TimePart::hour, true, -1, 1, {13, 0}, 1},  // the afternoon stays
      {{13, 0}, TimePart::hour, true, 1, 2, {12, 0}, -1},  // 12 PM is noon
      {{2, 0}, TimePart::hour, true, 1, 2, {0, 0}, -1},    // 12 AM is midnight
      {{2, 0}, TimePart::hour, true, -1, 0, {2, 0}, 0},    // a lone 0 waits
  };
  for (const auto& t : typed) {
    const TypedPart got = typedTime(t.from, t.part, t.typed, t.digit, t.twelve);
    EXPECT_EQ(got.time, t.to) << t.typed << " " << t.digit;
    EXPECT_EQ(got.typed, t.next) << t.typed << " " << t.digit;
  }
}

struct Bedtime {
  std::shared_ptr<HourMinute> seen;
  platform::text::ClockStyle clock;
  View body(Context& ctx) const {
    static constexpr StateKey<HourMinute> kTime{"time"};
    auto time = ctx.state(kTime, HourMinute{21, 5});
    *seen = time.get();
    return VStack({TimeField(time.binding(), {.clock = clock, .label = "Bedtime"}), Spacer()})
        .frame(300, 100, Alignment::topLeading());
  }
};

// Gives the first drawn line of the part, or an empty string when it draws none, since front() on
// an empty vector is undefined.
std::string shown(Harness& h, const char* id) {
  const auto lines = h.get(Query::testId(id)).linesShown();
  return lines.empty() ? std::string() : lines.front();
}

TEST(TimeField, PartsShowTheClockAndKeysEditThem) {
  testkit::Fixture f;
  auto seen = std::make_shared<HourMinute>();
  Harness h(Bedtime{seen, platform::text::clockStyleOf("h:mm a", "AM", "PM", kLatinDigits)},
            f.options({300, 100}));
  EXPECT_EQ(shown(h, "time.hour"), "9");
  EXPECT_EQ(shown(h, "time.minute"), "05");
  EXPECT_EQ(shown(h, "time.period"), "PM");
  EXPECT_LT(h.get(Query::testId("time.minute")).frame().x,
            h.get(Query::testId("time.period")).frame().x);
  EXPECT_EQ(h.get(Query::label("Bedtime")).element().value, "9:05 PM");

  h.click(Query::testId("time.minute"));
  // 3 waits because 30 to 39 fit, 0 joins it to make 30, and the arrow then steps to 31.
  for (const char* k : {"3", "0"}) h.key({.key = k, .text = k});
  h.key({.key = "ArrowUp"});
  EXPECT_EQ(*seen, (HourMinute{21, 31}));
  h.click(Query::testId("time.period"));
  // The letter a picks AM, so 21:31 becomes 9:31; x matches neither period name, and the key is
  // reported as not taken.
  EXPECT_TRUE(h.key({.key = "a", .text = "a"}));
  EXPECT_EQ(*seen, (HourMinute{9, 31}));
  EXPECT_FALSE(h.key({.key = "x", .text = "x"}));
  h.click(Query::testId("time.hour"));
  for (const char* k : {"1", "1"}) h.key({.key = k, .text = k});
  EXPECT_EQ(*seen, (HourMinute{11, 31}));
  EXPECT_EQ(h.get(Query::label("Bedtime")).element().value, "11:31 AM");
}

TEST(TimeField, ADayPeriodFirstClockAndATwentyFourHourOne) {
  testkit::Fixture f;
  auto seen = std::make_shared<HourMinute>();
  Harness korean(
      Bedtime{seen, platform::text::clockStyleOf("a h:mm", "\u110b", "\u1112", kLatinDigits)},
      f.options({300, 100}));
  EXPECT_LT(korean.get(Query::testId("time.period")).frame().x,
            korean.get(Query::testId("time.hour")).frame().x);
  Harness german(Bedtime{seen, platform::text::clockStyleOf("HH.mm", "AM", "PM", kLatinDigits)},
                 f.options({300, 100}));
  // The HH pattern has no day period, so no such part is built and hour 21 shows undivided.
  EXPECT_FALSE(german.find(Query::testId("time.period")));
  EXPECT_EQ(shown(german, "time.hour"), "21");
  EXPECT_TRUE(german.find(Query::text(".")));
  EXPECT_EQ(german.get(Query::label("Bedtime")).element().value, "21.05");
}

}  // namespace
