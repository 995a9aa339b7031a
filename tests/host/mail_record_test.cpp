/*
 * Pins how decode_mail turns JSON into a Mail or an error text. outcome() flattens either result
 * into one string, so the tables for good and bad records are compared in the same way. Most
 * object cases are derived from the valid full_object() through with() and without().
 */
#include "lib/mail_record.hpp"

#include <gtest/gtest.h>

using tavlo::ipc::Json;

namespace {

// The fields come out in the order of the array form, so decoding an array and flattening it gives
// the input back. Optional fields that are not set show as null.
std::string outcome(const tavlo::Result<tavlo::Mail>& mail) {
  if (!mail)
    return "error: " + mail.error();
  return Json{mail->host,
              mail->port,
              mail->user,
              mail->to,
              mail->subject,
              mail->html,
              mail->pdf_base64 ? Json(*mail->pdf_base64) : Json(),
              mail->pdf_name ? Json(*mail->pdf_name) : Json()}
      .dump();
}

Json full_object() {
  return {{"host", "smtp.example.com"}, {"port", 587},   {"user", "ana@example.com"}, {"to", "luis@example.com"},
          {"subject", "Informe"},       {"html", "<p>"}, {"pdf_base64", "JVBE"},      {"pdf_name", "a.pdf"}};
}

// Takes the object by value, so calls can be nested and the source stays unchanged. A key that is
// not there yet is added.
Json with(Json object, const std::string& key, const Json& value) {
  object[key] = value;
  return object;
}

Json without(Json object, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    object.erase(key);
  return object;
}

}  // namespace

TEST(MailRecord, ReadsTheObjectAndTheEightElementArrayForms) {
  const std::string full =
      R"(["smtp.example.com",587,"ana@example.com","luis@example.com","Informe","<p>","JVBE","a.pdf"])";
  const std::string bare = R"(["smtp.example.com",587,"ana@example.com","luis@example.com","Informe","<p>",null,null])";
  // substr(24) cuts off the 24 characters `["smtp.example.com",587,` so that the cases for the
  // port limits, 0 and 65535, can put their own number in front. An absent PDF key and a null one
  // must give the same result.
  const struct {
    Json value;
    std::string expected;
  } cases[] = {
      {full_object(), full},
      {with(with(full_object(), "pdfBase64", 5), "extra", Json::array()), full},  // unknown keys are ignored
      {without(full_object(), {"pdf_base64", "pdf_name"}), bare},
      {with(with(full_object(), "pdf_base64", nullptr), "pdf_name", nullptr), bare},
      {with(full_object(), "port", 0), R"(["smtp.example.com",0,)" + full.substr(24)},
      {with(full_object(), "port", 65535), R"(["smtp.example.com",65535,)" + full.substr(24)},
      {Json::parse(full), full},
      {Json::parse(bare), bare},
  };
  for (const auto& c : cases)
    EXPECT_EQ(outcome(tavlo::decode_mail(c.value)), c.expected) << c.value.dump();
}

// Missing fields are reported in the record's order: without "to" and "user" the error names
// `user`, although "to" sorts first. For the port, -1 and 65536 are bad values, whereas 1.5 and
// "587" are of the wrong type.
TEST(MailRecord, ABadRecordNamesTheFieldOrTheExpectation) {
  const Json eight = Json::parse(R"(["h",25,"u","t","s","b",null,null])");
  Json six = eight, nine = eight;
  // After the first erase the last element moves down to index 6, so erasing index 6 twice removes
  // both PDF fields.
  six.erase(6);
  six.erase(6);
  nine.push_back(nullptr);
  Json port_as_text = eight;
  port_as_text[1] = "25";
  const struct {
    Json value;
    std::string error;
  } cases[] = {
      {"mail", "invalid type: string \"mail\", expected struct Mail"},
      {5, "invalid type: integer `5`, expected struct Mail"},
      {nullptr, "invalid type: null, expected struct Mail"},
      {six, "invalid length 6, expected struct Mail with 8 elements"},
      {nine, "invalid length 9, expected fewer elements in array"},
      {port_as_text, "invalid type: string \"25\", expected u16"},
      {Json::object(), "missing field `host`"},
      {without(full_object(), {"to", "user"}), "missing field `user`"},
      {without(full_object(), {"html"}), "missing field `html`"},
      {with(full_object(), "port", -1), "invalid value: integer `-1`, expected u16"},
      {with(full_object(), "port", 65536), "invalid value: integer `65536`, expected u16"},
      {with(full_object(), "port", 1.5), "invalid type: floating point `1.5`, expected u16"},
      {with(full_object(), "port", "587"), "invalid type: string \"587\", expected u16"},
      {with(full_object(), "subject", nullptr), "invalid type: null, expected a string"},
      {with(full_object(), "pdf_name", 7), "invalid type: integer `7`, expected a string"},
      // Values are checked in key order (html before port) and before any missing field is reported.
      {with(with(full_object(), "port", -1), "html", false), "invalid type: boolean `false`, expected a string"},
      {with(without(full_object(), {"host"}), "user", 3), "invalid type: integer `3`, expected a string"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(outcome(tavlo::decode_mail(c.value)), "error: " + c.error) << c.value.dump();
}
