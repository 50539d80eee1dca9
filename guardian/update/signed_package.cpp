#include "guardian/update/signed_package.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "guardian/update/payload_archive.hpp"
#include "platform/codesign/identifier_text.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/json/json.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
namespace json = platform::json;
using platform::Bytes;
using platform::fs::OwnedFd;

constexpr std::size_t kPreamble = 12;  // magic, format, header length

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

void putBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

bool readExactly(int fd, std::uint8_t* into, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t got = ::pread(fd, into, size, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into += got;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

Bytes signedMessage(std::string_view prefix, platform::ByteView statement) {
  Bytes message(prefix.begin(), prefix.end());
  message.insert(message.end(), statement.begin(), statement.end());
  return message;
}

struct HeaderJson {
  Bytes statement;
  Bytes signature;
  std::optional<Bytes> notarization;
};

void to_json(json::Json& out, const HeaderJson& value) {
  out = json::Json::object();
  json::write(out, "statement", value.statement);
  json::write(out, "signature", value.signature);
  json::write(out, "notarization", value.notarization);
}

void from_json(const json::Json& in, HeaderJson& value) {
  json::requireObject(in, "package header");
  value.statement = json::read<Bytes>(in, "statement");
  value.signature = json::read<Bytes>(in, "signature");
  value.notarization = json::readOptional<Bytes>(in, "notarization");
}

// The SHA-256 of the payload as it lies in the file.
std::optional<std::string> payloadDigest(const fs::path& package, const PackageHeader& header) {
  const OwnedFd fd(::open(package.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  platform::crypto::Sha256 hasher;
  std::vector<std::uint8_t> buffer(1024 * 1024);
  std::uint64_t at = header.payloadOffset;
  const std::uint64_t end = header.payloadOffset + header.payloadSize;
  while (at < end) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - at));
    if (!readExactly(fd.get(), buffer.data(), want, static_cast<off_t>(at))) return std::nullopt;
    hasher.update(platform::ByteView(buffer.data(), want));
    at += want;
  }
  return platform::crypto::toHex(hasher.finish());
}

bool verifiedByAny(const std::vector<platform::crypto::ed25519::PublicKey>& keys,
                   platform::ByteView message, platform::ByteView signature) {
  for (const auto& key : keys) {
    if (platform::crypto::ed25519::verify(key, message, signature)) return true;
  }
  return false;
}

}  // namespace

void to_json(json::Json& out, const PackageStatement& value) {
  out = json::Json::object();
  json::write(out, "format", value.format);
  json::write(out, "identifier", value.identifier);
  json::write(out, "team", value.team);
  json::write(out, "payloadSize", value.payloadSize);
  json::write(out, "payloadSHA256", value.payloadSHA256);
}

void from_json(const json::Json& in, PackageStatement& value) {
  json::requireObject(in, "package statement");
  value.format = json::read<std::int64_t>(in, "format");
  if (value.format != kPackageFormat) throw json::DecodeError("package statement: unknown format");
  value.identifier = json::read<std::string>(in, "identifier");
  value.team = json::read<std::string>(in, "team");
  value.payloadSize = json::read<std::int64_t>(in, "payloadSize");
  value.payloadSHA256 = json::read<std::string>(in, "payloadSHA256");
}

std::optional<PackageHeader> readPackageHeader(const fs::path& package) {
  const OwnedFd fd(::open(package.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  std::array<std::uint8_t, kPreamble> preamble{};
  if (!readExactly(fd.get(), preamble.data(), preamble.size(), 0) ||
      std::string_view(reinterpret_cast<const char*>(preamble.data()), 4) != kPackageMagic ||
      bigEndian(preamble.data() + 4) != kPackageFormat) {
    return std::nullopt;
  }
  const std::uint32_t length = bigEndian(preamble.data() + 8);
  const auto fileSize = static_cast<std::uint64_t>(status.st_size);
  if (length == 0 || length > kMaxPackageHeader || kPreamble + length > fileSize)
    return std::nullopt;
  Bytes text(length);
  if (!readExactly(fd.get(), text.data(), length, kPreamble)) return std::nullopt;
  const auto parsed = json::tryParse(text);
  const auto decoded = parsed ? json::tryDecode<HeaderJson>(*parsed) : std::nullopt;
  if (!decoded) return std::nullopt;
  return PackageHeader{decoded->statement, decoded->signature, decoded->notarization,
                       kPreamble + length, fileSize - kPreamble - length};
}

PackageInspection inspectPackage(const fs::path& package, const PackageTrust& trust) {
  PackageInspection out;
  const auto header = readPackageHeader(package);
  if (!header) {
    out.report = "not a signed package";
    return out;
  }
  const auto parsed = json::tryParse(header->statement);
  out.statement = parsed ? json::tryDecode<PackageStatement>(*parsed) : std::nullopt;
  if (!out.statement || !platform::codesign::isIdentifierText(out.statement->team)) {
    out.statement.reset();
    out.report = "statement unreadable";
    return out;
  }
  const auto& statement = *out.statement;
  const bool teamSigned =
      verifiedByAny(trust.teamKeys.of(statement.team),
                    signedMessage(kPackageSigningPrefix, header->statement), header->signature);
  const auto digest = teamSigned ? payloadDigest(package, *header) : std::nullopt;
  const bool whole = digest && statement.payloadSize >= 0 &&
                     static_cast<std::uint64_t>(statement.payloadSize) == header->payloadSize &&
                     *digest == statement.payloadSHA256;
  if (!teamSigned || !whole) {
    out.report = std::string("team ") + statement.team +
                 (teamSigned ? ": payload is not the one signed" : ": signature not verified");
    return out;
  }
  out.signature = {.signedForDistribution = true, .developerIDInstaller = true, .appleChain = true};
  if (statement.team.size() == 10) out.signature.teamID = statement.team;
  out.signature.notarized =
      header->notarization &&
      verifiedByAny(trust.notaryKeys, signedMessage(kNotarySigningPrefix, header->statement),
                    *header->notarization);
  out.accepted = out.signature.notarized;
  out.report = "team " + statement.team + ": signature verified; notarization " +
               (out.signature.notarized ? "verified" : "not verified");
  return out;
}

PackageLook SignedPackageTools::look(const fs::path& package) {
  const auto inspection = inspectPackage(package, trust_);
  return {inspection.signature, inspection.accepted, inspection.report, inspection.accepted ? 0 : 1,
          inspection.accepted ? "accepted" : "rejected"};
}

std::optional<PackagedApp> SignedPackageTools::app(const fs::path& package) {
  const auto header = readPackageHeader(package);
  if (!header) return std::nullopt;
  const auto plist =
      readPayloadFile(package, *header, std::string(kPayloadApp) + "/Contents/Info.plist");
  return plist ? PackagedApp::read(*plist) : std::nullopt;
}

void writeSignedPackage(const fs::path& package, const fs::path& app,
                        const PackageSigning& signing) {
  const auto payloadPath = package.string() + ".payload";
  {
    const OwnedFd fd(::open(payloadPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.valid()) throw std::runtime_error("package: cannot write the payload");
    writePayload(app, fd.get());
  }
  const PackageHeader whole{{}, {}, {}, 0, fs::file_size(payloadPath)};
  const auto digest = payloadDigest(payloadPath, whole);
  if (!digest) throw std::runtime_error("package: cannot read the payload");
  const PackageStatement statement{kPackageFormat, signing.identifier, signing.team,
                                   static_cast<std::int64_t>(whole.payloadSize), *digest};
  HeaderJson header;
  header.statement = json::encode(statement);
  const auto signature = platform::crypto::ed25519::sign(
      signing.teamKey.view(), signedMessage(kPackageSigningPrefix, header.statement));
  header.signature.assign(signature.begin(), signature.end());
  if (signing.notaryKey != nullptr) {
    const auto notarization = platform::crypto::ed25519::sign(
        signing.notaryKey->view(), signedMessage(kNotarySigningPrefix, header.statement));
    header.notarization = Bytes(notarization.begin(), notarization.end());
  }
  const auto headerBytes = json::encode(header);
  Bytes preamble(kPackageMagic.begin(), kPackageMagic.end());
  putBigEndian(preamble, kPackageFormat);
  putBigEndian(preamble, static_cast<std::uint32_t>(headerBytes.size()));
  {
    // "e": close-on-exec, as every descriptor of ours is.
    std::FILE* out = std::fopen(package.c_str(), "wbe");
    std::FILE* in = std::fopen(payloadPath.c_str(), "rbe");
    bool ok = out != nullptr && in != nullptr &&
              std::fwrite(preamble.data(), 1, preamble.size(), out) == preamble.size() &&
              std::fwrite(headerBytes.data(), 1, headerBytes.size(), out) == headerBytes.size();
    std::vector<char> buffer(64 * 1024);
    std::size_t got = 0;
    while (ok && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
      ok = std::fwrite(buffer.data(), 1, got, out) == got;
    }
    if (in != nullptr) std::fclose(in);
    if (out != nullptr && std::fclose(out) != 0) ok = false;
    std::remove(payloadPath.c_str());
    if (!ok) throw std::runtime_error("package: cannot write " + package.string());
  }
}

}  // namespace MacUpdate
