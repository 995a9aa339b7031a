#pragma once
// Reading the shared contract tables (tests/contract/*.json) and checking a reply against a step's expectation.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "service_test_support.hpp"

namespace tavlo::test {

inline Json load_contract_cases(const std::string& file_name) {
  std::ifstream file(std::string(TAVLO_SOURCE_DIR) + "/tests/contract/" + file_name);
  return Json::parse(file)["cases"];
}

// Puts the case's folders in place of their names ($DATA, ...) in every text of `value`.
inline Json with_folders(Json value, const std::map<std::string, std::string>& folders) {
  if (value.is_structured()) {
    for (auto& item : value)
      item = with_folders(std::move(item), folders);
  } else if (value.is_string()) {
    std::string text = value.get<std::string>();
    for (const auto& [name, folder] : folders) {
      for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + folder.size())) {
        text.replace(at, name.size(), folder);
      }
    }
    value = text;
  }
  return value;
}

// A reply meets {error: text} when it failed with an error containing that text, any other expectation when it
// succeeded with exactly that JSON value.
inline void expect_reply(const Reply& reply, const Json& expect, const Json& replied, const std::string& where) {
  if (expect.is_object() && expect.contains("error")) {
    EXPECT_FALSE(reply.ok) << where << ": replied " << replied.dump();
    EXPECT_NE(reply.error.find(expect["error"].get<std::string>()), std::string::npos)
        << where << ": error was " << reply.error;
  } else {
    EXPECT_TRUE(reply.ok) << where << ": " << reply.error;
    EXPECT_EQ(replied, expect) << where;
  }
}

}  // namespace tavlo::test
