/*
 * One worker thread takes a connection, answers it and closes it before accepting the next, so
 * requests are handled strictly one by one. The constructor has the listener and its port ready
 * before the thread starts; the destructor raises stopping_, joins, and only then closes the
 * listener. The table and the records of what was asked are shared with the test's thread under
 * mutex_.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for host tests, answering from a table of paths on its own thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavlo::test {

// Answers GET requests from a table of paths; remembers every path asked for and the Cookie header it came with.
class LoopbackServer {
 public:
  struct Answer {
    int status;
    // Pasted in verbatim before Content-Length, so each line must bring its own CRLF.
    std::string extra_headers;  // "Name: value\r\n" lines
    std::string body;
  };

  explicit LoopbackServer(std::map<std::string, Answer> answers = {}) : answers_(std::move(answers)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // sin_port stays 0, which lets the kernel choose a free port; getsockname then reads back
    // which one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // serve() looks at the flag between connections, and within about 50 ms when idle.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
  }
  // Adds or replaces the answer for `path`.
  void answer(const std::string& path, Answer reply) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(reply);
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }
  std::vector<std::string> asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }
  std::string last_cookie() {
    std::lock_guard lock(mutex_);
    return last_cookie_;
  }

 private:
  void serve() {
    while (!stopping_) {
      // The timeout keeps the thread from blocking in accept, where it would not notice stopping_.
      pollfd ready{listener_, POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0)
        continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0)
        continue;
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
          break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      // For "GET /a HTTP/1.1" path_start is 4 and the next space is at 6, which gives the two
      // characters "/a".
      const auto path_start = request.find(' ') + 1;
      const std::string path = request.substr(path_start, request.find(' ', path_start) - path_start);
      std::string cookie;
      // 10 is the length of the searched text, CRLF included. A request without the header resets
      // last_cookie_ to empty.
      if (const auto at = request.find("\r\nCookie: "); at != std::string::npos) {
        cookie = request.substr(at + 10, request.find("\r\n", at + 10) - at - 10);
      }
      Answer chosen{404, "", "not here"};
      {
        // The answer is copied under the lock and sent after it is released, so a slow client does
        // not hold up answer() or asked().
        std::lock_guard lock(mutex_);
        asked_.push_back(path);
        last_cookie_ = cookie;
        if (const auto found = answers_.find(path); found != answers_.end())
          chosen = found->second;
      }
      const std::string reply = "HTTP/1.1 " + std::to_string(chosen.status) + " Reason Here\r\n" +
                                chosen.extra_headers + "Content-Length: " + std::to_string(chosen.body.size()) +
                                "\r\nConnection: close\r\n\r\n" + chosen.body;
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  std::map<std::string, Answer> answers_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::vector<std::string> asked_;
  std::string last_cookie_;
  std::thread thread_;
};

}  // namespace tavlo::test
