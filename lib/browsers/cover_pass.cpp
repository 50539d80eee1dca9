#include "lib/browsers/cover_pass.hpp"

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {

namespace {

namespace json = platform::json;

constexpr std::size_t kFileCap = 64 * 1024;

}  // namespace

bool CoverPass::isOpen(LockedBrowser browser, platform::Date now) const {
  const auto entry = granted.find(browser);
  if (entry == granted.end()) return false;
  const double elapsed = now.since(entry->second);
  return elapsed >= 0 && elapsed < length;
}

std::optional<platform::Date> CoverPass::closes(LockedBrowser browser, platform::Date now) const {
  if (!isOpen(browser, now)) return std::nullopt;
  return granted.at(browser).adding(length);
}

std::optional<platform::Date> CoverPass::nextAvailable(LockedBrowser browser,
                                                       platform::Date now) const {
  const auto entry = granted.find(browser);
  if (entry == granted.end()) return std::nullopt;
  const auto next = entry->second.adding(every);
  if (now >= entry->second && now >= next) return std::nullopt;
  return next;
}

bool CoverPass::grant(LockedBrowser browser, platform::Date now) {
  if (nextAvailable(browser, now)) return false;
  granted[browser] = now;
  return true;
}

CoverPass::Grant CoverPass::grantAndSave(CoverPass& pass, LockedBrowser browser, platform::Date now,
                                         const std::filesystem::path& file) {
  CoverPass next = pass;
  if (!next.grant(browser, now)) return Grant::notAvailable;
  const auto bytes = json::encode(next);
  if (bytes.empty()) return Grant::notSaved;
  try {
    platform::fs::writeFileAtomically(file, bytes);
  } catch (const std::exception&) {
    return Grant::notSaved;
  }
  pass = std::move(next);
  return Grant::granted;
}

CoverPass CoverPass::load(const std::filesystem::path& file) {
  const auto bytes = platform::fs::readFileIfPresent(file, {.maxSize = kFileCap});
  if (!bytes || !*bytes) return {};
  return json::decode<CoverPass>(**bytes).value_or(CoverPass{});
}

void to_json(json::Json& out, const CoverPass& pass) {
  auto flat = json::Json::array();
  for (const auto& [browser, at] : pass.granted) {
    flat.push_back(std::string(platform::rawValue(browser)));
    flat.push_back(json::toJson(json::Since2001{at}));
  }
  out = json::Json::object();
  out["granted"] = std::move(flat);
}

void from_json(const json::Json& in, CoverPass& pass) {
  json::requireObject(in, "cover pass");
  const auto flat = json::read<json::Json>(in, "granted");
  if (!flat.is_array()) throw json::DecodeError("\"granted\" is not an array");
  if (flat.size() % 2 != 0) throw json::DecodeError("\"granted\" has an odd length");
  pass.granted.clear();
  for (std::size_t i = 0; i < flat.size(); i += 2) {
    const auto name = json::get<std::string>(flat[i]);
    const auto browser = lockedBrowser(name);
    if (!browser) throw json::DecodeError("not a browser: " + name);
    pass.granted[*browser] = json::get<json::Since2001>(flat[i + 1]).date;
  }
}

}  // namespace MacBrowsers
