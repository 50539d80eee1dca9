#include "platform/clock/system_clock.hpp"

#include <chrono>
#include <fstream>
#include <iterator>

#include "platform/clock/boot_clock.hpp"

namespace platform {
namespace {

// A boot id is a UUID; anything much longer is not one, so reading stops there.
constexpr std::size_t kMaxBootIdBytes = 256;

std::string trimmed(const std::string& text) {
  constexpr const char* kSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string readBootId(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw SystemClock::Failure(SystemClock::Failure::Kind::bootIdUnreadable,
                               "cannot open boot id file " + path.string());
  }
  std::string text(kMaxBootIdBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    throw SystemClock::Failure(SystemClock::Failure::Kind::bootIdUnreadable,
                               "cannot read boot id file " + path.string());
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  std::string id = trimmed(text);
  if (id.empty()) {
    throw SystemClock::Failure(SystemClock::Failure::Kind::bootIdEmpty,
                               "boot id file is blank: " + path.string());
  }
  return id;
}

}  // namespace

SystemClock::SystemClock(const std::filesystem::path& bootIdPath)
    : bootId_(readBootId(bootIdPath)) {}

Date SystemClock::now() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return Date(std::chrono::duration<double>(sinceEpoch).count());
}

double SystemClock::continuousSeconds() const { return BootClock::seconds(BootClock::now()); }

std::string SystemClock::bootSessionId() const { return bootId_; }

}  // namespace platform
