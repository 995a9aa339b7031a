// The web view hands the page the microphone and nothing else.
#include "platform/gui/permissions.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace tavlo::gui {
namespace {

TEST(Permissions, AllowsUserMediaForAudioAlone) {
  const struct {
    MediaAsk ask;
    bool allowed;
  } cases[] = {
      {{.audio = true}, true},
      {{.video = true}, false},
      {{.audio = true, .video = true}, false},
      {{.audio = true, .display = true}, false},
      {{.display = true}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(allows_user_media(c.ask), c.allowed) << c.ask.audio << c.ask.video << c.ask.display;
  }
}

// Spins the main loop until `done` or the time limit.
template <typename Done>
bool spin_until(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done() && std::chrono::steady_clock::now() < deadline)
    g_main_context_iteration(nullptr, FALSE);
  return done();
}

// A real web view without automation (which would grant media by itself), on WebKit's mock capture devices.
class PermissionGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gtk_init_check(nullptr, nullptr))
      GTEST_SKIP() << "no display";
    WebKitWebContext* context = webkit_web_context_get_default();
    // As the program's own scheme is registered: a secure origin, where capture is offered at all.
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "tavlo");
    web_view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    g_object_ref_sink(web_view);
    webkit_settings_set_enable_mock_capture_devices(webkit_web_view_get_settings(web_view), TRUE);
    install_permission_policy(web_view);
    // A shown window: WebKit holds capture requests back while the page is hidden.
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(web_view));
    gtk_widget_show_all(window);

    bool loaded = false;
    const gulong handler = g_signal_connect(web_view, "load-changed",
                                            G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
                                              if (event == WEBKIT_LOAD_FINISHED)
                                                *static_cast<bool*>(flag) = true;
                                            }),
                                            &loaded);
    webkit_web_view_load_html(web_view, "<!doctype html><title>t</title>", "tavlo://localhost/");
    ASSERT_TRUE(spin_until([&] { return loaded; }));
    g_signal_handler_disconnect(web_view, handler);
  }
  void TearDown() override {
    if (window)
      gtk_widget_destroy(window);
    if (web_view)
      g_object_unref(web_view);
  }

  // "granted" and the kinds of the tracks received, or the name of the error the page got.
  std::string ask_for(const std::string& constraints) {
    return run("return navigator.mediaDevices.getUserMedia(" + constraints +
               ").then(s => { const k = s.getTracks().map(t => t.kind).join(); "
               "s.getTracks().forEach(t => t.stop()); return 'granted ' + k; }, e => e.name);");
  }

  // The value of an async function body run in the page, as text.
  std::string run(const std::string& body) {
    std::optional<std::string> answer;
    webkit_web_view_call_async_javascript_function(
        web_view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        +[](GObject* view, GAsyncResult* result, gpointer out) {
          GError* error = nullptr;
          JSCValue* value =
              webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
          auto* answer = static_cast<std::optional<std::string>*>(out);
          if (!value) {
            *answer = std::string("script error: ") + error->message;
            g_error_free(error);
            return;
          }
          g_autofree char* text = jsc_value_to_string(value);
          *answer = text;
          g_object_unref(value);
        },
        &answer);
    spin_until([&] { return answer.has_value(); });
    return answer.value_or("no answer");
  }

  GtkWidget* window = nullptr;
  WebKitWebView* web_view = nullptr;
};

TEST_F(PermissionGuiTest, GrantsTheMicrophoneAndRefusesTheCamera) {
  EXPECT_EQ(ask_for("{audio: true}"), "granted audio");
  EXPECT_EQ(ask_for("{video: true}"), "NotAllowedError");
  EXPECT_EQ(ask_for("{audio: true, video: true}"), "NotAllowedError");
}

}  // namespace
}  // namespace tavlo::gui
