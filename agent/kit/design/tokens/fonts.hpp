#pragma once

// The kit's typefaces: Fredoka for display text, Nunito for everything else and DM Sans
// for the chat type scale, eleven files in the kit bundle's "Fonts" folder. The agent
// offers them to its text stack once at start:
//
//   MVFonts::registerAll(kit, registrar);          // each file found, in order
//   MVFonts::display(language.current());          // "Fredoka-SemiBold", or Nunito for ru, pl, …

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/kit/design/tokens/kit_bundle.hpp"
#include "agent/ui/font.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

// The font files of the kit bundle's "Fonts" folder, without their ".ttf", in the order
// they are registered.
inline constexpr std::array<std::string_view, 11> kFontFileNames{
    "fredoka_500", "fredoka_600", "fredoka_700", "nunito_700", "nunito_800", "nunito_900",
    "dmsans_400",  "dmsans_500",  "dmsans_600",  "dmsans_700", "dmsans_800",
};

// The kit's Fredoka and Nunito files as a web page names them: CSS family, weight, file.
struct MVWebFace {
  std::string_view family;
  int weight;
  std::string_view file;
};
inline constexpr std::array<MVWebFace, 6> kWebFaces{{
    {"Fredoka", 500, "fredoka_500"},
    {"Fredoka", 600, "fredoka_600"},
    {"Fredoka", 700, "fredoka_700"},
    {"Nunito", 700, "nunito_700"},
    {"Nunito", 800, "nunito_800"},
    {"Nunito", 900, "nunito_900"},
}};

// The languages whose display text is set in Nunito instead of Fredoka.
inline constexpr std::array<std::string_view, 13> kNunitoDisplayLanguages{
    "ru", "uk", "be", "bg", "sr", "mk", "kk", "ky", "mn", "vi", "pl", "tr", "ro",
};

// The faces the kit sets text in, by the names the text stack knows them under. Views
// name a face here and never spell it out, so each face has one name everywhere.
//
//   mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout)
enum class MVFace { fredokaSemiBold, fredokaBold, nunitoBold, nunitoExtraBold, nunitoBlack };

inline constexpr platform::RawValueTable<MVFace, 5> kFaceNames{{
    {MVFace::fredokaSemiBold, "Fredoka-SemiBold"},
    {MVFace::fredokaBold, "Fredoka-Bold"},
    {MVFace::nunitoBold, "Nunito-Bold"},
    {MVFace::nunitoExtraBold, "Nunito-ExtraBold"},
    {MVFace::nunitoBlack, "Nunito-Black"},
}};
constexpr const auto& rawValueTable(MVFace) { return kFaceNames; }

// The platform's own face at `size` points, which the text-size setting does not scale: for
// symbols and the few texts the kit sets in the system face. Components take their sizes from
// these functions rather than building a ui::Font from a number.
ui::Font mvSystemFont(double size, ui::FontWeight weight = ui::FontWeight::regular);

// The face's name, as fonts and text styles carry it.
std::string faceName(MVFace face);
// The face at `size` points, scaled with `relativeTo`.
ui::Font mvFont(MVFace face, double size, ui::TextStyle relativeTo = ui::TextStyle::body);
// The same for a face the kit picks by its name at run time: the display face of the language
// (MVFonts::display) or a weight of the chat type scale (MVChatType::faceName).
ui::Font mvFont(std::string face, double size, ui::TextStyle relativeTo = ui::TextStyle::body);

// The display face for a language tag ("pl", "ru-RU", "pt-BR"): "Nunito-ExtraBold" when
// the tag's language is one of kNunitoDisplayLanguages, else "Fredoka-SemiBold". A text
// that names no language is compared as it stands.
std::string displayFontName(std::string_view languageTag);
// The same face as a value, for mvFont.
MVFace displayFace(std::string_view languageTag);

// Makes font files available to the text stack of this process. The agent's entry gives
// one backed by its text back end; repeated or failed registrations go unreported.
class FontRegistrar {
 public:
  virtual ~FontRegistrar() = default;
  virtual void registerFonts(const std::vector<std::filesystem::path>& files) = 0;
};

namespace MVFonts {

// The file "<name>.ttf" in the bundle's "Fonts" folder; nothing when the bundle lacks it.
std::optional<std::filesystem::path> fileURL(const KitBundle& bundle, std::string_view name);

// The kit's font files the bundle holds, in kFontFileNames order; missing ones are
// skipped.
std::vector<std::filesystem::path> fontFiles(const KitBundle& bundle);

// Offers every font file found to `registrar` in one call. A missing file is skipped
// without a word: text in its face falls back to the text stack's choice.
void registerAll(const KitBundle& bundle, FontRegistrar& registrar);

// The display face of the language the interface shows now.
std::string display(std::string_view currentLanguage);
// Its heavier cut: "Fredoka-Bold" beside Fredoka, else "Nunito-Black".
std::string displayBold(std::string_view currentLanguage);

}  // namespace MVFonts

// Numbers in Fredoka SemiBold, whatever the language, at `size` scaled with `relativeTo`;
// the view showing them adds .monospacedDigit() so that counters do not jitter.
ui::Font mvNumber(double size, ui::TextStyle relativeTo);

}  // namespace MarvaneDesign
