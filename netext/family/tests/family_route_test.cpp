/*
 * Checks how a route is chosen for a family question and when the whole check counts as
 * unavailable. FamilyResolverChain remembers each route's speed and rest, FamilyQuestion asks it
 * for the next route while recording what this one question has tried, and FamilyHealth watches
 * for a long run of unanswered questions. Time is passed in as t0 plus an offset, so the limits
 * are tested to the second without waiting.
 */
#include <gtest/gtest.h>

#include <optional>

#include "netext/family/family_health.hpp"
#include "netext/family/family_question.hpp"
#include "netext/family/family_resolver_chain.hpp"

namespace netext::family {
namespace {

using platform::Date;
using Resolver = FamilyResolver;

const Date t0(1'700'000'000);

constexpr FamilyResolverSet kDoH = {Resolver::cloudflareByName, Resolver::cloudflareByAddress,
                                    Resolver::openDNSFamilyShield, Resolver::adGuardFamily};

// A chain in which each DoH route failed at the given time and so rests for the next 300 seconds.
// The last resort is left untouched and stays available.
FamilyResolverChain allDoHResting(Date at) {
  FamilyResolverChain chain;
  for (const auto resolver : allFamilyResolvers) {
    if (!isLastResort(resolver)) chain.failed(resolver, at);
  }
  return chain;
}

TEST(FamilyResolverChain, UnmeasuredRoutesGoInOrder) {
  const FamilyResolverChain chain;
  // The second argument holds the routes to leave out, so naming the first one moves the pick to
  // the next in order.
  EXPECT_EQ(chain.pick(t0, {}), Resolver::cloudflareByName);
  EXPECT_EQ(chain.pick(t0, {Resolver::cloudflareByName}), Resolver::cloudflareByAddress);
  EXPECT_EQ(chain.pick(t0, kDoH), Resolver::marvaneServer);
  // The third argument has three effects. Left out, the last resort follows once no DoH route
  // remains; false rules it out; true picks it at once, even with the DoH routes free.
  EXPECT_EQ(chain.pick(t0, kDoH, false), std::nullopt);
  EXPECT_EQ(chain.pick(t0, {}, true), Resolver::marvaneServer);
  FamilyResolverSet everything = kDoH;
  everything.insert(Resolver::marvaneServer);
  EXPECT_EQ(chain.pick(t0, everything), std::nullopt);
}

TEST(FamilyResolverChain, TheFastestRouteIsPicked) {
  FamilyResolverChain chain;
  chain.answered(Resolver::cloudflareByName, 2.5);
  // A route measured at 2.5 seconds loses to one not measured yet, while 0.2 seconds below wins
  // against them. An unmeasured route therefore ranks somewhere between the two, so a slow route
  // does not keep the others from being tried.
  EXPECT_EQ(chain.pick(t0, {}), Resolver::cloudflareByAddress);

  chain.answered(Resolver::adGuardFamily, 0.2);
  EXPECT_EQ(chain.pick(t0, {}), Resolver::adGuardFamily);
  // A measured tie goes to the earlier route.
  chain.answered(Resolver::openDNSFamilyShield, 0.2);
  EXPECT_EQ(chain.pick(t0, {}), Resolver::openDNSFamilyShield);
  // The classify endpoint is never picked while a DoH route is available, however fast.
  chain.answered(Resolver::marvaneServer, 0.01);
  EXPECT_EQ(chain.pick(t0, {}), Resolver::openDNSFamilyShield);
}

TEST(FamilyResolverChain, SpeedEstimateIsSmoothed) {
  FamilyResolverChain chain;
  chain.answered(Resolver::openDNSFamilyShield, 1.0);
  chain.answered(Resolver::openDNSFamilyShield, 2.0);
  // The first measurement is taken whole, then each new one weighs 0.3: 0.7 × 1.0 + 0.3 × 2.0 =
  // 1.3.
  EXPECT_DOUBLE_EQ(*chain.averageSeconds(Resolver::openDNSFamilyShield), 1.3);
  EXPECT_EQ(chain.averageSeconds(Resolver::adGuardFamily), std::nullopt);
}

TEST(FamilyResolverChain, AFailedRouteRestsFiveMinutes) {
  FamilyResolverChain chain;
  chain.answered(Resolver::cloudflareByName, 0.1);
  chain.failed(Resolver::cloudflareByName, t0);
  EXPECT_EQ(chain.averageSeconds(Resolver::cloudflareByName), 0.1);  // the estimate stays
  EXPECT_EQ(chain.pick(t0, {}), Resolver::cloudflareByAddress);
  EXPECT_EQ(chain.pick(t0.adding(299.999), {}), Resolver::cloudflareByAddress);
  // The end of the rest no longer belongs to it: at 299.999 seconds the route is passed over, at
  // 300 it is back, and its kept estimate of 0.1 makes it the fastest.
  EXPECT_EQ(chain.pick(t0.adding(300), {}), Resolver::cloudflareByName);

  // An answer ends the rest at once.
  chain.failed(Resolver::cloudflareByName, t0.adding(400));
  chain.answered(Resolver::cloudflareByName, 0.1);
  EXPECT_EQ(chain.pick(t0.adding(400), {}), Resolver::cloudflareByName);
}

TEST(FamilyResolverChain, NetworkChangeForgetsRestsAndEstimates) {
  FamilyResolverChain chain = allDoHResting(t0);
  // The answer ends this route's rest and the failure begins a new one, so it holds both an
  // estimate and a rest for the network change to clear.
  chain.answered(Resolver::adGuardFamily, 0.1);
  chain.failed(Resolver::adGuardFamily, t0);
  chain.networkChanged();
  EXPECT_EQ(chain.pick(t0, {}), Resolver::cloudflareByName);
  EXPECT_EQ(chain.averageSeconds(Resolver::adGuardFamily), std::nullopt);
  EXPECT_EQ(chain.downUntil(Resolver::cloudflareByName), std::nullopt);
}

TEST(FamilyQuestion, WalksTheDoHRoutesThenTheLastResort) {
  const FamilyResolverChain chain;
  FamilyQuestion question(t0);
  // Handing out a route also marks it as tried, which is why the same call gives a different route
  // each time.
  EXPECT_EQ(question.nextRoute(chain, t0, false), Resolver::cloudflareByName);
  // The hedge takes the next DoH route.
  EXPECT_EQ(question.nextRoute(chain, t0.adding(FamilyQuestion::hedgeAfter), true),
            Resolver::cloudflareByAddress);
  EXPECT_EQ(question.nextRoute(chain, t0, false), Resolver::openDNSFamilyShield);
  EXPECT_EQ(question.nextRoute(chain, t0, false), Resolver::adGuardFamily);
  // Every DoH route tried and some still open: no classify request yet.
  question.routeFailed(Resolver::cloudflareByName);
  question.routeFailed(Resolver::cloudflareByAddress);
  question.routeFailed(Resolver::openDNSFamilyShield);
  // The request to adGuardFamily is still open and may yet answer, so three failures out of four
  // are not enough for the last resort.
  EXPECT_EQ(question.nextRoute(chain, t0, false), std::nullopt);
  EXPECT_EQ(question.nextRoute(chain, t0, true), std::nullopt);
  question.routeFailed(Resolver::adGuardFamily);
  EXPECT_EQ(question.nextRoute(chain, t0, true), std::nullopt);  // a hedge never falls back
  EXPECT_EQ(question.nextRoute(chain, t0, false), Resolver::marvaneServer);
  // The last resort is asked once per question as well; after it nothing is left.
  EXPECT_EQ(question.nextRoute(chain, t0, false), std::nullopt);
  EXPECT_EQ(question.tried.size(), 5u);
}

TEST(FamilyQuestion, AllDoHRestingGoesStraightToTheLastResort) {
  const FamilyResolverChain chain = allDoHResting(t0);
  FamilyQuestion hedge(t0);
  // A hedge finds no DoH route here and gets nothing, where the ordinary request below goes to the
  // last resort.
  EXPECT_EQ(hedge.nextRoute(chain, t0, true), std::nullopt);
  FamilyQuestion question(t0);
  EXPECT_EQ(question.nextRoute(chain, t0, false), Resolver::marvaneServer);
  // Routes passed over because they rest do not count as tried; otherwise this set would hold
  // five.
  EXPECT_EQ(question.tried, FamilyResolverSet{Resolver::marvaneServer});
  // The last resort resting too: nothing at all.
  FamilyResolverChain none = allDoHResting(t0);
  none.failed(Resolver::marvaneServer, t0);
  FamilyQuestion stuck(t0);
  EXPECT_EQ(stuck.nextRoute(none, t0, false), std::nullopt);
  EXPECT_TRUE(stuck.tried.empty());
}

TEST(FamilyQuestion, AnOpenDoHRequestHoldsBackTheLastResort) {
  FamilyResolverChain chain = allDoHResting(t0);
  // An answer ends a rest, so this brings one route back while the other three stay down.
  chain.answered(Resolver::openDNSFamilyShield, 0.5);  // the only available DoH route
  FamilyQuestion question(t0);
  EXPECT_EQ(question.nextRoute(chain, t0, false), Resolver::openDNSFamilyShield);
  EXPECT_EQ(question.nextRoute(chain, t0, false), std::nullopt);
  question.routeFailed(Resolver::openDNSFamilyShield);
  EXPECT_EQ(question.nextRoute(chain, t0, false), Resolver::marvaneServer);
}

TEST(FamilyQuestion, FirstAnswerWinsAndEndsTheQuestion) {
  const FamilyResolverChain chain;
  FamilyQuestion question(t0);
  EXPECT_EQ(question.startedAt, t0);
  // True for the first answer alone, so when a hedged pair both reply the caller can tell which
  // one to use.
  EXPECT_TRUE(question.answer());
  EXPECT_FALSE(question.answer());
  EXPECT_EQ(question.nextRoute(chain, t0, false), std::nullopt);
  EXPECT_TRUE(question.tried.empty());
}

TEST(FamilyHealth, UnavailableAfterTwoMinutesOfFailures) {
  FamilyHealth health;
  EXPECT_FALSE(health.isUnavailable(t0));
  health.unanswered(t0);
  // A later failure must not move the start of the run, or steady failures would never add up to
  // two minutes.
  health.unanswered(t0.adding(60));  // the run started at t0 stays
  EXPECT_FALSE(health.isUnavailable(t0.adding(119)));
  EXPECT_TRUE(health.isUnavailable(t0.adding(120)));

  // A copy, so that going offline here leaves the run in the original for the checks below.
  FamilyHealth offline = health;
  offline.offline();
  EXPECT_FALSE(offline.isUnavailable(t0.adding(120)));

  health.answered(t0.adding(130));
  EXPECT_EQ(health.lastAnswer(), t0.adding(130));
  // The 870 seconds since the answer held no failure, and silence alone does not count against the
  // service.
  EXPECT_FALSE(health.isUnavailable(t0.adding(1000)));
  health.unanswered(t0.adding(1000));
  EXPECT_FALSE(health.isUnavailable(t0.adding(1119)));
  // The new run counts from its own first failure at 1000, not from the one the answer ended: 1000
  // + 120 = 1120.
  EXPECT_TRUE(health.isUnavailable(t0.adding(1120)));
}

}  // namespace
}  // namespace netext::family
