#pragma once

#include "common/localization/localization_service.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "entity_model/entities.h"

namespace Corvane {

class PerksService;

/// The short label of an item's headline stat, in the player's language where the texts have it.
std::string StatName(const LocalizationService& localization, const EquipmentItem& item);

/// Shows as many of the images below it as a rarity has stars.
class RarityStarsLabel : public Behaviour {
public:
    void SetRarity(const Rarity& rarity);
    void SetNoRarity() { ShowStars(0); }

private:
    void OnCreate() override;
    void ShowStars(int count);

    std::vector<Ref<Image>> _stars;
};

/// An item's picture in the frame of its rarity.
class ItemIcon : public Behaviour {
public:
    Ref<Image> frameImage;
    Ref<Image> itemImage;
    Ref<RarityStarsLabel> rarityStarsLabel;

    void Fields(FieldList& fields) override;
    void Refresh(const GameEntity& itemEntity);
};

/// Has a label list an item's perks.
class PerksDescriptions : public Behaviour {
public:
    Ref<Label> perksDescriptionsLabel;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void Set(const GameEntity& itemEntity);

private:
    PerksService* _perksService = nullptr;
};

}  // namespace Corvane
