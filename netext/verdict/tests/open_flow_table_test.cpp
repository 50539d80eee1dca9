/*
 * Drives the flow table through its whole life: flows are opened under an ID, closed, forgotten
 * when the table is full, and cut by name or by rules. The tests watch two things side by side,
 * the flows still open and the line of IDs in opening order, since an ID can stay in line after
 * its flow has gone. Small integer handles let a test check which flows a cut returned.
 */
#include "netext/verdict/open_flow_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "netext/verdict/tests/flow_fixture.hpp"

namespace netext::verdict {
namespace {

using testing::FlowWorld;
using testing::Rules;

// Spreads n over the first four bytes, lowest byte first, so different numbers give different IDs:
// 5000 (0x1388) becomes 0x88, 0x13, 0, 0.
wire::FlowID id(std::uint32_t n) {
  wire::FlowID out;
  for (int i = 0; i < 4; ++i) out.bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
  return out;
}

// App and port are fixed, so two flows built here differ only in host and learned name.
OpenFlow named(std::optional<std::string> host, std::optional<std::string> learned = std::nullopt) {
  return OpenFlow{.facts = {.signingID = "com.example.app", .host = std::move(host), .port = 443},
                  .learnedName = std::move(learned)};
}

// Handles are plain numbers here: the table only keeps and hands them back.
using Table = OpenFlows<int>;

// Sorted so that a test states which flows were cut without depending on the order the table
// returns them in.
std::vector<int> handles(const std::vector<Table::Cut>& cuts) {
  std::vector<int> out;
  for (const auto& cut : cuts) out.push_back(cut.handle);
  std::sort(out.begin(), out.end());
  return out;
}

// Closing a makes room for c, so the line holds a, b, c with two flows open and nothing forgotten.
// Only d exceeds the capacity of 2.
TEST(OpenFlows, EvictsTheOldestStillOpenFlowWhenFull) {
  Table table(2);
  table.opened(id(1), named("a.example"), 1);
  table.opened(id(2), named("b.example"), 2);
  table.closed(id(1));
  table.opened(id(3), named("c.example"), 3);
  EXPECT_EQ(table.forgotten(), 0u);
  table.opened(id(4), named("d.example"), 4);
  // The walk passes over the closed a and forgets b.
  EXPECT_EQ(table.forgotten(), 1u);
  EXPECT_EQ(table.count(), 2u);
  EXPECT_FALSE(table.isOpen(id(2)));
  EXPECT_TRUE(table.isOpen(id(3)));
  EXPECT_TRUE(table.isOpen(id(4)));
  // Both a and b now lie behind the head, so it points at index 2, the entry for c.
  EXPECT_EQ(table.head(), 2u);
}

// Reopening an ID in a full table must neither evict a flow nor add a second entry to the line.
TEST(OpenFlows, OpeningAgainReplacesInPlace) {
  Table table(2);
  table.opened(id(1), named("a.example"), 1);
  table.opened(id(2), named("b.example"), 2);
  table.opened(id(1), named("a.example", "learned.example"), 10);
  EXPECT_EQ(table.order().size(), 2u);
  EXPECT_EQ(table.forgotten(), 0u);
  EXPECT_EQ(table.flow(id(1)), named("a.example", "learned.example"));
  EXPECT_EQ(table.flow(id(9)), std::nullopt);
  // The replaced flow kept its place in line: it is still the first to go.
  table.opened(id(3), named("c.example"), 3);
  EXPECT_FALSE(table.isOpen(id(1)));
  EXPECT_TRUE(table.isOpen(id(2)));
}

// Closing a flow leaves its ID in line, so opening and closing alone would make the line grow
// without end.
TEST(OpenFlows, OrderIsCompactedOnceClosedFlowsPileUp) {
  // At most one flow is open at a time, so this capacity is never reached and eviction plays no
  // part in the result.
  Table table(16384);
  // 4096 closed flows fit; the 4097th entry in line rebuilds it with only the open flows.
  for (std::uint32_t n = 0; n < 4096; ++n) {
    table.opened(id(n), named("a.example"), 0);
    table.closed(id(n));
  }
  EXPECT_EQ(table.order().size(), 4096u);
  table.opened(id(5000), named("b.example"), 1);
  EXPECT_EQ(table.order(), std::vector<wire::FlowID>{id(5000)});
  EXPECT_EQ(table.head(), 0u);
  EXPECT_EQ(table.count(), 1u);
}

// Each open beyond the eighth forgets one flow, which gives 19992 forgotten and leaves IDs 19992
// to 19999 open.
TEST(OpenFlows, StaysBoundedUnderAFloodOfFlows) {
  Table table(8);
  for (std::uint32_t n = 0; n < 20000; ++n) table.opened(id(n), named("a.example"), 0);
  EXPECT_EQ(table.count(), 8u);
  EXPECT_EQ(table.forgotten(), 20000u - 8u);
  // The line is allowed entries for flows already gone, but must stay within 4097 although 20000
  // IDs passed through it.
  EXPECT_LE(table.order().size(), 4u * 1024u + 1u);
  for (std::uint32_t n = 20000 - 8; n < 20000; ++n) EXPECT_TRUE(table.isOpen(id(n)));
}

// The second open evicts the first flow, not itself: the newest flow survives even at capacity 0.
TEST(OpenFlows, ZeroCapacityStillHoldsOneFlow) {
  Table table(0);
  table.opened(id(1), named("a.example"), 1);
  table.opened(id(2), named("b.example"), 2);
  EXPECT_EQ(table.count(), 1u);
  EXPECT_TRUE(table.isOpen(id(2)));
}

// Flow 2 matches despite its capitals and trailing dot, flow 4 by its learned name alone, and flow
// 5 by its learned name although its host differs. Flow 3 merely ends in the same letters without
// a dot before them, and flow 6 has no name to match.
TEST(OpenFlows, CutByNameTakesTheNameAndNamesBelowIt) {
  Table table;
  table.opened(id(1), named("adult.example"), 1);
  table.opened(id(2), named("WWW.Adult.Example."), 2);
  table.opened(id(3), named("notadult.example"), 3);
  table.opened(id(4), named(std::nullopt, "cdn.adult.example"), 4);
  table.opened(id(5), named("ok.example", "adult.example"), 5);
  table.opened(id(6), named(std::nullopt), 6);
  const auto cuts = table.toCut("Adult.Example", rules::BlockReason::familyResolver);
  EXPECT_EQ(handles(cuts), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_TRUE(std::all_of(cuts.begin(), cuts.end(), [](const auto& cut) {
    return cut.reason == rules::BlockReason::familyResolver;
  }));
  // Cut flows leave the table in the same call, so only 3 and 6 remain.
  EXPECT_EQ(table.count(), 2u);
  EXPECT_TRUE(table.isOpen(id(3)));
  EXPECT_TRUE(table.isOpen(id(6)));
}

TEST(OpenFlows, CutByANameThatDoesNotNormaliseChangesNothing) {
  Table table;
  table.opened(id(1), named("adult.example"), 1);
  EXPECT_TRUE(table.toCut("not a name", rules::BlockReason::adultList).empty());
  EXPECT_TRUE(table.toCut("", rules::BlockReason::adultList).empty());
  EXPECT_EQ(table.count(), 1u);
}

// Each flow is judged afresh against the rules passed in, and one is cut for each reason: flow 1
// by its host, flow 3 by its learned name, flow 4 by the callback's answer.
TEST(OpenFlows, CutByRulesRemovesWhatTheRulesNoLongerLetThrough) {
  const FlowWorld w;
  Table table;
  table.opened(id(1), named("www.mine.example"), 1);
  table.opened(id(2), named("ok.example"), 2);
  table.opened(id(3), named("ok.example", "adult.example"), 3);
  table.opened(id(4), named("family.example"), 4);
  std::vector<std::string> asked;
  // Stands in for the family resolver and calls just one name adult.
  const auto familyAdult = [&](std::string_view name) {
    asked.emplace_back(name);
    return name == "family.example";
  };
  const auto cuts = table.toCut(w.verdict, w.rules(Rules::adult), FlowWorld::apps(), familyAdult);
  std::vector<std::pair<int, rules::BlockReason>> got;
  for (const auto& cut : cuts) got.emplace_back(cut.handle, cut.reason);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::pair<int, rules::BlockReason>>{
                     {1, rules::BlockReason::yourSite},
                     {3, rules::BlockReason::adultList},
                     {4, rules::BlockReason::familyResolver}}));
  EXPECT_EQ(table.count(), 1u);
  EXPECT_TRUE(table.isOpen(id(2)));
  // Cutting leaves the line alone; compaction clears it later.
  EXPECT_EQ(table.order().size(), 4u);
  // With nothing blocked any more, nothing is cut.
  EXPECT_TRUE(
      table.toCut(w.verdict, w.rules(Rules::nothing), FlowWorld::apps(), familyAdult).empty());
}

}  // namespace
}  // namespace netext::verdict
