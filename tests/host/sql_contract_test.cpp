// Runs the shared SQL contract table (tests/contract/sql_cases.json) through the SQL service.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/services/fs/fs_scope.hpp"
#include "platform/services/sql/sql_service.hpp"
#include "service_test_support.hpp"

namespace {

using tavlo::services::sql::SqlService;
using namespace tavlo::test;

Json load_cases() {
  std::ifstream file(std::string(TAVLO_SOURCE_DIR) + "/tests/contract/sql_cases.json");
  return Json::parse(file)["cases"];
}

// Puts the case's folders in place of $DATA, $PICKED and $OUTSIDE in every text of `args`.
Json with_folders(Json args, const std::map<std::string, std::string>& folders) {
  if (args.is_structured()) {
    for (auto& item : args) item = with_folders(std::move(item), folders);
  } else if (args.is_string()) {
    std::string text = args.get<std::string>();
    for (const auto& [name, folder] : folders) {
      for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + folder.size())) {
        text.replace(at, name.size(), folder);
      }
    }
    args = text;
  }
  return args;
}

class SqlContract : public TempHome {};

TEST_F(SqlContract, EveryCaseOfTheSharedTable) {
  const Json cases = load_cases();
  ASSERT_FALSE(cases.empty());
  int index = 0;
  for (const Json& contract_case : cases) {
    const std::string name = contract_case["name"];
    SCOPED_TRACE(name);
    const std::filesystem::path data = root / ("case" + std::to_string(++index)), picked = data.string() + "-picked",
                                outside = data.string() + "-outside";
    std::filesystem::create_directories(picked);
    std::filesystem::create_directories(outside);
    tavlo::acl::PathScope scope = tavlo::services::fs::app_data_scope(data);
    scope.allow(picked.string());
    scope.allow(picked.string() + "/**");
    const std::map<std::string, std::string> folders = {
        {"$DATA", data.string()}, {"$PICKED", picked.string()}, {"$OUTSIDE", outside.string()}};
    SqlService service(data, thread_executor(), [&scope](const std::filesystem::path& file) { return scope.allows(file); });
    int step_number = 0;
    for (const Json& step : contract_case["steps"]) {
      ++step_number;
      const Reply reply = call(service, step["call"].get<std::string>(), with_folders(step["args"], folders));
      const Json& expect = step["expect"];
      const bool wants_error = expect.is_object() && expect.contains("error");
      const std::string where = name + ", step " + std::to_string(step_number);
      if (wants_error) {
        EXPECT_FALSE(reply.ok) << where << ": replied " << reply.json.dump();
        EXPECT_NE(reply.error.find(expect["error"].get<std::string>()), std::string::npos)
            << where << ": error was " << reply.error;
      } else {
        EXPECT_TRUE(reply.ok) << where << ": " << reply.error;
        EXPECT_EQ(reply.json, expect) << where;
      }
    }
  }
}

}  // namespace
