// Connects to the Unix-domain socket named by its first argument, sends one byte
// and waits until the other end closes. The code identity tests seal copies
// of this program and check them as peers. With a second argument it first
// loads that library (dlopen; a path, or a name the loader looks up). With "--enter-group"
// before the socket it first takes the group it was started with whole, as a sealed program
// that runs GTK does.

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/program/sealed_group_entry.hpp"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--enter-group") == 0) {
    platform::program::enterSealedGroup();
    --argc;
    ++argv;
  }
  if (argc != 2 && argc != 3) return 2;
  if (argc == 3 && ::dlopen(argv[2], RTLD_NOW | RTLD_LOCAL) == nullptr) return 1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (std::strlen(argv[1]) >= sizeof address.sun_path) return 1;
  std::strcpy(address.sun_path, argv[1]);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 1;
  const char byte = 'x';
  if (::write(fd, &byte, 1) != 1) return 1;
  char buffer[16];
  while (::read(fd, buffer, sizeof buffer) > 0) {
  }
  ::close(fd);
  return 0;
}
