#pragma once

// The block page's document: one self-contained page in the app's language with the product's
// mark, a short message, an optional streak line and two buttons that post back to the server
// with the run's token. No script; the style sheet is inline, and the only other resources are
// the four font files the server serves.
//
//   const auto words = BlockPageHTML::Words::localized(language, streakDays);
//   const std::string html = BlockPageHTML::page(token, words, "en", false);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "agent/core/app_language.hpp"

namespace MarvaneBlockPage::BlockPageHTML {

// The page's words, already localized.
struct Words {
  std::string eyebrow;
  std::string headline;
  std::string lead;
  std::optional<std::string> streak;
  std::string open;
  std::string help;

  // Each text looked up with its English text as the key; the streak line only with a count.
  static Words localized(const MarvaneCore::AppLanguage& language,
                         std::optional<std::int64_t> streak);
  // The English words.
  static Words english(std::optional<std::int64_t> streak);
};

// "&", "<", ">", '"' and "'" replaced by their entities, "&" first.
std::string escape(std::string_view text);

// The document. `nunitoDisplay`: the app language sets display text in Nunito, not Fredoka.
std::string page(std::string_view token, const Words& words, std::string_view languageCode,
                 bool nunitoDisplay);

}  // namespace MarvaneBlockPage::BlockPageHTML
