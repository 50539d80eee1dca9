/*
 * Runs EmberCelebrationView in a UI harness and checks which host shows the one web page as views
 * come and go. Each view that appears gets a host from HostPages, the stage moves the page to it,
 * and layout reports the host's frame. When a view leaves, its host goes too; whether the page is
 * then let go depends on that view's releases flag and on no other view still showing it. A change
 * to the views takes effect at the next update(), so the checks follow that call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/ember/ember_celebration_view.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneEmber {
namespace {

// Pages whose hosts remember their frames, and which say which host shows the page.
struct HostPages final : CelebrationPages {
  struct Host final : CelebrationHost {
    // Keeps each frame in turn; the last one is where the host is now.
    std::vector<ui::Rect> frames;
    void setFrame(ui::Rect frame) override { frames.push_back(frame); }
  };
  struct Page final : CelebrationPage {
    HostPages* owner;
    explicit Page(HostPages* o) : owner(o) {}
    void evaluate(const std::string&) override {}
    // The cast holds because host() below makes this Host type and no other.
    void showIn(CelebrationHost& host) override { owner->shownIn = static_cast<Host*>(&host); }
    void close() override { ++owner->closed; }
  };
  std::unique_ptr<CelebrationPage> open(const std::filesystem::path&, const std::filesystem::path&,
                                        const std::string&, CelebrationPageEvents) override {
    ++opened;
    return std::make_unique<Page>(this);
  }
  std::shared_ptr<CelebrationHost> host(const ui::EnvironmentValues&) override {
    auto host = std::make_shared<Host>();
    hosts.push_back(host);
    return host;
  }
  int opened = 0, closed = 0;
  Host* shownIn = nullptr;
  // Weak, so that the list does not keep a host alive and expired() shows that its view has gone.
  // Entries are not removed, so an index is the order of making.
  std::vector<std::weak_ptr<Host>> hosts;
};

struct ViewRig {
  HostPages pages;
  // Shared, because each view made from it holds the stage as well.
  std::shared_ptr<EmberCelebration> stage =
      std::make_shared<EmberCelebration>(EmberCelebration::Environment{
          .pages = pages,
          .page = std::filesystem::path("/b/player/ember_player.html"),
          .log = platform::Logger(std::make_shared<platform::MemorySink>(), "in.corvella.marvane",
                                  "ember")});
  ui::testkit::Fixture fixture;
  // The id stays the same when a new root is set, so the view is updated with its new width
  // instead of being made again with another host.
  ui::View view(bool releases, const char* id, double width = 100) const {
    return ui::View(EmberCelebrationView{stage, releases}).frame(width, 200).id(std::string(id));
  }
};

// Which views a screen shows: the views with the named ids, in order.
struct Shown : ui::Observable {
  std::vector<std::pair<std::string, bool>> views;  // id, releases
  void show(std::vector<std::pair<std::string, bool>> now) {
    // Stored before the notice goes out, so a body run because of it reads the new list.
    views = std::move(now);
    notifyChanged();
  }
};

struct Screen {
  std::shared_ptr<EmberCelebration> stage;
  std::shared_ptr<Shown> shown;
  ui::View body(ui::Context& ctx) const {
    // Ties the body to the list: without it show() would change the data and the screen would stay
    // as it was.
    ctx.observe(*shown);
    // Rows are known by their id, the first of each pair. A row whose id stays keeps its view and
    // host; a new id makes both afresh.
    return ui::VStack({.spacing = 0},
                      {ui::ForEach(
                          shown->views, [](const auto& v) { return v.first; },
                          [this](const auto& v) {
                            return ui::View(EmberCelebrationView{stage, v.second}).frame(100, 200);
                          })});
  }
};

TEST(EmberCelebrationView, TheWebViewMovesToTheViewMadeLastAndIsLetGoOnlyWhenFree) {
  ViewRig rig;
  auto shown = std::make_shared<Shown>();
  shown->views = {{"a", true}};
  ui::Harness h(Screen{rig.stage, shown}, rig.fixture.options({100, 400}));
  h.update();
  EXPECT_EQ(rig.pages.opened, 1);
  ASSERT_EQ(rig.pages.hosts.size(), 1u);
  EXPECT_EQ(rig.pages.shownIn, rig.pages.hosts[0].lock().get());
  // One view 200 high is centred in a window 400 high: (400 - 200) / 2 puts its top at 100.
  EXPECT_EQ(rig.pages.hosts[0].lock()->frames.back(),
            (ui::Rect{0, 100, 100, 200}));  // where it is in the window

  // View "a" stays and "b" is new, so one more host is made and the page moves to it without being
  // opened again.
  shown->show({{"a", true}, {"b", false}});
  h.update();
  ASSERT_EQ(rig.pages.hosts.size(), 2u);
  EXPECT_EQ(rig.pages.shownIn, rig.pages.hosts[1].lock().get());
  EXPECT_EQ(rig.stage->shownBy(), 2);

  // The releasing view goes while the other still shows the player: nothing is torn down.
  shown->show({{"b", false}});
  h.update();
  EXPECT_EQ(rig.stage->shownBy(), 1);
  EXPECT_TRUE(rig.stage->hasPage());
  EXPECT_TRUE(rig.pages.hosts[0].expired());  // its host went with it

  // The one that does not release goes: the page stays loaded for the next view.
  shown->show({});
  h.update();
  // View "b" does not release, so no host is left but the page is still loaded.
  EXPECT_EQ(rig.stage->shownBy(), 0);
  EXPECT_TRUE(rig.stage->hasPage());
  shown->show({{"c", true}});
  h.update();
  EXPECT_EQ(rig.pages.opened, 1);  // shown at once, not loaded again
  // Index 2, because "c" is the third host made, though the first two views have gone.
  EXPECT_EQ(rig.pages.shownIn, rig.pages.hosts[2].lock().get());
  shown->show({});
  h.update();
  EXPECT_FALSE(rig.stage->hasPage());  // released by the last view to go
  EXPECT_EQ(rig.pages.closed, 1);
}

// The player lies on top in the stack, yet a hit in the middle of both must find the button behind
// it. The colour is read from the geometry reader's node, which fills the space behind the page.
TEST(EmberCelebrationView, ClicksReachTheViewsBehindAndTheBackgroundIsThePages) {
  ViewRig rig;
  int taps = 0;
  ui::Harness h(ui::ZStack({ui::Button(ui::Text("Behind").frame(100, 200), [&] { ++taps; }),
                            EmberCelebrationView{rig.stage, false}}),
                rig.fixture.options({100, 200}));
  h.update();
  const ui::Node* hit = h.host().hitTest({50, 100});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(h.host().tap(*hit));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(h.get(ui::Query::kind("geometryReader")).fillColor()->hex(), "#100C24");
}

// A view of width 0 still makes its host and reports the empty frame, so the host isn't left
// without one. When the width becomes 80 the pointer taken before still gets the frame, which
// shows that the host was kept.
TEST(EmberCelebrationView, AHostWithNoSizeIsToldSo) {
  ViewRig rig;
  ui::Harness h(rig.view(false, "a", 0), rig.fixture.options({100, 400}));
  h.update();
  ASSERT_EQ(rig.pages.hosts.size(), 1u);
  auto host = rig.pages.hosts[0].lock();
  ASSERT_FALSE(host->frames.empty());
  EXPECT_EQ(host->frames.back().width, 0);
  h.host().setRoot(rig.view(false, "a", 80));
  h.update();
  EXPECT_EQ(host->frames.back().width, 80);  // the same host, given its size
}

}  // namespace
}  // namespace MarvaneEmber
