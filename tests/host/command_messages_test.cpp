// JSON commands through the script message handler, in a real web view under the test display: an honest call
// reaches the router and comes back with the values and error texts that ipc:// gives; a message without the key,
// or from a page of another origin, never reaches the router and is never answered.
#include "platform/gui/command_messages.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ipc/injected_script.hpp"

namespace tavlo::gui {
namespace {

// Shared by the injected script and the message server. The page script in the "no string" case
// rebuilds it with "a".repeat(64), so the two must stay equal for that message to fail by its
// shape alone.
const std::string kKey(64, 'a');

// Runs the GLib main loop by hand, since the web view's callbacks arrive only there. The iteration
// does not block, so the deadline is checked even when no event comes. done() is asked once more
// at the end: false means that 30 seconds went by.
template <typename Done>
bool spin_until(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done() && std::chrono::steady_clock::now() < deadline)
    g_main_context_iteration(nullptr, FALSE);
  return done();
}

// Stands in for the router: answers by command name, in place, from a worker thread, with bytes or with an error.
void answer(ipc::Invocation& call) {
  if (call.command == "echo") {
    call.respond(ipc::Value(ipc::Json{{"args", call.args()}, {"window", call.window_label}}));
  } else if (call.command == "later") {
    // The thread gets its own copy of `respond`, because it may run after this function has
    // returned and `call` is only a reference.
    std::thread([respond = call.respond] { respond(ipc::Value(ipc::Json("later"))); }).detach();
  } else if (call.command == "bytes") {
    call.respond(ipc::Value(ipc::Bytes{1, 2}));
  } else if (call.command == "fail") {
    // An accented letter, quotes and a line feed show whether the text survives the escaping on
    // its way to the page.
    call.respond(fail("forbidden path: /tmp/año \"x\"\n"));
  } else {
    call.respond(fail("Command " + call.command + " not found"));
  }
}

class CommandMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves web_view null, and TearDown runs all the same, hence its null check.
    if (!gtk_init_check(nullptr, nullptr))
      GTEST_SKIP() << "no display";
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    const std::string script = ipc::ipc_script(kKey);
    // Injected at document start, so window.__TAVLO_IPC__ exists before any script of the page
    // runs.
    WebKitUserScript* injected = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, injected);
    webkit_user_script_unref(injected);
    // Connected before the server's own handler, and leaving the message to it: counts what the host received.
    g_signal_connect(content, "script-message-with-reply-received::tavlo",
                     G_CALLBACK(+[](WebKitUserContentManager*, JSCValue*, WebKitScriptMessageReply*, gpointer seen) {
                       ++*static_cast<int*>(seen);
                       return FALSE;
                     }),
                     &received);
    // The content manager can be set only while the view is being constructed. The view holds its
    // own reference, so the local one is dropped right after.
    web_view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, nullptr));
    g_object_unref(content);
    // A new widget has a floating reference; sinking it makes the fixture the owner, and TearDown
    // gives that reference up.
    g_object_ref_sink(web_view);
    messages.attach(web_view);
  }
  void TearDown() override {
    if (web_view)
      g_object_unref(web_view);
  }

  void load(const std::string& origin) {
    bool loaded = false;
    const gulong handler = g_signal_connect(web_view, "load-changed",
                                            G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
                                              if (event == WEBKIT_LOAD_FINISHED)
                                                *static_cast<bool*>(flag) = true;
                                            }),
                                            &loaded);
    webkit_web_view_load_html(web_view, "<!doctype html><title>t</title>", (origin + "/index.html").c_str());
    ASSERT_TRUE(spin_until([&] { return loaded; }));
    // The handler writes to the local `loaded`, and a later load would otherwise reach it after
    // its lifetime.
    g_signal_handler_disconnect(web_view, handler);
  }

  // The value of an async function body run in the page, as text.
  std::string run(const std::string& body) {
    // Filled by the callback while spin_until runs the main loop below; if it is still empty after
    // the time limit, the result is "no answer".
    std::optional<std::string> answer;
    // The body runs as an async function, so it may use await and return, and the callback comes
    // once its promise has settled. A length of -1 means that the text ends at its NUL.
    webkit_web_view_call_async_javascript_function(
        web_view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        +[](GObject* view, GAsyncResult* result, gpointer out) {
          GError* error = nullptr;
          JSCValue* value =
              webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
          auto* answer = static_cast<std::optional<std::string>*>(out);
          // A script that throws gives no value but an error, which is turned into text so that a
          // failed comparison shows the reason.
          if (!value) {
            *answer = std::string("script error: ") + error->message;
            g_error_free(error);
            return;
          }
          // Freed at the end of the scope, after the assignment below has copied it into the
          // string.
          g_autofree char* text = jsc_value_to_string(value);
          *answer = text;
          g_object_unref(value);
        },
        &answer);
    spin_until([&] { return answer.has_value(); });
    return answer.value_or("no answer");
  }

  // Names of the calls that got as far as the router's place, in order.
  std::vector<std::string> routed;
  int received = 0;
  // Takes the key to expect, a function that names the window of a view, and the one that receives
  // accepted calls.
  CommandMessages messages{{kKey, [](WebKitWebView*) { return std::string("main"); },
                            [this](ipc::Invocation& call) {
                              routed.push_back(call.command);
                              answer(call);
                            }}};
  WebKitWebView* web_view = nullptr;
};

TEST_F(CommandMessagesTest, AnswersWithTheValuesAndErrorTextsOfIpc) {
  load("tavlo://localhost");
  // Each promise is turned into {value} or {error}, so a rejected call does not end the loop. The
  // calls are awaited one by one, which keeps the outcomes in the order of the list, even for
  // "later" with its worker thread.
  const std::string outcomes = run(R"js(
    const ipc = window.__TAVLO_IPC__;
    const outcome = (cmd, args) => ipc.invokeJson(cmd, args).then((value) => ({ value }), (error) => ({ error }));
    const out = [];
    for (const [cmd, args] of [["echo", { a: [1, "ñ"], b: null }], ["echo"], ["later", {}], ["fail", {}],
                               ["Echo", {}], ["bytes", {}]]) {
      out.push(await outcome(cmd, args));
    }
    return JSON.stringify(out);)js");
  // Both sides are compared as JSON, so the order of keys does not matter. Parsing without
  // exceptions turns text such as "script error: ..." into a discarded value, which fails the
  // comparison and gets printed.
  EXPECT_EQ(ipc::Json::parse(outcomes, nullptr, false), ipc::Json::parse(R"([
    {"value": {"args": {"a": [1, "ñ"], "b": null}, "window": "main"}},
    {"value": {"args": {}, "window": "main"}},
    {"value": "later"},
    {"error": "forbidden path: /tmp/año \"x\"\n"},
    {"error": "Command Echo not found"},
    {"error": "command bytes replies with bytes, which travel over ipc:// only"}
  ])"))
      << outcomes;
}

TEST_F(CommandMessagesTest, APageThatReplacesPostMessageOrAddsToJsonNeverSeesTheKey) {
  load("tavlo://localhost");
  // The page swaps postMessage for its own function and plants a toJSON that every object
  // inherits. `seen` stays empty only if the call uses neither with the key, and the value shows
  // that it still got through. toJSON is removed before the result itself is turned into text.
  EXPECT_EQ(run(R"js(
    const seen = [];
    window.webkit.messageHandlers.tavlo.postMessage = (message) => { seen.push(message); return Promise.resolve("null"); };
    Object.prototype.toJSON = function () { if (this.key !== undefined) seen.push(this.key); return this.valueOf(); };
    const value = await window.__TAVLO_IPC__.invokeJson("echo", { a: 1 }).finally(() => delete Object.prototype.toJSON);
    return JSON.stringify({ value, seen });)js"),
            R"({"value":{"args":{"a":1},"window":"main"},"seen":[]})");
}

TEST_F(CommandMessagesTest, NeverAnswersAMessageWithoutTheKeyOrFromAnotherOrigin) {
  // Each message is wrong in one respect. The last case sends through the injected script, which
  // has the right key, so only the page's origin can be the reason for silence.
  const struct {
    const char* what;
    const char* origin;
    const char* send;
  } cases[] = {
      {"no key", "tavlo://localhost", R"(window.webkit.messageHandlers.tavlo.postMessage('{"cmd":"echo","args":{}}'))"},
      {"wrong key", "tavlo://localhost",
       R"(window.webkit.messageHandlers.tavlo.postMessage(JSON.stringify({ key: "b".repeat(64), cmd: "echo" })))"},
      {"key of another type", "tavlo://localhost",
       R"(window.webkit.messageHandlers.tavlo.postMessage('{"key":7,"cmd":"echo"}'))"},
      {"not JSON", "tavlo://localhost", R"(window.webkit.messageHandlers.tavlo.postMessage("echo"))"},
      {"no string", "tavlo://localhost",
       R"(window.webkit.messageHandlers.tavlo.postMessage({ key: "a".repeat(64), cmd: "echo" }))"},
      {"another origin", "https://example.com", R"(window.__TAVLO_IPC__.invokeJson("echo", {}))"},
  };
  for (const auto& c : cases) {
    load(c.origin);
    const int before = received;
    // The script returns at once and leaves the promise's fate in window.settled; waiting for a
    // promise that never settles would use up the time limit of run.
    EXPECT_EQ(run(std::string("window.settled = 'pending';") + c.send +
                  ".then(() => { window.settled = 'resolved'; }, () => { window.settled = 'rejected'; });"
                  "return 'sent';"),
              "sent")
        << c.what;
    // "pending" proves something only once the message has reached the host, and the rising count
    // shows that it has.
    ASSERT_TRUE(spin_until([&] { return received > before; })) << c.what;
    // A reply would travel to the page ahead of this script.
    EXPECT_EQ(run("return window.settled;"), "pending") << c.what;
  }
  // Looked at after the loop, so it covers every case above.
  EXPECT_TRUE(routed.empty());
}

}  // namespace
}  // namespace tavlo::gui
