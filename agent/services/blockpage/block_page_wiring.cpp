/*
 * Builds the two callbacks behind the block page: one turns a token into the finished document,
 * the other turns a pressed button into a stored request and an opened application. Both keep
 * their inputs by value, but the language and the executor inside are references and must outlive
 * the callbacks.
 */
#include "agent/services/blockpage/block_page_wiring.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/services/blockpage/block_page_facts.hpp"
#include "agent/services/blockpage/block_page_html.hpp"

namespace MarvaneBlockPage {

std::string languageCode(std::string_view locale) {
  // Without a separator the search gives npos and substr keeps everything, so "de" stays "de";
  // "_BR" has nothing before its separator and falls back to "en".
  const std::string_view code = locale.substr(0, locale.find_first_of("-_@."));
  return code.empty() ? "en" : std::string(code);
}

std::function<std::string(const std::string& token)> makePageProvider(PageProviderInputs inputs) {
  return [inputs = std::move(inputs)](const std::string& token) {
    // Read afresh for each page; when there are no facts, days stays empty and the words are made
    // without a streak.
    const auto facts = BlockPageFacts::read(inputs.sharedFolder());
    const auto days = facts ? facts->streakDays(inputs.now()) : std::nullopt;
    const auto words = BlockPageHTML::Words::localized(inputs.language, days);
    const bool nunito =
        MarvaneDesign::displayFontName(inputs.language.current()) != "Fredoka-SemiBold";
    return BlockPageHTML::page(token, words, languageCode(inputs.language.locale()), nunito);
  };
}

std::function<void(BlockPageServer::Action)> makeActionPerformer(ActionPerformerInputs inputs) {
  return [inputs = std::move(inputs)](BlockPageServer::Action action) {
    // The task takes its own copy of inputs, as it runs after this call has returned.
    inputs.main.post([inputs, action] {
      // The menu commands the page's buttons stand for: Today, and the urge help.
      const MarvaneCore::PageRequest request{
          .command = action == BlockPageServer::Action::open ? "today" : "urgeSOS",
          .at = inputs.now()};
      (void)request.write(inputs.sharedFolder());
      // Comes after the write, so the request is already on disk when the application looks for
      // it.
      if (inputs.openMainApp) inputs.openMainApp();
    });
  };
}

}  // namespace MarvaneBlockPage
