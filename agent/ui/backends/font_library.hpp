#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent/ui/font.hpp"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoFontMap PangoFontMap;

namespace ui::backends {

class FontSetupError : public std::runtime_error {
 public:
  enum class Kind { folderMissing, noFaces, fontconfig };
  FontSetupError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Where tools/fetch-fonts.sh puts the interface's faces: $MARVANE_FONT_DIR, else the
// folder the build was configured with.
std::string defaultFontFolder();

struct FontLibraryOptions {
  std::string folder = defaultFontFolder();
  // The Debian faces: the system face and colour emoji.
  std::vector<std::string> desktopFolders{"/usr/share/fonts"};
};

struct PangoFontDescriptionDeleter {
  void operator()(PangoFontDescription* d) const;
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, PangoFontDescriptionDeleter>;

// The faces the interface draws with: the Debian fonts plus the fetched folder, in a
// fontconfig configuration of its own (neither the process-wide one nor the user's). Faces
// in the folder are known by their family whatever their files call themselves.
// Throws FontSetupError when the folder is missing or holds no faces.
class FontLibrary {
 public:
  explicit FontLibrary(FontLibraryOptions options = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  PangoFontMap* fontMap() const { return fontMap_; }
  // A new context without hinting, so that measures do not depend on the pixel scale.
  // The caller unrefs it.
  PangoContext* newContext() const;
  // The face and size of `font` as Pango looks it up.
  FontDescriptionPtr describe(const Font& font) const;
  // Whether a face of the family is known (fetched or installed).
  bool hasFamily(const std::string& family) const;

 private:
  PangoFontMap* fontMap_ = nullptr;
};

}  // namespace ui::backends
