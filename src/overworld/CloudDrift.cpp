// Drift and wrap of a cloud and the part of its picture that is on screen.
#include "overworld/CloudDrift.h"

#include <cstdlib>

namespace {
// The last screen column a cloud may cover; column 319 always stays clear.
constexpr int lastCloudColumn = 319;
} // namespace

CloudDrift makeCloudDrift(int x, int y, float speed, bool small) {
    return CloudDrift{float(x), speed, y, small ? 30 : 60, small ? 14 : 28};
}

void driftCloud(CloudDrift& cloud) {
    if (cloud.x <= float(-cloud.width)) {
        cloud.x = 319.0f;
    } else if (cloud.x >= 320.0f) {
        cloud.x = float(1 - cloud.width);
    } else {
        cloud.x = cloud.x + cloud.speed;
    }
}

CloudSpan visibleCloudSpan(const CloudDrift& cloud) {
    const float x = cloud.x;
    const int xi = int(x);
    if (x < 0.0f) {
        if (x < float(-cloud.width)) return CloudSpan{0, 0, 0};
        return CloudSpan{std::abs(xi), cloud.width - std::abs(xi), 0};
    }
    if (x <= float(lastCloudColumn - cloud.width)) return CloudSpan{0, cloud.width, xi};
    if (x < 320.0f) return CloudSpan{0, lastCloudColumn - xi, xi};
    return CloudSpan{0, 0, 0};
}
