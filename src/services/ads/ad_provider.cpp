/*
 * Describes a provider as one line of text and implements the one that logs instead of showing
 * ads. That one ignores the placement and does not check isInitialized().
 */
#include "services/ads/ad_provider.h"

#include "common/logging/cvn_logger.h"
#include "engine/assets/fields.h"

namespace Corvane::Common {

void AdProvider::Fields(FieldList& fields) { fields.Add("providerId", providerId); }

std::string AdProvider::ToString() const {
    // Returning here keeps a provider from being asked about readiness before Initialize() has
    // run.
    if (!_isInitialized) return FormatText("Provider {0}, not initialized", providerId);
    const auto state = [](bool isReady) { return isReady ? "ready" : "not ready"; };
    return FormatText("Provider {0}, interstitial: {1}, rewarded: {2}", providerId, state(IsInterstitialReady()),
                      state(IsRewardedReady()));
}

bool EmptyAdProvider::ProvideInterstitial(const std::string& /*placement*/, const AdCallback& /*callback*/) {
    CvnLogger::Log("Would display an interstitial");
    return true;
}

bool EmptyAdProvider::ProvideRewarded(const std::string& /*placement*/, const AdCallback& callback) {
    CvnLogger::Log("Would display a rewarded ad");
    // The callback runs before this method returns, as if the ad had been watched to its end. The
    // test is needed because calling an empty std::function throws.
    if (callback) callback(true);
    return true;
}

}  // namespace Corvane::Common
