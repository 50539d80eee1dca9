// The drawings of system prompts, settings lists, the settings window and the notification
// banner: their scaled sizes, which button or row is marked, their palettes and rules.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/setup/notification_sample.hpp"
#include "agent/kit/setup/settings_window.hpp"
#include "agent/kit/setup/system_pictures.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

struct PicturesTest : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {800, 600},
                                    ui::EnvironmentValues env = {}) {
    auto h = std::make_unique<ui::Harness>(
        v.accessibilityIdentifier("picture").frame({.maxWidth = ui::infinity,
                                                    .maxHeight = ui::infinity,
                                                    .alignment = ui::Alignment::topLeading()}),
        f.options(window, std::move(env)));
    h->update();
    return h;
  }
};

MVWideSettingsWindow window(std::vector<std::string> others, int picked, bool on) {
  return MVWideSettingsWindow{
      .window = "Settings",
      .sidebar = {"Wi-Fi", "Network", "General"},
      .picked = picked,
      .pane = "Filters",
      .line = "Apps that filter.",
      .others = std::move(others),
      .target = "Marvane",
      .on = on,
      .ring = MVWideSettingsRing::wrong,
      .icon = ui::View(ui::Color::hex(0xA08CF3)).accessibilityIdentifier("icon")};
}

TEST_F(PicturesTest, TheSettingsWindowsSidebarFillsItsHeight) {
  auto h = show(ui::View(window({"Other"}, 1, true)).frame(460, 260));
  EXPECT_EQ(h->get(Query::text("Wi-Fi")).frame().y, 26 + 8 + 5);  // bar, column, item padding
}

}  // namespace
}  // namespace MarvaneDesign
