#include "platform/codesign/sealer.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/codesign/bundle_contents.hpp"
#include "platform/codesign/identifier_text.hpp"
#include "platform/codesign/seal_error.hpp"
#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"
#include "platform/plist/property_list.hpp"

namespace platform::codesign {
namespace {

constexpr std::size_t kMaxKeyFileSize = 4096;

[[noreturn]] void invalid(const std::string& message) {
  throw SealError(SealError::Kind::invalidRequest, message);
}

// The Base64 text of a key file, without one trailing line break.
std::string_view keyText(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

SealRequest sealRequestFromInfoPlist(const std::filesystem::path& bundle, std::string team) {
  const auto bytes = fs::readFile(bundle / "Contents" / "Info.plist");
  if (!bytes) invalid(std::string("Info.plist: ") + bytes.error().what());
  const std::optional<plist::Value> info = plist::parse(*bytes);
  if (!info) invalid("Info.plist does not parse");
  const auto identifier = info->stringAt({"CFBundleIdentifier"});
  const auto executable = info->stringAt({"CFBundleExecutable"});
  if (!identifier) invalid("Info.plist has no CFBundleIdentifier");
  if (!executable || !isSealPath(*executable) || executable->find('/') != std::string::npos) {
    invalid("Info.plist has no usable CFBundleExecutable");
  }
  SealRequest request;
  request.identifier = *identifier;
  request.team = std::move(team);
  request.version = info->stringAt({"CFBundleVersion"});
  request.executables.emplace("Contents/MacOS/" + *executable, *identifier);
  return request;
}

Seal makeSeal(const std::filesystem::path& bundle, const SealRequest& request) {
  if (!isIdentifierText(request.identifier)) invalid("bad identifier: " + request.identifier);
  if (!isIdentifierText(request.team)) invalid("bad team: " + request.team);
  for (const auto& [path, identifier] : request.executables) {
    if (!isSealPath(path)) invalid("bad executable path: " + path);
    if (!isIdentifierText(identifier)) invalid("bad identifier for " + path + ": " + identifier);
  }
  BundleContents contents = readBundleContents(bundle);
  for (const auto& [path, identifier] : request.executables) {
    if (!contents.files.contains(path)) invalid("executable is not a file of the bundle: " + path);
  }
  Seal seal;
  seal.identifier = request.identifier;
  seal.team = request.team;
  seal.version = request.version;
  seal.executables = request.executables;
  seal.files = std::move(contents.files);
  seal.links = std::move(contents.links);
  return seal;
}

SealFile signSeal(const Seal& seal, const crypto::SecretBytes& privateKey) {
  SealFile file;
  file.payload = json::encode(seal);
  if (file.payload.empty()) invalid("the seal has no JSON form (a name that is not UTF-8?)");
  try {
    const auto signature =
        crypto::ed25519::sign(privateKey.view(), sealSigningMessage(file.payload));
    file.signature.assign(signature.begin(), signature.end());
  } catch (const crypto::CryptoError& error) {
    throw SealError(SealError::Kind::keyUnreadable, std::string("cannot sign: ") + error.what());
  }
  return file;
}

void writeSeal(const std::filesystem::path& bundle, const SealFile& file) {
  const Bytes bytes = json::encode(file);
  try {
    fs::createFolder(bundle / kSealFolder, {.mode = 0755});
    fs::writeFileAtomically(bundle / kSealPath, bytes, {.mode = 0644});
  } catch (const fs::FsError& error) {
    throw SealError(SealError::Kind::writeFailed,
                    std::string("cannot write seal: ") + error.what());
  }
}

Seal sealBundle(const std::filesystem::path& bundle, const SealRequest& request,
                const crypto::SecretBytes& privateKey) {
  Seal seal = makeSeal(bundle, request);
  writeSeal(bundle, signSeal(seal, privateKey));
  return seal;
}

crypto::SecretBytes readSigningKey(const std::filesystem::path& path) {
  auto bytes = fs::readFile(path, {.forbiddenModeBits = 0077, .maxSize = kMaxKeyFileSize});
  if (!bytes) {
    const fs::FsError& error = bytes.error();
    const std::string why = error.kind() == fs::FsErrorKind::wrongMode
                                ? "signing key file must not be open to group or others (chmod 600)"
                                : std::string("cannot read signing key: ") + error.what();
    throw SealError(SealError::Kind::keyUnreadable, why);
  }
  const crypto::SecretBytes file(std::move(bytes).value());
  auto decoded = json::base64Decode(keyText(file.textView()));
  if (!decoded) throw SealError(SealError::Kind::keyUnreadable, "signing key file is not Base64");
  crypto::SecretBytes seed(std::move(*decoded));
  if (seed.size() != crypto::ed25519::kPrivateKeySize) {
    throw SealError(SealError::Kind::keyUnreadable, "signing key is not 32 bytes");
  }
  return seed;
}

void writeKeyPair(const std::filesystem::path& privatePath,
                  const std::filesystem::path& publicPath) {
  const auto pair = crypto::ed25519::generateKeyPair();
  std::string encoded = json::base64Encode(pair.privateKey.view());
  crypto::SecretBytes secret = crypto::SecretBytes::zeroed(encoded.size() + 1);
  std::copy(encoded.begin(), encoded.end(), secret.mutableView().begin());
  secret.mutableView().back() = '\n';
  std::fill(encoded.begin(), encoded.end(), '\0');
  try {
    fs::writeFileAtomically(privatePath, secret.view(), {.mode = 0600});
    fs::writeFileAtomically(publicPath, toBytes(json::base64Encode(pair.publicKey) + "\n"),
                            {.mode = 0644});
  } catch (const fs::FsError& error) {
    throw SealError(SealError::Kind::writeFailed, std::string("cannot write key: ") + error.what());
  }
}

Bytes readPublicKey(const std::filesystem::path& path) {
  const auto bytes = fs::readFile(path, {.maxSize = kMaxKeyFileSize});
  if (!bytes) {
    throw SealError(SealError::Kind::keyUnreadable,
                    std::string("cannot read public key: ") + bytes.error().what());
  }
  auto key = json::base64Decode(keyText(toString(*bytes)));
  if (key && key->size() == crypto::ed25519::kPublicKeySize) return std::move(*key);
  throw SealError(SealError::Kind::keyUnreadable, "public key file is not 32 bytes of Base64");
}

}  // namespace platform::codesign
