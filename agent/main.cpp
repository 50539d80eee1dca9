// The desktop agent's composition root, as far as it goes so far: a probe copy
// (--accessibility-probe, --screen-recording-probe) only answers with its exit status; otherwise
// start-up finds the kit's resource bundle and registers the kit's fonts, refusing to start
// without the bundle; with --window it then shows the kit's control sheet in a window until that
// is closed.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/kit_bundle.hpp"
#include "agent/kit/design/tools/control_sheet.hpp"
#include "agent/services/shell/desktop_readings.hpp"
#include "agent/services/shell/probe_mode.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/workspace.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/program/program.hpp"
#include "platform/tools/tool_runner.hpp"

namespace {

namespace fs = std::filesystem;
using namespace MarvaneDesign;

constexpr const char* kUsage =
    "usage: marvane-agent [--window | --accessibility-probe | --screen-recording-probe]\n"
    "\n"
    "Starts the agent: finds the kit's resource bundle (MarvaneKit_MarvaneDesign.bundle)\n"
    "beside the program or in its application's resources and registers the kit's fonts,\n"
    "then exits with status 0. Without the bundle it refuses to start and exits with\n"
    "status 1.\n"
    "\n"
    "  --window  after start-up, show the kit's control sheet in a window on $DISPLAY\n"
    "            until the window is closed\n"
    "  --help    show this text\n"
    "\n"
    "A probe copy starts nothing: it exits with status 0 when it may watch other applications'\n"
    "windows (--accessibility-probe: the display and the accessibility bus answer) or record\n"
    "the screen (--screen-recording-probe: a capture of the screen succeeds), else with 1.\n"
    "With both, the Accessibility probe answers.\n";

struct Arguments {
  bool window = false;
};

// The kit's fonts, offered to the text stack: the folder of the files registered becomes
// the text back end's own folder of faces.
class TextStackFonts final : public FontRegistrar {
 public:
  void registerFonts(const std::vector<fs::path>& files) override {
    if (files.empty()) return;
    library_ = std::make_unique<ui::backends::FontLibrary>(
        ui::backends::FontLibraryOptions{.folder = files.front().parent_path().string()});
  }
  // The registered faces; the fetched ones when the bundle held none.
  ui::backends::FontLibrary& library() {
    if (!library_) library_ = std::make_unique<ui::backends::FontLibrary>();
    return *library_;
  }

 private:
  std::unique_ptr<ui::backends::FontLibrary> library_;
};

int showControlSheet(TextStackFonts& fonts, const platform::Logger& log) {
  ui::backends::PangoTextMeasurer measurer(fonts.library());
  ui::backends::CairoRenderer renderer(fonts.library(), log);
  platform::tools::SpawnToolRunner tools;
  ui::XdgWorkspace workspace(tools);
  ui::backends::GtkWindowHost windows("", {.text = &measurer, .workspace = &workspace}, renderer);
  const ui::WindowId id =
      windows.open(look::controlSheet(), {.title = "Marvane", .size = {640, 1060}});
  while (windows.isOpen(id)) windows.pump(1.0 / 60);
  return EXIT_SUCCESS;
}

int run(const Arguments& args) {
  const platform::Logger log(std::make_shared<platform::StderrSink>(), "in.corvella.marvane.agent",
                             "start");
  const fs::path executable = platform::codesign::ownExecutablePath().value_or(fs::path());
  const KitBundleAccessor kit(kitBundleLocations(executable));
  if (const auto* missing = std::get_if<KitBundleMissing>(&kit.bundle())) {
    std::cerr << missing->message << "\n";
    return EXIT_FAILURE;
  }
  TextStackFonts fonts;
  MVFonts::registerAll(std::get<KitBundle>(kit.bundle()), fonts);
  // The app watch, the covers and the screen shield see the desktop through X11 only; under
  // Wayland or without a display the agent says so and goes on with the rest.
  if (auto desktop = platform::desktop::X11Windows::open({}); !desktop) {
    log.error("cannot watch the desktop (%{public}s): no app limits, covers or screen shield",
              {platform::logPublic(desktop.error().detail)});
  }
  if (!args.window) return EXIT_SUCCESS;
  return showControlSheet(fonts, log);
}

}  // namespace

int main(int argc, char** argv) {
  // A probe copy answers before anything else runs: no bundle, no fonts, no services.
  if (const auto probe = MarvaneShell::probeMode(std::vector<std::string>(argv + 1, argv + argc))) {
    MarvaneShell::DesktopReadings readings(platform::Logger(
        std::make_shared<platform::StderrSink>(), "in.corvella.marvane.agent", "permissions"));
    return MarvaneShell::probeStatus(*probe, readings);
  }
  platform::program::Program program("marvane-agent",
                                     {.dumpable = false, .usage = kUsage, .help = true});
  Arguments args;
  program.flag("--window", [&] { args.window = true; });
  return program.run(argc, argv, [&] { return run(args); });
}
