/*
 * Checks how service names, the app group and bundle identifiers are put together from a team and
 * a bundle prefix, and how an IPCVersion is compared and read from JSON. Two constants that differ
 * only in their prefix stand for the direct and the store edition, and most expectations are given
 * for both. The names are written out in full, because separately running processes have to arrive
 * at identical strings.
 */
#include "lib/ipc/ipc_names.hpp"

#include <gtest/gtest.h>

#include <string>

#include "lib/ipc/ipc_message.hpp"

namespace MacIPC {
namespace {

const IPCNames kDirect("R5KX8WQ3TE", "in.corvella.marvane.mac");
// The store prefix is the direct one without its .mac ending, so code that tests only how a prefix
// begins would confuse the two.
const IPCNames kStore("R5KX8WQ3TE", "in.corvella.marvane");

TEST(IPCNames, WorkedExamplesOfBothEditions) {
  EXPECT_EQ(kDirect.appGroup(), "R5KX8WQ3TE.in.corvella.marvane.mac");
  EXPECT_EQ(kDirect.networkExtensionService(1, "698"),
            "R5KX8WQ3TE.in.corvella.marvane.mac.net.v1.b698");
  EXPECT_EQ(kDirect.safariExtension(), "in.corvella.marvane.mac.safari");

  EXPECT_EQ(kStore.appGroup(), "R5KX8WQ3TE.in.corvella.marvane.mac");
  // The store service is named under the shared app group with .store added, not under the store's
  // own prefix. This keeps the two editions' services apart within one group.
  EXPECT_EQ(kStore.networkExtensionService(1, "698"),
            "R5KX8WQ3TE.in.corvella.marvane.mac.store.net.v1.b698");
  EXPECT_EQ(kStore.safariExtension(), "in.corvella.marvane.Safari");
}

TEST(IPCNames, RoleIdentifiersFollowThePrefix) {
  // An identifier is the prefix followed by the role's raw value. The app's raw value is empty, so
  // its identifier is the bare prefix.
  const struct {
    IPCNames::Role role;
    const char* direct;
    const char* store;
  } cases[] = {
      {IPCNames::Role::app, "in.corvella.marvane.mac", "in.corvella.marvane"},
      {IPCNames::Role::agent, "in.corvella.marvane.mac.agent", "in.corvella.marvane.agent"},
      {IPCNames::Role::net, "in.corvella.marvane.mac.net", "in.corvella.marvane.net"},
      {IPCNames::Role::guardian, "in.corvella.marvane.mac.guardian",
       "in.corvella.marvane.guardian"},
      {IPCNames::Role::nativeHost, "in.corvella.marvane.mac.nmh", "in.corvella.marvane.nmh"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kDirect.identifier(c.role), c.direct);
    EXPECT_EQ(kStore.identifier(c.role), c.store);
  }
  // Adding a role breaks this count, which is the cue to extend the handwritten table above.
  EXPECT_EQ(IPCNames::allRoles.size(), 5u);
  EXPECT_EQ(IPCNames::allRoles.front(), IPCNames::Role::app);
  EXPECT_EQ(IPCNames::allRoles.back(), IPCNames::Role::nativeHost);
}

TEST(IPCNames, RolesComeOnlyFromExactRawValues) {
  // The empty string is a valid raw value and means the app, while the word "app" is not one. The
  // other raw values start with a dot, so "agent" without it is unknown.
  EXPECT_EQ(IPCNames::role(""), IPCNames::Role::app);
  EXPECT_EQ(IPCNames::role(".agent"), IPCNames::Role::agent);
  EXPECT_EQ(IPCNames::role(".nmh"), IPCNames::Role::nativeHost);
  for (const char* raw : {"nmh", ".Agent", "agent", ".net ", ".guardian.", "app"}) {
    EXPECT_EQ(IPCNames::role(raw), std::nullopt) << raw;
  }
  for (const auto role : IPCNames::allRoles) {
    EXPECT_EQ(IPCNames::role(IPCNames::rawValue(role)), role);
  }
}

TEST(IPCNames, OnlyTheExactStorePrefixCarriesTheTag) {
  // Near misses of the store prefix: a capital letter, a trailing dot, a further component, and
  // the direct prefix itself. They all get the direct edition's names.
  for (const char* prefix : {"In.corvella.marvane", "in.corvella.marvane.", "in.corvella.marvane.x",
                             "in.corvella.marvane.mac"}) {
    const IPCNames names("R5KX8WQ3TE", prefix);
    EXPECT_EQ(names.editionTag(), "") << prefix;
    // The prefix is used as it stands, so the one ending in a dot gives
    // "in.corvella.marvane..safari".
    EXPECT_EQ(names.safariExtension(), std::string(prefix) + ".safari");
    // The service name does not contain the given prefix, so it is the same for these four.
    EXPECT_EQ(names.networkExtensionServicePrefix(1), "R5KX8WQ3TE.in.corvella.marvane.mac.net.v1");
  }
  EXPECT_EQ(kStore.editionTag(), ".store");
}

TEST(IPCNames, ServiceNames) {
  // An empty build still writes the .b marker; only an absent build leaves it off. The two give
  // different names.
  EXPECT_EQ(kDirect.networkExtensionService(1, ""), "R5KX8WQ3TE.in.corvella.marvane.mac.net.v1.b");
  EXPECT_EQ(kDirect.networkExtensionService(1, std::nullopt),
            "R5KX8WQ3TE.in.corvella.marvane.mac.net.v1");
  EXPECT_EQ(kDirect.networkExtensionServicePrefix(12),
            "R5KX8WQ3TE.in.corvella.marvane.mac.net.v12");
  EXPECT_EQ(kDirect.agentService(1), "R5KX8WQ3TE.in.corvella.marvane.mac.agent.v1");
  EXPECT_EQ(kDirect.guardianService(1), "R5KX8WQ3TE.in.corvella.marvane.mac.guardian.v1");
  EXPECT_EQ(kStore.agentService(1), "R5KX8WQ3TE.in.corvella.marvane.mac.store.agent.v1");
  // The guardian's name has no .store tag, unlike the agent's and the network extension's, so both
  // editions address the same guardian.
  EXPECT_EQ(kStore.guardianService(1), "R5KX8WQ3TE.in.corvella.marvane.mac.guardian.v1");
  EXPECT_EQ(kStore.networkExtensionServicePrefix(1),
            "R5KX8WQ3TE.in.corvella.marvane.mac.store.net.v1");
}

TEST(IPCNames, BundlePrefixOfASafariHandler) {
  // Only this exact identifier, with its capital S, leads to the store prefix. An absent or
  // different one gives the direct prefix, even the lower-case "in.corvella.marvane.safari".
  EXPECT_EQ(IPCNames::bundlePrefixForSafariExtension("in.corvella.marvane.Safari"),
            "in.corvella.marvane");
  EXPECT_EQ(IPCNames::bundlePrefixForSafariExtension(std::nullopt), "in.corvella.marvane.mac");
  EXPECT_EQ(IPCNames::bundlePrefixForSafariExtension("in.corvella.marvane.mac.safari"),
            "in.corvella.marvane.mac");
  EXPECT_EQ(IPCNames::bundlePrefixForSafariExtension("in.corvella.marvane.safari"),
            "in.corvella.marvane.mac");
}

TEST(IPCNames, Equality) {
  EXPECT_EQ(kDirect, IPCNames("R5KX8WQ3TE", "in.corvella.marvane.mac"));
  EXPECT_NE(kDirect, kStore);
  // The teams differ only in their last letter, which shows that the team takes part in equality.
  EXPECT_NE(kDirect, IPCNames("R5KX8WQ3TF", "in.corvella.marvane.mac"));
}

TEST(IPCVersion, OrderAndUnderstanding) {
  constexpr IPCVersion v10{1, 0}, v17{1, 7}, v19{1, 9}, v20{2, 0}, v21{2, 1};
  EXPECT_EQ(IPCVersion::current, v10);
  // Understanding depends on the major number alone and works both ways: 1.0 and 1.7 understand
  // each other, 1.0 and 2.0 do not.
  EXPECT_TRUE(v10.understands(v17));
  EXPECT_TRUE(v17.understands(v10));
  EXPECT_FALSE(v20.understands(v10));
  EXPECT_FALSE(v10.understands(v20));
  EXPECT_LT(v10, v17);
  EXPECT_LT(v17, v20);
  // The major number is compared first, so 1.9 comes before 2.0 although its minor number is
  // larger.
  EXPECT_LT(v19, v20);
  EXPECT_LT(v20, v21);
  EXPECT_GT(v17, v10);
}

TEST(IPCVersion, JsonForm) {
  EXPECT_EQ(platform::toString(IPCMessage::encode(IPCVersion{1, 0})), R"({"major":1,"minor":0})");
  // Both numbers are required and must be whole. Unknown keys are skipped, and an array does not
  // stand in for the object even with the numbers in order.
  const struct {
    const char* text;
    std::optional<IPCVersion> version;
  } cases[] = {
      {R"({"major":1,"minor":7})", IPCVersion{1, 7}},
      {R"({"minor":7,"major":2,"patch":3})", IPCVersion{2, 7}},
      {R"({"major":1})", std::nullopt},
      {R"({"minor":0})", std::nullopt},
      {R"({"major":1,"minor":null})", std::nullopt},
      {R"({"major":"1","minor":0})", std::nullopt},
      {R"({"major":1.5,"minor":0})", std::nullopt},
      {R"([1,0])", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IPCMessage::decode<IPCVersion>(platform::toBytes(c.text)), c.version) << c.text;
  }
}

}  // namespace
}  // namespace MacIPC
