#pragma once

#include "common/injection/config_installer.h"

namespace Corvane {

namespace Engine {
class Sprite;
}

/// How rare an item is: the number of its perks, and how the screens dress it.
class Rarity : public Asset {
public:
    int perks = 0;
    int stars = 0;
    Sprite* frameImage = nullptr;
    Color color;
    Color highlightColor;

    void Fields(FieldList& fields) override;
    const std::string& ToString() const { return name(); }
};

/// A rarity and its weight in a draw.
struct RarityChance {
    Rarity* rarity = nullptr;
    int chance = 0;

    void Fields(FieldList& fields);
};

class RaritiesConfig : public Asset {
public:
    std::vector<Rarity*> rarities;

    void Fields(FieldList& fields) override;
    /// Null for an unknown name.
    Rarity* GetRarityByName(std::string_view name) const;
};

class RaritiesInstaller : public ConfigInstaller<RaritiesConfig> {};

}  // namespace Corvane
