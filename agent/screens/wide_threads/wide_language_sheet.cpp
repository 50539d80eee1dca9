/*
 * Feeds the app's language list and the caller's tags to the kit's language picker, then filters
 * what comes back. A pick reaches `apply`, which asks `change` whether it differs from the pin and
 * calls `choose` only if it does.
 */
#include "agent/screens/wide_threads/wide_language_sheet.hpp"

#include <utility>
#include <vector>

#include "agent/core/app_language.hpp"
#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/inbox/language_picker.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kLanguageSheetWidth = 440;
constexpr double kLanguageSheetHeight = 600;
constexpr double kLanguageSheetMinHeight = 320;

// The phone's language in its own name, when the app's system tag is a supported one.
std::optional<std::string> phoneName(const std::optional<std::string>& system) {
  if (!system) return std::nullopt;
  const auto language = MarvaneCore::AppLanguage::language(*system);
  if (!language) return std::nullopt;
  return std::string(language->native);
}

}  // namespace

// The two levels of optional say different things: an outer none leaves the language alone, an
// inner none drops the pin. With "en" pinned, picking "en" gives an outer none, while picking none
// gives a filled outer optional that holds none.
std::optional<std::optional<std::string>> MVWideLanguageSheet::change(
    const std::optional<std::string>& pick, const std::optional<std::string>& pinned) {
  if (pick == pinned) return std::nullopt;
  return pick;
}

ui::View mvWideLanguageSheet(ui::View presenter, MVWideLanguageSheet sheet) {
  const std::vector<MVLanguagePicker::Language> languages(MarvaneCore::AppLanguage::all.begin(),
                                                          MarvaneCore::AppLanguage::all.end());
  // The pin and the callback are captured by value because the picker holds this lambda after the
  // function returns, so a pick is compared with the pin the sheet was built with. The test on
  // `asked` looks at the outer optional alone, which lets a pick of none through to `choose`.
  auto apply = [pinned = sheet.pinned, choose = sheet.choose](std::optional<std::string> pick) {
    if (const auto asked = MVWideLanguageSheet::change(pick, pinned); asked && choose)
      choose(*asked);
  };
  return mvLanguageSheet(std::move(presenter), {.isPresented = sheet.isPresented,
                                                .languages = languages,
                                                .phone = phoneName(sheet.system),
                                                .current = sheet.pinned,
                                                .apply = std::move(apply),
                                                .framed = [](ui::View picker) {
                                                  return mvWideSheet(
                                                      std::move(picker), kLanguageSheetWidth,
                                                      kLanguageSheetWidth, kLanguageSheetHeight,
                                                      kLanguageSheetMinHeight, MVColor::page);
                                                }});
}

}  // namespace MarvaneWideThreads
