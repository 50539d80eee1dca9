/*
 * Keeps a table of words with their callbacks and drives one run over it. The constructor settles
 * dumpability and signals; the words are added next, and run() then has read() match the command
 * line against them before the body starts. Whatever either step throws as a std::exception ends
 * in fail(), which writes the line and returns the status. Callbacks run during run(), so what
 * they refer to must still exist then.
 */
#include "platform/program/program.hpp"

#include <csignal>
#include <utility>

#include "platform/program/core_dumps.hpp"

namespace platform::program {

Program::Program(std::string name, ProgramSetup setup)
    : name_(std::move(name)), setup_(std::move(setup)) {
  if (!setup_.dumpable) keepOutOfCoreDumps();
  if (setup_.signals == Signals::stop) {
    stop_.emplace(StopSignals::block());
  } else if (setup_.signals == Signals::ignoreBrokenPipe) {
    std::signal(SIGPIPE, SIG_IGN);
  }
}

Program& Program::flag(std::string name, std::function<void()> take) {
  // Wrapped to fit the signature options use; the empty value name is what tells read() that this
  // word takes no value.
  words_.push_back({std::move(name), {}, [take = std::move(take)](const std::string&) { take(); }});
  return *this;
}

Program& Program::option(std::string name, std::string valueName,
                         std::function<void(const std::string&)> take) {
  words_.push_back({std::move(name), std::move(valueName), std::move(take)});
  return *this;
}

Program& Program::root(std::filesystem::path& root) {
  // A relative value is resolved against the working directory at the time the word is read.
  return option("--root", "DIR",
                [&root](const std::string& value) { root = std::filesystem::absolute(value); });
}

Program& Program::logLevel(LogLevel& level) {
  return option("--log-level", "LEVEL", [&level](const std::string& value) {
    const auto named = logLevelNamed(value);
    if (!named) throw std::invalid_argument("not a log level: " + value);
    level = *named;
  });
}

Program& Program::rest(std::string description,
                       std::function<void(std::vector<std::string>)> take) {
  restDescription_ = std::move(description);
  rest_ = std::move(take);
  return *this;
}

std::string Program::usage() const {
  if (!setup_.usage.empty()) return setup_.usage;
  std::string text = "usage: " + name_;
  for (const auto& word : words_) {
    text += " [" + word.name + (word.valueName.empty() ? "" : " " + word.valueName) + "]";
  }
  if (rest_) text += " " + restDescription_;
  return text + "\n";
}

const StopSignals& Program::stopSignals() const {
  if (!stop_) throw std::logic_error(name_ + " takes no stop signals");
  return *stop_;
}

bool Program::read(int argc, char** argv) const {
  for (int at = 1; at < argc; ++at) {
    const std::string word = argv[at];
    // Checked as each word is reached, so callbacks of earlier words have already run.
    if (setup_.help && (word == "--help" || word == "-h")) return true;
    const Word* known = nullptr;
    for (const auto& candidate : words_) {
      // The search goes on after a match, so of two words with one name the later added counts.
      if (candidate.name == word) known = &candidate;
    }
    if (known && known->valueName.empty()) {
      known->take({});
    } else if (known) {
      if (at + 1 >= argc) throw Exit(kUsage, word + " needs a value");
      known->take(argv[++at]);
    } else if (rest_ && !word.starts_with("--")) {
      // Only a leading "--" keeps a word out of the rest: "-v" would start it.
      rest_(std::vector<std::string>(argv + at, argv + argc));
      return false;
    } else {
      throw Exit(kUsage, "unknown option " + word);
    }
  }
  return false;
}

int Program::fail(int status, const std::string& why) const {
  *setup_.errors << name_ << ": " << why << "\n";
  if (status == kUsage) *setup_.errors << usage();
  setup_.errors->flush();
  return status;
}

int Program::run(int argc, char** argv, const std::function<int()>& body) const {
  try {
    if (read(argc, argv)) {
      *setup_.out << usage() << std::flush;
      return kSuccess;
    }
  } catch (const std::exception& wrong) {
    return fail(kUsage, wrong.what());
  }
  // A block of its own, so that an exception from the body is not taken for a wrong command line.
  try {
    return body();
  } catch (const Exit& exit) {
    // Exit is a std::exception too, so its handler has to come before the general one.
    return fail(exit.status(), exit.what());
  } catch (const std::exception& failure) {
    return fail(setup_.failureStatus, failure.what());
  }
}

}  // namespace platform::program
