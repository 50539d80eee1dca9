// The room's words: every phrase listed once for the catalogue with a note for its translator,
// and the components reading them in the interface language by those keys.

#include "agent/screens/profile/profile_words.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/profile/people_card.hpp"
#include "agent/screens/profile/zoom_row.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using ui::Query;

// A phrase added to the catalogue must also be added to the set at the end, because the whole set
// is compared and not just its size.
TEST(ProfileWords, TheCatalogueListsEveryPhraseOnceWithANote) {
  std::set<std::string> keys;
  for (const auto& phrase : ProfileWords::phrases()) {
    EXPECT_FALSE(phrase.note.empty()) << phrase.key;
    // insert() reports false for a key already in the set, so a duplicate fails here under its own
    // name.
    EXPECT_TRUE(keys.insert(std::string(phrase.key)).second) << phrase.key;
  }
  EXPECT_EQ(keys, (std::set<std::string>{"%lld %", "Loading"}));
}

TEST(ProfileWords, TheComponentsSpeakTheInterfaceLanguageByTheCataloguesKeys) {
  // The keys come from the phrases themselves, so the map follows a renamed key. std::less<> lets
  // find() take the string_view without building a string.
  const std::map<std::string, std::string, std::less<>> french{
      {std::string(ProfileWords::kZoomPercent.key), "%lld pour cent"},
      {std::string(ProfileWords::kCountLoading.key), "Chargement"}};
  ui::EnvironmentValues env;
  // The words don't follow this locale: they come out French under en_US because the lookup below
  // supplies them.
  env.set<ui::UserLocaleKey>("en_US");
  // Keys outside the map come back as they are. The lambda holds the map by reference, so the map
  // must outlive the environment and both harnesses.
  env.set<MarvaneDesign::mvWords>([&french](std::string_view key) {
    const auto found = french.find(key);
    return found == french.end() ? std::string(key) : found->second;
  });
  ui::testkit::ViewFixture f;
  ui::Harness zoom = f.show(MVZoomRow{.at = 0.5, .label = "Zoom", .onAt = [](double) {}},
                            {.size = {300, 100}, .environment = env});
  // The position 0.5 is spoken as 50, put in the place of %lld.
  EXPECT_EQ(zoom.get(Query::label("Zoom")).element().value, "50 pour cent");
  using Count = MVPeopleCard::Count;
  // Only the friends count is loading, so that cell is the one read below, found by the label
  // passed in here.
  ui::Harness people = f.show(MVPeopleCard{.friends = Count::loading(),
                                           .followers = Count::ready(1),
                                           .following = Count::ready(2),
                                           .labels = {"Amis", "Abonnés", "Abonnements"},
                                           .onOpen = [](MVPeopleCard::Cell) {}},
                              {.size = {390, 300}, .environment = env});
  EXPECT_EQ(people.get(Query::label("Amis")).element().value, "Chargement");
}

}  // namespace
}  // namespace MarvaneProfile
