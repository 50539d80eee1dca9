// Linked into the sealed callers that tests run as users other than root, built with the
// sanitizers: LeakSanitizer stops the threads of its process by tracing them, which the kernel
// refuses in a process whose real group is not its effective one (a set-group-id program's),
// unless root runs it; and such a process cannot read its own start environment, where the
// options that would turn it off are. Its check at exit would end every such run with a
// failure. So there, and only there, the leak check is off; everywhere else it runs as set.
#include <sys/syscall.h>
#include <unistd.h>

// Read while the sanitizers set themselves up, before the C library calls they wrap can be
// made: nothing of it is instrumented, and the kernel is asked directly.
extern "C" __attribute__((no_sanitize_address, no_sanitize_undefined)) const char*
__lsan_default_options() {
  gid_t real = 0, effective = 0, saved = 0;
  const bool groupsDiffer = ::syscall(SYS_getresgid, &real, &effective, &saved) != 0 ||
                            real != effective || real != saved;
  return ::syscall(SYS_getuid) != 0 && groupsDiffer ? "detect_leaks=0" : "";
}
