#include "platform/codesign/seal_verifier.hpp"

#include <utility>

#include "platform/codesign/seal_error.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace platform::codesign {
namespace {

// A seal lists every file of a bundle; this is far above any real one.
constexpr std::size_t kMaxSealSize = 32 * 1024 * 1024;

constexpr RawValueTable<SealProblem, 10> kWords{{
    {SealProblem::missing, "seal_missing"},
    {SealProblem::unreadable, "seal_unreadable"},
    {SealProblem::malformed, "seal_malformed"},
    {SealProblem::unknownTeam, "team_unknown"},
    {SealProblem::badSignature, "bad_signature"},
    {SealProblem::bundleUnreadable, "bundle_unreadable"},
    {SealProblem::unexpectedItem, "unexpected_item"},
    {SealProblem::fileModified, "file_modified"},
    {SealProblem::fileAdded, "file_added"},
    {SealProblem::fileRemoved, "file_removed"},
}};

SealRefusal refusal(SealProblem problem, std::string path = {}) {
  return SealRefusal{problem, std::move(path)};
}

// Walks two sorted maps side by side and reports the first path that is in
// one only or holds different values.
std::optional<SealRefusal> firstDifference(const std::map<std::string, std::string>& sealed,
                                           const std::map<std::string, std::string>& found,
                                           const std::map<std::string, std::string>& foundOther) {
  auto s = sealed.begin();
  auto f = found.begin();
  while (s != sealed.end() || f != found.end()) {
    if (f == found.end() || (s != sealed.end() && s->first < f->first)) {
      // Sealed as one kind, found as the other (a file swapped for a link)
      // is a modification; not found at all is a removal.
      const auto problem =
          foundOther.contains(s->first) ? SealProblem::fileModified : SealProblem::fileRemoved;
      return refusal(problem, s->first);
    }
    if (s == sealed.end() || f->first < s->first) return refusal(SealProblem::fileAdded, f->first);
    if (s->second != f->second) return refusal(SealProblem::fileModified, s->first);
    ++s;
    ++f;
  }
  return std::nullopt;
}

}  // namespace

std::string_view sealProblemWord(SealProblem problem) { return rawValueIn(kWords, problem); }

SealCheck readSignedSeal(const std::filesystem::path& bundle, const TeamKeys& keys) {
  const auto bytes = fs::readFileIfPresent(bundle / kSealPath, {.maxSize = kMaxSealSize});
  if (!bytes) return refusal(SealProblem::unreadable);
  if (!*bytes) return refusal(SealProblem::missing);
  return checkSealFile(**bytes, keys);
}

SealCheck checkSealFile(ByteView bytes, const TeamKeys& keys) {
  const auto file = json::decode<SealFile>(bytes);
  if (!file) return refusal(SealProblem::malformed);
  // The payload is parsed before its signature is checked, to learn whose
  // keys to check it with; the parser is strict and bounded, and nothing of
  // the payload is used unless the signature holds.
  auto seal = json::decode<Seal>(file->payload);
  if (!seal) return refusal(SealProblem::malformed);
  const auto& teamKeys = keys.of(seal->team);
  if (teamKeys.empty()) return refusal(SealProblem::unknownTeam);
  const Bytes message = sealSigningMessage(file->payload);
  for (const auto& key : teamKeys) {
    if (crypto::ed25519::verify(key, message, file->signature)) return std::move(*seal);
  }
  return refusal(SealProblem::badSignature);
}

std::optional<SealRefusal> compareContents(const Seal& seal, const BundleContents& contents) {
  // Report the first difference in path order over both kinds of item.
  auto files = firstDifference(seal.files, contents.files, contents.links);
  auto links = firstDifference(seal.links, contents.links, contents.files);
  if (files && links) return files->path <= links->path ? files : links;
  return files ? files : links;
}

SealCheck verifyBundleSeal(const std::filesystem::path& bundle, const TeamKeys& keys) {
  auto check = readSignedSeal(bundle, keys);
  if (std::holds_alternative<SealRefusal>(check)) return check;
  BundleContents contents;
  try {
    contents = readBundleContents(bundle);
  } catch (const SealError& error) {
    const auto problem = error.kind() == SealError::Kind::unreadable ? SealProblem::bundleUnreadable
                                                                     : SealProblem::unexpectedItem;
    return refusal(problem);
  }
  if (auto difference = compareContents(std::get<Seal>(check), contents)) return *difference;
  return check;
}

}  // namespace platform::codesign
