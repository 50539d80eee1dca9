// The toolbar row and what the host reports of it; opening addresses through the
// environment and the desktop's opener; the scene phase a host sets.

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/recording_workspace.hpp"
#include "agent/ui/toolbar.hpp"
#include "agent/ui/workspace.hpp"

namespace {

using namespace ui;

// Checks where toolbar items land and what the host reports of them, then how addresses are opened
// and how the scene phase reaches views. Toolbar content comes from this helper, whose title
// doubles as the test id used to look up its frame. For the workspace tests, ScriptedTools takes
// the place of the process runner under XdgWorkspace, and a recording workspace takes the place of
// the desktop's under the host. Small Reader views copy environment values out, so they can be
// checked after a build.
View item(const std::string& title) {
  return Text(title).font(Font::system(16)).accessibilityIdentifier(title);
}

TEST(Toolbar, ItemsArePlacedByTheirPlacement) {
  testkit::Fixture f;
  View page = Text("body")
                  .font(Font::system(16))
                  .modifier(toolbar({
                      {.placement = ToolbarItemPlacement::automatic, .content = item("far")},
                      {.placement = ToolbarItemPlacement::navigation, .content = item("back")},
                      {.placement = ToolbarItemPlacement::primaryAction,
                       .content = item("add"),
                       .sharedBackgroundHidden = true},
                  }))
                  .modifier(navigationSubtitle("3 rules"));
  Harness h(page, f.options({400, 300}));
  // A row of 38 across the top, inset 12; "back" leads, "far" then "add" trail.
  EXPECT_EQ(h.get(Query::testId("toolbar")).frame(), (Rect{0, 0, 400, kToolbarHeight}));
  // The 20 high texts sit at (38 - 20) / 2 = 9, and each letter here is 8 wide, so back takes 32
  // and add 24.
  EXPECT_EQ(h.get(Query::testId("back")).frame(), (Rect{12, 9, 32, 20}));
  EXPECT_EQ(h.get(Query::testId("add")).frame(), (Rect{400 - 12 - 24, 9, 24, 20}));
  // Trailing items are measured from the right: add starts at 400 - 12 - 24 = 364, and a gap of 8
  // and another 24 put far at 332.
  EXPECT_EQ(h.get(Query::testId("far")).frame(), (Rect{400 - 12 - 24 - 8 - 24, 9, 24, 20}));
  // The body is centred in what the row leaves: 38 + (300 - 38 - 20) / 2 = 159.
  EXPECT_EQ(h.get(Query::text("body")).frame().y, kToolbarHeight + (300 - kToolbarHeight - 20) / 2);

  // The host reports items in the order they were given, not the order they are placed, so back
  // stays at index 1.
  const auto items = h.host().toolbarItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].placement, ToolbarItemPlacement::navigation);
  EXPECT_TRUE(items[2].sharedBackgroundHidden);
  EXPECT_FALSE(items[0].sharedBackgroundHidden);
  EXPECT_EQ(h.host().navigationSubtitle(), "3 rules");
}

TEST(Toolbar, AFlexibleSpacerTakesTheRoomWhereItStands) {
  testkit::Fixture f;
  View page = Text("body").modifier(toolbar({
      {.placement = ToolbarItemPlacement::navigation, .content = item("a")},
      ToolbarItem::flexibleSpacer(ToolbarItemPlacement::navigation),
      {.placement = ToolbarItemPlacement::navigation, .content = item("b")},
  }));
  Harness h(page, f.options({400, 300}));
  EXPECT_EQ(h.get(Query::testId("a")).frame().x, 12);
  // The spacer and the row's own trailing space share what is left.
  EXPECT_GT(h.get(Query::testId("b")).frame().x, 100);
  EXPECT_TRUE(h.host().toolbarItems()[1].isFlexibleSpacer);
  EXPECT_EQ(h.host().navigationSubtitle(), std::nullopt);
}

TEST(Workspace, OnlyAddressesWithASchemeCount) {
  // A scheme starts with a letter and ends at a colon; hyphens and dots may follow the first
  // letter, spaces may not.
  const struct {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.com", true},
      {"x-apple.systempreferences:com.apple.Notifications-Settings.extension", true},
      {"mailto:a@b.c", true},
      {"--help", false},
      {"-https://x", false},
      {"example.com", false},
      {":nothing", false},
      {"1http://x", false},
      {"ht tp://x", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hasScheme(c.url), c.ok) << c.url;
}

platform::tools::ToolResult result(int status, bool timedOut = false) {
  platform::tools::ToolResult r;
  r.status = status;
  r.timedOut = timedOut;
  return r;
}

// Starts no process: it notes each call and its timeout at the same index and returns whatever
// answer holds, so a test sets answer before it opens anything.
class ScriptedTools final : public platform::tools::ToolRunner {
 public:
  platform::tools::ToolResult run(const platform::tools::ToolCall& call,
                                  const platform::tools::RunOptions& options) override {
    calls.push_back(call);
    timeouts.push_back(options.timeoutSeconds);
    return answer;
  }
  platform::tools::ToolResult answer = result(0);
  std::vector<platform::tools::ToolCall> calls;
  std::vector<double> timeouts;
};

TEST(Workspace, TheOpenersExitStatusIsTheAnswer) {
  ScriptedTools tools;
  XdgWorkspace workspace(tools);
  EXPECT_TRUE(workspace.open("https://example.com", {}));
  ASSERT_EQ(tools.calls.size(), 1u);
  EXPECT_EQ(tools.calls[0],
            (platform::tools::ToolCall{"/usr/bin/xdg-open", {"https://example.com"}}));
  EXPECT_EQ(tools.timeouts[0], XdgWorkspace::kTimeoutSeconds);

  tools.answer = result(4);
  // An in-app preference still goes to the opener, as the count of four calls below shows.
  EXPECT_FALSE(workspace.open("https://example.com", {.prefersInApp = true}));
  // A timeout is a failure even with exit status 0.
  tools.answer = result(0, true);
  EXPECT_FALSE(workspace.open("https://example.com", {}));
  tools.answer = result(platform::tools::kNotStarted);
  EXPECT_FALSE(workspace.open("https://example.com", {}));

  EXPECT_FALSE(workspace.open("--version", {}));
  EXPECT_EQ(tools.calls.size(), 4u);  // refused without running the opener
}

TEST(Workspace, TheEnvironmentsOpenURLGoesToTheHostsWorkspace) {
  testkit::Fixture f;
  testkit::RecordingWorkspace workspace;
  std::optional<OpenURLAction> seen;
  struct Reader {
    std::optional<OpenURLAction>* out;
    View body(Context& ctx) const {
      *out = ctx.environment().openURL;
      return Text("x");
    }
  };
  HostOptions o = f.options({100, 100});
  o.workspace = &workspace;
  Harness h(Reader{&seen}, o);
  ASSERT_TRUE(seen);
  EXPECT_TRUE((*seen)("https://a.example", {.prefersInApp = true}));
  workspace.answer = false;
  // The workspace's false comes back through the action, and leaving out the options means no
  // in-app preference.
  EXPECT_FALSE((*seen)("https://b.example"));
  ASSERT_EQ(workspace.opened.size(), 2u);
  EXPECT_TRUE(workspace.opened[0].options.prefersInApp);
  EXPECT_FALSE(workspace.opened[1].options.prefersInApp);

  // Without a workspace nothing opens.
  Harness bare(Reader{&seen}, f.options({100, 100}));
  // Building the second harness ran Reader again and replaced seen, so this calls the action of
  // the host without a workspace.
  EXPECT_FALSE((*seen)("https://a.example"));
}

TEST(ScenePhase, TheHostSetsItAndViewsReadIt) {
  testkit::Fixture f;
  std::vector<ScenePhase> seen;
  struct Reader {
    std::vector<ScenePhase>* out;
    View body(Context& ctx) const {
      out->push_back(ctx.environment().scenePhase);
      return Text("x");
    }
  };
  Harness h(Reader{&seen}, f.options({100, 100}));
  h.setScenePhase(ScenePhase::background);
  h.setScenePhase(ScenePhase::inactive);
  // At least one build per phase is needed; extra ones are tolerated as long as the last two saw
  // background and then inactive.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), ScenePhase::active);
  EXPECT_EQ(seen[seen.size() - 2], ScenePhase::background);
  EXPECT_EQ(seen.back(), ScenePhase::inactive);
}

}  // namespace
