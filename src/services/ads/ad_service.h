/*
 * Separates the request for an ad from the decision to show it. Callers use IAdService, AdService
 * passes each call on to the injected IAdFlowController, and the controller's bool answer goes
 * back unchanged. AdService keeps no ad state of its own.
 */
#pragma once

#include "engine/injection/container.h"
#include "services/ads/ad_provider.h"

namespace Corvane {
namespace Common {

/// Decides when which advertisement is shown. The game has none, so it shows no advertisements.
class IAdFlowController {
public:
    virtual ~IAdFlowController() = default;

    virtual void SignToAdEvents(std::function<void()> started, AdCallback ended) = 0;
    virtual void AdEnded(const std::string& id, AdType type, AdStatus status, const std::string& placement) = 0;
    virtual void AdStarted(AdType type) = 0;
    virtual void AdReady(AdType type) = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    virtual bool RequestRewardedAd(const std::string& placement, const AdCallback& callback) = 0;
    virtual void NotifyRoundFinished(int score = 0) = 0;
    virtual bool ShouldDisplayGameOverInterstitial() const = 0;
    virtual bool ShouldDisplayFirstGameOverInterstitial() const = 0;
    virtual bool ShouldDisplayStartupInterstitial() const = 0;
    virtual bool TriggerInterstitial(const std::string& placement, const AdCallback& callback) = 0;
};

// The narrow view of ads for game code: readiness and the two display requests, without the
// controller's round and event notices.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual bool IsAdReady(AdType type) const = 0;
    // The default callback belongs to this interface alone. The overrides in AdService declare
    // none, so a call made through an AdService pointer must pass a callback, even an empty one.
    virtual bool ShowInterstitial(const AdCallback& callback = {}) = 0;
    virtual bool ShowRewardedAd(const std::string& placement, const AdCallback& callback = {}) = 0;
};

}  // namespace Common

/// Shows advertisements through the bound IAdFlowController.
class AdService : public IAdService, public Injectable {
public:
    void Inject(Container& container) override { container.Fill(_adFlowController); }

    bool IsAdReady(AdType type) const override { return _adFlowController->IsAdReady(type); }

    bool ShowInterstitial(const AdCallback& callback) override {
        return _adFlowController->TriggerInterstitial(AdPlacements::defaultPlacement, callback);
    }

    bool ShowRewardedAd(const std::string& placement, const AdCallback& callback) override {
        return _adFlowController->RequestRewardedAd(placement, callback);
    }

private:
    // Not owned, and null until Inject() has filled it. The forwarding methods use it without a
    // test, so injection must come before the first call.
    IAdFlowController* _adFlowController = nullptr;
};

}  // namespace Corvane
