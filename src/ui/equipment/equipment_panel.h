/*
 * Keeps two tabs, weapons and armours, that share one container of rows and one slot for the
 * equipped item. Opening one tab always names the other as the one to close. Which tab is open is
 * not stored here but read from a tab button. What differs between the lists, such as the scroll
 * offset and the equipped item, lives in each Tab.
 */
#pragma once

#include "common/behaviours/component_cache.h"
#include "common/pools/object_pool_service.h"
#include "gameplay/items/equipment_item.h"
#include "ui/equipment/equipment_item_panel.h"
#include "ui/equipment/equipment_tab_button.h"
#include "ui/hud/player_display.h"

namespace Corvane {

/// Lists the player's weapons or armours, best first, below a slot with the equipped one.
class EquipmentPanel : public PlayerDisplay, public IEquipmentListener {
public:
    /// The content of a scroll view, with a vertical layout.
    Ref<UIRect> panelsContainer;
    Template* equipmentPanelTemplate = nullptr;
    Ref<EquipmentItemPanel> equippedItemPanel;
    Ref<EquipmentItemPanelAnimation> itemPanelAnimation;
    Ref<SceneObject> emptyListHint;
    Color evenRowColor{0.5f, 0.55f, 0.91f};
    Color oddRowColor{0.42f, 0.46f, 0.80f};

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void OpenWeaponsTab() { OpenTab(_weapons, _armors); }
    void OpenArmorsTab() { OpenTab(_armors, _weapons); }
    void ScrollToPosition(float y);
    void OnEquipment(GameEntity* entity, const std::vector<EntityRef>& items) override;
    /// The row that shows the item, or null.
    EquipmentItemPanel* GetSpawnedPanel(const GameEntity* item) const;

private:
    struct Tab {
        EquipmentType type;
        Ref<EquipmentTabButton> button;
        float scrollPosition = 0;
        EntityRef equipped;
    };

    // Uses player(), so injection has to come before creation.
    void OnCreate() override { player().AddEquipmentListener(this); }
    void OnFirstUpdate() override;

    // The armour button alone decides, so weapons count as open while neither button has been set
    // active.
    Tab& openTab() { return _armors.button->isOpen() ? _armors : _weapons; }
    void OpenTab(Tab& opened, Tab& closed);
    void ShowEquipped(GameEntity* item);
    void FillSlot();
    void UpdatePanels(const std::vector<GameEntity*>& items);
    EquipmentItemPanel& SpawnPanel(GameEntity* item);

    IObjectPoolService* _objectPoolService = nullptr;
    ComponentCache* _componentCache = nullptr;
    // Only the type is set here; the scroll offset starts at 0.
    Tab _weapons{EquipmentType::Weapon};
    Tab _armors{EquipmentType::Armor};
    std::vector<Ref<EquipmentItemPanel>> _spawnedPanels;
};

}  // namespace Corvane
