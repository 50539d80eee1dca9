/*
 * Checks that a shared value behaves like a plain container while its copies share one instance
 * until a holder changes it. The first test compares addresses to tell sharing from copying, the
 * second covers reading and equality, and the last shows the same guarantee through the app rules.
 */
#include "netext/verdict/shared_value.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "netext/verdict/app_network_rules.hpp"

namespace netext::verdict {
namespace {

using Names = std::set<std::string, std::less<>>;

TEST(SharedValue, CopiesShareTheValueUntilOneChangesIt) {
  SharedValue<Names> original = {"a", "b"};
  const SharedValue<Names> copy = original;
  // Equal addresses show that the copy holds the very same set, not an equal one.
  EXPECT_EQ(&copy.get(), &original.get());

  // The insert gives original a set of its own, so copy still reads a and b.
  original.insert("c");
  EXPECT_TRUE(original.contains("c"));
  EXPECT_FALSE(copy.contains("c"));
  EXPECT_EQ(copy.get(), (Names{"a", "b"}));

  SharedValue<Names> cleared = copy;
  cleared.clear();
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(copy.size(), 2u);

  // A holder that alone sees its value changes it in place.
  const Names* before = &original.get();
  // The earlier insert already separated original from copy, so this edit has no other holder to
  // protect.
  original.edit().erase("a");
  EXPECT_EQ(&original.get(), before);
}

TEST(SharedValue, ComparesAndReadsAsTheContainer) {
  const SharedValue<Names> none;
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(none.contains("a"));
  // Comparing these iterators is valid only if both calls reach the same underlying set, even for
  // an empty value.
  EXPECT_EQ(none.find("a"), none.end());
  // Equality goes by contents: these two were built separately.
  EXPECT_EQ(none, SharedValue<Names>(Names{}));
  EXPECT_EQ(SharedValue<Names>({"x"}), SharedValue<Names>(Names{"x"}));
  EXPECT_FALSE(SharedValue<Names>({"x"}) == SharedValue<Names>({"y"}));

  const SharedValue<std::map<std::string, std::set<int>, std::less<>>> minutes = {{"app", {1, 2}}};
  // The transparent comparator std::less<> lets the map be searched with a string_view, without
  // building a string.
  const auto found = minutes.find(std::string_view("app"));
  ASSERT_NE(found, minutes.end());
  EXPECT_TRUE(found->second.contains(2));
}

// A snapshot's copy of the app rules keeps the lists it was taken with.
TEST(SharedValue, AppRulesCopiesKeepTheirLists) {
  AppNetworkRules rules;
  rules.deniedSigningIDs = {"com.example.game"};
  rules.closedAt = {{"com.example.chat", {600}}};
  const AppNetworkRules snapshot = rules;
  rules.deniedSigningIDs.insert("com.example.other");
  rules.closedAt.clear();
  EXPECT_TRUE(snapshot.isDenied("com.example.game.helper"));
  EXPECT_FALSE(snapshot.isDenied("com.example.other"));
  EXPECT_TRUE(rules.isDenied("com.example.other"));
  // The closing minute was cleared in rules but survives in the snapshot, so a copy set to minute
  // 600 still denies the app.
  AppNetworkRules atSix = snapshot;
  atSix.minute = 600;
  EXPECT_TRUE(atSix.isDenied("com.example.chat"));
  EXPECT_FALSE(snapshot == rules);
}

}  // namespace
}  // namespace netext::verdict
