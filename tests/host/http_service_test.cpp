// The HTTP service against a small server on 127.0.0.1: the URL scope on the first request and on every redirect.
#include <gtest/gtest.h>

#include <fstream>

#include "loopback_server.hpp"
#include "platform/services/http/http_service.hpp"
#include "service_test_support.hpp"

namespace {

using namespace tavlo::test;
using tavlo::services::http::HttpService;

// Each test gets its own server, cookie file and service. The server is built by its member
// initializer, before SetUp runs, so its address is known when the service's scope is made; being
// declared earlier than the service, it also outlives it.
class HttpServiceTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    cookies = root / "state" / "com.morvenlab.tavlo" / ".cookies";
    service = make_service();
  }
  // Called again by the cookie test: a second instance shares the scope and the cookie file with
  // the first but no memory.
  std::unique_ptr<HttpService> make_service() {
    return std::make_unique<HttpService>(std::vector<std::string>{server.base() + "/*"}, cookies, thread_executor());
  }
  // Headers travel as an array of [name, value] pairs rather than an object.
  Reply fetch(const std::string& path, Json headers = Json::array()) {
    return call(*service, "fetch", Json{{"url", server.base() + path}, {"headers", std::move(headers)}});
  }

  // Each route gives a status, raw header lines that each end in CRLF, and a body. Most redirects
  // use a relative Location, which has to be resolved against the current URL before the scope can
  // be checked.
  LoopbackServer server{{
      {"/calendar.json", {200, "Content-Type: application/json\r\nX-Feed: weekly\r\n", R"([{"title":"CPI"}])"}},
      {"/moved", {301, "Location: /calendar.json\r\n", ""}},
      {"/hop1", {302, "Location: /hop2\r\n", ""}},
      {"/hop2", {307, "Location: /calendar.json\r\n", ""}},
      {"/away", {302, "Location: http://localhost:1/stolen\r\n", ""}},
      {"/loop", {302, "Location: /loop\r\n", ""}},
      {"/busy", {503, "", "later"}},
      {"/set-cookie", {200, "Set-Cookie: session=abc123; Path=/; Max-Age=3600\r\n", "ok"}},
      {"/echo-cookie", {200, "", "echo"}},
      {"/huge", {200, "", std::string(4096, 'x')}},
  }};
  std::filesystem::path cookies;
  std::unique_ptr<HttpService> service;
};

TEST_F(HttpServiceTest, FetchesAUrlInScopeWithItsHeadersAndBody) {
  const Reply reply = fetch("/calendar.json", Json::array({Json::array({"Accept", "application/json"})}));
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.json["status"], 200);
  // The usual phrase for 200 is "OK", so this shows that the text is taken from the server's
  // status line and not looked up from the number.
  EXPECT_EQ(reply.json["statusText"], "Reason Here");
  EXPECT_EQ(reply.json["url"], server.base() + "/calendar.json");
  EXPECT_EQ(reply.json["body"], R"([{"title":"CPI"}])");
  // Sent as "X-Feed" and expected as "x-feed": header names are given in lower case.
  EXPECT_NE(std::find(reply.json["headers"].begin(), reply.json["headers"].end(), Json::array({"x-feed", "weekly"})),
            reply.json["headers"].end());
  EXPECT_EQ(fetch("/busy").json["status"], 503);  // an HTTP failure status is a reply, not an error
}

TEST_F(HttpServiceTest, RefusesUrlsOutsideTheScopeWithoutContactingThem) {
  // Each URL differs from the allowed base in one respect: host name, scheme, port or form. In the
  // third, the "@" turns the allowed address into user information and makes localhost the real
  // host, so a comparison of leading text would wrongly accept it.
  const struct {
    std::string url;
  } refused[] = {
      {"http://localhost:" + std::to_string(server.port()) + "/calendar.json"},
      {"https://127.0.0.1:" + std::to_string(server.port()) + "/calendar.json"},
      {server.base() + "@localhost/calendar.json"},
      {"http://127.0.0.1:" + std::to_string(server.port() + 1) + "/calendar.json"},
      {"file:///etc/passwd"},
      {"not a url"},
  };
  for (const auto& c : refused) {
    const Reply reply = call(*service, "fetch", Json{{"url", c.url}});
    EXPECT_FALSE(reply.ok) << c.url;
    EXPECT_EQ(reply.error, "url not allowed: " + c.url);
  }
  // An error alone could also come after a request was sent; the empty list shows that the refusal
  // came first.
  EXPECT_TRUE(server.asked().empty());
}

TEST_F(HttpServiceTest, FollowsRedirectsInsideTheScopeAndStopsAtOneThatLeavesIt) {
  // Two hops, 302 and then 307, end at the calendar, and the reply names the final URL rather than
  // the one asked for.
  const Reply moved = fetch("/hop1");
  ASSERT_TRUE(moved.ok) << moved.error;
  EXPECT_EQ(moved.json["status"], 200);
  EXPECT_EQ(moved.json["url"], server.base() + "/calendar.json");

  // The error names the redirect's target, not the URL that was fetched.
  EXPECT_EQ(fetch("/away").error, "url not allowed: http://localhost:1/stolen");
  const Reply loop = fetch("/loop");
  EXPECT_TRUE(loop.error.starts_with("too many redirects")) << loop.error;
  const auto asked = server.asked();
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "/loop"), 11);  // the request and ten redirects
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "/stolen"), 0);
}

TEST_F(HttpServiceTest, KeepsCookiesInTheCookieFileAcrossInstances) {
  ASSERT_TRUE(fetch("/set-cookie").ok);
  ASSERT_TRUE(fetch("/echo-cookie").ok);
  // Just the name and value go back to the server; Path and Max-Age stay with the client.
  EXPECT_EQ(server.last_cookie(), "session=abc123");
  // The first instance is destroyed before the file is read, so the check doesn't depend on when a
  // live service writes its cookies.
  service.reset();
  std::ifstream jar(cookies);
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(jar), {}).find("abc123"), std::string::npos);

  service = make_service();
  // The new instance has made no request that sets a cookie, so the value can come just from the
  // file.
  ASSERT_TRUE(fetch("/echo-cookie").ok);
  EXPECT_EQ(server.last_cookie(), "session=abc123");
}

TEST_F(HttpServiceTest, ABodyOverTheLimitIsAClearErrorAndABodyAtItArrivesWhole) {
  // The last argument is the body limit in bytes, and it is inclusive: the 4096-byte body passes
  // at 4096 and fails at 4095, one byte over.
  service =
      std::make_unique<HttpService>(std::vector<std::string>{server.base() + "/*"}, cookies, thread_executor(), 4096);
  EXPECT_EQ(fetch("/huge").json["body"], std::string(4096, 'x'));
  service =
      std::make_unique<HttpService>(std::vector<std::string>{server.base() + "/*"}, cookies, thread_executor(), 4095);
  const Reply reply = fetch("/huge");
  // An oversized body fails as a whole; it isn't cut short and returned as a success.
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "the response is larger than 4095 bytes: " + server.base() + "/huge");
}

TEST_F(HttpServiceTest, RefusesHeadersThatWouldInjectLines) {
  // The CRLF would end the Accept line and turn the rest of the value into a second header, so the
  // request must be refused before it is sent.
  const Reply reply = fetch("/calendar.json", Json::array({Json::array({"Accept", "x\r\nX-Evil: 1"})}));
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(server.asked().empty());
  // A method is held to the same rule: the space would put "/x" where the request line has its
  // target.
  EXPECT_FALSE(call(*service, "fetch", Json{{"url", server.base() + "/"}, {"method", "GET /x"}}).ok);
}

}  // namespace
