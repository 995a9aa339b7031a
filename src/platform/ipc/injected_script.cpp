#include "platform/ipc/injected_script.hpp"

namespace tavlo::ipc {
namespace {

// `invoke(cmd, args)` posts JSON; `invoke(cmd, bytes, args)` posts raw bytes with the JSON arguments in Tavlo-Args.
// It resolves with the JSON value (or a Uint8Array for a bytes reply) and rejects with the error value.
// `invokeJson(cmd, args)` makes the same call through the script message handler, which skips the network process
// and answers in about half the time; it carries JSON both ways only. The host replies with JSON text and fails
// with the JSON text of the error value, so both transports resolve and reject with the same values.
// `onEvent(name, payload)` is called by the host; the page may replace it, else it re-dispatches a DOM event.
// The requests go through the fetch and the postMessage taken here, before any page script runs: a page that wraps
// window.fetch or replaces window.webkit later never sees the invoke key.
constexpr std::string_view kTemplate = R"js((function () {
  const key = "@KEY@";
  const post = window.fetch.bind(window);
  const handler = window.webkit.messageHandlers["@HANDLER@"];
  const postMessage = handler.postMessage.bind(handler);
  let nextCallback = 1;
  const isBytes = (v) => v instanceof ArrayBuffer || ArrayBuffer.isView(v);
  async function invoke(cmd, args, bytesArgs) {
    const callback = nextCallback; nextCallback += 2;
    const headers = { "Tavlo-Callback": String(callback), "Tavlo-Error": String(callback + 1), "Tavlo-Invoke-Key": key };
    let body;
    if (isBytes(args)) {
      headers["Content-Type"] = "application/octet-stream";
      headers["Tavlo-Args"] = encodeURIComponent(JSON.stringify(bytesArgs === undefined ? {} : bytesArgs));
      body = args;
    } else {
      headers["Content-Type"] = "application/json";
      body = JSON.stringify(args === undefined ? {} : args);
    }
    const response = await post("ipc://localhost/" + encodeURIComponent(cmd), { method: "POST", headers, body });
    const bytesReply = (response.headers.get("Content-Type") || "").startsWith("application/octet-stream");
    const value = bytesReply ? new Uint8Array(await response.arrayBuffer()) : await response.json();
    if (!response.ok) throw value;
    return value;
  }
  async function invokeJson(cmd, args) {
    // Built as text around the key: JSON.stringify of an object holding it would let a page's toJSON see it.
    const message = '{"key":"' + key + '","cmd":' + JSON.stringify(String(cmd)) + ',"args":' +
      JSON.stringify(args === undefined ? {} : args) + "}";
    let reply;
    try {
      reply = await postMessage(message);
    } catch (error) {
      throw JSON.parse(error.message);
    }
    return JSON.parse(reply);
  }
  function onEvent(name, payload) {
    window.dispatchEvent(new CustomEvent("tavlo:event", { detail: { event: name, payload } }));
  }
  Object.defineProperty(window, "__TAVLO_IPC__", {
    value: Object.seal({ invoke, invokeJson, onEvent }), writable: false, configurable: false, enumerable: false });
})();
)js";

}  // namespace

std::string ipc_script(std::string_view invoke_key) {
  std::string script(kTemplate);
  script.replace(script.find("@KEY@"), 5, invoke_key);
  script.replace(script.find("@HANDLER@"), 9, kCommandHandler);
  return script;
}

}  // namespace tavlo::ipc
