#pragma once

#include <functional>
#include <string>

namespace engine::net {

struct HttpResult {
    // The request never got an answer: refused, unresolved, timed out, cancelled.
    bool connectionError = false;
    // 0 when there was no answer.
    long status = 0;
    std::string error;

    bool httpError() const { return status >= 400; }
    bool succeeded() const { return !connectionError && !httpError() && error.empty(); }
};

// HTTP GET off the main thread. The answer's body is never kept (callers only need to know
// that an answer came); no cookies are stored or sent. `done` runs exactly once, on the main
// thread (through the engine's dispatcher), unless the client is destroyed first.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    using Done = std::function<void(const HttpResult&)>;
    virtual void get(const std::string& url, double timeoutSeconds, Done done) = 0;
};

// The operating system's view of the network: is any interface up that could reach it.
class NetworkReachability {
  public:
    virtual ~NetworkReachability() = default;
    virtual bool reachable() const = 0;
};

}  // namespace engine::net
