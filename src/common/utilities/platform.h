#pragma once

#include <string>
#include <vector>

#include "common/names.h"
#include "engine/host/device.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Common {

namespace OpenURL {

inline void Open(const std::string& url) { Device::OpenUrl(url); }

/// Opens an application's page in the store.
inline void RateUs(const std::string& id) { Open("market://details?id=" + id); }

}  // namespace OpenURL

/// Switches its object on or off on the listed platforms, and the other way on all others.
class PlatformEnable : public Behaviour {
public:
    std::vector<Platform> platforms;
    bool enable = false;

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
};

/// Marks the object that holds the developer tools.
class DevTools : public Behaviour {};

}  // namespace Corvane::Common
