#pragma once

#include <string>
#include <vector>

namespace trevale {

// Something that the configuration lacks for a mode to run.
struct ReadinessIssue {
    std::string summary;
    std::string detail;

    bool operator==(const ReadinessIssue&) const = default;
};

struct ModeReadiness {
    bool ready = true;  // exactly when there is no issue
    std::vector<ReadinessIssue> issues;

    bool operator==(const ModeReadiness&) const = default;
};

}  // namespace trevale
