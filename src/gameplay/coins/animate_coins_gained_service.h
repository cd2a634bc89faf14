#pragma once

#include <optional>
#include <vector>

#include "engine/scene/installers.h"

namespace Corvane {

/// Remembers where gained coins should fly from, until the label that counts up to their total asks.
class AnimateCoinsGainedService {
public:
    struct AnimateRequest {
        Vector3 startPosition;
        int targetValue = 0;

        bool operator==(const AnimateRequest&) const = default;
    };

    AnimateRequest AddRequest(const Vector3& startPosition, int targetValue);
    /// Takes out the oldest request with that total.
    std::optional<AnimateRequest> GetRequest(int targetValue);
    void RemoveRequest(const AnimateRequest& request);

private:
    std::vector<AnimateRequest> _requests;
};

class CoinsInstaller : public AssetInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<AnimateCoinsGainedService>().ToSingle(); }
};

}  // namespace Corvane
