// The widget frames and the sample states: each family's size, corners and forced appearance,
// a face centred and cut at the edge, and the samples' facts, moments and models on the two
// days Berlin changes its clocks.

#include "agent/screens/widgets/widget_frame.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/widgets/widget_sample.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using Family = MVWidgetFrame::Size;
using Sample = MVWidgetSample::Case;
using ui::Query;

// Built once, at the first call, and shared by reference after that, so the tests can keep using
// the same calendar without copying it.
const platform::Calendar& frameBerlin() {
  static const platform::Calendar kFrameBerlin("Europe/Berlin");
  return kFrameBerlin;
}

// The year is fixed at 2026, whose clock changes in Berlin fall on March 29 and October 25. The
// result is dereferenced unchecked, so pass parts that name a real moment; the tests keep clear of
// the hour between 2:00 and 3:00, which March 29 skips and October 25 repeats.
platform::Date berlinAt(int month, int day, int hour, int minute) {
  return *frameBerlin().date(
      {.year = 2026, .month = month, .day = day, .hour = hour, .minute = minute});
}

TEST(WidgetFrame, EachFamilyHasItsSizeCornersAndAppearance) {
  struct Row {
    Family family;
    ui::Size size;
    double radius;
    bool lock;
  };
  // The last field marks the families that are forced dark; the others are forced light. The
  // circular radius, 38, is half of 76, which makes the frame a full circle.
  const std::vector<Row> rows{{Family::small, {170, 170}, 22, false},
                              {Family::medium, {364, 170}, 22, false},
                              {Family::large, {364, 382}, 22, false},
                              {Family::rectangular, {172, 76}, 12, true},
                              {Family::circular, {76, 76}, 38, true}};
  ui::testkit::ViewFixture f;
  for (const auto& row : rows) {
    EXPECT_EQ(MVWidgetFrame::size(row.family), row.size);
    EXPECT_EQ(MVWidgetFrame::cornerRadius(row.family), row.radius);
    // The face's adaptive ink resolves in the family's appearance, whatever the desktop's.
    for (auto desktop : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      // The face is a 20-point square in an adaptive colour: small enough to show where the frame
      // puts it, and its fill tells which appearance it was resolved in.
      ui::Harness h = f.show(
          ui::View(MVWidgetFrame{.family = row.family,
                                 .face = ui::fill(ui::Rectangle(), MarvaneDesign::MVColor::text)
                                             .frame(20, 20)
                                             .accessibilityIdentifier("ink")})
              .accessibilityIdentifier("frame"),
          {.size = {400, 400}, .appearance = desktop});
      EXPECT_EQ(h.get(Query::testId("frame")).frame().size(), row.size);
      // The expected scheme comes from the family alone. The desktop's scheme is left out on
      // purpose, so both turns of the loop must give the same ink.
      const auto scheme = row.lock ? ui::ColorScheme::dark : ui::ColorScheme::light;
      EXPECT_EQ(h.get(Query::testId("ink")).fillColor()->hex(),
                MarvaneDesign::MVColor::text.resolve(scheme).hex());
      const ui::Rect ink = h.get(Query::testId("ink")).frame();
      EXPECT_NEAR(ink.midX(), row.size.width / 2, 1e-9);
    }
  }
}

TEST(WidgetSample, RawValuesTitlesAndTheMomentOfEachSky) {
  EXPECT_EQ(MVWidgetSample::fromRawValue("grew"), Sample::grew);
  // Raw values are matched by case, and an unknown or empty one gives no sample instead of a
  // default.
  EXPECT_EQ(MVWidgetSample::fromRawValue("Grew"), std::nullopt);
  EXPECT_EQ(MVWidgetSample::fromRawValue(""), std::nullopt);
  for (Sample s : MVWidgetSample::kAllCases)
    EXPECT_EQ(MVWidgetSample::fromRawValue(MVWidgetSample::rawValue(s)), s);
  EXPECT_EQ(MVWidgetSample::title(Sample::day), "Day 23");
  EXPECT_EQ(MVWidgetSample::title(Sample::out), "Not started");
  for (int month : {3, 10}) {
    const int day = month == 3 ? 29 : 25;
    // Night is 23:30 of the same day from either side: 10:00 moves forward, and 23:45 moves back
    // instead of on to the next day.
    for (const auto& [hour, minute] : std::vector<std::pair<int, int>>{{10, 0}, {23, 45}})
      EXPECT_EQ(
          MVWidgetSample::date(SkySlot::night, berlinAt(month, day, hour, minute), frameBerlin()),
          berlinAt(month, day, 23, 30));
    // The hour is set on the clock, not reached by adding time. From 1:00, seven and a half
    // elapsed hours would end at 9:30 in March and at 7:30 in October, because the change lies
    // between.
    EXPECT_EQ(MVWidgetSample::date(SkySlot::morning, berlinAt(month, day, 1, 0), frameBerlin()),
              berlinAt(month, day, 8, 30));
  }
}

TEST(WidgetSample, EachStateChangesItsFactsOnly) {
  const platform::Date d = berlinAt(3, 29, 14, 30);
  const auto base = MVWidgetSample::facts(Sample::day, d, frameBerlin());
  // 2,006,220 seconds are 23 days, 5 hours and 17 minutes, in line with the title "Day 23".
  EXPECT_EQ(base.streakStart, d.adding(-2'006'220));
  EXPECT_EQ(base.pastStreaks.size(), 3u);
  // 777,600 seconds are 9 days of 86,400.
  EXPECT_EQ(MVWidgetSample::facts(Sample::strict, d, frameBerlin()).lockUntil, d.adding(777'600));
  // Spark has one past streak more than the base, and it ends at the very moment the new one
  // starts, 1200 seconds or 20 minutes ago.
  const auto spark = MVWidgetSample::facts(Sample::spark, d, frameBerlin());
  ASSERT_EQ(spark.pastStreaks.size(), 4u);
  EXPECT_EQ(spark.pastStreaks.back().end, d.adding(-1200));
  EXPECT_EQ(spark.streakStart, d.adding(-1200));
  EXPECT_FALSE(MVWidgetSample::facts(Sample::off, d, frameBerlin()).streakStart);
  EXPECT_FALSE(MVWidgetSample::facts(Sample::lost, d, frameBerlin()).powerGranted);
  // A streak not yet started has no facts at all, so it equals the empty value rather than a
  // changed base.
  EXPECT_EQ(MVWidgetSample::facts(Sample::out, d, frameBerlin()), WidgetFacts::empty);
  struct Row {
    platform::Date at;
    int from, to;
  };
  // Sleep runs from an hour before the given time to six hours after, in minutes of the day that
  // wrap at 1440. At 0:20 that is 20 - 60 = -40, so 1400, and 20 + 360 = 380. At 23:30 it is 1410
  // - 60 = 1350, and 1410 + 360 = 1770, so 330.
  for (const Row& row :
       {Row{berlinAt(3, 29, 0, 20), 1400, 380}, Row{berlinAt(10, 25, 23, 30), 1350, 330}}) {
    const auto sleep = MVWidgetSample::facts(Sample::sleep, row.at, frameBerlin());
    EXPECT_TRUE(sleep.sleepOn);
    EXPECT_EQ(sleep.sleepFrom, row.from);
    EXPECT_EQ(sleep.sleepTo, row.to);
  }
}

TEST(WidgetSample, ModelsComeThroughTheWidgetLogicOnBothClockChangeDays) {
  // 10:00 comes after the change on both days, so a streak counted back from here crosses the
  // 23-hour or the 25-hour day. The day numbers must come out the same.
  for (const platform::Date now : {berlinAt(3, 29, 10, 0), berlinAt(10, 25, 10, 0)}) {
    const auto day =
        MVWidgetSample::model(Sample::day, WidgetKind::ember, SkySlot::day, now, frameBerlin());
    EXPECT_EQ(day.day, 23);
    EXPECT_EQ(day.sky, SkySlot::day);
    EXPECT_FALSE(day.takeover);
    // Grew is asked for the night sky from a morning moment: the model must take on that sky and
    // still count 30 days, the blaze stage.
    const auto grew =
        MVWidgetSample::model(Sample::grew, WidgetKind::today, SkySlot::night, now, frameBerlin());
    EXPECT_EQ(grew.day, 30);
    EXPECT_EQ(grew.stage, EmberStage::blaze);
    EXPECT_EQ(grew.sky, SkySlot::night);
    EXPECT_EQ(
        MVWidgetSample::model(Sample::out, WidgetKind::ember, SkySlot::day, now, frameBerlin())
            .takeover,
        WidgetTakeover::out);
    EXPECT_EQ(
        MVWidgetSample::model(Sample::lost, WidgetKind::ember, SkySlot::day, now, frameBerlin())
            .takeover,
        WidgetTakeover::lost);
  }
}

}  // namespace
}  // namespace MarvaneWidgets
