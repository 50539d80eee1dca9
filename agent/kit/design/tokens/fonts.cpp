/*
 * Turns faces and language tags into font names and sized fonts, and finds the bundle's font files
 * for registration. The display functions all rest on displayFace, so a language's regular and
 * heavier cuts stay in one family.
 */
#include "agent/kit/design/tokens/fonts.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/text/locale.hpp"

namespace MarvaneDesign {

namespace {
// The two display faces.
constexpr MVFace kFredoka = MVFace::fredokaSemiBold;
constexpr MVFace kNunito = MVFace::nunitoExtraBold;
}  // namespace

std::string faceName(MVFace face) { return std::string(platform::rawValue(face)); }

ui::Font mvSystemFont(double size, ui::FontWeight weight) { return ui::Font::system(size, weight); }

ui::Font mvFont(MVFace face, double size, ui::TextStyle relativeTo) {
  return mvFont(faceName(face), size, relativeTo);
}

ui::Font mvFont(std::string face, double size, ui::TextStyle relativeTo) {
  return ui::Font::custom(std::move(face), size, relativeTo);
}

std::string displayFontName(std::string_view languageTag) {
  return faceName(displayFace(languageTag));
}

MVFace displayFace(std::string_view languageTag) {
  std::string code = platform::text::languageCode(languageTag);
  // A tag that yields no language code is compared whole, so an empty tag matches nothing in the
  // list and gets Fredoka.
  if (code.empty()) code = std::string(languageTag);
  const bool nunito = std::find(kNunitoDisplayLanguages.begin(), kNunitoDisplayLanguages.end(),
                                code) != kNunitoDisplayLanguages.end();
  return nunito ? kNunito : kFredoka;
}

namespace MVFonts {

std::optional<std::filesystem::path> fileURL(const KitBundle& bundle, std::string_view name) {
  auto file = bundle.fontsFolder() / (std::string(name) + ".ttf");
  // With an error code the check does not throw; a path that cannot be examined counts as missing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

std::vector<std::filesystem::path> fontFiles(const KitBundle& bundle) {
  std::vector<std::filesystem::path> found;
  for (auto name : kFontFileNames) {
    if (auto file = fileURL(bundle, name)) found.push_back(std::move(*file));
  }
  return found;
}

void registerAll(const KitBundle& bundle, FontRegistrar& registrar) {
  // The registrar is called even when no file was found, then with an empty list.
  registrar.registerFonts(fontFiles(bundle));
}

std::string display(std::string_view currentLanguage) { return displayFontName(currentLanguage); }

std::string displayBold(std::string_view currentLanguage) {
  // The family is told by comparing names: "pl" gives "Nunito-ExtraBold", which differs from
  // "Fredoka-SemiBold", so the result is "Nunito-Black".
  return display(currentLanguage) == faceName(kFredoka) ? faceName(MVFace::fredokaBold)
                                                        : faceName(MVFace::nunitoBlack);
}

}  // namespace MVFonts

ui::Font mvNumber(double size, ui::TextStyle relativeTo) {
  // Skips displayFace, so numbers stay in Fredoka even where display text is Nunito.
  return mvFont(kFredoka, size, relativeTo);
}

}  // namespace MarvaneDesign
