// Runs the shared SQL contract table (tests/contract/sql_cases.json) through the SQL service.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/sql/sql_service.hpp"
#include "service_test_support.hpp"

namespace {

using tavlo::services::sql::SqlService;
using namespace tavlo::test;

Json load_cases() {
  std::ifstream file(std::string(TAVLO_SOURCE_DIR) + "/tests/contract/sql_cases.json");
  return Json::parse(file)["cases"];
}

class SqlContract : public TempHome {};

TEST_F(SqlContract, EveryCaseOfTheSharedTable) {
  const Json cases = load_cases();
  ASSERT_FALSE(cases.empty());
  int index = 0;
  for (const Json& contract_case : cases) {
    const std::string name = contract_case["name"];
    SCOPED_TRACE(name);
    SqlService service(root / ("case" + std::to_string(++index)), thread_executor());
    int step_number = 0;
    for (const Json& step : contract_case["steps"]) {
      ++step_number;
      const Reply reply = call(service, step["call"].get<std::string>(), step["args"]);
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
