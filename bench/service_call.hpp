#pragma once
// Calls one command of a platform service and waits for its JSON reply; a failed call ends the benchmark.
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string_view>

#include "platform/services/service.hpp"

inline tavlo::ipc::Json call(tavlo::services::Service& service, std::string_view command, tavlo::ipc::Json args) {
  std::promise<tavlo::ipc::Json> reply;
  tavlo::ipc::Invocation invocation;
  invocation.body = std::move(args);
  invocation.respond = [&](tavlo::Result<tavlo::ipc::Value> outcome) {
    if (!outcome) {
      std::fprintf(stderr, "error: %s\n", outcome.error().c_str());
      std::exit(1);
    }
    reply.set_value(std::get<tavlo::ipc::Json>(*outcome));
  };
  service.handle(command, invocation);
  return reply.get_future().get();
}
