/*
 * Pins how an edition and a grant decide what a power can do. The edition settles whether a power
 * exists at all; the granted flag then matters for endpointGuard in the direct edition. The tests
 * move from the raw words, through existence by edition, to the availability of single powers and
 * the set of protection layers expected of an installation.
 */
#include "lib/health/powers_registry.hpp"

#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using U = Unavailability;

TEST(PowersRegistryTest, EditionWords) {
  EXPECT_EQ(rawValue(MacEdition::direct), "direct");
  EXPECT_EQ(rawValue(MacEdition::store), "store");
  EXPECT_EQ(fromRawValue<MacEdition>("store"), MacEdition::store);
  // Words match exactly: a different case, the empty string or an unlisted word gives no edition.
  for (const char* word : {"Direct", "STORE", "", "mas"}) {
    EXPECT_FALSE(fromRawValue<MacEdition>(word)) << word;
  }
  EXPECT_EQ(platform::json::dump(platform::json::toJson(MacEdition::store)), R"("store")");
  EXPECT_FALSE(platform::json::decode<MacEdition>(platform::toBytes(R"("Store")")));
}

TEST(PowersRegistryTest, PowerWordsAreCaseNamesInOrder) {
  const auto all = allCases<Power>();
  // The count and the two ends hold the list in place, so adding a power means updating this test.
  ASSERT_EQ(all.size(), 19u);
  EXPECT_EQ(all.front(), Power::adultBlocker);
  EXPECT_EQ(all.back(), Power::pageGuard);
  EXPECT_EQ(fromRawValue<Power>("aiShield"), Power::aiShield);
  EXPECT_EQ(fromRawValue<Power>("urgeSOS"), Power::urgeSOS);
  EXPECT_FALSE(fromRawValue<Power>("AIShield"));
  // Each word must lead back to its own power, which would also fail if two powers shared a word.
  for (const Power power : all) EXPECT_EQ(fromRawValue<Power>(rawValue(power)), power);
}

TEST(PowersRegistryTest, ExistenceByEdition) {
  int missing = 0;
  for (const Power power : allCases<Power>()) {
    EXPECT_TRUE(PowersRegistry::exists(power, MacEdition::direct)) << rawValue(power);
    if (!PowersRegistry::exists(power, MacEdition::store)) ++missing;
  }
  // The count and the list below complete each other: six powers are missing and these six are
  // named, so the other 13 of the 19 exist in the store edition.
  EXPECT_EQ(missing, 6);
  for (const Power power : {Power::browserLockIn, Power::extensionCheck, Power::aiShield,
                            Power::guardian, Power::endpointGuard, Power::pageGuard}) {
    EXPECT_FALSE(PowersRegistry::exists(power, MacEdition::store)) << rawValue(power);
  }
  EXPECT_TRUE(PowersRegistry::reachesEveryBrowser(MacEdition::direct));
  EXPECT_FALSE(PowersRegistry::reachesEveryBrowser(MacEdition::store));
}

TEST(PowersRegistryTest, Availability) {
  struct Case {
    MacEdition edition;
    bool granted;
    Power power;
    PowerAvailability availability;
  };
  const auto available = PowerAvailability::available();
  // The edition is judged before the grant: endpointGuard in the store edition gives notInEdition
  // whether granted or not, and notGranted shows up for the direct edition without the grant.
  const Case cases[] = {
      {MacEdition::store, true, Power::guardian, PowerAvailability::unavailable(U::notInEdition)},
      {MacEdition::store, true, Power::endpointGuard,
       PowerAvailability::unavailable(U::notInEdition)},
      {MacEdition::store, false, Power::endpointGuard,
       PowerAvailability::unavailable(U::notInEdition)},
      {MacEdition::store, false, Power::adultBlocker, available},
      {MacEdition::direct, false, Power::endpointGuard,
       PowerAvailability::unavailable(U::notGranted)},
      {MacEdition::direct, true, Power::endpointGuard, available},
      {MacEdition::direct, false, Power::guardian, available},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PowersRegistry(c.edition, c.granted).availability(c.power), c.availability)
        << rawValue(c.edition) << " " << c.granted << " " << rawValue(c.power);
  }
  const PowersRegistry direct(MacEdition::direct, false);
  for (const Power power : allCases<Power>()) {
    // Without the grant this power is unavailable, as the table above already checks.
    if (power == Power::endpointGuard) continue;
    EXPECT_TRUE(direct.availability(power).isAvailable()) << rawValue(power);
  }
  const auto reason = PowersRegistry(MacEdition::store, true).availability(Power::pageGuard);
  // Stops the test on a null pointer, which the next line would dereference.
  ASSERT_NE(reason.unavailability(), nullptr);
  EXPECT_EQ(reason.unavailability()->reason, U::notInEdition);
}

TEST(PowersRegistryTest, ExpectedLayers) {
  using L = ProtectionLayer;
  // The store edition is given the grant and the direct one is not, yet the direct one expects two
  // layers more, so those layers follow the edition and not the grant.
  EXPECT_EQ(PowersRegistry(MacEdition::store, true).expectedLayers(),
            (std::set<L>{L::net, L::dns, L::safari, L::agent}));
  EXPECT_EQ(PowersRegistry(MacEdition::direct, false).expectedLayers(),
            (std::set<L>{L::net, L::dns, L::safari, L::agent, L::guardian, L::lockInProfile}));
}

}  // namespace
}  // namespace MacHealth
