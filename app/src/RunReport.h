#pragma once

#include <optional>
#include <string>
#include <vector>

namespace starmane::app {

// The --report JSON: how the run went. Every error logged during the run is listed.
class RunReport {
  public:
    // Starts collecting logged errors.
    RunReport();
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    void addError(std::string error) { errors_.push_back(std::move(error)); }
    const std::vector<std::string>& errors() const { return errors_; }

    long long frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::string scene;

    // Returns an error text if the file cannot be written.
    std::optional<std::string> write(const std::string& path) const;

  private:
    std::vector<std::string> errors_;
};

}  // namespace starmane::app
