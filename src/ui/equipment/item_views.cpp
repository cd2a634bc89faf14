/*
 * Fills widgets from an item entity: its stat name, icon, stars and perks. ItemIcon reads the
 * rarity once and hands it on to the stars label, so frame and stars agree.
 */
#include "ui/equipment/item_views.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/rarity.h"
#include "gameplay/perks/perks_config.h"

namespace Corvane {

std::string StatName(const LocalizationService& localization, const EquipmentItem& item) {
    const std::string stat = item.GetStatString();
    // The bare stat string goes along as the text to use when no translation exists.
    return localization.GetLocalizedText("stat_" + stat, stat);
}

void RarityStarsLabel::SetRarity(const Rarity& rarity) { ShowStars(rarity.stars); }

void RarityStarsLabel::OnCreate() {
    object().ForEachInChildren<Image>([this](Image& star) {
        // Stars that are inactive at creation are left out, so they are neither counted nor
        // switched on later.
        if (star.object().isActive()) _stars.emplace_back(&star);
    });
}

void RarityStarsLabel::ShowStars(int count) {
    // With five stars, a count of 3 shows indexes 0 to 2 and hides 3 and 4. A larger count than
    // there are stars shows them all.
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->object().setActive(i < count);
}

void ItemIcon::Fields(FieldList& fields) {
    fields.Require("frameImage", frameImage).Require("itemImage", itemImage);
    fields.Require("rarityStarsLabel", rarityStarsLabel);
}

void ItemIcon::Refresh(const GameEntity& itemEntity) {
    // The entity must have a rarity and an equipment item, as neither is checked.
    const Rarity& rarity = *itemEntity.rarity().value;
    itemImage->sprite = itemEntity.equipmentItem().value->sprite;
    frameImage->sprite = rarity.frameImage;
    rarityStarsLabel->SetRarity(rarity);
}

void PerksDescriptions::Fields(FieldList& fields) { fields.Require("perksDescriptionsLabel", perksDescriptionsLabel); }

void PerksDescriptions::Inject(Container& container) { container.Fill(_perksService); }

void PerksDescriptions::Set(const GameEntity& itemEntity) {
    std::string text;
    _perksService->GetPerksDescriptions(&itemEntity, text);
    perksDescriptionsLabel->setText(std::move(text));
}

}  // namespace Corvane
