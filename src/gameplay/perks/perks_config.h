#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/injection/config_installer.h"
#include "gameplay/perks/perk.h"

namespace Corvane {

/// The perks that items roll from, and that saved perk names are looked up in.
class PerksConfig : public Asset {
public:
    bool canItemPerkDuplicate = false;
    std::vector<Perk*> perks;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    /// Null for an unknown name, as an old or damaged save may hold.
    Perk* GetPerkByName(std::string_view name) const;
    /// Fewer when there are not that many to be had. The list lasts until the next call.
    const std::vector<Perk*>& GetRandomPerks(int count);

private:
    std::vector<Perk*> _ans;
};

/// Puts an item's perks into words.
class PerksService : public Injectable {
public:
    void Inject(Container& container) override { container.Fill(_perksConfig); }

    /// Writes a line for each kind of perk, with its entries summed, and returns the number of lines.
    int GetPerksDescriptions(const GameEntity* itemEntity, std::string& description) const;

private:
    PerksConfig* _perksConfig = nullptr;
};

class PerksInstaller : public ConfigInstaller<PerksConfig> {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane
