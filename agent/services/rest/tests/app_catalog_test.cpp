#include "agent/services/rest/app_catalog.hpp"

#include <gtest/gtest.h>

#include "agent/services/rest/app_picker.hpp"

namespace MarvaneRest {
namespace {

AppBundleInfo bundle(std::string id, std::string name, std::string path, bool background = false,
                     bool web = false) {
  return {
      std::move(id), std::move(name), std::move(path), std::nullopt, std::nullopt, background, web};
}

std::vector<std::string> paths(const std::vector<PickableApp>& apps) {
  std::vector<std::string> out;
  for (const auto& app : apps) out.push_back(app.path);
  return out;
}

TEST(AppCatalog, KeepsTheBestCopyOfEachApp) {
  const platform::text::Formatters formats;
  const auto apps = AppCatalog::pickable(
      {
          bundle("org.Editor", "Editor", "/Users/ana/Applications/Editor.app"),
          bundle("org.editor", "Editor", "/Applications/Editor.app"),
          bundle("org.tie", "Tie", "/Volumes/x/Tie.app"),
          bundle("org.tie", "Tie", "/Volumes/Tie.app"),
          bundle("org.twin", "Twin", "/tmp/a/Twin.app"),
          bundle("org.twin", "Twin", "/tmp/b/Twin.app"),
          bundle("org.disk", "Disk", "/Users/ana/Downloads/Disk.app"),
          bundle("org.disk", "Disk", "/Users/ana/Applications/Disk.app"),
          bundle("org.agent", "Agent", "/Applications/Agent.app", true),
          bundle("", "Nameless", "/Applications/Nameless.app"),
          bundle("com.apple.finder", "Finder", "/System/Library/Finder.app"),
          bundle("com.apple.speech.voice", "Voice", "/System/Applications/Voice.app"),
          bundle("com.apple.Safari", "Safari", "/Applications/Safari.app", false, true),
      },
      formats, "en_US");
  EXPECT_EQ(paths(apps), (std::vector<std::string>{
                             "/Users/ana/Applications/Disk.app", "/Applications/Editor.app",
                             "/Applications/Safari.app", "/Volumes/Tie.app", "/tmp/a/Twin.app"}));
  EXPECT_EQ(apps[1].bundleID, "org.editor");
  EXPECT_TRUE(apps[2].isApple);
  EXPECT_TRUE(apps[2].isBrowser);
  EXPECT_TRUE(AppCatalog::pickable({}, formats, "en_US").empty());
}

TEST(AppCatalog, SortsNamesByNumberValueAndIgnoresCase) {
  const platform::text::Formatters formats;
  const auto apps = AppCatalog::pickable(
      {bundle("a", "Tool 10", "/Applications/a"), bundle("b", "tool 2", "/Applications/b"),
       bundle("c", "Atlas", "/Applications/c")},
      formats, "en_US");
  std::vector<std::string> names;
  for (const auto& app : apps) names.push_back(app.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Atlas", "tool 2", "Tool 10"}));
}

TEST(AppPicker, FiltersByUseAndSearch) {
  const std::vector<PickableApp> apps = {
      PickableApp::make("org.Sample.Editor", "Éditeur", "/Applications/E.app", {}, {}, false),
      PickableApp::make("com.apple.Notes", "Notes", "/System/Applications/N.app", {}, {}, false),
      PickableApp::make("org.game", "Game", "/Applications/G.app", {}, {}, false),
  };
  MacPolicy::PolicyDocument policy;
  policy.apps = {MacPolicy::PolicyDocument::AppRule(
      "org.sample.editor", std::nullopt, MacPolicy::PolicyDocument::AppRule::Kind::always)};
  policy.sleep.allowApps = {"ORG.GAME"};
  policy.knownApps = {"org.game"};

  AppPicker schedules{AppPicker::Use::schedules, apps, policy};
  const auto all = schedules.sections("  \n");
  ASSERT_EQ(all.chosen.size(), 1u);
  EXPECT_EQ(all.chosen[0].rule, policy.apps[0]);
  EXPECT_EQ(all.rest.size(), 2u);
  EXPECT_EQ(schedules.sections("editeur").chosen.size(), 1u);
  EXPECT_EQ(schedules.sections("APPLE.NO").rest.size(), 1u);
  EXPECT_TRUE(schedules.sections("zzz").rest.empty());

  AppPicker sleep{AppPicker::Use::sleep, apps, policy};
  EXPECT_TRUE(sleep.sections("").chosen.empty());

  AppPicker newApps{AppPicker::Use::newApps, apps, policy};
  auto sections = newApps.sections("");
  ASSERT_EQ(sections.chosen.size(), 1u);
  EXPECT_TRUE(sections.rest.empty());
  newApps.policy.workarounds.newApps = true;
  sections = newApps.sections("");
  EXPECT_EQ(sections.chosen.size(), 1u);
  ASSERT_EQ(sections.rest.size(), 1u);
  EXPECT_EQ(sections.rest[0].app.bundleID, "org.Sample.Editor");
}

TEST(PickableApp, HashAndIdentity) {
  const auto a = PickableApp::make("org.a", "A", "/p", "TEAM", {}, false);
  auto b = a;
  EXPECT_EQ(std::hash<PickableApp>{}(a), std::hash<PickableApp>{}(b));
  b.teamID.reset();
  EXPECT_NE(a, b);
  EXPECT_EQ(a.id(), "org.a");
}

}  // namespace
}  // namespace MarvaneRest
