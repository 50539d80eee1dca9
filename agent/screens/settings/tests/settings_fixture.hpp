#pragma once
#include <gtest/gtest.h>

// Shows a settings component alone in a window, laid out from the top-leading corner with
// the fixed text measurer, in the light or the dark appearance.

#include <memory>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneSettings::settings_testing {

struct SettingsViews : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {400, 300},
                                    ui::ColorScheme scheme = ui::ColorScheme::light) {
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    auto h = std::make_unique<ui::Harness>(v.frame({.maxWidth = ui::infinity,
                                                    .maxHeight = ui::infinity,
                                                    .alignment = ui::Alignment::topLeading()}),
                                           f.options(window, env));
    h->update();
    return h;
  }
};

// The colour of the first symbol drawn within `found`, as "#RRGGBB" ("" when none).
std::string symbolInk(const ui::Found& found);

// Whether any text drawn in the frame, or any label or value of the accessibility tree,
// holds `needle`.
bool showsAnywhere(ui::Harness& h, const std::string& needle);

}  // namespace MarvaneSettings::settings_testing
