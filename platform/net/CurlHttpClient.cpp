/*
 * Runs each GET on a worker thread and hands its result to the main-thread dispatcher. The calling
 * thread starts the worker under the mutex; the worker blocks in perform, queues the callback and
 * raises its finished flag last. That flag lets a later get join the thread without a long wait. A
 * shared stopping flag reaches into running transfers through curl's progress callback, so that
 * destruction need not wait for the full time-out.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// curl_global_init has to run before the first easy handle is made, and call_once keeps clients
// constructed on different threads from running it together.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::size_t received = 0;
    bool capped = false;
    const std::atomic<bool>* stopping = nullptr;
};

// Returning fewer bytes than curl offered makes it stop with CURLE_WRITE_ERROR. The capped flag
// lets perform tell this deliberate stop from a real write failure.
std::size_t discardBody(char* /*data*/, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    transfer.received += bytes;
    if (transfer.received > CurlHttpClient::kBodyCap) {
        transfer.capped = true;
        return 0;  // ends the transfer; the answer's status is already known
    }
    return bytes;
}

// A non-zero return makes curl abort the transfer. Curl calls this repeatedly, also while no data
// arrives, so a stalled request notices the flag too.
int cancelWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

engine::net::HttpResult perform(const std::string& url, double timeoutSeconds,
                                const std::atomic<bool>& stopping) {
    engine::net::HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.connectionError = true;
        result.error = "could not start a request";
        return result;
    }
    Transfer transfer;
    transfer.stopping = &stopping;
    // Curl reads a time-out of 0 as no limit, or as its default for connecting, so the value is
    // kept at 1 ms or more: 2.5 s gives 2500, while 0.0004 s rounds to 0 and becomes 1.
    const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps curl from using signals for time-outs, which do not work in a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is 0; without it cancelWhenStopping would
    // not run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, cancelWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    const bool cappedBody = code == CURLE_WRITE_ERROR && transfer.capped;
    // A body cut off at the cap is treated as a success. For other failures the status decides: 0
    // means no response arrived and counts as a connection error, while a transfer that breaks
    // after the headers keeps its status and carries only the error text.
    if (code != CURLE_OK && !cappedBody) {
        result.error = curl_easy_strerror(code);
        result.connectionError = result.status == 0;
    }
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient(engine::MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {
    initCurlOnce();
}

// The flag is raised before joining, so running transfers abort instead of using up their
// time-outs. Workers do not take the mutex, so holding it across the joins cannot deadlock.
CurlHttpClient::~CurlHttpClient() {
    stopping_->store(true);
    std::lock_guard lock(mutex_);
    for (auto& worker : workers_) worker.thread.join();
}

void CurlHttpClient::pruneFinished() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.finished->load()) return false;
        // Joined before the entry is erased, because destroying or overwriting a joinable
        // std::thread ends the process.
        worker.thread.join();
        return true;
    });
}

void CurlHttpClient::get(const std::string& url, double timeoutSeconds, Done done) {
    std::lock_guard lock(mutex_);
    pruneFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The url and both flags are captured by value, so they outlive this call. The captured this
    // is used for the dispatcher and stays valid because the destructor joins the thread.
    std::thread thread([this, url, timeoutSeconds, done = std::move(done), finished,
                        stopping = stopping_]() mutable {
        engine::net::HttpResult result = perform(url, timeoutSeconds, *stopping);
        if (!stopping->load()) {
            dispatcher_.enqueue(
                [done = std::move(done), result = std::move(result)] { done(result); });
        }
        finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
}

bool InterfaceReachability::reachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    // The loop ends through found rather than by returning, so the list is freed on both outcomes.
    // Entries without an address are passed over, as getifaddrs may report a null ifa_addr.
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        const int family = entry->ifa_addr->sa_family;
        found = up && !loopback && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace platform
