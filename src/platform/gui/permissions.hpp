#pragma once
// What the page may ask of the user's devices: the microphone for dictation, and the list of devices that comes
// with it. Cameras, screen capture, notifications, location and everything else are refused without asking.
#include <webkit2/webkit2.h>

namespace tavlo::gui {

struct MediaAsk {
  bool audio = false;
  bool video = false;
  bool display = false;  // screen or window capture
};

// Audio alone; a request that also wants a camera or the screen is refused as a whole.
bool allows_user_media(const MediaAsk& ask);

// Enables capture in the web view and answers its "permission-request" signal by the rule above. Main thread.
void install_permission_policy(WebKitWebView* web_view);

}  // namespace tavlo::gui
