#pragma once
// The exit code of a process that cannot start: the application or its context cannot be built, or the set-up
// hook fails.

namespace tavlo::app {

inline constexpr int kFatalExit = 101;

}  // namespace tavlo::app
