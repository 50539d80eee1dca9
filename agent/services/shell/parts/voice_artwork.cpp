/*
 * Renders the mark tile without a window and saves it as a PNG. voiceArtwork() only packs its
 * parts into a callable; each call of that runs drawArtwork(), which makes the folder, lays the
 * tile out in a view host and hands the display list to the Cairo renderer. A standard exception
 * on the way ends as a log entry and nullopt.
 */
#include "agent/services/shell/parts/voice_artwork.hpp"

#include <exception>
#include <system_error>
#include <utility>

#include "agent/screens/chat/marvane_mark_tile.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/view_host.hpp"

namespace MarvaneShell {
namespace {

// Side in layout units; times the scale it gives 300 × 2 = 600 pixels.
constexpr double kArtworkSide = 300;
constexpr double kArtworkScale = 2;

std::optional<std::string> drawArtwork(const VoiceArtworkParts& parts) {
  const std::filesystem::path file = parts.folder / "voice-note.png";
  try {
    std::error_code failed;
    // A folder that already exists is no error. A real failure is thrown so that it ends in the
    // same catch as a failed drawing.
    std::filesystem::create_directories(parts.folder, failed);
    if (failed) throw std::system_error(failed);
    const ui::backends::FontLibrary& fonts = parts.fonts();
    const ui::backends::PangoTextMeasurer measurer(fonts);
    ui::ViewHost host(ui::View(MarvaneChat::MVMarvaneMarkTile{.side = kArtworkSide}),
                      {.size = {kArtworkSide, kArtworkSide}, .text = &measurer});
    // The display list is read from the host after this update has laid the tile out.
    host.update();
    ui::backends::CairoRenderer renderer(fonts, parts.log);
    renderer
        .render(host.displayList(), {.size = {kArtworkSide, kArtworkSide}, .scale = kArtworkScale})
        .writePng(file.string());
    return file.string();
  } catch (const std::exception& e) {
    parts.log.error("voice note artwork %{public}s: %{public}s",
                    {platform::logPrivate(file.string()), platform::logPublic(e.what())});
    return std::nullopt;
  }
}

}  // namespace

std::function<std::optional<std::string>()> voiceArtwork(VoiceArtworkParts parts) {
  // The closure owns the parts, so it can outlive the caller's. Fonts are first asked for when it
  // is called.
  return [parts = std::move(parts)] { return drawArtwork(parts); };
}

}  // namespace MarvaneShell
