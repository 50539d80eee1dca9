#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "netext/rules/host_keywords.hpp"
#include "netext/rules/host_set.hpp"
#include "netext/rules/siphash24.hpp"
#include "netext/wire/ip_address.hpp"
#include "platform/core/bytes.hpp"

namespace netext::rules {

// One decoded record of a bundle's blocked-address section (24 bytes in the file).
struct StoredAddress {
  static constexpr std::size_t recordSize = 24;
  static constexpr std::size_t keySize = 18;

  std::uint8_t family = 4;  // 4 or 6, as stored
  int prefix = 0;           // as stored: an IPv4 prefix is not shifted into the 128-bit space
  std::uint8_t reasonByte = 0;
  wire::PortRange ports;
  wire::IPAddress first;  // the network address, 16-byte form
  wire::IPAddress last;   // the network address with every bit after the prefix set
  // The family byte, the 16 address bytes as stored and the prefix byte: the order of records.
  std::array<std::uint8_t, keySize> key{};

  // The record at the start of `record` (at least recordSize bytes), or none when it breaks
  // the record rules: ports out of order, reserved byte set, unknown family, prefix too long,
  // stray bytes after an IPv4 address, or bits set after the prefix.
  static std::optional<StoredAddress> decode(std::span<const std::uint8_t> record) noexcept;

  friend bool operator==(const StoredAddress&, const StoredAddress&) = default;
};

// A signed rule bundle ("MVRB" file): the block lists the backend publishes, read and verified
// once, then searched in place. Host names are stored as sorted 64-bit SipHash-2-4 values, so a
// host lookup is a binary search over the file's own bytes.
//
// A bundle is immutable and held as one shared value (std::shared_ptr<const RuleBundle>):
// snapshots of the rules share it and never copy it, and any number of threads may read it.
class RuleBundle {
 public:
  // The sections a bundle can carry, by their raw value in the section table.
  enum class Section : std::uint32_t {
    exactHosts = 1,        // adult hosts matched exactly
    suffixHosts = 2,       // adult hosts matched with all their subdomains
    allowHosts = 3,        // hosts always allowed, with their subdomains
    dohHosts = 4,          // encrypted-DNS hosts, with their subdomains
    safeSearch = 5,        // strings in pairs: a search host, then the host it is sent to
    hostKeywords = 6,      // strings: keyword rules in HostKeywords syntax
    blockedAddresses = 7,  // 24-byte address records
  };
  static constexpr std::array<Section, 7> allSections = {
      Section::exactHosts, Section::suffixHosts,  Section::allowHosts,      Section::dohHosts,
      Section::safeSearch, Section::hostKeywords, Section::blockedAddresses};
  // The section of a raw value; none for 0 and anything above 7.
  static std::optional<Section> section(std::uint32_t raw) noexcept;

  static constexpr std::array<std::uint8_t, 4> magic = {'M', 'V', 'R', 'B'};
  static constexpr std::uint16_t format = 1;
  static constexpr std::size_t headerSize = 48;
  static constexpr std::size_t tableEntrySize = 24;
  static constexpr std::size_t signatureSize = 64;
  // A header with an empty section table and the signature.
  static constexpr std::size_t minimumSize = headerSize + signatureSize;

  // Why a file did not read as a bundle. Reading throws exactly one of these and gives no
  // partial bundle.
  class Failure : public std::runtime_error {
   public:
    enum class Kind {
      unsupportedFormat,   // value(): the format number found
      sectionOutOfBounds,  // value(): the section id of the table entry (or the section)
      unsorted,            // value(): the section's raw value
      truncated,
      badMagic,
      badSignature,
    };

    static Failure unsupportedFormat(std::uint16_t found);
    static Failure sectionOutOfBounds(std::uint32_t sectionId);
    static Failure unsorted(std::uint32_t sectionId);
    static Failure truncated();
    static Failure badMagic();
    static Failure badSignature();

    Kind kind() const noexcept { return kind_; }
    // The case's payload; 0 for the cases that carry none.
    std::uint32_t value() const noexcept { return value_; }

    friend bool operator==(const Failure& a, const Failure& b) noexcept {
      return a.kind_ == b.kind_ && a.value_ == b.value_;
    }

   private:
    Failure(Kind kind, std::uint32_t value);
    Kind kind_;
    std::uint32_t value_;
  };

  // Where a present section lies in the file, and its item count from the table.
  struct SectionRange {
    std::uint32_t count = 0;
    std::size_t offset = 0;
    std::size_t length = 0;

    friend bool operator==(const SectionRange&, const SectionRange&) = default;
  };

  // Reads a bundle file and checks it: the signature must verify under one of the candidate
  // public keys (each the 32-byte raw form of an Ed25519 key; other candidates are skipped)
  // before anything else in the file is trusted; then the header, the section table and the
  // order of every section. Throws Failure. Every bundle, the built-in one included, is read
  // this way: there is no unchecked path.
  static std::shared_ptr<const RuleBundle> read(platform::Bytes data,
                                                std::span<const platform::Bytes> publicKeys);

  RuleBundle(const RuleBundle&) = delete;
  RuleBundle& operator=(const RuleBundle&) = delete;

  // Whether a host (already normalised by the caller) is in one of the four host sections:
  // exactHosts matches the host itself, the other three the host or any parent domain. False
  // for the other sections and for an absent or empty section. Allocates nothing.
  bool contains(std::string_view host, Section section) const noexcept;

  // The hashes of a host (already normalised) and of each of its parent domains under this
  // bundle's keys, made once when one host is looked up in several sections. It views the
  // host's text, which must outlive it.
  class HostHashes {
   public:
    static constexpr std::size_t capacity = 128;  // a valid host name has at most 127 labels

    std::string_view host() const noexcept { return host_; }
    // The host's hash first, then its parents'; all of them unless complete() is false.
    std::span<const std::uint64_t> values() const noexcept { return {values_.data(), count_}; }
    bool complete() const noexcept { return complete_; }

   private:
    friend class RuleBundle;
    std::string_view host_;
    SipHash24 hasher_;
    std::array<std::uint64_t, capacity> values_;
    std::size_t count_ = 0;
    bool complete_ = true;
  };
  HostHashes hashes(std::string_view host) const noexcept;
  // The same answer as contains(hashes.host(), section), without hashing again (hashes made
  // by a bundle with other keys are made again).
  bool contains(const HostHashes& hashes, Section section) const noexcept;

  // The reason an address (16-byte form) is blocked on a port, or none. Ports outside 0 to
  // 65535 match nothing. Allocates nothing.
  std::optional<wire::AddressReason> blockedAddress(const wire::IPAddress& address,
                                                    long port) const noexcept;

  // The item count of a section's table entry; 0 when the section is absent.
  std::size_t count(Section section) const noexcept;
  std::size_t addressCount() const noexcept { return count(Section::blockedAddresses); }
  // The place of a present section in data(); none when absent.
  std::optional<SectionRange> range(Section section) const noexcept;

  std::uint64_t rulesVersion() const noexcept { return rulesVersion_; }
  std::uint64_t createdAtMs() const noexcept { return createdAtMs_; }
  const SipHash24& hasher() const noexcept { return hasher_; }
  // The whole file as read, signature included; lookups read it in place.
  platform::ByteView data() const noexcept { return data_; }
  // Search host -> the host its queries are sent to instead; keys as stored (not normalised).
  const HostMapOf<std::string>& safeSearch() const noexcept { return safeSearch_; }
  // The keyword rule strings in file order, and the rules built from them.
  const std::vector<std::string>& hostKeywords() const noexcept { return hostKeywords_; }
  const HostKeywords& keywords() const noexcept { return keywords_; }

 private:
  explicit RuleBundle(platform::Bytes data);

  void verifySignature(std::span<const platform::Bytes> publicKeys) const;
  void readHeaderAndTable();
  void checkHostSection(Section section) const;
  void checkAddressSection() const;
  std::vector<std::string> readStrings(Section section) const;
  bool searchHash(const SectionRange& range, std::uint64_t hash) const noexcept;
  std::optional<StoredAddress> addressRecord(std::size_t index) const noexcept;

  std::size_t bodySize() const noexcept { return data_.size() - signatureSize; }

  std::uint64_t rulesVersion_ = 0;
  std::uint64_t createdAtMs_ = 0;
  SipHash24 hasher_;
  platform::Bytes data_;
  std::array<std::optional<SectionRange>, 8> ranges_{};  // indexed by raw value; 0 unused
  HostMapOf<std::string> safeSearch_;
  std::vector<std::string> hostKeywords_;
  HostKeywords keywords_;
};

// The raw value of a section in the section table.
constexpr std::uint32_t rawValue(RuleBundle::Section section) noexcept {
  return static_cast<std::uint32_t>(section);
}

}  // namespace netext::rules
