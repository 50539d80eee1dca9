// The main application as the agent's process tests play it: it lies in a bundle of its own
// with the main application's identifier, takes whatever words the agent gives it
// ("-menuBarOnly YES"), shows nothing and runs until it is ended.

#include <unistd.h>

int main() {
  for (;;) ::pause();
}
