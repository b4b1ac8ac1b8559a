/*
 * Serves canned HTTP replies from real sockets, so that a client can be tested against success,
 * errors, delay and nonsense without a network. One thread accepts connections and hands each to a
 * worker thread, which reads the request, records it, picks a reply by path and closes the socket.
 * Waits are cut into short slices that watch a shared stop flag or a retry limit, which lets the
 * destructor join the threads promptly. Two mutexes guard the shared lists: one for the workers,
 * one for the recorded requests.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace starmane::testing {

// A tiny HTTP server on 127.0.0.1 for the probe's tests. Paths:
//   /ok      200 with a short body      /missing  404
//   /slow    answers after `slowSeconds` /garbage  not HTTP at all
//   /big     200 with a body far over the client's cap
// Only loopback; every wait is bounded, and the destructor stops and joins everything.
class LoopbackServer {
  public:
    // A plain double read by worker threads, so set it before the first request is sent.
    double slowSeconds = 1.5;

    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port; getsockname below reads back the one chosen.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener_, 16);
        socklen_t length = sizeof(address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the listener and the port are ready for other threads to use.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackServer() {
        // The order matters: once the acceptor is joined, no new worker can appear, and the list
        // can be joined in full. The flag also cuts short a /slow wait.
        stopping_ = true;
        acceptor_.join();
        std::lock_guard lock(mutex_);
        for (auto& worker : workers_) worker.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // An address on loopback where nothing listens.
    static std::string refusedUrl() {
        // Binding reserves a port that is free at this moment; as listen() is never called and the
        // socket is closed, a connection to it is refused.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

  private:
    void acceptLoop() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Wakes at least every 50 ms to look at the stop flag; a blocking accept could hold up
            // the destructor forever.
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        const std::string path = readPath(client);
        std::string reply;
        if (path == "/ok") {
            reply = answer("200 OK", "ok");
        } else if (path == "/big") {
            // 1 << 20 is 1,048,576 bytes.
            reply = answer("200 OK", std::string(1 << 20, 'x'));
        } else if (path == "/slow") {
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(slowSeconds);
            while (!stopping_ && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            reply = answer("200 OK", "late");
        } else if (path == "/garbage") {
            reply = "this is not a web server\r\n\r\n";
        } else {
            reply = answer("404 Not Found", "missing");
        }
        std::size_t sent = 0;
        while (sent < reply.size()) {
            // send may take only part of a large reply, hence the loop. MSG_NOSIGNAL turns a
            // client that has hung up into an error return, where SIGPIPE would end the test
            // process.
            const auto n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }

    static std::string answer(const std::string& status, const std::string& body) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // The request's path; "" for anything unreadable. Bounded in time.
    std::string readPath(int client) {
        std::string request;
        char buffer[1024];
        // A silent client is dropped after 40 polls of 50 ms, about 2 s. Each read uses up a try
        // too, which caps a request at 40 * 1024 bytes.
        for (int tries = 0; tries < 40 && request.find("\r\n\r\n") == std::string::npos; ++tries) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const auto n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, so substr(4, 3) gives "/ok". Without
        // two spaces the request is not recorded, and the empty path gets the 404 reply.
        const auto start = request.find(' ');
        const auto end = start == std::string::npos ? start : request.find(' ', start + 1);
        if (end == std::string::npos) return "";
        {
            std::lock_guard lock(requestsMutex_);
            requests_.push_back(request);
        }
        return request.substr(start + 1, end - start - 1);
    }

  public:
    // Every request as it arrived, headers included (to check what the client sends).
    std::vector<std::string> requests() {
        // Returns a copy, as workers may still be appending. A request is recorded before its
        // reply is sent, so an answered request is already in the list.
        std::lock_guard lock(requestsMutex_);
        return requests_;
    }

  private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    // Separate from mutex_, which the destructor holds while joining: a worker that needed that
    // same lock to record its request would deadlock.
    std::mutex requestsMutex_;
    std::vector<std::string> requests_;
};

}  // namespace starmane::testing
