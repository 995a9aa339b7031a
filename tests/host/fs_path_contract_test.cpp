// Runs the shared file and path contract table (tests/contract/fs_path_cases.json) through the fs and path services.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "contract_table.hpp"
#include "platform/os/folders.hpp"
#include "platform/services/fs/fs_scope.hpp"
#include "platform/services/fs/fs_service.hpp"
#include "platform/services/path/path_service.hpp"
#include "test_channels.hpp"

namespace {

using tavlo::services::fs::FsService;
using tavlo::services::path::PathService;
using namespace tavlo::test;

// A call whose payload is the step's bytes, its arguments beside them, as write_file travels.
Reply bytes_call(tavlo::services::Service& service, const std::string& command, const Json& args, const Json& bytes) {
  tavlo::ipc::Invocation call;
  call.command = "plugin:" + std::string(service.name()) + "|" + command;
  // The table writes bytes as a JSON array of numbers, which becomes the raw payload here.
  call.body = bytes.get<tavlo::ipc::Bytes>();
  call.bytes_args = args;
  call.window_label = "main";
  std::promise<Reply> done;
  call.respond = [&done](tavlo::Result<tavlo::ipc::Value> outcome) {
    Reply reply;
    reply.ok = outcome.ok();
    if (!outcome)
      reply.error = outcome.error();
    done.set_value(reply);
  };
  // False means the service does not know the command and will not reply. Waiting on the future
  // would then hang, so the error reply is made here.
  if (!service.handle(command, call))
    return Reply{false, {}, {}, "Command " + call.command + " not found"};
  return wait_reply(done.get_future());
}

// Without what depends on the moment or the file system: every mtime, a folder's size.
Json steady(Json described) {
  described.erase("mtime");
  // Defaults to false, so an object without isDirectory keeps its size. Both erase and value need
  // an object, so the entries of a listing must be objects.
  if (described.value("isDirectory", false))
    described.erase("size");
  return described;
}

// The reply as the table writes it: bytes as {bytes}, listings by name, no times, no folder sizes.
Json comparable(const Reply& reply) {
  // An empty payload looks the same as no payload, so an empty file's reply is compared by its
  // JSON part.
  if (!reply.bytes.empty())
    return Json{{"bytes", reply.bytes}};
  if (reply.json.is_object())
    return steady(reply.json);
  if (!reply.json.is_array())
    return reply.json;
  Json listing = Json::array();
  for (const Json& entry : reply.json)
    listing.push_back(steady(entry));
  // The system gives folder entries in no fixed order.
  std::sort(listing.begin(), listing.end(), [](const Json& a, const Json& b) { return a["name"] < b["name"]; });
  return listing;
}

class FsPathContract : public TempHome {};

TEST_F(FsPathContract, EveryCaseOfTheSharedTable) {
  const Json cases = load_contract_cases("fs_path_cases.json");
  ASSERT_FALSE(cases.empty());
  int index = 0;
  for (const Json& contract_case : cases) {
    const std::string name = contract_case["name"];
    SCOPED_TRACE(name);
    // Each case gets a fresh home, case1, case2 and so on, so files left by one cannot change
    // another. The variable has to be set before app_data_dir is asked.
    const std::filesystem::path home = root / ("case" + std::to_string(++index)), outside = home / "outside";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::filesystem::path data = tavlo::os::app_data_dir();
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(outside);
    // Something real to find outside the data folder, so that a step refused there is not merely
    // failing on a missing file.
    std::ofstream(outside / "secret.txt") << "secret";
    const std::map<std::string, std::string> folders = {{"$DATA", data.string()}, {"$OUTSIDE", outside.string()}};
    tavlo::acl::PathScope scope = tavlo::services::fs::app_data_scope(data);
    TestChannels channels;
    // The services live for the whole case, and a step may rely on the files or state that earlier
    // steps left behind.
    FsService fs_service(scope, channels);
    PathService path_service;
    int step_number = 0;
    for (const Json& step : contract_case["steps"]) {
      ++step_number;
      const std::string call_name = step["call"];
      // "fs|read_dir" goes to the file service as "read_dir"; a name with another prefix goes to
      // the path service.
      const bool on_fs = call_name.starts_with("fs|");
      // The two services are different types, so one branch is cast to the base for the
      // conditional to have a common type.
      tavlo::services::Service& service = on_fs ? static_cast<tavlo::services::Service&>(fs_service) : path_service;
      const std::string command = call_name.substr(call_name.find('|') + 1);
      // $DATA and $OUTSIDE in the table stand for this case's real folders, in the arguments and
      // in the expected reply alike.
      const Json args = with_folders(step["args"], folders);
      const Reply reply =
          step.contains("bytes") ? bytes_call(service, command, args, step["bytes"]) : call(service, command, args);
      // A successful read_files packs several files into one payload, which has to be unpacked
      // before comparing. A failed one has just its error.
      const Json replied = command == "read_files" && reply.ok ? file_reads(reply.bytes) : comparable(reply);
      expect_reply(reply, with_folders(step["expect"], folders), replied,
                   name + ", step " + std::to_string(step_number) + " (" + call_name + ")");
    }
  }
}

}  // namespace
