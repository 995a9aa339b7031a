// Runs the shared SQL contract table (tests/contract/sql_cases.json) through the SQL service.
#include <gtest/gtest.h>

#include <map>

#include "contract_table.hpp"
#include "platform/services/fs/fs_scope.hpp"
#include "platform/services/sql/sql_service.hpp"

namespace {

using tavlo::services::sql::SqlService;
using namespace tavlo::test;

class SqlContract : public TempHome {};

TEST_F(SqlContract, EveryCaseOfTheSharedTable) {
  const Json cases = load_contract_cases("sql_cases.json");
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(cases.empty());
  int index = 0;
  for (const Json& contract_case : cases) {
    const std::string name = contract_case["name"];
    SCOPED_TRACE(name);
    // Each case gets sibling folders of its own, such as case1, case1-picked and case1-outside, so
    // no files carry over. The last two are created here, so a refusal for the outside folder
    // can't come from it being absent.
    const std::filesystem::path data = root / ("case" + std::to_string(++index)), picked = data.string() + "-picked",
                                outside = data.string() + "-outside";
    std::filesystem::create_directories(picked);
    std::filesystem::create_directories(outside);
    tavlo::acl::PathScope scope = tavlo::services::fs::app_data_scope(data);
    scope.allow(picked.string());
    scope.allow(picked.string() + "/**");
    const std::map<std::string, std::string> folders = {
        {"$DATA", data.string()}, {"$PICKED", picked.string()}, {"$OUTSIDE", outside.string()}};
    // One service lives through all steps of a case, so a later step can use what an earlier one
    // loaded. It refers to scope, which is declared before it and outlives it.
    SqlService service(data, thread_executor(),
                       [&scope](const std::filesystem::path& file) { return scope.allows(file); });
    int step_number = 0;
    for (const Json& step : contract_case["steps"]) {
      ++step_number;
      // Waits for the reply, so steps never overlap.
      const Reply reply = call(service, step["call"].get<std::string>(), with_folders(step["args"], folders));
      expect_reply(reply, step["expect"], reply.json, name + ", step " + std::to_string(step_number));
    }
  }
}

}  // namespace
