#pragma once

#include "app/src/SideActivityLaunch.h"
#include "game/autoplay/Autoplayer.h"

#include <map>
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
    double startupMs = 0.0;  // process start to the first frame of the start scene
    // With --autoplay: the acts the bot won and how it went.
    std::optional<starmane::autoplay::AutoplayRecord> autoplay;
    // The side activities of the run, in the order started.
    std::vector<SideActivityRun> sideActivities;

    // One frame's time of a phase ("components", "physics", …), in milliseconds.
    void addPhaseSample(const std::string& phase, double milliseconds) {
        phases_[phase].push_back(milliseconds);
    }
    // The time one load of a scene took, in milliseconds.
    void addSceneLoad(const std::string& scene, double milliseconds) {
        sceneLoads_[scene].push_back(milliseconds);
    }

    // Returns an error text if the file cannot be written.
    std::optional<std::string> write(const std::string& path) const;

  private:
    std::vector<std::string> errors_;
    std::map<std::string, std::vector<double>> phases_;
    std::map<std::string, std::vector<double>> sceneLoads_;  // in the order loaded
};

}  // namespace starmane::app
