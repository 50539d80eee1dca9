/*
 * Pins a running process, changes something about it and checks what a second look reports, once
 * for each PinDepth. One test ends a forked child; the other maps executable memory into the test
 * process itself. Both first require PinLook::same, so a different answer later comes from the
 * change made in between.
 */
#include "platform/xpc/process_pin.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::xpc {
namespace {

// A child that waits to be killed.
pid_t startSleeper() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // pause returns after a handled signal; the loop keeps the child from running on into the test
    // body.
    for (;;) ::pause();
  }
  return pid;
}

class ProcessPinDepthTest : public ::testing::TestWithParam<PinDepth> {};

TEST_P(ProcessPinDepthTest, APinnedChildIsTheSameUntilItEnds) {
  const pid_t child = startSleeper();
  // A failed fork gives -1, and kill(-1) below would signal every process this user may signal.
  ASSERT_GT(child, 0);
  const auto pin = pinProcess(child, GetParam());
  ASSERT_TRUE(pin.has_value());
  EXPECT_EQ(pin->depth, GetParam());
  EXPECT_EQ(lookAgain(*pin), PinLook::same);

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Only after waitpid is the pid free: a killed child not yet waited for stays a zombie and keeps
  // it.
  EXPECT_EQ(lookAgain(*pin), PinLook::otherProcess);
  EXPECT_FALSE(pinProcess(child, GetParam()).has_value());
}

TEST_P(ProcessPinDepthTest, OnlyACodePinSeesNewExecutableCode) {
  const auto pin = pinProcess(::getpid(), GetParam());
  ASSERT_TRUE(pin.has_value());
  ASSERT_EQ(lookAgain(*pin), PinLook::same);

  // Mapping a file executable is what loading a library does.
  const int file = ::open("/bin/sh", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(file, 0);
  void* code = ::mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE, file, 0);
  ::close(file);
  ASSERT_NE(code, MAP_FAILED);
  // Taken while the page is still mapped, and judged only after it is unmapped.
  const PinLook look = lookAgain(*pin);
  ::munmap(code, 4096);

  if (GetParam() == PinDepth::code) {
    EXPECT_EQ(look, PinLook::codeChanged);
  } else {
    EXPECT_EQ(look, PinLook::same);
    EXPECT_FALSE(pin->code.has_value());
    EXPECT_EQ(pin->tracer, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, ProcessPinDepthTest,
                         ::testing::Values(PinDepth::identity, PinDepth::code),
                         [](const auto& info) {
                           return info.param == PinDepth::code ? "code" : "identity";
                         });

}  // namespace
}  // namespace platform::xpc
