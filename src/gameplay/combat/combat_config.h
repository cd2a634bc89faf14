#pragma once

#include "common/injection/config_installer.h"

namespace Corvane {

namespace Engine {
class Template;
}

/// How hits are shown.
class CombatConfig : public Asset {
public:
    Template* damageDealtLabel = nullptr;

    void Fields(FieldList& fields) override;
};

class CombatInstaller : public ConfigInstaller<CombatConfig> {};

/// What holds for all weapons.
class WeaponsConfig : public Asset {
public:
    float criticalDmgMultiplier = 1;

    void Fields(FieldList& fields) override;
};

class WeaponsInstaller : public ConfigInstaller<WeaponsConfig> {};

}  // namespace Corvane
