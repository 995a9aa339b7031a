#pragma once
// Runs blocking work off the main thread (the task runtime's blocking pool in the program, a plain thread in tests).
#include <functional>

namespace tavlo {

using BlockingExecutor = std::function<void(std::function<void()>)>;

}  // namespace tavlo
