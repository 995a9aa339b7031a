#pragma once
// One row of the command table: a name, where it runs, and a plain function whose parameters say what it reads.
//
//   Result<std::optional<std::string>> secret_get(const std::string& name);
//   in_place("secret_get", secret_get, {"name"})
//
// Parameter types and what fills them, in the function's order:
//   std::string / bool / std::vector<std::string> / ipc::Json   a required key (the next name of the key list)
//   std::optional<T>                                            an optional key (absent or null: none)
//   any T with an ipc::ArgConverter<T> specialisation           a key read by that converter (e.g. a record)
//   app::AppHandle&                                             the application handle (no key)
//   os::SecretStore&, os::Opener&, ... (each of backends.hpp)   that backend, as start-up built it (no key)
//   const CallingWindow&                                        the window of the calling web view (no key)
// The function returns Result<T> or T, T being Unit (replied as null), bool, std::string,
// std::optional<std::string> (none as null) or ipc::Json.
#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "lib/backends.hpp"
#include "platform/app/app_handle.hpp"
#include "platform/ipc/arg_reader.hpp"

namespace tavlo::lib {

enum class Runs { kInPlace, kTask };

struct CallingWindow {
  std::string label;
  GtkWindow* window = nullptr;
};

struct CommandRequest {
  Backends& backends;
  app::AppHandle& app;
  ipc::Invocation& call;
  // Found by the dispatcher on the main thread, which alone may look windows up; null when the calling web view
  // is not the content of a window of ours.
  GtkWindow* calling_window;
};

// The command's body with its arguments already read; runs where the row says.
using BoundCommand = std::function<Result<ipc::Json>()>;
// Reads the arguments in order; the first that fails ends the request with its text.
using CommandBinder = std::function<Result<BoundCommand>(CommandRequest&)>;

struct CommandRow {
  std::string_view name;
  Runs runs;
  CommandBinder bind;
};

namespace detail {

template <typename P>
struct Param {
  static constexpr bool keyed = true;
  using Stored = std::remove_cvref_t<P>;
  static Result<Stored> read(CommandRequest& r, std::string_view key) { return ipc::read_arg<Stored>(r.call, key); }
  static const Stored& pass(const Stored& v) { return v; }
};

template <>
struct Param<app::AppHandle&> {
  static constexpr bool keyed = false;
  using Stored = app::AppHandle*;
  static Result<Stored> read(CommandRequest& r, std::string_view) { return &r.app; }
  static app::AppHandle& pass(Stored v) { return *v; }
};

template <typename B>
requires requires(Backends& all) {
  backend<B>(all);
}
struct Param<B&> {
  static constexpr bool keyed = false;
  using Stored = B*;
  static Result<Stored> read(CommandRequest& r, std::string_view) { return &backend<B>(r.backends); }
  static B& pass(Stored v) { return *v; }
};

template <>
struct Param<const CallingWindow&> {
  static constexpr bool keyed = false;
  using Stored = CallingWindow;
  static Result<Stored> read(CommandRequest& r, std::string_view) {
    if (!r.calling_window)
      return fail("current webview is not a webview window");
    return CallingWindow{r.call.window_label, r.calling_window};
  }
  static const Stored& pass(const Stored& v) { return v; }
};

inline Result<ipc::Json> reply_json(Unit) {
  return ipc::Json(nullptr);
}
inline Result<ipc::Json> reply_json(bool v) {
  return ipc::Json(v);
}
inline Result<ipc::Json> reply_json(std::string v) {
  return ipc::Json(std::move(v));
}
inline Result<ipc::Json> reply_json(ipc::Json v) {
  return v;
}
inline Result<ipc::Json> reply_json(std::optional<std::string> v) {
  return v ? ipc::Json(std::move(*v)) : ipc::Json(nullptr);
}
template <typename T>
Result<ipc::Json> reply_json(Result<T> r) {
  if (!r)
    return Error{r.error()};
  return reply_json(std::move(*r));
}

template <typename... P>
constexpr std::size_t keyed_count() {
  return (std::size_t{0} + ... + (Param<P>::keyed ? 1 : 0));
}

template <typename... P>
constexpr std::array<std::size_t, sizeof...(P)> key_positions() {
  std::array<std::size_t, sizeof...(P)> positions{};
  constexpr bool keyed[] = {Param<P>::keyed..., false};
  std::size_t next = 0;
  for (std::size_t i = 0; i < sizeof...(P); ++i) {
    positions[i] = next;
    if (keyed[i])
      ++next;
  }
  return positions;
}

template <typename R, typename... P, std::size_t K, std::size_t... I>
CommandBinder make_binder(R (*fn)(P...), std::array<std::string_view, K> keys, std::index_sequence<I...>) {
  return [fn, keys](CommandRequest& request) -> Result<BoundCommand> {
    constexpr auto positions = key_positions<P...>();
    auto values = std::make_shared<std::tuple<std::optional<typename Param<P>::Stored>...>>();
    std::string error;
    [[maybe_unused]] const auto read_one = [&](auto index, auto* tag) {
      using Parameter = std::remove_pointer_t<decltype(tag)>;
      constexpr std::size_t i = decltype(index)::value;
      std::string_view key;
      if constexpr (Parameter::keyed)
        key = keys[positions[i]];
      auto value = Parameter::read(request, key);
      if (!value) {
        error = value.error();
        return false;
      }
      std::get<i>(*values).emplace(std::move(*value));
      return true;
    };
    const bool ok = (read_one(std::integral_constant<std::size_t, I>{}, static_cast<Param<P>*>(nullptr)) && ...);
    if (!ok)
      return fail(std::move(error));
    return BoundCommand([fn, values]() { return reply_json(fn(Param<P>::pass(*std::get<I>(*values))...)); });
  };
}

template <typename R, typename... P, std::size_t K>
CommandRow row(std::string_view name, Runs runs, R (*fn)(P...), const std::array<std::string_view, K>& keys) {
  static_assert(K == keyed_count<P...>(), "the key list must name every keyed parameter, in order");
  return CommandRow{name, runs, make_binder(fn, keys, std::index_sequence_for<P...>{})};
}

template <std::size_t K>
std::array<std::string_view, K> key_list(const char* const (&keys)[K]) {
  std::array<std::string_view, K> out;
  for (std::size_t i = 0; i < K; ++i)
    out[i] = keys[i];
  return out;
}

}  // namespace detail

// A command whose body runs on the main thread, replied at once.
template <typename R, typename... P, std::size_t K>
CommandRow in_place(std::string_view name, R (*fn)(P...), const char* const (&keys)[K]) {
  return detail::row(name, Runs::kInPlace, fn, detail::key_list(keys));
}
template <typename R, typename... P>
CommandRow in_place(std::string_view name, R (*fn)(P...)) {
  return detail::row(name, Runs::kInPlace, fn, std::array<std::string_view, 0>{});
}

// A command handed whole to a task: arguments read on a worker, the body on the blocking pool.
template <typename R, typename... P, std::size_t K>
CommandRow on_task(std::string_view name, R (*fn)(P...), const char* const (&keys)[K]) {
  return detail::row(name, Runs::kTask, fn, detail::key_list(keys));
}
template <typename R, typename... P>
CommandRow on_task(std::string_view name, R (*fn)(P...)) {
  return detail::row(name, Runs::kTask, fn, std::array<std::string_view, 0>{});
}

}  // namespace tavlo::lib
