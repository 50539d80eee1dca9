/*
 * Checks the way from the bundle's two files to a drawn frame, one stage at a time. The animation
 * JSON goes through checkLottie before VectorAnimation loads it, and the machine JSON is decoded
 * to a MachineFile, from which a MachineInstance plays states over marker segments. Numbers set on
 * an instance become property settings that show, hide or colour parts of the drawing.
 * EmberRuntime joins these, and its drawing is asked for frames by time, paused flag and size.
 * Most refusals start from a good document with one thing changed, so a failure points at that
 * change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/screens/ember/runtime/lottie_document.hpp"
#include "agent/screens/ember/runtime/state_machine.hpp"
#include "platform/core/bytes.hpp"
#include "platform/json/json.hpp"

namespace MarvaneEmber {
namespace {

namespace fs = std::filesystem;
using platform::json::Json;

const fs::path kBundle = MARVANE_EMBER_BUNDLE;

// A file that can't be opened gives an empty string rather than an error, so a wrong bundle path
// shows up later, in the checks on the content.
std::string fileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A view, not a copy. Calls such as bytes(d.dump()) work because the temporary string lives until
// the end of the full expression; don't keep the view in a variable beyond that.
platform::ByteView bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A small document: one shape layer with a red disc, in keys sorted as the house's JSON
// writes them (so "ty" comes last).
Json disc() {
  // The ellipse is 60 across and its layer sits at (50, 50), so ink covers 20 to 80 on both axes:
  // the centre is red and the corner is empty. The cases below reach into this by index, with
  // it[0] the ellipse and it[1] the fill, so keep that order.
  return Json::parse(R"({"v":"5.7.0","w":100,"h":100,"fr":60,"ip":0,"op":60,
    "markers":[{"tm":0,"cm":"idle","dr":60}],
    "layers":[{"ty":4,"nm":"L","ip":0,"op":60,"st":0,"sr":1,
      "ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"p":{"a":0,"k":[50,50,0]},
            "a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}},
      "shapes":[{"ty":"gr","nm":"g","it":[
        {"ty":"el","p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[60,60]}},
        {"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100}},
        {"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},
         "r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})");
}

TEST(LottieDocument, TheMascotsOwnFilePassesAndDrawsWhateverTheKeyOrder) {
  auto checked = checkLottie(bytes(fileText(kBundle / "ember.json")));
  ASSERT_TRUE(checked) << checked.error().reason;
  EXPECT_EQ(checked->width, 364);
  EXPECT_EQ(checked->height, 378);

  // Sorted keys put "ty" last, which the drawing library cannot read; the check writes it
  // first again.
  auto small = checkLottie(bytes(disc().dump()));
  ASSERT_TRUE(small) << small.error().reason;
  auto animation = VectorAnimation::load(*small, "disc");
  ASSERT_TRUE(animation);
  auto frame = animation->render(0, 100, 100);
  ASSERT_TRUE(frame);
  // Row 50, column 50, four bytes a pixel. The row offset uses bytesPerRow because rows may be
  // padded beyond width × 4.
  const std::uint8_t* centre = frame->pixels.data() + 50 * frame->bytesPerRow + 50 * 4;
  EXPECT_EQ(centre[0], 255);  // red
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(centre[3], 255);  // opaque
  const std::uint8_t* corner = frame->pixels.data();
  EXPECT_EQ(corner[3], 0);  // transparent ground
}

TEST(LottieDocument, RefusesWhatLiesOutsideThePartItPlays) {
  struct Case {
    const char* name;
    // Edits a fresh copy of the good document in place.
    std::function<void(Json&)> change;
    // A fragment of the expected message. Matching it proves that the document was refused for
    // this change and not for some side effect of it.
    const char* reason;
  };
  const Case cases[] = {
      {"a picture layer", [](Json& d) { d["layers"][0]["ty"] = 2; }, "only shape layers"},
      {"an unknown shape", [](Json& d) { d["layers"][0]["shapes"][0]["it"][0]["ty"] = "im"; },
       "unknown shape type"},
      {"an expression", [](Json& d) { d["layers"][0]["ks"]["o"]["x"] = "var $bm_rt = 1;"; },
       "expressions"},
      {"no layers", [](Json& d) { d["layers"] = Json::array(); }, "no layers"},
      {"no version", [](Json& d) { d.erase("v"); }, "missing \"v\""},
      {"a huge artboard", [](Json& d) { d["w"] = 1e7; }, "out of range"},
      {"no length", [](Json& d) { d["op"] = 0; }, "length"},
      {"an unknown key", [](Json& d) { d["layers"][0]["parent"] = 1; }, "unknown key"},
      {"a colour above one",
       [](Json& d) {
         // Colour channels run from 0 to 1, so a red of 2 is too large.
         d["layers"][0]["shapes"][0]["it"][1]["c"]["k"] = {2, 0, 0, 1};
       },
       "out of range"},
      {"assets", [](Json& d) { d["assets"] = Json::array({Json::object()}); }, "assets"},
      {"a path with unequal lists",
       [](Json& d) {
         // Two vertices and two out tangents, but only one in tangent.
         d["layers"][0]["shapes"][0]["it"][0] = Json::parse(
             R"({"ty":"sh","ks":{"a":0,"k":{"c":true,"v":[[0,0],[1,1]],"i":[[0,0]],"o":[[0,0],[0,0]]}}})");
       },
       "unequal"},
      {"a keyframe without a time",
       [](Json& d) { d["layers"][0]["ks"]["o"] = Json::parse(R"({"a":1,"k":[{"s":[1]}]})"); },
       "missing \"t\""},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so that one change never carries over into the next.
    Json d = disc();
    c.change(d);
    auto checked = checkLottie(bytes(d.dump()));
    ASSERT_FALSE(checked) << c.name;
    EXPECT_NE(checked.error().reason.find(c.reason), std::string::npos)
        << c.name << ": " << checked.error().reason;
  }
  // 1e999 is valid JSON grammar but too large for a double.
  EXPECT_FALSE(checkLottie(bytes("{\"w\": 1e999}")));
  EXPECT_FALSE(checkLottie(bytes("not json")));
}

TEST(LottieDocument, GroupsNestedTooDeepAreRefusedBeforeAnythingRecurses) {
  Json d = disc();
  Json inner = d["layers"][0]["shapes"][0];
  // Each round wraps the last group in another, so the disc ends up 41 groups deep, counting its
  // own.
  for (int i = 0; i < 40; ++i) inner = Json{{"ty", "gr"}, {"it", Json::array({inner})}};
  d["layers"][0]["shapes"] = Json::array({inner});
  auto checked = checkLottie(bytes(d.dump()));
  ASSERT_FALSE(checked);
  EXPECT_NE(checked.error().reason.find("nested too deep"), std::string::npos);
}

// Parsed from the file at each call, so a test may change its copy freely.
Json machine() { return Json::parse(fileText(kBundle / "ember.machine.json")); }

TEST(MachineFile, TheMascotsMachineReads) {
  auto file = MachineFile::decode(bytes(machine().dump()));
  ASSERT_TRUE(file) << file.error().reason;
  EXPECT_EQ(file->artboard, "Duvaz");
  EXPECT_EQ(file->stateMachine, "Duvaz");
  ASSERT_EQ(file->numbers.size(), 4u);
  // The range 0 to 21 makes 22 moods, the same 22 that the count of property settings relies on
  // further down.
  EXPECT_EQ(file->numbers[0], (MachineFile::Number{"mood", 0, 21, 0}));
  EXPECT_EQ(file->triggers, (std::vector<std::string>{"hello", "wave", "jump"}));
}

TEST(MachineFile, RefusesAMalformedMachine) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
  };
  // Names such as transitions[0] and bindings[3] are positions in the bundle's own machine file.
  // Reordering that file can make a case change something other than its name says.
  const Case cases[] = {
      {"an unknown key", [](Json& m) { m["extra"] = 1; }},
      {"another format", [](Json& m) { m["format"] = 2; }},
      {"a transition to nowhere", [](Json& m) { m["transitions"][0]["to"] = "nowhere"; }},
      {"an unknown trigger", [](Json& m) { m["transitions"][0]["trigger"] = "spin"; }},
      {"two causes", [](Json& m) { m["transitions"][0]["atEnd"] = true; }},
      {"a table too short", [](Json& m) { m["bindings"][3]["values"].erase(0); }},
      {"a show path without a hole",
       [](Json& m) { m["bindings"][0]["show"] = "Duvaz.figure.mood"; }},
      {"an initial value out of range", [](Json& m) { m["numbers"][0]["initial"] = 30; }},
      {"a state twice", [](Json& m) { m["states"].push_back(m["states"][0]); }},
      {"a bad colour", [](Json& m) { m["bindings"][4]["values"][0] = "orange"; }},
  };
  for (const auto& c : cases) {
    Json m = machine();
    c.change(m);
    // Only the refusal is checked here, not its reason.
    EXPECT_FALSE(MachineFile::decode(bytes(m.dump()))) << c.name;
  }
}

// A machine with three states and no bindings, so playback can be tested without a drawing. Mood
// starts at 1, which keeps it in idle: sulk needs exactly 3. The "*" transition lets jump start
// from any state, and jump returns to idle when its segment ends.
MachineFile tinyMachine() {
  auto file = MachineFile::decode(bytes(R"({"format":1,"artboard":"A","stateMachine":"A",
    "numbers":[{"name":"mood","min":0,"max":3,"initial":1}],"triggers":["jump"],
    "states":[{"name":"idle","marker":"idle","loop":true},{"name":"jump","marker":"jump"},
              {"name":"sulk","marker":"sulk","loop":true}],
    "initialState":"idle",
    "transitions":[{"from":"*","to":"jump","trigger":"jump"},{"from":"jump","to":"idle","atEnd":true},
                   {"from":"idle","to":"sulk","when":{"number":"mood","equals":3}},
                   {"from":"sulk","to":"idle","when":{"number":"mood","below":3}}]})"));
  // EXPECT, because ASSERT returns without a value and can't be used in a function that returns
  // one.
  EXPECT_TRUE(file);
  return *file;
}

// Start and end frames. At the 60 frames a second used below, idle lasts 2 s, and jump and sulk 1
// s each.
const MarkerTable kMarkers = {{"idle", {0, 120}}, {"jump", {120, 180}}, {"sulk", {180, 240}}};

TEST(MachineInstance, PlaysItsStatesByTriggersEndsAndConditions) {
  auto m = MachineInstance::make(tinyMachine(), kMarkers, 60);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->advance(10.0), 0);  // the first advance starts the idle loop
  // A tenth of a second at 60 frames a second is 6 frames.
  EXPECT_NEAR(m->advance(10.1), 6, 1e-9);
  // Idle loops over its 2 s: 2.5 s in, it is half a second into its second round.
  for (double t : {10.3, 10.5, 10.75, 11.0, 11.25, 11.5, 11.75, 12.0, 12.25, 12.5}) m->advance(t);
  EXPECT_EQ(m->state(), "idle");
  // 2.5 s × 60 = 150 frames, less one round of 120, leaves 30. The steps above are at most 0.25 s
  // because a single advance plays no more than that.
  EXPECT_NEAR(m->frame(), 30, 1e-6);

  ASSERT_TRUE(m->fire("jump"));
  // Jump begins at frame 120, and 0.1 s adds 6.
  EXPECT_NEAR(m->advance(12.6), 126, 1e-6);  // entered at once, then a tenth of a second in
  EXPECT_EQ(m->state(), "jump");
  // Entered at 12.5, the 1 s segment is over at 13.5, so the step to 13.6 passes its end. These
  // steps too stay within 0.25 s.
  for (double t : {12.8, 13.0, 13.2, 13.4, 13.6, 13.7}) m->advance(t);
  EXPECT_EQ(m->state(), "idle");  // the segment ended and went back

  // Setting a number doesn't move the machine by itself; the condition is looked at on the next
  // advance. Mood 3 meets "equals 3" and leads to sulk, then 0 meets "below 3" and leads back.
  m->setNumber("mood", 3);
  m->advance(13.8);
  EXPECT_EQ(m->state(), "sulk");
  m->setNumber("mood", 0);
  m->advance(13.9);
  EXPECT_EQ(m->state(), "idle");
}

TEST(MachineInstance, APauseDoesNotSkipTheSegment) {
  auto m = MachineInstance::make(tinyMachine(), kMarkers, 60);
  m->advance(0);
  m->fire("jump");
  // The same time again: jump is entered with no time played, at frame 120. The long step after it
  // then counts as 0.25 s, and 120 + 0.25 × 60 = 135, well short of the end at 180.
  m->advance(0);
  EXPECT_EQ(m->state(), "jump");
  // Twenty seconds later (the view was paused): only a quarter of a second has played.
  EXPECT_DOUBLE_EQ(m->advance(20), 135);
  EXPECT_EQ(m->state(), "jump");
}

TEST(MachineInstance, NumbersAreRoundedAndHeldToTheirRange) {
  auto m = MachineInstance::make(tinyMachine(), kMarkers, 60);
  struct Case {
    double set;
    int held;
  } cases[] = {{2.4, 2}, {2.6, 3}, {-5, 0}, {99, 3}, {std::nan(""), 3}, {INFINITY, 3}};
  // One instance serves all the rows, so their order matters: NaN is accepted but the value stays
  // at the 3 that 99 left behind.
  for (const auto& c : cases) {
    EXPECT_TRUE(m->setNumber("mood", c.set));
    EXPECT_EQ(m->numbers().at("mood"), c.held) << c.set;
  }
  EXPECT_FALSE(m->setNumber("colour", 1));
  EXPECT_FALSE(m->fire("spin"));
  // The table has no marker for jump or sulk, so no instance is made.
  EXPECT_FALSE(MachineInstance::make(tinyMachine(), {{"idle", {0, 10}}}, 60));
}

TEST(PropertySettings, ShowOneGroupPerValueAndLookUpTables) {
  auto file = MachineFile::decode(bytes(machine().dump()));
  ASSERT_TRUE(file);
  auto settings = propertySettings(*file, {{"mood", 7}, {"pose", 9}, {"wear", 1}, {"stage", 8}});
  // Gives the first setting with this path. A missing path fails the test but still returns an
  // empty setting, so the other lookups go on.
  auto find = [&](const std::string& path) {
    for (const auto& s : settings)
      if (s.keyPath == path) return s;
    ADD_FAILURE() << path;
    return PropertySetting{};
  };
  EXPECT_EQ(find("Duvaz.figure.mood7").scale, 100);
  // Hidden groups get a setting as well, at scale 0. Without it, a mood shown earlier would have
  // nothing to switch it off.
  EXPECT_EQ(find("Duvaz.figure.mood0").scale, 0);
  EXPECT_EQ(find("Duvaz.figure.pose9").scale, 100);
  EXPECT_EQ(find("Duvaz.figure.wear0").scale, 0);
  EXPECT_EQ(find("Duvaz.figure").scale, 100);  // the largest stage at full size
  EXPECT_EQ(find("Duvaz.figure.body.fill").kind, PropertySetting::Kind::fill);
  // One setting for each of the 22 moods, 10 poses and 5 wears, and 4 more, among them the
  // figure's scale and the body's fill.
  EXPECT_EQ(settings.size(), 22u + 10 + 5 + 4);
}

// The rows holding any ink, top and bottom.
std::pair<int, int> inkRows(const MarvaneMedia::Bitmap& b) {
  // The starting values lie outside the image, so a bitmap without ink gives {height, -1}, with
  // top greater than bottom.
  int top = b.height, bottom = -1;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.pixels[y * b.bytesPerRow + x * 4 + 3] > 0) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return {top, bottom};
}

TEST(EmberRuntime, NumbersShowInTheDrawingEvenOnTheSameFrame) {
  EmberRuntime runtime(EmberBundle{kBundle});
  auto loaded = runtime.load();
  ASSERT_TRUE(loaded);
  auto& drawing = *loaded->drawing;

  // The instance and the drawing share one machine: a number set here shows in the next frame
  // asked for, even when that frame is paused.
  loaded->instance.setNumber("stage", 0);
  // 364 × 378 is the artboard's own size, so a row of pixels is one unit of the artboard.
  auto spark = drawing.frame(0, true, 364, 378);
  loaded->instance.setNumber("stage", 8);
  auto starfire = drawing.frame(0, true, 364, 378);
  ASSERT_TRUE(spark && starfire);
  // A paused drawing keeps its frame, yet the later stage is drawn taller.
  const auto [sparkTop, sparkBottom] = inkRows(*spark);
  const auto [fireTop, fireBottom] = inkRows(*starfire);
  EXPECT_LT(fireTop, sparkTop - 20);
  EXPECT_NEAR(fireBottom, sparkBottom, 3);  // both stand on the same ground

  // Another mood changes the face on the same frame.
  auto before = drawing.frame(0, true, 364, 378);
  loaded->instance.setNumber("mood", 12);
  auto after = drawing.frame(0, true, 364, 378);
  EXPECT_NE(before->pixels, after->pixels);
  // Nothing changed: the same bitmap again.
  EXPECT_EQ(drawing.frame(0, true, 364, 378), after);
}

TEST(EmberRuntime, TriggersPlayTheirSegmentOnTheClock) {
  EmberRuntime runtime(EmberBundle{kBundle});
  auto loaded = runtime.load();
  ASSERT_TRUE(loaded);
  auto& drawing = *loaded->drawing;
  // The first frame starts the clock at 100. The size is tiny because only the machine's state is
  // checked.
  drawing.frame(100, false, 10, 10);
  EXPECT_EQ(drawing.machine().state(), "idle");
  loaded->instance.fireTrigger("jump");
  drawing.frame(100.1, false, 10, 10);
  EXPECT_EQ(drawing.machine().state(), "jump");
  EXPECT_FALSE(loaded->instance.fireTrigger("spin"));
  // Paused, the clock stands.
  const double frame = drawing.machine().frame();
  // Time moves on by a tenth of a second, but the paused flag keeps the machine's frame where it
  // was.
  drawing.frame(100.2, true, 10, 10);
  EXPECT_EQ(drawing.machine().frame(), frame);
}

TEST(EmberRuntime, LoadFailuresAreTold) {
  // The process id keeps test runs at the same time out of each other's directory. What an earlier
  // run may have left is removed first.
  const fs::path dir = fs::temp_directory_path() / ("ember-test-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  EXPECT_EQ(EmberRuntime(EmberBundle{dir / "none"}).load().error(),
            EmberRuntime::LoadFailure::noFile);

  // A good machine file goes in first, so that the next failure can only come from the animation.
  fs::copy_file(kBundle / "ember.machine.json", dir / "ember.machine.json");
  // The temporary stream closes at the end of the statement, so the text is on disk before load
  // reads it.
  std::ofstream(dir / "ember.json") << "{\"w\":";
  EXPECT_EQ(EmberRuntime(EmberBundle{dir}).load().error(), EmberRuntime::LoadFailure::badAnimation);

  // The broken file is still there, and copy_file reports an error on an existing target unless
  // told to overwrite it.
  fs::copy_file(kBundle / "ember.json", dir / "ember.json", fs::copy_options::overwrite_existing);
  Json m = machine();
  m["artboard"] = "Other";
  std::ofstream(dir / "ember.machine.json", std::ios::trunc) << m.dump();
  EXPECT_EQ(EmberRuntime(EmberBundle{dir}).load().error(), EmberRuntime::LoadFailure::noArtboard);
  fs::remove_all(dir);
}

TEST(EmberBundle, FoundInTheMainBundlesResourcesFirst) {
  const fs::path dir = fs::temp_directory_path() / ("ember-bundle-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Both places hold a bundle, so the result shows which one is preferred rather than which one
  // exists.
  fs::create_directories(dir / "main" / std::string(kEmberBundleName));
  fs::create_directories(dir / "code" / std::string(kEmberBundleName));
  const MarvaneDesign::KitBundleLocations where{
      .mainResources = dir / "main", .codeResources = dir / "code", .mainBundle = dir};
  EXPECT_EQ(findEmberBundle(where),
            EmberBundleSearch(EmberBundle{dir / "main" / std::string(kEmberBundleName)}));
  EmberBundleAccessor accessor(where);
  const auto& first = accessor.bundle();
  // With the directories gone, a second search would find nothing. The same address afterwards
  // shows that the accessor kept its first result.
  fs::remove_all(dir);
  EXPECT_EQ(&accessor.bundle(), &first);  // not searched again
  EXPECT_EQ(std::get<EmberBundleMissing>(findEmberBundle(where)).message,
            "unable to find bundle named MarvaneKit_MarvaneEmber");
}

}  // namespace
}  // namespace MarvaneEmber
