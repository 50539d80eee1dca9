/*
 * Drives Program with made-up command lines and checks the status, the text on each stream and
 * whether the body ran. Most cases go through runWith(), which builds a small tool, points its
 * streams at strings and returns all it saw as a ToolRun. The signal tests work on the real
 * process instead, so they hold a SignalsRestored that puts the mask and the SIGPIPE handling back
 * afterwards.
 */
#include "platform/program/program.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::program {
namespace {

// The words of a command line as main gets them.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {
    // Reading starts at index 1, so a program name has to fill index 0.
    words_.insert(words_.begin(), "program");
    // Pointers are taken only once words_ is complete, as an insertion can move the strings and
    // leave earlier pointers dangling. For the same reason words_ must not change afterwards.
    for (auto& word : words_) pointers_.push_back(word.data());
  }
  int count() const { return static_cast<int>(pointers_.size()); }
  char** values() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

// What a small program made of every kind of word read, and what it said.
struct ToolRun {
  // No case expects -1, so a status that was never set would show.
  int status = -1;
  std::string out;
  std::string errors;
  std::string root = "/";
  bool filter = true;
  std::vector<std::string> command;
  bool ran = false;
};

ToolRun runWith(
    std::vector<std::string> words, ProgramSetup setup = {},
    const std::function<int()>& body = [] { return kSuccess; }) {
  ToolRun run;
  std::ostringstream out;
  std::ostringstream errors;
  setup.out = &out;
  setup.errors = &errors;
  Program program("tool", setup);
  program.option("--root", "DIR", [&](const std::string& value) { run.root = value; })
      .option("--port", "N",
              [](const std::string& value) {
                // Stands for any reader that refuses a value: only "53" passes, and the message
                // thrown becomes the line on standard error.
                if (value != "53") throw std::invalid_argument("not a port: " + value);
              })
      .flag("--no-filter", [&] { run.filter = false; });
  Arguments arguments(std::move(words));
  run.status = program.run(arguments.count(), arguments.values(), [&] {
    run.ran = true;
    return body();
  });
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

// The usage made from the words in the order runWith() adds them; a change there has to be made
// here too.
constexpr const char* kUsageLine = "usage: tool [--root DIR] [--port N] [--no-filter]\n";

TEST(Program, ReadsFlagsAndOptionsInAnyOrder) {
  const ToolRun run = runWith({"--no-filter", "--root", "/tmp/x", "--port", "53"});
  EXPECT_EQ(run.status, kSuccess);
  EXPECT_TRUE(run.ran);
  EXPECT_EQ(run.root, "/tmp/x");
  EXPECT_FALSE(run.filter);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(runWith({"--root", "--no-filter"}).root, "--no-filter") << "a value is the next word";
  EXPECT_EQ(runWith({"--root", "a", "--root", "b"}).root, "b") << "the last one counts";
}

TEST(Program, AWrongCommandLineIsSaidWithTheUsageAndEndsWithTheUsageStatus) {
  struct Case {
    std::vector<std::string> words;
    std::string said;
  };
  // "stray" is refused because this tool takes no rest, and "--help" because the default setup
  // does not offer help.
  const Case cases[] = {
      {{"--root"}, "tool: --root needs a value\n"},
      {{"--bogus"}, "tool: unknown option --bogus\n"},
      {{"--no-filter", "stray"}, "tool: unknown option stray\n"},
      {{"--port", "80"}, "tool: not a port: 80\n"},
      {{"--help"}, "tool: unknown option --help\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = runWith(c.words);
    EXPECT_EQ(run.status, kUsage) << c.said;
    EXPECT_FALSE(run.ran) << c.said;
    EXPECT_EQ(run.errors, c.said + kUsageLine);
    EXPECT_EQ(run.out, "");
  }
}

TEST(Program, HelpWhereOfferedPrintsTheUsageOnStandardOutput) {
  // A usage given in the setup replaces the one made from the words, so "--root" and the others do
  // not appear in it.
  const ProgramSetup helpful{.usage = "usage: tool [--window]\n\nShows a window.\n", .help = true};
  for (const char* word : {"--help", "-h"}) {
    // The flag in front shows that help is also found after other words.
    const ToolRun run = runWith({"--no-filter", word}, helpful);
    EXPECT_EQ(run.status, kSuccess) << word;
    EXPECT_FALSE(run.ran);
    EXPECT_EQ(run.out, helpful.usage);
    EXPECT_EQ(run.errors, "");
  }
  EXPECT_EQ(runWith({"--what"}, helpful).errors, "tool: unknown option --what\n" + helpful.usage);
}

TEST(Program, EachWayOutOfTheBodyGivesItsStatusAndLine) {
  struct Case {
    const char* name;
    std::function<int()> body;
    int failureStatus;
    int status;
    std::string said;
  };
  // The failure status applies only to exceptions other than Exit: "exits" ends with 4 although it
  // is kFailure there. A failure status of 0 still writes its line, and a status of kUsage adds
  // the usage even though the command line was right.
  const Case cases[] = {
      {"returns", [] { return 7; }, kFailure, 7, ""},
      {"exits", []() -> int { throw Exit(4, "no answer"); }, kFailure, 4, "tool: no answer\n"},
      {"exits as misused", []() -> int { throw Exit(kUsage, "no command"); }, kFailure, kUsage,
       std::string("tool: no command\n") + kUsageLine},
      {"fails", []() -> int { throw std::runtime_error("disk full"); }, kFailure, kFailure,
       "tool: disk full\n"},
      {"fails as its program says", []() -> int { throw std::runtime_error("x"); }, 0, 0,
       "tool: x\n"},
      {"fails as misused", []() -> int { throw std::runtime_error("x"); }, kUsage, kUsage,
       std::string("tool: x\n") + kUsageLine},
  };
  for (const auto& c : cases) {
    const ToolRun run = runWith({}, {.failureStatus = c.failureStatus}, c.body);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.errors, c.said) << c.name;
  }
}

TEST(Program, TheRestStartsAtTheFirstWordThatIsNoOption) {
  std::vector<std::string> command;
  bool verbose = false;
  std::ostringstream errors;
  Program program("client", {.errors = &errors});
  program.flag("--verbose", [&] { verbose = true; })
      .rest("COMMAND [ARGS]", [&](std::vector<std::string> words) { command = std::move(words); });
  EXPECT_EQ(program.usage(), "usage: client [--verbose] COMMAND [ARGS]\n");

  // Index 1 is the flag. Index 2, "propose", matches no word and has no leading "--", so the rest
  // takes indexes 2 to 4, and the second "--verbose" is passed on unread.
  Arguments arguments({"--verbose", "propose", "--verbose", "file"});
  EXPECT_EQ(program.run(arguments.count(), arguments.values(), [] { return kSuccess; }), kSuccess);
  EXPECT_TRUE(verbose);
  EXPECT_EQ(command, (std::vector<std::string>{"propose", "--verbose", "file"}));

  // The leading "--" keeps "--quiet" from starting the rest, so it is refused and "policy" is
  // never reached.
  Arguments unknown({"--quiet", "policy"});
  EXPECT_EQ(program.run(unknown.count(), unknown.values(), [] { return kSuccess; }), kUsage);
  // Both runs write to the same stream, so equality also shows that the first one said nothing.
  EXPECT_EQ(errors.str(), "client: unknown option --quiet\n" + program.usage());
}

// Restores the signal mask and the SIGPIPE handling a test changed.
class SignalsRestored {
 public:
  SignalsRestored() {
    // With no new set given, the call changes nothing and only stores the current mask.
    pthread_sigmask(SIG_SETMASK, nullptr, &mask_);
    // std::signal tells the old handling only by replacing it, so it is put back on the next line.
    pipe_ = std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGPIPE, pipe_);
  }
  ~SignalsRestored() {
    pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    std::signal(SIGPIPE, pipe_);
  }

 private:
  sigset_t mask_{};
  void (*pipe_)(int) = SIG_DFL;
};

bool blocked(int signal) {
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  return sigismember(&mask, signal) == 1;
}

TEST(Program, AProgramThatStopsOnSignalsTakesThemThroughItsStopSignals) {
  // Declared before the program, so that it is destroyed last and restores the state from before
  // the program was made.
  const SignalsRestored restored;
  // Starts from the default, so that an ignored SIGPIPE below can only come from the constructor.
  std::signal(SIGPIPE, SIG_DFL);
  const Program program("daemon", {.signals = Signals::stop});
  // Returns the handling found and sets the same one again, so SIGPIPE stays ignored.
  EXPECT_EQ(std::signal(SIGPIPE, SIG_IGN), SIG_IGN);
  // Every signal that would end the process by default is taken as a stop.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM}) {
    EXPECT_TRUE(blocked(signal)) << signal;
    ::raise(signal);  // kept pending by the mask until the wait takes it
    // Taken before the next one is raised, so each wait has just one of these signals to return.
    EXPECT_EQ(program.stopSignals().wait(), signal);
  }
}

TEST(Program, OtherProgramsLeaveTheStopSignalsAlone) {
  const SignalsRestored restored;
  std::signal(SIGPIPE, SIG_DFL);
  const Program handler("handler", {.signals = Signals::ignoreBrokenPipe});
  EXPECT_FALSE(blocked(SIGTERM));
  // Also sets SIGPIPE back to the default, the state the check on "plain" below starts from.
  EXPECT_EQ(std::signal(SIGPIPE, SIG_DFL), SIG_IGN);
  const Program plain("plain");
  EXPECT_EQ(std::signal(SIGPIPE, SIG_DFL), SIG_DFL);
  EXPECT_THROW(plain.stopSignals(), std::logic_error);
}

// The words every program takes alike: the root made absolute, the log level by its name, and
// a level of no such name refused with the usage.
TEST(Program, TheCommonWordsGiveTheRootAndTheLogLevel) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::filesystem::path root;
    LogLevel level;
  };
  // The base for the relative root: "tree" has to come out as this directory joined with "tree",
  // while "/srv/m" stays as it is.
  const auto here = std::filesystem::current_path();
  // Without words both targets keep their starting values. "loud" is refused before the level is
  // assigned, so that stays at info.
  const std::vector<Case> cases{
      {{}, kSuccess, "/", LogLevel::info},
      {{"--root", "/srv/m", "--log-level", "debug"}, kSuccess, "/srv/m", LogLevel::debug},
      {{"--log-level", "fault", "--root", "tree"}, kSuccess, here / "tree", LogLevel::fault},
      {{"--log-level", "loud"}, kUsage, "/", LogLevel::info},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream errors;
    std::filesystem::path root = "/";
    LogLevel level = LogLevel::info;
    Program program("tool", {.out = &out, .errors = &errors});
    program.root(root).logLevel(level);
    Arguments arguments(c.words);
    EXPECT_EQ(program.run(arguments.count(), arguments.values(), [] { return kSuccess; }),
              c.status);
    EXPECT_EQ(root, c.root);
    EXPECT_EQ(level, c.level);
    if (c.status == kUsage) {
      EXPECT_NE(errors.str().find("tool: not a log level: loud"), std::string::npos)
          << errors.str();
      EXPECT_NE(errors.str().find("[--root DIR] [--log-level LEVEL]"), std::string::npos)
          << errors.str();
    }
  }
}

}  // namespace
}  // namespace platform::program
