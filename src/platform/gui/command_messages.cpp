/*
 * Receives commands that page script posts to a WebKit message handler, checks them and passes
 * them to the router with a responder that settles the page's promise. A message is either kept
 * without an answer, refused at once, or routed as an invocation whose reply may come later. Late
 * replies return to the main thread before they touch WebKit.
 */
#include "platform/gui/command_messages.hpp"

#include <memory>
#include <string>

#include "platform/gui/main_thread_reply.hpp"
#include "platform/handles.hpp"
#include "platform/ipc/injected_script.hpp"
#include "platform/ipc/ipc_request.hpp"

namespace tavlo::gui {
namespace {

constexpr std::size_t kMaxDropped = 32;

struct Attachment {
  CommandMessages* server;
  WebKitWebView* view;
};

// Anything but a string becomes empty text and goes through the same request check.
std::string message_text(JSCValue* message) {
  return jsc_value_is_string(message) ? GText(jsc_value_to_string(message)).get() : "";
}

// Main thread only. Replies carry JSON text, which the injected script parses: the page then gets the same values
// as from ipc://, and an error value reaches it intact as the message of the rejection.
void send_outcome(WebKitScriptMessageReply* reply, JSCContext* context, Result<ipc::Value> outcome) {
  if (!outcome) {
    webkit_script_message_reply_return_error_message(reply, ipc::reply_text(outcome.error()).c_str());
    return;
  }
  JSCValue* value = jsc_value_new_string(context, ipc::reply_text(std::get<ipc::Json>(*outcome)).c_str());
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

}  // namespace

// Gives back the references that leave_unanswered took.
CommandMessages::~CommandMessages() {
  for (auto* reply : dropped_)
    webkit_script_message_reply_unref(reply);
}

void CommandMessages::attach(WebKitWebView* view) {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  const std::string name(ipc::kCommandHandler);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, name.c_str(), nullptr);
  // The signal detail is the handler's name, so messages to other handlers do not arrive here. The
  // Attachment belongs to the connection and is deleted when the closure goes.
  g_signal_connect_data(
      content, ("script-message-with-reply-received::" + name).c_str(),
      G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
        auto* attachment = static_cast<Attachment*>(data);
        attachment->server->serve(attachment->view, message, reply);
        // TRUE tells WebKit that the reply is taken care of here, even if it is sent later.
        return TRUE;
      }),
      new Attachment{this, view}, +[](gpointer data, GClosure*) { delete static_cast<Attachment*>(data); },
      GConnectFlags(0));
}

void CommandMessages::serve(WebKitWebView* view, JSCValue* message, WebKitScriptMessageReply* reply) {
  // The origin comes from the view's current address, not from anything the message says.
  ipc::IpcRequestOut out = ipc::read_message_request(
      {ipc::origin_of(webkit_web_view_get_uri(view)), message_text(message)}, routing_.invoke_key);
  if (out.disposition == ipc::Disposition::kDrop) {
    leave_unanswered(reply);
    return;
  }
  if (out.disposition == ipc::Disposition::kReject) {
    send_outcome(reply, jsc_value_get_context(message), fail(out.error));
    return;
  }
  // The signal lends its arguments only for the call, so the responder keeps its own references
  // for a command that answers later.
  std::shared_ptr<WebKitScriptMessageReply> held(webkit_script_message_reply_ref(reply),
                                                 webkit_script_message_reply_unref);
  std::shared_ptr<JSCContext> context(JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))), g_object_unref);
  // Copied before out.command is moved away, because the responder names the command in its error.
  const std::string command = out.command;
  ipc::Invocation call{std::move(out.command), std::move(out.body), ipc::Json::object(), routing_.window_label(view),
                       main_thread_responder([held, context, command](Result<ipc::Value> outcome) {
                         if (outcome && std::holds_alternative<ipc::Bytes>(*outcome)) {
                           outcome = fail("command " + command + " replies with bytes, which travel over ipc:// only");
                         }
                         send_outcome(held.get(), context.get(), std::move(outcome));
                       })};
  routing_.route(call);
}

// The extra reference keeps the reply open after the signal returns. With 32 held, the 33rd pushes
// out the first.
void CommandMessages::leave_unanswered(WebKitScriptMessageReply* reply) {
  dropped_.push_back(webkit_script_message_reply_ref(reply));
  if (dropped_.size() <= kMaxDropped)
    return;
  // The oldest ends as a bare failure, as an ipc:// request dropped the same way does.
  webkit_script_message_reply_return_error_message(dropped_.front(), "");
  webkit_script_message_reply_unref(dropped_.front());
  dropped_.pop_front();
}

}  // namespace tavlo::gui
