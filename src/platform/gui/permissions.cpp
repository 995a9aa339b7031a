/*
 * Answers a web view's permission requests at once, without a prompt: device information is
 * granted, user media only for audio alone, and the rest is denied.
 */
#include "platform/gui/permissions.hpp"

namespace tavlo::gui {
namespace {

gboolean on_permission_request(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  // False for other kinds of request, so a kind not named here is refused by default.
  bool allowed = WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request);
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    allowed = allows_user_media({
        webkit_user_media_permission_is_for_audio_device(media) != FALSE,
        webkit_user_media_permission_is_for_video_device(media) != FALSE,
        webkit_user_media_permission_is_for_display_device(media) != FALSE,
    });
  }
  if (allowed) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;  // answered here: no other handler and no default prompt
}

}  // namespace

// Microphone plus camera gives false, and so does a request that names no device.
bool allows_user_media(const MediaAsk& ask) {
  return ask.audio && !ask.video && !ask.display;
}

void install_permission_policy(WebKitWebView* web_view) {
  WebKitSettings* settings = webkit_web_view_get_settings(web_view);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  webkit_settings_set_enable_webaudio(settings, TRUE);
  g_signal_connect(web_view, "permission-request", G_CALLBACK(on_permission_request), nullptr);
}

}  // namespace tavlo::gui
