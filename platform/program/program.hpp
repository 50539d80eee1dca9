#pragma once

// The frame of a program's main: the words it takes on its command line, how it takes its
// signals, and the exit status and standard-error line each way out gives.
//
//   int main(int argc, char** argv) {
//     Options options;
//     platform::program::Program program("marvane-net", {.signals = Signals::stop});
//     program.option("--root", "DIR", [&](const std::string& dir) { options.root = dir; })
//         .flag("--no-filter", [&] { options.filter = false; });
//     return program.run(argc, argv, [&] {
//       Extension extension(options);              // threads start here
//       const int signal = program.stopSignals().wait();
//       return platform::program::kSuccess;
//     });
//   }
//
// Words are read in order: a flag is taken when named; an option takes the next word whatever
// it is ("--root --no-filter" gives the root "--no-filter"); the rest, where a program takes
// one, starts at the first word that does not begin with "--" and takes every word after it.
//
// Ways out of run():
//   - a wrong command line: "<name>: <what is wrong>" and the usage on standard error, kUsage;
//   - "--help" or "-h" where the program offers help: the usage on standard output, kSuccess;
//   - the body's return value;
//   - Exit thrown by the body: "<name>: <why>" on standard error (the usage after it when its
//     status is kUsage), its status;
//   - any other exception from the body: "<name>: <what>" on standard error, the program's
//     failure status (the usage after it when that is kUsage).

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/stop_signals.hpp"
#include "platform/log/log_level.hpp"

namespace platform::program {

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsage = 2;

// Ends a run from anywhere in its body (or in a word's reader) with a status and a line.
class Exit : public std::runtime_error {
 public:
  Exit(int status, const std::string& why) : std::runtime_error(why), status_(status) {}
  int status() const noexcept { return status_; }

 private:
  int status_;
};

// How the process takes its signals, set when the Program is made (first thing in main, before
// any thread starts, so that every thread inherits the mask).
enum class Signals {
  untouched,
  // SIGPIPE ignored: a reader that goes away makes a write fail with EPIPE instead of ending
  // the process.
  ignoreBrokenPipe,
  // The stop signals (SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM) blocked for
  // stopSignals().wait() (platform/core/stop_signals.hpp), and SIGPIPE ignored.
  stop,
};

struct ProgramSetup {
  Signals signals = Signals::untouched;
  // False: the process keeps itself out of core dumps and out of reach of other processes of
  // its user (keepOutOfCoreDumps, core_dumps.hpp) from the making on. Every sealed program of
  // ours sets it: a library a process of the same user could load into it, or memory it could
  // read, would borrow the program's sealed identity. What that costs the programs that check
  // one of ours without being root: the services they check run as root, whose files the
  // kernel never showed them anyway, and are checked by the program they were started as and
  // their status (platform/codesign/peer_process.hpp, peer_code.hpp).
  bool dumpable = true;
  // The usage said after a wrong command line (and for --help); empty: made from the words,
  // "usage: NAME [--option VALUE] ... [--flag] REST".
  std::string usage{};
  // Whether "--help" and "-h" print the usage on standard output and end with kSuccess.
  bool help = false;
  // The status of a body that throws anything but Exit.
  int failureStatus = kFailure;
  std::ostream* out = &std::cout;
  std::ostream* errors = &std::cerr;
};

class Program {
 public:
  Program(std::string name, ProgramSetup setup = {});

  // A word that stands alone: "--no-filter".
  Program& flag(std::string name, std::function<void()> take);
  // A word and the value after it: "--root DIR". The reader may throw to refuse the value; its
  // message is what is wrong.
  Program& option(std::string name, std::string valueName,
                  std::function<void(const std::string& value)> take);
  // The words every program of ours takes alike. "--root DIR": the system root every path is
  // resolved under, made absolute. "--log-level LEVEL": the least level the log keeps (debug,
  // info, default, error or fault); another word is refused.
  Program& root(std::filesystem::path& root);
  Program& logLevel(LogLevel& level);
  // The words after the options: "COMMAND [ARGS]".
  Program& rest(std::string description, std::function<void(std::vector<std::string>)> take);

  const std::string& name() const { return name_; }
  std::string usage() const;
  // The stop signals blocked at the making (Signals::stop); throws std::logic_error otherwise.
  const StopSignals& stopSignals() const;

  // Reads the words, then runs the body; the exit status for main (see above).
  int run(int argc, char** argv, const std::function<int()>& body) const;

 private:
  struct Word {
    std::string name;
    std::string valueName;  // empty for a flag
    std::function<void(const std::string&)> take;
  };

  // Reads the words; true when help was asked for. Throws what a reader throws, or Exit.
  bool read(int argc, char** argv) const;
  int fail(int status, const std::string& why) const;

  std::string name_;
  ProgramSetup setup_;
  std::optional<StopSignals> stop_;
  std::vector<Word> words_;
  std::string restDescription_;
  std::function<void(std::vector<std::string>)> rest_;
};

}  // namespace platform::program
