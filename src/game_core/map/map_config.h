#pragma once

#include <string>
#include <vector>

#include "common/injection/config_installer.h"

namespace Corvane {

/// Names the scene of one room.
class MapScene : public Asset {
public:
    std::string sceneName;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

/// The rooms in the order of play. A stage with more rooms than these starts over with the first.
class MapConfig : public Asset {
public:
    std::vector<MapScene*> maps;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

class MapInstaller : public ConfigInstaller<MapConfig> {};

}  // namespace Corvane
