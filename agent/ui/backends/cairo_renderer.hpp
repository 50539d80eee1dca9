#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "agent/ui/backends/bitmap_surfaces.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/display_list.hpp"
#include "platform/log/logger.hpp"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;

namespace ui::backends {

namespace internal {
class BandWorkers;
}

class RenderError : public std::runtime_error {
 public:
  enum class Kind { surface, write };
  RenderError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Pixels drawn by the renderer, premultiplied ARGB as Cairo keeps them.
class RenderedImage {
 public:
  explicit RenderedImage(cairo_surface_t* surface);  // takes the reference
  ~RenderedImage();
  RenderedImage(RenderedImage&& other) noexcept;
  RenderedImage& operator=(RenderedImage&&) = delete;
  RenderedImage(const RenderedImage&) = delete;

  int width() const;
  int height() const;
  // The colour at a pixel, opacity taken out again.
  RGBA pixel(int x, int y) const;
  // Writes the image as PNG; throws RenderError.
  void writePng(const std::string& path) const;
  // The pixels as a Cairo image surface, owned by this image (to paint onto a window).
  cairo_surface_t* surface() const { return surface_; }

 private:
  cairo_surface_t* surface_;
};

struct RenderOptions {
  Size size{480, 640};                            // points
  double scale = 2;                               // pixels per point
  std::optional<RGBA> background = std::nullopt;  // absent: transparent
};

// Replays a display list with Cairo. Text lines are drawn with the faces of a
// FontLibrary where the measurer put their baselines, in the fonts the list gives them
// (already at the reader's text size of the views' environment); symbols are our own drawings,
// and a symbol without one draws a placeholder and is logged once per renderer.
// A renderer keeps scratch memory between frames: use one per thread. A large run of stamps
// and shapes (a meadow of plants) is drawn in bands by threads of the renderer's own beside
// the caller's, `helperThreads` of them (negative: one for each other core the process may run
// on, at most three), started at the first such run; the pixels are the same whatever their
// number.
class CairoRenderer {
 public:
  CairoRenderer(const FontLibrary& fonts, platform::Logger log, int helperThreads = -1);
  ~CairoRenderer();
  CairoRenderer(const CairoRenderer&) = delete;
  CairoRenderer& operator=(const CairoRenderer&) = delete;

  RenderedImage render(const DisplayList& list, const RenderOptions& options);
  // Draws `list` again over `image` inside `areas` (points) only: `image` shows a frame
  // drawn with the same options (a window's last frame), and keeps its pixels outside them;
  // inside, they are those render() would give. Throws RenderError for an image of another
  // size than the options'.
  void renderAreas(RenderedImage& image, const DisplayList& list, const RenderOptions& options,
                   const std::vector<Rect>& areas);

 private:
  struct Canvas;
  struct Scratch;
  struct PictureRaster;
  struct PictureRasters;
  RenderedImage renderFrame(const DisplayList& list, const RenderOptions& options);
  // `areas`: canvas pixels to draw again; none: all of them.
  void drawFrame(cairo_surface_t* image, const DisplayList& list, const RenderOptions& options,
                 const std::vector<std::array<int, 4>>& areas);
  void rasterisePictures(const DisplayList& list, double scale);
  void drawSprites(Canvas& canvas, const SpriteItem& sprites, const Transform& t);
  void draw(Canvas& canvas, const DisplayItem& item);
  void drawText(Canvas& canvas, const TextItem& text, const Transform& t);
  // How much of a text's lines to draw: faded, moved down, and cut at a byte of the
  // line to keep only what lies before or after it (the parts of rolling figures).
  struct LinePart {
    double opacity = 1;
    double dy = 0;
    std::size_t split = 0;
    enum class Keep { all, before, after } keep = Keep::all;
  };
  // `shaping`: the item's styling in the direction its text is shaped in.
  void drawLines(cairo_t* cr, const TextItem& text, const TextStyling& shaping,
                 const std::vector<TextLine>& lines, const Font& font, Point origin,
                 const LinePart& part);
  // The line shaped in its font and styling, kept from an earlier frame when it was drawn there;
  // the font is described here when no description is given.
  PangoLayout* shaped(const TextLine& line, const Font& font, const TextStyling& styling,
                      const PangoFontDescription* description);
  void drawSymbol(Canvas& canvas, const SymbolItem& symbol, const Transform& t);
  void drawImage(Canvas& canvas, const ImageItem& image, const Transform& t);
  void drawBitmap(cairo_t* cr, const ImageItem& image, const Transform& t, double deviceScale);
  void missing(const std::string& what, const std::string& name);

  const FontLibrary& fonts_;
  platform::Logger log_;
  PangoContext* context_;
  std::set<std::string> reported_;
  std::unique_ptr<Scratch> scratch_;  // layer, mask and blur memory reused from frame to frame
  BitmapSurfaces bitmaps_;            // pictures converted for Cairo while they live
  std::unique_ptr<PictureRasters> pictures_;        // sprites' pictures in pixels, kept while shown
  std::unique_ptr<internal::BandWorkers> workers_;  // draw large runs' bands beside the caller
};

}  // namespace ui::backends
