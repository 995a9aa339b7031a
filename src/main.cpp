// Process entry: hands the arguments to the start-up routine and exits with the code it returns.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/backends.hpp"
#include "lib/run.hpp"
#include "platform/os/executable_path.hpp"

int main(int argc, char** argv) {
  (void)tavlo::os::executable_path();  // read before an update can rename a new file over it
  std::vector<std::string> args(argv, argv + argc);
  // Never destroyed (the process ends through _Exit): work still running at exit may be using them.
  const auto backends = tavlo::lib::desktop_backends();
  const int code = tavlo::lib::run(std::move(args), *backends);
  // Worker threads may still be blocked in system calls; they are abandoned rather than joined.
  std::fflush(nullptr);
  std::_Exit(code);
}
