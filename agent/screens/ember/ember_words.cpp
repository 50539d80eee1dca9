/*
 * Holds the outfit tray's phrases and serves them two ways: outfitTray looks each one up in a
 * string table for display, and phrases lists them together with the scene's phrases. A new tray
 * phrase has to be added to both by hand, as nothing here links the two.
 */
#include "agent/screens/ember/ember_words.hpp"

namespace MarvaneEmber::EmberWords {

namespace {

using MarvaneCore::Phrase;

// Each phrase pairs the English text with a note on where it appears.
constexpr Phrase kTrayTitle{"What should Duvaz wear?",
                            "The outfit tray's title; Duvaz is the mascot."};
constexpr Phrase kTrayLoading{"His wardrobe hasn't loaded yet. Try again in a moment.",
                              "The outfit tray's line while the pieces owned are not known yet."};
constexpr Phrase kTrayEmpty{"He has nothing else to wear yet. Pieces come from the shop.",
                            "The outfit tray's line when no piece is owned."};
constexpr Phrase kTrayOwned{"The pieces you own. More come from the shop.",
                            "The outfit tray's line over the pieces owned."};
constexpr Phrase kTrayClose{"Close", "The outfit tray's close button, read out."};
constexpr Phrase kTrayNothing{"Nothing", "The outfit tray's tile that takes every piece off."};
constexpr Phrase kTrayFailed{"Couldn't change it. Try again.",
                             "The outfit tray's line after a change of piece failed."};
constexpr Phrase kTrayShop{"More in the shop", "The outfit tray's button to the shop."};

}  // namespace

// The words are resolved against the table passed in, so another table needs a new call.
EmberOutfitTrayWords outfitTray(const MarvaneCore::StringTable& table) {
  return {.title = localized(kTrayTitle, table),
          .loading = localized(kTrayLoading, table),
          .empty = localized(kTrayEmpty, table),
          .owned = localized(kTrayOwned, table),
          .close = localized(kTrayClose, table),
          .nothing = localized(kTrayNothing, table),
          .failed = localized(kTrayFailed, table),
          .shop = localized(kTrayShop, table)};
}

const std::vector<MarvaneCore::Phrase>& phrases() {
  // Built on the first call and kept until the process ends, so the returned reference stays valid
  // between calls.
  static const std::vector<MarvaneCore::Phrase> kAll = [] {
    std::vector<MarvaneCore::Phrase> all{kTrayTitle, kTrayLoading, kTrayEmpty,  kTrayOwned,
                                         kTrayClose, kTrayNothing, kTrayFailed, kTrayShop};
    // The stage names and the other scene phrases are declared elsewhere and only gathered here.
    all.insert(all.end(), Scene::kStageNames.begin(), Scene::kStageNames.end());
    all.insert(all.end(), {Scene::kChapterDay, Scene::kDayStreak, Scene::kRekindled, Scene::kDay,
                           Scene::kSparkAgain, Scene::kYear});
    return all;
  }();
  return kAll;
}

}  // namespace MarvaneEmber::EmberWords
