/*
 * Presses the dictation shortcut through the injector and reports a wrong event count as failure.
 */
#include "whisper/voice_typing.hpp"

namespace tavlo::whisper {

Status voice_typing(os::KeyInjector& injector) {
  if (injector.press_dictation_shortcut() != os::kDictationShortcutEvents) {
    return fail("Windows no ha aceptado el atajo de dictado");
  }
  return ok();
}

}  // namespace tavlo::whisper
