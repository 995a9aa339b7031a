#pragma once
// voice_typing: hands dictation to the system's own voice typing by pressing its shortcut.
#include "platform/os/key_injector.hpp"
#include "platform/result.hpp"

namespace tavlo::whisper {

// Succeeds when the system accepted all four key events of the shortcut; else "Windows no ha aceptado el atajo
// de dictado".
Status voice_typing(os::KeyInjector& injector);

}  // namespace tavlo::whisper
