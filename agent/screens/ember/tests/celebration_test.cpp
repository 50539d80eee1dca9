/*
 * Drives an EmberCelebration against fakes that stand for the web view and the haptics, and checks
 * the pure functions that build its script calls and read the page's messages. A Rig hands the
 * stage a FakePages; opening a page stores the event callbacks there, post() plays the page's side
 * through them, and what the stage answers lands in scripts. The order matters: play or warm must
 * open a page before a test can post, and a request is sent as script once the page has said it is
 * ready.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "agent/screens/ember/celebration_calls.hpp"
#include "agent/screens/ember/ember_celebration.hpp"
#include "platform/json/json.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneEmber {
namespace {

using platform::json::Json;

// Web views that record what they are told and let the test post as the page.
struct FakePages final : CelebrationPages {
  // Holds a bare pointer to the fake that made it, so that FakePages must outlive the pages it
  // opens.
  struct Page final : CelebrationPage {
    FakePages* owner;
    explicit Page(FakePages* o) : owner(o) {}
    void evaluate(const std::string& script) override { owner->scripts.push_back(script); }
    void showIn(CelebrationHost& host) override { owner->shownIn = &host; }
    void close() override { ++owner->closed; }
  };
  // Gathers the calls of successive pages and is not cleared between them, so sizes checked in a
  // test are running totals.
  std::vector<std::string> scripts;
  int opened = 0, closed = 0;
  std::string fontScript;
  std::filesystem::path readAccess;
  // The callbacks of the page opened last. They stay here after close(), which lets a test speak
  // as a page that has already been let go.
  CelebrationPageEvents events;

  // Keeps the arguments the tests look at and drops the first path, the page's own. The caller
  // owns the page returned; the fake keeps no pointer to it.
  std::unique_ptr<CelebrationPage> open(const std::filesystem::path&,
                                        const std::filesystem::path& access,
                                        const std::string& font, CelebrationPageEvents e) override {
    ++opened;
    readAccess = access;
    fontScript = font;
    events = std::move(e);
    return std::make_unique<Page>(this);
  }
  std::shared_ptr<CelebrationHost> host(const ui::EnvironmentValues&) override {
    return std::make_shared<Host>();
  }
  // Runs the stage's handler before it returns, so a test can check the outcome on the next line.
  // It needs an earlier open(), which fills in events.
  void post(const std::string& body) { events.message(Json::parse(body)); }
  struct Host final : CelebrationHost {
    void setFrame(ui::Rect) override {}
  };
  // An address to compare, not an owner. close() does not reset it.
  CelebrationHost* shownIn = nullptr;
};

// Writes each call to one log, so that a test compares order and content together. hasBeats()
// follows the latest prepare; stop() is logged but leaves beats as it was.
struct RecordingFeel final : CelebrationFeel {
  std::vector<std::string> log;
  bool beats = false;
  void prepare(const std::string& scene, const std::optional<std::string>& tier,
               const std::vector<EmberBeat>& b) override {
    beats = !b.empty();
    // A missing tier is written as "-": scene s2 without tier or beats gives "prepare s2 - 0".
    log.push_back("prepare " + scene + " " + tier.value_or("-") + " " + std::to_string(b.size()));
  }
  bool hasBeats() const override { return beats; }
  void playCue(std::int64_t i) override { log.push_back("cue " + std::to_string(i)); }
  void playHitClick() override { log.push_back("click"); }
  void stop() override { log.push_back("stop"); }
};

// Member order counts: pages and sink are used by the stage's initialiser, so they come before it
// and are destroyed after it.
struct Rig {
  FakePages pages;
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  EmberCelebration stage{{.pages = pages,
                          .page = std::filesystem::path("/bundle/player/ember_player.html"),
                          .fontScript = "fonts",
                          .labels =
                              [](std::optional<long long> day) {
                                // Echoes the day it is asked for, so a script shows which day the
                                // words were made with.
                                return std::map<std::string, std::string>{
                                    {"day", day ? std::to_string(*day) : "none"}};
                              },
                          .weekdays =
                              [] {
                                return std::vector<std::string>{"Mo", "Tu"};
                              },
                          .language = [] { return std::string("de"); },
                          .log = platform::Logger(sink, "in.corvella.marvane", "ember")}};
};

// A token goes into the script between quotes. Letters, digits and dots pass; an empty text, a
// space, a hyphen, an accented letter or script punctuation turns the whole name into null, and
// nothing is escaped or cut down to fit.
TEST(CelebrationCalls, TokensCarryOnlyPlainNames) {
  struct Case {
    std::optional<std::string> text;
    const char* token;
  } cases[] = {{"cozy", "\"cozy\""}, {"v2.night", "\"v2.night\""}, {std::nullopt, "null"},
               {"", "null"},         {"two words", "null"},        {"a-b", "null"},
               {"café", "null"},     {"x\");alert(1)//", "null"}};
  for (const auto& c : cases)
    EXPECT_EQ(celebrationToken(c.text), c.token) << c.text.value_or("(none)");
}

TEST(CelebrationCalls, DaysAndWeekdaysAreHeldToTheirRanges) {
  // Each number is moved to the nearest end of its range: day 0 becomes 1, weekday -3 becomes 0
  // and the last argument 9 becomes 6.
  EXPECT_EQ(playCall(CelebrationRequest::day(0, -3, "cozy", 9)),
            "EmberPlayer.playDay(1, 0, \"cozy\", 6)");
  // Values within range pass unchanged, and an absent name is written as null.
  EXPECT_EQ(playCall(CelebrationRequest::day(12, 3, std::nullopt, 1)),
            "EmberPlayer.playDay(12, 3, null, 1)");
  EXPECT_EQ(playCall(CelebrationRequest::moment("slip.rekindle")),
            "EmberPlayer.playMoment(\"slip.rekindle\")");
  EXPECT_EQ(CelebrationRequest::day(-4, 0, {}, 0).wordsDay(), -4);  // the words keep the day
  // The labels come out in key order, "a" before "b", whatever order they were given in, and a
  // quote inside a label is escaped so that it stays part of the string.
  EXPECT_EQ(wordsCall({{"b", "2"}, {"a", "1\""}}, {"Mo"}, "de"),
            "EmberPlayer.words({\"a\":\"1\\\"\",\"b\":\"2\"}, [\"Mo\"], \"de\")");
}

// One unusable entry empties the whole list, so indices the page later sends as cues cannot slip
// against a shortened list.
TEST(CelebrationCalls, CuesAreReadWholeOrNotAtAll) {
  auto beats = [](const char* text) { return celebrationBeats(Json::parse(text)); };
  // The page gives seconds and a beat holds whole milliseconds: 1.2 becomes 1200.
  EXPECT_EQ(beats(R"([[1.2,"pop"]])"), (std::vector<EmberBeat>{{1200, "pop"}}));
  EXPECT_EQ(beats(R"([[0.0005,"tick"]])"),
            (std::vector<EmberBeat>{{1, "tick"}}));  // halves away from zero
  EXPECT_TRUE(beats(R"([[-1,"pop"]])").empty());
  EXPECT_TRUE(beats(R"([[1,""]])").empty());
  EXPECT_TRUE(beats(R"([[1]])").empty());
  // The first pair is good on its own; the bare string after it discards both.
  EXPECT_TRUE(beats(R"([[1,"pop"],"boom"])").empty());
  EXPECT_TRUE(beats(R"([[1e300,"pop"]])").empty());
  EXPECT_TRUE(beats(R"({"a":1})").empty());
}

// Two degrees of strictness: a body that is no object, or whose type is not a known string, gives
// no message, while a bad field in a known message falls back to its default.
TEST(CelebrationCalls, MessagesAreReadStrictly) {
  EXPECT_FALSE(readCelebrationMessage(Json("ready")));
  EXPECT_FALSE(readCelebrationMessage(Json::parse(R"({"type":5})")));
  EXPECT_FALSE(readCelebrationMessage(Json::parse(R"({"type":"dance"})")));
  auto cue = readCelebrationMessage(Json::parse(R"({"type":"cue","i":"3"})"));
  ASSERT_TRUE(cue);
  EXPECT_EQ(std::get<CelebrationMessage::Cue>(*cue).index,
            -1);  // a field of the wrong type is absent
  auto stats = readCelebrationMessage(
      Json::parse(R"({"type":"stats","fps":59.5,"frames":1e300,"slow":3.9})"));
  ASSERT_TRUE(stats);
  EXPECT_EQ(std::get<CelebrationMessage::Stats>(*stats).frames, 0);  // too large: absent
  // A fraction is cut off, not rounded: 3.9 gives 3.
  EXPECT_EQ(std::get<CelebrationMessage::Stats>(*stats).slow, 3);
}

// play() opens the page at once but holds its script back until the page posts ready.
TEST(EmberCelebration, ARequestBeforeReadyWaitsAndIsSentOnReady) {
  Rig rig;
  rig.stage.play(CelebrationRequest::day(0, 9, "cozy", 1));
  EXPECT_EQ(rig.pages.opened, 1);
  EXPECT_EQ(rig.pages.readAccess, "/bundle");  // the folder above the page's
  EXPECT_EQ(rig.pages.fontScript, "fonts");
  EXPECT_TRUE(rig.pages.scripts.empty());
  rig.pages.post(R"({"type":"ready"})");
  EXPECT_TRUE(rig.stage.ready());
  EXPECT_TRUE(rig.stage.readyAfter());
  // The words go first, then the scene. The words keep day 0 as asked, while the call has it
  // raised to 1 and weekday 9 lowered to 6.
  EXPECT_EQ(rig.pages.scripts,
            (std::vector<std::string>{"EmberPlayer.words({\"day\":\"0\"}, [\"Mo\",\"Tu\"], \"de\")",
                                      "EmberPlayer.playDay(1, 6, \"cozy\", 1)"}));
  // A later ready (the page reloaded itself) sends it again.
  rig.pages.post(R"({"type":"ready"})");
  // Two calls again on top of the first two: the request is kept after it was sent.
  EXPECT_EQ(rig.pages.scripts.size(), 4u);
}

// warm() opens the page without a request, so ready is answered with the warm call and no words.
// Once ready, a play reaches the page without another message.
TEST(EmberCelebration, ReadyWithNothingPendingWarmsThePage) {
  Rig rig;
  rig.stage.warm();
  rig.pages.post(R"({"type":"ready"})");
  EXPECT_EQ(rig.pages.scripts, (std::vector<std::string>{"EmberPlayer.warm()"}));
  rig.stage.play(CelebrationRequest::moment("hello"));
  EXPECT_EQ(rig.pages.scripts.back(), "EmberPlayer.playMoment(\"hello\")");
}

TEST(EmberCelebration, TheStartedSceneItsCuesHitsAndRest) {
  Rig rig;
  RecordingFeel feel;
  rig.stage.setFeel(&feel);
  rig.stage.play(CelebrationRequest::moment("up"));
  rig.pages.post(R"({"type":"ready"})");
  // Both cues are usable, so the feel is prepared with two beats, logged as "prepare s1 everyday
  // 2".
  rig.pages.post(R"({"type":"started","id":"s1","name":"Up","line":"Again","tier":"everyday",
                     "cues":[[0,"boom"],[0.05,"chord"]]})");
  EXPECT_EQ(rig.stage.sceneID(), "s1");
  EXPECT_EQ(rig.stage.words(), (CelebrationWords{"", "Again", ""}));  // no head: an empty one
  rig.pages.post(R"({"type":"cue","i":1})");
  rig.pages.post(R"({"type":"hit"})");  // the scene has beats: no click
  EXPECT_EQ(rig.stage.hits(), 1);
  // Cues that are not a list count as no beats, and the new scene replaces the beats of s1, so the
  // next hit clicks.
  rig.pages.post(R"({"type":"started","id":"s2","cues":"none"})");
  rig.pages.post(R"({"type":"hit"})");  // no usable beats: a click
  EXPECT_EQ(rig.stage.hits(), 2);
  rig.pages.post(R"({"type":"rest"})");
  EXPECT_TRUE(rig.stage.resting());
  rig.stage.rest();  // already resting: the feel is left alone
  // Two hits but one click, and no "stop" from rest(), because the page had already reported its
  // rest.
  EXPECT_EQ(feel.log, (std::vector<std::string>{"prepare s1 everyday 2", "cue 1", "prepare s2 - 0",
                                                "click"}));
  EXPECT_EQ(rig.pages.scripts.back(), "EmberPlayer.rest()");
}

// letGo() does nothing while a host is attached; letGoWhenFree() is remembered and acts when the
// last host detaches. With two hosts the first detach leaves the page open and the second closes
// it.
TEST(EmberCelebration, LetGoWaitsForTheLastHost) {
  Rig rig;
  auto first = rig.pages.host({}), second = rig.pages.host({});
  rig.stage.attach(first);
  EXPECT_EQ(rig.pages.shownIn, first.get());
  rig.stage.attach(second);
  EXPECT_EQ(rig.pages.shownIn, second.get());  // the last host shows it
  rig.stage.letGo();                           // shown: nothing
  EXPECT_TRUE(rig.stage.hasPage());
  rig.stage.letGoWhenFree();
  rig.stage.detach(second.get());
  EXPECT_TRUE(rig.stage.hasPage());
  rig.stage.detach(first.get());
  EXPECT_FALSE(rig.stage.hasPage());
  EXPECT_EQ(rig.pages.closed, 1);
  // Messages of the page let go reach nobody; the next play builds afresh and waits.
  rig.pages.post(R"({"type":"ready"})");
  EXPECT_FALSE(rig.stage.ready());
  rig.stage.play(CelebrationRequest::moment("again"));
  EXPECT_EQ(rig.pages.opened, 2);
  EXPECT_FALSE(rig.stage.ready());
}

// Two ways to fail: the page reports it through its events, or there is no page file, in which
// case nothing is opened. Both set failed() and write one form of log line.
TEST(EmberCelebration, AFailedPageIsToldAndLogged) {
  Rig rig;
  rig.stage.warm();
  rig.pages.events.failed("the web content process ended");
  EXPECT_TRUE(rig.stage.failed());
  EXPECT_EQ(rig.sink->texts().back(), "ember player failed: the web content process ended");
  FakePages pages;
  EmberCelebration lost(
      {.pages = pages, .page = std::nullopt, .log = platform::Logger(rig.sink, "x", "y")});
  lost.warm();
  EXPECT_TRUE(lost.failed());
  EXPECT_EQ(pages.opened, 0);
  EXPECT_EQ(rig.sink->texts().back(), "ember player failed: ember_player.html isn't in the bundle");
}

TEST(EmberCelebration, TheFontScriptCarriesTheFacesAsAString) {
  // The process id keeps test runs that share the temporary folder apart.
  const auto dir =
      std::filesystem::temp_directory_path() / ("ember-fonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Fonts \"x\"");
  // The temporary stream closes at the end of the statement, so the file exists before the script
  // is built. An empty one is enough for its face to be listed.
  std::ofstream(dir / "Fonts \"x\"" / "nunito_900.ttf") << "";
  const std::string script = celebrationFontScript(dir / "Fonts \"x\"");
  // The script is already a string, so the folder can go before the checks.
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(
      script.starts_with("(function(){var s=document.createElement('style');s.textContent=\""));
  // The style sheet sits inside a script string, so its own quotes appear with a backslash.
  EXPECT_NE(script.find("font-family:\\\"Nunito\\\";font-weight:900"), std::string::npos);
  EXPECT_NE(script.find("Fonts%20%22x%22/nunito_900.ttf"),
            std::string::npos);                          // quotes in a path cannot end the string
  EXPECT_EQ(script.find("Fredoka"), std::string::npos);  // missing faces are left out
}

}  // namespace
}  // namespace MarvaneEmber
