#pragma once

// The two functions the agent's start-up hands the block page server: the page provider, which
// builds the document for each page request from the facts and language of that moment, and the
// action performer, which writes the page request for the main application and brings it up.
//
//   BlockPageServer server({.token = BlockPageServer::makeToken(),
//                           .page = makePageProvider({.sharedFolder = ..., .language = language,
//                                                     .now = ...}),
//                           .fonts = BlockPageServer::fontFiles(kit),
//                           .onAction = makeActionPerformer({.main = mainQueue, ...}), ...});

#include <filesystem>
#include <functional>
#include <string>

#include "agent/core/app_language.hpp"
#include "agent/core/page_request.hpp"
#include "agent/services/blockpage/block_page_server.hpp"
#include "platform/core/date.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneBlockPage {

struct PageProviderInputs {
  // The shared folder, found anew for each page.
  std::function<std::filesystem::path()> sharedFolder;
  const MarvaneCore::AppLanguage& language;
  std::function<platform::Date()> now;
};

// Token to document: the streak from the facts file, the words and language code of the app
// language, and the Nunito display face for the languages that use it.
std::function<std::string(const std::string& token)> makePageProvider(PageProviderInputs inputs);

// The language part of a locale ("pt" of "pt_BR", "en" of "en-US"); "en" when it has none.
std::string languageCode(std::string_view locale);

struct ActionPerformerInputs {
  // The agent's main thread, where the main application is opened.
  platform::Executor& main;
  std::function<std::filesystem::path()> sharedFolder;
  std::function<platform::Date()> now;
  // Opens the main application and brings it to the front.
  std::function<void()> openMainApp;
};

// "open" writes the page request for the today view, "help" for the urge help, each with the
// time of the request, then opens the main application; a failed write is ignored.
std::function<void(BlockPageServer::Action)> makeActionPerformer(ActionPerformerInputs inputs);

}  // namespace MarvaneBlockPage
