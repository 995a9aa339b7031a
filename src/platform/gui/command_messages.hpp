#pragma once
// JSON commands through the page's script message handler with reply, beside ipc://. WebKit hands such a message
// from the page's process straight to this one, without the network process that a custom-scheme request crosses,
// so a round trip takes about half as long. Only JSON travels this way (typed arrays arrive empty), so commands
// with bytes either way stay on ipc://. Requests are read and checked like ipc:// ones and go to the same router.
//
// Thread-safety: main thread only; replies may come from any thread and are marshalled back to it.
#include <webkit2/webkit2.h>

#include <deque>

#include "platform/gui/command_routing.hpp"

namespace tavlo::gui {

class CommandMessages {
 public:
  explicit CommandMessages(CommandRouting routing) : routing_(std::move(routing)) {}
  ~CommandMessages();
  CommandMessages(const CommandMessages&) = delete;
  CommandMessages& operator=(const CommandMessages&) = delete;

  // Registers the handler on the web view's content manager. Call it before the view loads its page, so the
  // script injected at document start finds the handler. The server must outlive the view.
  void attach(WebKitWebView* view);

 private:
  void serve(WebKitWebView* view, JSCValue* message, WebKitScriptMessageReply* reply);
  void leave_unanswered(WebKitScriptMessageReply* reply);

  CommandRouting routing_;
  // Messages that are never answered (wrong key, foreign page) are held so the sender sees no reply: a reply
  // released unanswered would resolve the page's promise. Only the newest few, so a flood cannot fill memory.
  std::deque<WebKitScriptMessageReply*> dropped_;
};

}  // namespace tavlo::gui
