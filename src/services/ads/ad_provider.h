/*
 * Declares what a source of ads must offer: queries for support and readiness, and display
 * requests that take a placement and a callback. The base class holds the identity, the events and
 * the initialized flag, while derived classes supply the answers and the display. EmptyAdProvider
 * fulfils the contract without any ad network.
 */
#pragma once

#include <functional>
#include <string>

#include "common/events/better_event.h"
#include "engine/scene/behaviour.h"
#include "entity_model/components/field_types.h"

namespace Corvane::Common {

/// Told whether the advertisement was watched to its end.
using AdCallback = std::function<void(bool)>;

/// The occasions on which an advertisement can be shown.
namespace AdPlacements {
// AdService passes this one for its interstitials, because ShowInterstitial() takes no placement
// from the caller.
constexpr const char* defaultPlacement = "default";
constexpr const char* addQuest = "AddQuest";
constexpr const char* replaceQuest = "ReplaceQuest";
constexpr const char* doubleCoins = "DoubleCoins";
constexpr const char* initialOffer = "InitialOffer";
constexpr const char* reviveAd = "Revive";
constexpr const char* dailyCurrencyAd = "DailyCurrency";
constexpr const char* interstitial = "Interstitial";
constexpr const char* doubleQuestsReward = "DoubleQuestsReward";
}  // namespace AdPlacements

/// A source of advertisements.
class AdProvider : public Behaviour {
public:
    using AdType = Corvane::AdType;
    using AdStatus = Corvane::AdStatus;

    std::string providerId;
    // Handlers receive the provider along with the ad type, so one handler can listen to several
    // providers and still tell which of them ran out.
    BetterEvent<AdType, AdProvider&> NoMoreAds;
    BetterEvent<> OnRewardedVideoLoaded;

    void Fields(FieldList& fields) override;
    virtual std::string ToString() const;

    bool isInitialized() const { return _isInitialized; }
    // The flag is private, so an override has to call this base version. Otherwise isInitialized()
    // stays false and ToString() keeps describing the provider as not initialized.
    virtual void Initialize() { _isInitialized = true; }
    virtual bool IsSupported(AdType type) const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool ProvideInterstitial(const std::string& placement, const AdCallback& callback) = 0;
    virtual bool ProvideRewarded(const std::string& placement, const AdCallback& callback) = 0;

protected:
    void CallNoMoreAds(AdType type) { NoMoreAds.Invoke(type, *this); }

private:
    bool _isInitialized = false;
};

/// Is always ready, and only logs what it would show.
class EmptyAdProvider : public AdProvider {
public:
    bool IsSupported(AdType /*type*/) const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedReady() const override { return true; }
    bool ProvideInterstitial(const std::string& placement, const AdCallback& callback) override;
    bool ProvideRewarded(const std::string& placement, const AdCallback& callback) override;
};

}  // namespace Corvane::Common
