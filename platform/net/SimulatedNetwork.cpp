/*
 * Answers GET requests from a table of scripted results instead of a network. A request is
 * resolved as soon as it is made and stored with its due time; beginFrame then delivers what has
 * come due, so callbacks do not run inside get.
 */
#include "platform/net/SimulatedNetwork.h"

#include <algorithm>

namespace platform {

void SimulatedNetwork::get(const std::string& url, double timeoutSeconds, Done done) {
    const auto scripted = answers.find(url);
    Answer answer = scripted == answers.end() ? Answer{} : scripted->second;
    // Being down replaces the result but keeps the scripted delay, and a request marked never
    // still gets no callback.
    if (!up) answer.result = {true, 0, "Network is unreachable"};
    if (answer.never) return;
    // A slow answer ends at the time-out, as a real client's would.
    if (answer.after > timeoutSeconds) {
        answer = {timeoutSeconds, {true, 0, "Timeout was reached"}, false};
    }
    pending_.push_back({engine_.time().realTime() + answer.after, answer.result, std::move(done)});
}

void SimulatedNetwork::beginFrame() {
    const double now = engine_.time().realTime();
    // Requests still waiting stay in front and due ones move to the back, both in the order they
    // were made. The due ones leave pending_ before any callback runs, so a callback may call get
    // again without upsetting the loop.
    const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                           [now](const Pending& p) { return p.at > now; });
    std::vector<Pending> answered(std::make_move_iterator(due),
                                  std::make_move_iterator(pending_.end()));
    pending_.erase(due, pending_.end());
    for (auto& p : answered) p.done(p.result);
}

}  // namespace platform
