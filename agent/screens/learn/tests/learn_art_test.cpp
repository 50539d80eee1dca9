// The lesson pictures: the loader against a scripted store (dead addresses, server trouble,
// time-outs and rate limits, cancellation, memory, disk and network), the capped memory of
// dead addresses, and the art and banner views: first frames from memory, placeholders, fades
// and reduce motion, still drawing, and the banner's measured width.

#include "agent/screens/learn/learn_art.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/learn/learn_banner.hpp"
#include "agent/screens/learn/tests/scripted_art_source.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

using MarvaneMedia::MediaError;
using MarvaneMedia::MediaOrigin;
using testing::ScriptedArtSource;
using ui::Query;

// Drives the art loader and the two art views against a scripted store that answers at once or
// holds its answer until released. The store sits behind a shared link, which also keeps the
// addresses found dead, so what one load learns carries over to the next load through the same
// link. The load helper counts callbacks and keeps the last result. The view tests build on the
// same fixture and hand that link to the views through the environment, so they script the store
// first, show the view, then release and update to see the picture arrive.
struct LearnArtLoaderTest : ::testing::Test {
  std::shared_ptr<ScriptedArtSource> store = std::make_shared<ScriptedArtSource>();
  std::shared_ptr<MVLearnArtLink> link = std::make_shared<MVLearnArtLink>(MVLearnArtLink{store});
  int calls = 0;
  std::optional<MVLearnArtFound> found;

  // The call handed back by the loader is dropped here, so a test that wants to cancel calls
  // loadLearnArt itself. Both counters belong to the fixture, and a second load overwrites what
  // the first one found.
  void load(std::vector<std::string> urls, MarvaneMedia::Bucket bucket = 640) {
    loadLearnArt(link, std::move(urls), bucket, [this](std::optional<MVLearnArtFound> f) {
      ++calls;
      found = std::move(f);
    });
  }
};

TEST_F(LearnArtLoaderTest, ADeadAddressIsPassedOverByEveryLaterLoad) {
  store->answers["a"] = {MediaError::answer(404)};
  store->answers["b"] = {ScriptedArtSource::picture(MediaOrigin::network)};
  // The 404 marks "a" and the load moves on to "b" within the same try, so there is one callback
  // for two questions to the store.
  load({"a", "b"});
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->fromMemory);
  load({"a", "b"});
  // The first load asks a then b, the second only b. The link remembers dead addresses, not
  // pictures, so "b" is asked for again.
  EXPECT_EQ(store->asked, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_TRUE(link->dead.contains("a"));
}

TEST_F(LearnArtLoaderTest, EachFailureEitherMarksItsAddressOrEndsTheTry) {
  struct Case {
    MediaError error;
    bool marked;
  } cases[] = {
      {MediaError::answer(404), true},
      {MediaError::answer(410), true},
      {MediaError::unreadable(), true},
      {MediaError::answer(503), false},
      {MediaError::answer(500), false},
      {MediaError::answer(408), false},
      {MediaError::answer(429), false},
      {MediaError::cancelled(), false},
      {{.kind = MediaError::Kind::urlLoading}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error.status);
    // Dead addresses live in the link, so a new one is needed for each case. With the old link, an
    // "a" marked by the 404 case would be skipped in the cases after it.
    store = std::make_shared<ScriptedArtSource>();
    link = std::make_shared<MVLearnArtLink>(MVLearnArtLink{store});
    store->answers["a"] = {c.error};
    store->answers["b"] = {ScriptedArtSource::picture(MediaOrigin::disk)};
    calls = 0;
    load({"a", "b"});
    // One callback comes either way, with the picture from "b" after a dead "a", or with nothing
    // when the try ends at "a".
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(found.has_value(), c.marked);  // the next address is tried only past a dead one
    EXPECT_EQ(link->dead.contains("a"), c.marked);
    // Server trouble is not remembered: the next load asks for the same address again.
    load({"a", "b"});
    EXPECT_EQ(store->asked.front(), "a");
    // Counted over both loads: a marked "a" gives a, b, b and so one question, while an unmarked
    // one gives a, a and so two.
    EXPECT_EQ(std::count(store->asked.begin(), store->asked.end(), "a"), c.marked ? 1 : 2);
  }
}

TEST_F(LearnArtLoaderTest, NothingIsAskedForAnEmptyListOrBucketAndRunningOutGivesNothing) {
  // With nothing to ask for, the callback still runs, so a caller waiting on it is not left
  // hanging.
  load({});
  load({"a"}, 0);
  EXPECT_TRUE(store->asked.empty());
  EXPECT_EQ(calls, 2);
  store->answers["a"] = {MediaError::unreadable()};
  store->answers["b"] = {MediaError::answer(403)};
  // The unreadable "a" is passed over and "b" fails as the last address, so the list runs out and
  // the callback gets an empty result.
  load({"a", "b"});
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(found);
  EXPECT_EQ(store->asked.size(), 2u);
}

TEST_F(LearnArtLoaderTest, APictureFromMemorySaysSoAndACancelledLoadStaysSilent) {
  store->answers["m"] = {ScriptedArtSource::picture(MediaOrigin::memory)};
  load({"m"});
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->fromMemory);

  // The second field holds the answer back, which leaves a moment in which the load can be
  // cancelled.
  store->answers["slow"] = {ScriptedArtSource::picture(MediaOrigin::network), true};
  calls = 0;
  auto call = loadLearnArt(link, {"slow"}, 640, [this](auto) { ++calls; });
  call.cancel();
  EXPECT_EQ(store->cancelled, 1);  // the store's own call is called off
  // The store keeps a held answer even after the cancel and delivers it here, so the silence has
  // to come from the loader and not from the store.
  store->release();
  EXPECT_EQ(calls, 0);
}

TEST(LearnDeadURLs, KeepsOnlyTheLatestAddresses) {
  MVLearnDeadURLs dead;
  // Five more than the limit go in, so the five oldest, u0 to u4, drop out and u5 becomes the
  // oldest one kept.
  for (std::size_t i = 0; i < MVLearnDeadURLs::kMaxDead + 5; ++i) dead.add("u" + std::to_string(i));
  dead.add("u7");  // again: still one entry
  EXPECT_EQ(dead.size(), MVLearnDeadURLs::kMaxDead);
  EXPECT_FALSE(dead.contains("u0"));
  EXPECT_FALSE(dead.contains("u4"));
  // This also guards the repeated u7: had it taken a second place, u5 would have been pushed out
  // to make room.
  EXPECT_TRUE(dead.contains("u5"));
  EXPECT_TRUE(dead.contains("u" + std::to_string(MVLearnDeadURLs::kMaxDead + 4)));
}

struct LearnArtViewTest : LearnArtLoaderTest {
  ui::testkit::ViewFixture f;

  ui::Harness show(ui::View v, ui::testkit::ShowOptions o = {}) {
    // The link is added to the caller's own environment values, so a test can set others, such as
    // drawing still, and keep them.
    o.environment.set<mvLearnArt>(link);
    return f.show(v, o);
  }
  // An empty optional stands for a lesson without an address. The uneven 120 × 80 size lets the
  // tests tell the longer side from the shorter one.
  MVLearnArt art(std::vector<std::optional<std::string>> urls) {
    return {.urls = std::move(urls),
            .iconKey = "brain",
            .tone = MarvaneDesign::MVLearnTone::leaf,
            .size = {120, 80},
            .radius = 12};
  }
};

TEST_F(LearnArtViewTest, APictureHeldInMemoryShowsInTheFirstFrameWithoutAsking) {
  // With the flag true the held picture is used at once. The missing address before it in the list
  // is simply passed over.
  store->memory["a"] = {testing::learnTestImage(), true};
  ui::Harness h = show(art({std::nullopt, "a"}));
  EXPECT_TRUE(h.find(Query::testId("learn-art-picture")));
  EXPECT_FALSE(h.find(Query::testId("learn-art-placeholder")));
  EXPECT_TRUE(store->asked.empty());
  // A fade would still be running 0.05 after the current time, so this shows that the picture did
  // not fade in.
  EXPECT_FALSE(h.host().isAnimating(f.clock.now() + 0.05));
}

TEST_F(LearnArtViewTest, ASmallerPictureInMemoryIsNotUsedAndThePlaceholderSitsOnItsTint) {
  store->memory["a"] = {testing::learnTestImage(), false};
  // A failing answer keeps the placeholder on screen for the checks below, and the question to the
  // store shows that the smaller picture was not accepted.
  store->answers["a"] = {MediaError::answer(503)};
  ui::Harness h = show(art({"a"}));
  EXPECT_EQ(h.get(Query::testId("learn-art-placeholder")).frame(), (ui::Rect{0, 0, 120, 80}));
  // The tile is square on the shorter side: 80, its symbol at 0.42 of it.
  EXPECT_NEAR(h.get(Query::kind("symbol")).frame().width, 33.6, 1e-9);
  EXPECT_EQ(h.get(Query::testId("learn-art-placeholder")).fillColor()->hex(),
            MarvaneDesign::MVColor::leafTint.resolve(ui::ColorScheme::light).hex());
  EXPECT_EQ(store->asked, std::vector<std::string>{"a"});
  EXPECT_EQ(store->buckets, std::vector<MarvaneMedia::Bucket>{320});  // 2 × 120 → 320
}

TEST_F(LearnArtViewTest, ANetworkPictureFadesInUnlessMotionIsReduced) {
  for (const bool reduce : {false, true}) {
    // The answer is held so that the placeholder is on screen first. A picture that came at once
    // would leave no placeholder to check.
    store->answers["a"] = {ScriptedArtSource::picture(MediaOrigin::network), true};
    ui::Harness h = show(art({"a"}), {.reduceMotion = reduce});
    EXPECT_TRUE(h.find(Query::testId("learn-art-placeholder")));
    store->release();
    h.update();
    // The picture is in place in both rounds, and only the movement differs, so reduced motion
    // must not delay or drop it.
    EXPECT_EQ(h.host().isAnimating(f.clock.now() + 0.05), !reduce) << reduce;
    EXPECT_TRUE(h.find(Query::testId("learn-art-picture")));
  }
}

TEST_F(LearnArtViewTest, NothingLoadsWhileDrawnStillOrWithoutAddresses) {
  ui::testkit::ShowOptions still;
  still.environment.set<MarvaneDesign::mvDrawsStill>(true);
  ui::Harness h = show(art({"a"}), still);
  // The only entry is a missing address, so this view has nothing to load even though it is not
  // drawn still.
  ui::Harness none = show(art({std::nullopt}));
  EXPECT_TRUE(store->asked.empty());
  EXPECT_TRUE(h.find(Query::testId("learn-art-placeholder")));
  EXPECT_TRUE(none.accessibilityTree().children.empty());
}

TEST_F(LearnArtViewTest, ABannerTakesNoRoomUntilItsPictureAndLoadsOnceMeasured) {
  // Holding the answer keeps the banner in its empty state long enough to check its height of 0.
  store->answers["b"] = {ScriptedArtSource::picture(MediaOrigin::network), true};
  ui::Harness h = show(MVLearnBanner{.urls = {"b"}, .aspect = 3, .height = 140, .radius = 20},
                       {.size = {300, 400}});
  EXPECT_EQ(h.get(Query::testId("learn-banner")).frame().height, 0);
  // The width is known only after the first layout, and the size to ask for depends on it, so the
  // store is asked by this update.
  h.update();
  ASSERT_EQ(store->asked, std::vector<std::string>{"b"});
  // 140 × 3 = 420 is more than the 300 of width, so 840 pixels are wanted and the 960 bucket is
  // asked for.
  EXPECT_EQ(store->buckets, std::vector<MarvaneMedia::Bucket>{960});  // 2 × max(300, 140 × 3)
  store->release();
  h.update();
  EXPECT_EQ(h.get(Query::testId("learn-banner")).frame(), (ui::Rect{0, 0, 300, 140}));
}

TEST_F(LearnArtViewTest, ABannerHeldInMemoryIsSetWithoutAskingTheStore) {
  store->memory["b"] = {testing::learnTestImage(), true};
  ui::Harness h =
      show(MVLearnBanner{.urls = {"b"}, .height = 100, .radius = 0}, {.size = {300, 400}});
  // As with a loaded banner, the width has to be measured first, so the height is read after an
  // update.
  h.update();
  EXPECT_EQ(h.get(Query::testId("learn-banner")).frame().height, 100);
  EXPECT_TRUE(store->asked.empty());
}

}  // namespace
}  // namespace MarvaneLearn
