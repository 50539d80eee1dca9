// Feeds arbitrary bytes to the policy document's reader, as they may come
// from a damaged or hostile policy file or proposal: reading must never
// crash, and whatever reads must write, read back equal and write the same
// bytes again. The normalisations of hosts and channel handles must be
// stable, and the client copy must never carry the opener's secret material.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lib/policy/lock_opener.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/json/json.hpp"

namespace {

using MacPolicy::LockOpener;
using MacPolicy::PolicyDocument;
using MacPolicy::TrustedNow;
namespace json = platform::json;

void check(bool condition) {
  if (!condition) std::abort();
}

void normalisationsAreStable(std::string_view text) {
  if (const auto host = PolicyDocument::SiteRule::normalizeHost(text)) {
    check(PolicyDocument::SiteRule::normalizeHost(*host) == host);
  }
  if (const auto handle = PolicyDocument::YouTube::handle(text)) {
    check(PolicyDocument::YouTube::handle(*handle) == handle);
  }
}

void documentRoundTrips(const PolicyDocument& document) {
  const platform::Bytes written = json::encode(document);
  check(!written.empty());
  const auto again = json::decode<PolicyDocument>(written);
  check(again.has_value());
  check(*again == document);
  check(json::encode(*again) == written);
}

void exerciseRules(const PolicyDocument& document, std::string_view text) {
  (void)document.needsDNSProxy();
  (void)document.siteRule(text);
  for (const auto& rule : document.apps) (void)rule.closedMinutes();
  for (const auto& rule : document.sites) (void)rule.closedMinutes();
  const platform::Date at = document.updatedAt;
  (void)document.sleep.isLocked(TrustedNow::trusted(at));
  (void)document.sleep.isLocked(TrustedNow::provisional(at));
  (void)document.locks.isLocked(at);
  (void)document.locks.shownUntil();
}

void clientCopyHoldsNoSecret(const PolicyDocument& document) {
  const PolicyDocument copy = document.forClients();
  if (copy.locks.opener) {
    check(copy.locks.opener->salt.empty() && copy.locks.opener->digest.empty());
    check(!copy.locks.opener->canCheck());
  }
  check(copy.forClients() == copy);
  documentRoundTrips(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::ByteView bytes(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  normalisationsAreStable(text);

  if (const auto opener = json::decode<LockOpener>(bytes)) {
    (void)opener->canCheck();
    const auto again = json::decode<LockOpener>(json::encode(*opener));
    check(again.has_value() && *again == *opener);
  }

  const auto document = json::decode<PolicyDocument>(bytes);
  if (!document) return 0;
  documentRoundTrips(*document);
  exerciseRules(*document, text);
  clientCopyHoldsNoSecret(*document);
  return 0;
}
