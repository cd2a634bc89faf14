/*
 * Keeps coin animation requests in order of arrival and finds them by target total.
 */
#include "gameplay/coins/animate_coins_gained_service.h"

#include "entity_model/components/list_edits.h"

namespace Corvane {

auto AnimateCoinsGainedService::AddRequest(const Vector3& startPosition, int targetValue) -> AnimateRequest {
    _requests.push_back({startPosition, targetValue});
    return _requests.back();
}

auto AnimateCoinsGainedService::GetRequest(int targetValue) -> std::optional<AnimateRequest> {
    const auto found = std::ranges::find(_requests, targetValue, &AnimateRequest::targetValue);
    if (found == _requests.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    const AnimateRequest request = *found;
    _requests.erase(found);
    return request;
}

// Matches by value, so of several equal requests only the first goes.
void AnimateCoinsGainedService::RemoveRequest(const AnimateRequest& request) { EraseFirst(_requests, request); }

}  // namespace Corvane
