/*
 * Turns the JSON text a publisher edits into a filled RuleBundleWriter. The version, creation time
 * and hash key build the writer first, then the lists are read into its members: host names pass
 * through one normalising helper, address lines through one rule parser. The first bad entry
 * throws, so the caller gets either a complete writer or a Failure.
 */
#include "netext/rules/rules_source.hpp"

#include <string_view>

#include "netext/wire/host_name.hpp"
#include "netext/wire/ip_address.hpp"
#include "platform/json/json.hpp"

namespace netext::rules {

namespace {

namespace json = platform::json;
using wire::AddressReason;
using wire::AddressRule;
using wire::HostName;

std::string normalisedHost(const std::string& text, std::string_view key) {
  auto host = HostName::normalised(text);
  if (!host) throw RulesSource::Failure(std::string(key) + ": not a host name: \"" + text + "\"");
  return std::move(*host);
}

void readHosts(const json::Json& object, std::string_view key, HostSet& into) {
  // A missing key counts as an empty list. value_or returns the vector by value, which keeps it
  // alive for the whole loop.
  for (const auto& text : json::readOptional<std::vector<std::string>>(object, key)
                              .value_or(std::vector<std::string>{})) {
    into.insert(normalisedHost(text, key));
  }
}

void readAddresses(const json::Json& object, std::string_view key, AddressReason reason,
                   std::vector<AddressRule>& into) {
  for (const auto& line : json::readOptional<std::vector<std::string>>(object, key)
                              .value_or(std::vector<std::string>{})) {
    auto rule = AddressRule::parse(line, reason);
    if (!rule)
      throw RulesSource::Failure(std::string(key) + ": not an address rule: \"" + line + "\"");
    into.push_back(*rule);
  }
}

}  // namespace

RuleBundleWriter RulesSource::read(platform::ByteView text, SipHash24 key) {
  try {
    const json::Json object = json::parse(text);
    json::requireObject(object, "rules source");
    // Without createdAtMs the time is 0 rather than the current clock, so equal text and key give
    // the writer equal inputs.
    RuleBundleWriter writer(json::read<std::uint64_t>(object, "rulesVersion"),
                            json::readOptional<std::uint64_t>(object, "createdAtMs").value_or(0),
                            key);
    readHosts(object, "exactHosts", writer.exactHosts);
    readHosts(object, "suffixHosts", writer.suffixHosts);
    readHosts(object, "allowHosts", writer.allowHosts);
    readHosts(object, "dohHosts", writer.dohHosts);
    for (const auto& [from, to] :
         json::readOptional<std::map<std::string, std::string>>(object, "safeSearch")
             .value_or(std::map<std::string, std::string>{})) {
      writer.safeSearch.emplace(normalisedHost(from, "safeSearch"),
                                normalisedHost(to, "safeSearch"));
    }
    for (const auto& keyword : json::readOptional<std::vector<std::string>>(object, "hostKeywords")
                                   .value_or(std::vector<std::string>{})) {
      // Unlike host names, keywords are stored as written, without normalising.
      if (keyword.empty()) throw Failure("hostKeywords: an empty keyword would match every host");
      writer.hostKeywords.push_back(keyword);
    }
    // Both lists are appended to the same vector, so the reason passed here is what tells their
    // rules apart.
    readAddresses(object, "torRelays", AddressReason::torRelay, writer.blockedAddresses);
    readAddresses(object, "encryptedDNSAddresses", AddressReason::encryptedDNS,
                  writer.blockedAddresses);
    return writer;
  } catch (const Failure&) {
    // Failure is itself a std::exception, so without this clause the handler below would catch it
    // and add a second prefix.
    throw;
  } catch (const std::exception& error) {
    // Text that is not JSON, a wrong type or a missing version.
    throw Failure(std::string("rules source: ") + error.what());
  }
}

}  // namespace netext::rules
