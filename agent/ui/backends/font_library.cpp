#include "agent/ui/backends/font_library.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "agent/ui/backends/face_name.hpp"

namespace ui::backends {

namespace {

// The fetched files are instances cut from variable fonts and carry the family names
// of those instances ("Nunito ExtraLight", "DM Sans 9pt"); name them by their family
// when fontconfig scans them, and let their weight tell the instances apart.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFilePrefixes{{
    {"/nunito-", "Nunito"},
    {"/fredoka-", "Fredoka"},
    {"/dm-sans-", "DM Sans"},
}};

std::string scanRules() {
  std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const auto& [prefix, family] : kFilePrefixes) {
    xml += "<match target=\"scan\"><test name=\"file\" compare=\"contains\"><string>";
    xml += prefix;
    xml += "</string></test><edit name=\"family\" mode=\"assign_replace\"><string>";
    xml += family;
    xml += "</string></edit></match>\n";
  }
  // The kit's faces ship no italics: asked for one, an upright face is slanted instead
  // (the desktop's configuration does the same, and this one does not read it).
  xml +=
      "<match target=\"font\"><test name=\"slant\" compare=\"eq\"><const>roman</const></test>"
      "<test target=\"pattern\" name=\"slant\" compare=\"not_eq\"><const>roman</const></test>"
      "<edit name=\"matrix\" mode=\"assign\"><times><name>matrix</name><matrix><double>1</double>"
      "<double>0.2</double><double>0</double><double>1</double></matrix></times></edit>"
      "<edit name=\"slant\" mode=\"assign\"><const>oblique</const></edit>"
      "<edit name=\"embeddedbitmap\" mode=\"assign\"><bool>false</bool></edit></match>\n";
  // The colour emoji face holds its pictures at one pixel size: scale them to the size asked,
  // as the desktop's configuration does for faces without outlines.
  xml +=
      "<match target=\"font\"><test name=\"outline\" compare=\"eq\"><bool>false</bool></test>"
      "<edit name=\"pixelsizefixupfactor\" mode=\"assign\"><divide>"
      "<name target=\"pattern\">pixelsize</name><name target=\"font\">pixelsize</name>"
      "</divide></edit></match>\n"
      "<match target=\"font\"><test name=\"outline\" compare=\"eq\"><bool>false</bool></test>"
      "<test name=\"pixelsizefixupfactor\" compare=\"not_eq\"><double>1</double></test>"
      "<edit name=\"matrix\" mode=\"assign\"><times><name>matrix</name><matrix>"
      "<name>pixelsizefixupfactor</name><double>0</double><double>0</double>"
      "<name>pixelsizefixupfactor</name></matrix></times></edit>"
      "<edit name=\"size\" mode=\"assign\"><divide><name>size</name>"
      "<name>pixelsizefixupfactor</name></divide></edit></match>\n";
  // Emoji in colour: after the faces asked for, the colour emoji face, before the rest.
  // Without it the first face holding a character draws it, and the outline faces of the
  // desktop hold black glyphs for the older emoji.
  xml +=
      "<match target=\"pattern\"><edit name=\"family\" mode=\"append_last\">"
      "<string>Noto Color Emoji</string></edit></match>\n";
  // Read the caches fc-cache keeps for the desktop's fonts; write none.
  return xml + "<cachedir>/var/cache/fontconfig</cachedir>\n</fontconfig>\n";
}

struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

bool addFolder(FcConfig* config, const std::string& folder) {
  return FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str())) != 0;
}

// A configuration of our own, not the desktop's: the same faces on every machine, and no
// user setting changes how text measures.
std::unique_ptr<FcConfig, ConfigDeleter> loadConfig(const FontLibraryOptions& options) {
  std::error_code ec;
  if (!std::filesystem::is_directory(options.folder, ec))
    throw FontSetupError(FontSetupError::Kind::folderMissing,
                         "no font folder at " + options.folder + " (run tools/fetch-fonts.sh)");
  std::unique_ptr<FcConfig, ConfigDeleter> config(FcConfigCreate());
  const std::string rules = scanRules();
  if (!config ||
      !FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(rules.c_str()),
                                      FcTrue) ||
      !FcConfigBuildFonts(config.get()))
    throw FontSetupError(FontSetupError::Kind::fontconfig, "fontconfig would not load");
  for (const auto& folder : options.desktopFolders)
    if (std::filesystem::is_directory(folder, ec)) addFolder(config.get(), folder);
  const FcFontSet* before = FcConfigGetFonts(config.get(), FcSetApplication);
  const int desktopFaces = before == nullptr ? 0 : before->nfont;
  if (!addFolder(config.get(), options.folder))
    throw FontSetupError(FontSetupError::Kind::fontconfig,
                         "fontconfig could not read " + options.folder);
  const FcFontSet* after = FcConfigGetFonts(config.get(), FcSetApplication);
  if (after == nullptr || after->nfont == desktopFaces)
    throw FontSetupError(FontSetupError::Kind::noFaces,
                         "no faces in " + options.folder + " (run tools/fetch-fonts.sh)");
  return config;
}

}  // namespace

std::string defaultFontFolder() {
  if (const char* env = std::getenv("MARVANE_FONT_DIR"); env != nullptr && *env != '\0') return env;
  return MARVANE_FONT_DIR;
}

void PangoFontDescriptionDeleter::operator()(PangoFontDescription* d) const {
  pango_font_description_free(d);
}

FontLibrary::FontLibrary(FontLibraryOptions options) {
  auto config = loadConfig(options);
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (fontMap_ == nullptr)
    throw FontSetupError(FontSetupError::Kind::fontconfig, "no FreeType font map");
  // The map takes its own reference to the configuration.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config.get());
}

FontLibrary::~FontLibrary() { g_object_unref(fontMap_); }

PangoContext* FontLibrary::newContext() const {
  PangoContext* context = pango_font_map_create_context(fontMap_);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

FontDescriptionPtr FontLibrary::describe(const Font& font) const {
  const FaceQuery face = faceQuery(font);
  FontDescriptionPtr d(pango_font_description_new());
  pango_font_description_set_family(d.get(), face.family.c_str());
  pango_font_description_set_weight(d.get(), static_cast<PangoWeight>(face.weight));
  pango_font_description_set_absolute_size(d.get(), font.size * PANGO_SCALE);
  // Faces without an italic are slanted by the configuration's synthetic oblique.
  if (font.italic) pango_font_description_set_style(d.get(), PANGO_STYLE_ITALIC);
  return d;
}

bool FontLibrary::hasFamily(const std::string& family) const {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(fontMap_, &families, &count);
  bool found = false;
  for (int i = 0; i < count && !found; ++i)
    found = family == pango_font_family_get_name(families[i]);
  g_free(static_cast<void*>(families));
  return found;
}

}  // namespace ui::backends

// Pango loads fontconfig's process-wide configuration on a thread of its own, and
// fontconfig keeps a few bytes of that parse until exit; GDK keeps the paint regions of a
// window another program destroyed (this code makes no cairo regions of its own). Tell the
// leak checker of sanitised builds, so that it reports only our own leaks; other builds
// never call it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:cairo_region_copy\n";
}
