/*
 * Drives policy proposals through the service's propose function and checks the encoded reply
 * together with its side effects: the shared AuthorityState, the stored files, the log, the
 * heartbeat notes and the change announcement. The fixture starts from policy version 1 with the
 * adult block on, so a test can tighten that policy or ask to loosen it, with or without a lock.
 * Loosening under a lock is then tried with a key proof or a signed unlock token. Two tests go
 * below the full path and call decide or readProposal directly.
 */
#include "netext/service/proposal.hpp"

#include <gtest/gtest.h>

#include <mutex>

#include "lib/ipc/ipc_message.hpp"
#include "lib/policy/lock_secret.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "netext/service/tests/authority_state_fixture.hpp"

namespace netext::service {
namespace {

using MacIPC::IPCMessage::Decision;
using MacIPC::IPCMessage::decode;
using MacIPC::IPCMessage::encode;
using MacIPC::IPCMessage::Proposal;
using MacPolicy::PolicyDocument;
using Outcome = Decision::Outcome;
using platform::Date;

// Adds proposal builders and recording callbacks to the shared state fixture. The callbacks write
// into this object, so services made here must not outlive the test.
class ProposalTest : public testing::StateTest {
 protected:
  ProposalTest() {
    state.clock.adopt(clock->now(), std::nullopt);  // trusted time from here on
    // With version 1 as the base, the first accepted change becomes version 2, which the tests and
    // the expected log text rely on.
    state.policy.version = 1;
    state.policy.op = "start";
    state.policy.blocker.adult = true;
  }

  ProposalServices services() {
    return {[this](const std::function<void(AuthorityState&)>& work) {
              // The work runs at once, on the caller's thread, with the lock held. std::mutex is
              // not recursive, so the work must not enter this function again.
              std::lock_guard guard(mutex);
              work(state);
            },
            &files,
            clock.get(),
            {backend.publicKey()},
            snapshots.maker(),
            log,
            [this](const HeartbeatNotes& notes) {
              for (const auto& event : notes.events) events.push_back(event);
              // A note without a removal mark leaves the earlier value in place, so tests can tell
              // "set to false" from "not mentioned".
              if (notes.removal) removal = notes.removal;
            },
            [this] { ++changes; }};
  }

  Decision propose(Proposal proposal) {
    // The qualified name is needed because this member function hides the free function of the
    // same name. Encoding and decoding on both sides puts the wire format under test too.
    const auto reply = netext::service::propose(encode(proposal), services());
    auto decision = decode<Decision>(reply);
    EXPECT_TRUE(decision) << "the reply decodes";
    // A reply that does not decode is reported as a failure, and a default decision keeps the test
    // running without reading an empty optional.
    return decision.value_or(Decision{});
  }

  Proposal proposal(std::string op, const PolicyDocument& document) const {
    Proposal out;
    out.op = std::move(op);
    out.policy = encode(document);
    // The base is the version held when the proposal is built, so a proposal kept across an
    // accepted change becomes outdated unless this is set again.
    out.baseVersion = state.policy.version;
    return out;
  }

  PolicyDocument adultOff() const {
    PolicyDocument document = state.policy;
    document.blocker.adult = false;
    return document;
  }

  void lock() {
    // The lock began an hour ago and ends in 30 days, so it is in force now and stays so when a
    // test advances the clock by minutes.
    state.policy.locks.uninstallStartedAt = clock->now().adding(-3600);
    state.policy.locks.uninstallUntil = clock->now().adding(30 * 86400);
  }

  // A key-form opener on the lock; the key's text.
  std::string lockWithKey() {
    lock();
    auto made =
        MacPolicy::LockSecret::makeKey(clock->now(), 2, MacPolicy::LockSecret::systemRandom);
    state.policy.locks.opener = made.opener;
    const auto view = made.shown.view();
    // Copies the characters out, because the view refers to `made`, which ends with this function.
    return std::string(view.begin(), view.end());
  }

  // Builds an unlock token wrapped in an envelope from the same signer whose public key services()
  // hands over. Its times run from a minute ago to an hour ahead of the manual clock, so it is
  // current when offered.
  platform::Bytes token(std::string scope, std::string nonce, std::string device = "mac-1") const {
    const MacPolicy::UnlockToken token(std::move(device), std::nullopt, std::move(scope),
                                       MacPolicy::UnlockToken::Reason::emergencyCode(),
                                       clock->now().adding(-60), clock->now().adding(-60),
                                       clock->now().adding(3600), std::move(nonce));
    const auto payload = encode(token);
    return encode(backend.envelope(std::string(payload.begin(), payload.end())));
  }

  std::mutex mutex;
  MacPolicy::testing::TestSigner backend;
  std::vector<MacHealth::Heartbeat::Event> events;
  // Empty until a note carries a mark: true after a requested removal, false after accepting a
  // document that still protects something.
  std::optional<bool> removal;
  int changes = 0;
};

TEST_F(ProposalTest, ATighteningIsAcceptedStoredAndAnnounced) {
  PolicyDocument tighter = state.policy;
  tighter.lists.sites = {"blocked.example"};
  const auto decision = propose(proposal("add-site", tighter));

  EXPECT_EQ(decision.outcome, Outcome::accepted);
  EXPECT_TRUE(decision.fields.empty());
  EXPECT_EQ(state.policy.version, 2);
  EXPECT_EQ(state.policy.op, "add-site");
  EXPECT_EQ(state.policy.lists.sites, std::vector<std::string>{"blocked.example"});
  ASSERT_TRUE(decision.policy);
  // The reply carries the client form of the policy, while the two files checked below hold the
  // full stored form.
  EXPECT_EQ(decode<PolicyDocument>(*decision.policy), state.policy.forClients());
  EXPECT_EQ(*files.read("policy.json"), encode(state.policy));
  EXPECT_EQ(*files.read("policy.last-good.json"), encode(state.policy));
  EXPECT_TRUE(files.read("lock.json"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(removal, false) << "the document protects something";
  EXPECT_EQ(snapshots.count, 1);
  EXPECT_TRUE(logged("accepted policy v2 adult=true"));
}

TEST_F(ProposalTest, ALooseningUnderTheLockIsRefusedWithTheLocksEnd) {
  lock();
  // The copy is needed because propose works on `state` itself; comparing with it shows that a
  // refusal left the whole document as it was.
  const PolicyDocument before = state.policy;
  const auto decision = propose(proposal("adult-off", adultOff()));

  EXPECT_EQ(decision.outcome, Outcome::rejected);
  EXPECT_EQ(decision.until, before.locks.uninstallUntil);
  EXPECT_EQ(decision.fields, std::vector<std::string>{"adult"});
  EXPECT_FALSE(decision.policy);
  EXPECT_EQ(state.policy, before);
  EXPECT_FALSE(exists("policy.json"));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(logged("refused: adult locked until " + logDateText(*before.locks.uninstallUntil)));
}

TEST_F(ProposalTest, AChangeWhoseFilesCannotBeWrittenIsNeverAccepted) {
  // Gives the store an existing policy file, so the failing proposal replaces something instead of
  // writing for the first time.
  ASSERT_TRUE(files.write("policy.json", encode(state.policy)));
  const PolicyDocument before = state.policy;
  PolicyDocument tighter = state.policy;
  tighter.lists.keywords = {"word"};
  // Zeroed after the setup write, so the allowance of one rename applies to the proposal's own
  // writes.
  calls.renames = 0;
  calls.failRenamesAfter = 1;  // "policy.json" is written, "policy.last-good.json" fails

  const auto decision = propose(proposal("add-keyword", tighter));
  calls.failRenamesAfter = -1;
  EXPECT_EQ(decision.outcome, Outcome::rejected);
  EXPECT_TRUE(decision.fields.empty());
  EXPECT_FALSE(decision.until);
  // State, announcement and removal mark must all stay untouched when storing fails halfway;
  // otherwise clients would act on a policy that a restart could lose.
  EXPECT_EQ(state.policy, before);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(removal);
  EXPECT_FALSE(logged("accepted policy"));
  EXPECT_TRUE(logged("policy v2 not stored"));
}

TEST_F(ProposalTest, StaleAndRepeatedProposals) {
  state.policy.version = 5;
  state.policy.op = "op-a";
  const PolicyDocument before = state.policy;

  Proposal stale = proposal("op-b", adultOff());
  // Base 3 is behind the current version 5 and "op-b" differs from the stored op, so the answer is
  // stale and carries the current policy for the client to rebase on.
  stale.baseVersion = 3;
  auto decision = propose(stale);
  EXPECT_EQ(decision.outcome, Outcome::stale);
  EXPECT_EQ(decode<PolicyDocument>(*decision.policy), before.forClients());
  EXPECT_EQ(changes, 0);

  // The same old base is accepted here because its op equals the stored one. It counts as a
  // resend, so its adult-off document is ignored and the stored policy stays as it is.
  Proposal repeat = proposal("op-a", adultOff());
  repeat.baseVersion = 3;
  decision = propose(repeat);
  EXPECT_EQ(decision.outcome, Outcome::accepted);
  EXPECT_EQ(decode<PolicyDocument>(*decision.policy), before.forClients());
  EXPECT_EQ(state.policy, before);
  EXPECT_FALSE(exists("policy.json")) << "a repeat writes nothing";
  EXPECT_EQ(changes, 1) << "a repeat still announces the policy";

  Proposal noBase = proposal("op-c", state.policy);
  // Without a base version there is nothing to compare with, so the stale rule does not apply.
  noBase.baseVersion.reset();
  EXPECT_NE(propose(noBase).outcome, Outcome::stale);
}

TEST_F(ProposalTest, UndecodableProposalsAreRejectedSilently) {
  // Input fails at three depths: not JSON at all, JSON whose op has the wrong type, and a
  // well-formed proposal whose policy bytes are not a document. Each gets the default decision and
  // no log line.
  for (const auto& bytes : {platform::toBytes("not json"), platform::toBytes("{\"op\": 1}"),
                            encode(Proposal{"op", platform::toBytes("[]")})}) {
    const auto decision = decode<Decision>(netext::service::propose(bytes, services()));
    ASSERT_TRUE(decision);
    EXPECT_EQ(*decision, Decision{});
  }
  EXPECT_TRUE(sink->texts().empty());
}

TEST_F(ProposalTest, WrongProofsArePacedAndARightOneOpensTheLock) {
  const std::string key = lockWithKey();
  Proposal offer = proposal("adult-off", adultOff());
  offer.proof = "2222-2222-22";
  // A wrong proof is judged before the stale rule.
  Proposal stale = offer;
  stale.baseVersion = 99;
  auto decision = propose(stale);
  EXPECT_EQ(decision.fields, std::vector<std::string>{"proofWrong"});
  EXPECT_EQ(decision.outcome, Outcome::refusedUnlock);
  EXPECT_EQ(state.proofMisses.size(), 1u);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, "lock_proof_wrong");
  EXPECT_EQ(events[0].detail, "key");
  EXPECT_TRUE(logged("lock proof refused (key)"));

  // Nine more wrong tries bring the misses from 1 to 10. The right key is then refused as well, so
  // guessing on during the pause gains nothing.
  for (int i = 0; i < 9; ++i) propose(offer);
  EXPECT_EQ(state.proofMisses.size(), 10u);
  offer.proof = key;
  decision = propose(offer);
  EXPECT_EQ(decision.fields, std::vector<std::string>{"proofTooMany"});
  EXPECT_EQ(state.proofMisses.size(), 10u) << "no miss counted while paused";

  // After 900 seconds the same offer is judged again and accepted. Success also empties the list
  // of misses, so later mistakes start from zero.
  clock->advance(900);
  decision = propose(offer);
  EXPECT_EQ(decision.outcome, Outcome::accepted);
  EXPECT_FALSE(state.policy.blocker.adult);
  EXPECT_TRUE(state.proofMisses.empty());
  EXPECT_EQ(events.back().kind, "unlock_used");
  EXPECT_EQ(events.back().detail, "lock_open:key");
  EXPECT_TRUE(logged("lock opened with its key"));
}

TEST_F(ProposalTest, AProofWithoutAnOpenerIsNotNeeded) {
  // The lock is set without an opener, so there is no key to check against. The proof is turned
  // down as not needed and costs no miss.
  lock();
  Proposal offer = proposal("adult-off", adultOff());
  offer.proof = "ABCD-EFGH-JK";
  const auto decision = propose(offer);
  EXPECT_EQ(decision.outcome, Outcome::refusedUnlock);
  EXPECT_EQ(decision.fields, std::vector<std::string>{"proofNotNeeded"});
  EXPECT_TRUE(state.proofMisses.empty());
}

TEST_F(ProposalTest, AnOpenerChangedAfterTheProofIsNotUsed) {
  const std::string key = lockWithKey();
  ProposalRequest request{proposal("adult-off", adultOff()), adultOff()};
  const auto proven = state.policy.locks.opener;
  // `proven` keeps the opener as it was when the proof was checked. Changing the digest makes the
  // current opener differ from it, and decide must then not let the earlier proof open the lock.
  state.policy.locks.opener->digest = state.policy.locks.opener->salt;  // replaced meanwhile
  const ProposalContext context{clock->now(), nullptr, log};
  const auto step = decide(state, request, proven, context);
  EXPECT_EQ(step.decision.fields, std::vector<std::string>{"proofNotNeeded"});
  EXPECT_FALSE(step.policy);
}

TEST_F(ProposalTest, AnUnlockTokenOpensOnceAndOnlyForItsDevice) {
  lock();
  Proposal offer = proposal("adult-off", adultOff());
  offer.unlock = token("lock_open", "nonce-1");
  auto decision = propose(offer);
  EXPECT_EQ(decision.fields, std::vector<std::string>{"malformed"}) << "no device bound yet";
  EXPECT_FALSE(logged("unlock refused"));

  // The first accepted token needs a device name in the proposal, which is then bound to the state
  // and stored. Later proposals in this test give no device and are judged against the bound one.
  offer.device = "mac-1";
  decision = propose(offer);
  EXPECT_EQ(decision.outcome, Outcome::accepted);
  EXPECT_FALSE(state.policy.blocker.adult);
  EXPECT_EQ(state.device, "mac-1");
  EXPECT_EQ(readText("device.json"), "mac-1");
  EXPECT_TRUE(state.spent.all().contains("nonce-1"));
  EXPECT_EQ(decode<MacPolicy::SpentUnlocks>(*files.read("unlocks-spent.json")), state.spent);
  EXPECT_EQ(events.back().kind, "unlock_used");
  EXPECT_EQ(events.back().detail, "lock_open:emergency_code");
  EXPECT_TRUE(logged("unlock used: lock_open (emergency_code)"));

  // Reuses the same token with the current document and a fresh base, so the refusal comes from
  // the spent nonce and not from the stale rule.
  Proposal again = proposal("adult-on-off", state.policy);
  again.unlock = offer.unlock;
  decision = propose(again);
  EXPECT_EQ(decision.outcome, Outcome::refusedUnlock);
  EXPECT_EQ(decision.fields, std::vector<std::string>{"spent"});
  EXPECT_TRUE(logged("unlock refused: spent"));

  Proposal elsewhere = proposal("other", state.policy);
  // A new nonce rules out the spent check, leaving the device "mac-2" as the reason for refusal.
  elsewhere.unlock = token("lock_open", "nonce-2", "mac-2");
  EXPECT_EQ(propose(elsewhere).fields, std::vector<std::string>{"wrongDevice"});
}

TEST_F(ProposalTest, ATokenThatMeetsARejectionStaysUnspent) {
  lock();
  state.device = "mac-1";
  Proposal offer = proposal("adult-off", adultOff());
  // The token is for another site and does not cover the adult change. The proposal ends as
  // rejected, and the nonce must stay unspent so the token can still be used for what it covers.
  offer.unlock = token("loosen:site:other.example", "nonce-3");
  const auto decision = propose(offer);
  EXPECT_EQ(decision.outcome, Outcome::rejected);
  EXPECT_TRUE(state.spent.nonces.empty());
  EXPECT_FALSE(exists("unlocks-spent.json"));
}

TEST_F(ProposalTest, ARemovalIsMarkedOnlyWhenAskedFor) {
  // A default document has the protections off; only the version is copied from the state.
  PolicyDocument off;
  off.version = state.policy.version;
  Proposal removing = proposal("remove", off);
  removing.removing = true;
  EXPECT_EQ(propose(removing).outcome, Outcome::accepted);
  EXPECT_EQ(removal, true);
  EXPECT_TRUE(logged("removal accepted"));

  // Cleared so that the second proposal shows whether it sets a mark of its own.
  removal.reset();
  off = state.policy;
  Proposal quiet = proposal("off-again", off);
  EXPECT_EQ(propose(quiet).outcome, Outcome::accepted);
  EXPECT_FALSE(removal) << "an off document without `removing` leaves the mark alone";
}

TEST_F(ProposalTest, PeerTextIsCleanedBeforeItIsStored) {
  Proposal offer = proposal("add\nsite\x1b", state.policy);
  // The raw name has 407 bytes, beyond the 256 allowed. Dropping the line break joins "mac" and
  // "-1", so the kept text starts with "mac-1x".
  offer.device = std::string("mac\r\n-1") + std::string(400, 'x');
  const auto request = readProposal(encode(offer));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->proposal.op, "addsite");
  EXPECT_EQ(request->proposal.device->substr(0, 6), "mac-1x");
  EXPECT_LE(request->proposal.device->size(), 256u);
}

}  // namespace
}  // namespace netext::service
