/*
 * Keeps the equipment screen in step with the player's items, one equipment type at a time. A
 * change of items or of tab goes through OnEquipment, which sorts the items, gives the equipped
 * one to the slot, and matches pooled rows to the rest. _spawnedPanels holds the rows in use, and
 * the tabs remember their scroll position and the item last shown as equipped.
 */
#include "ui/equipment/equipment_panel.h"

#include "engine/widgets/scroll_view.h"
#include "gameplay/items/rarity.h"

namespace Corvane {
namespace {

std::vector<GameEntity*> BestFirst(const std::vector<EntityRef>& items, EquipmentType type) {
    std::vector<GameEntity*> list;
    for (const EntityRef& item : items) {
        if (item && item->equipmentItem().value->EquipmentType() == type) list.push_back(item.get());
    }
    // Compares stars first and level second, highest first: 3 stars at level 1 comes before 2
    // stars at level 9. The stable sort keeps equal items in the order of the player's list.
    std::ranges::stable_sort(list, std::greater(), [](const GameEntity* item) {
        return std::pair(item->rarity().value->stars, item->level().value);
    });
    return list;
}

}  // namespace

void EquipmentPanel::Fields(FieldList& fields) {
    fields.Require("panelsContainer", panelsContainer).Require("equipmentPanelTemplate", equipmentPanelTemplate);
    fields.Require("weaponsTabButton", _weapons.button).Require("armorsTabButton", _armors.button);
    fields.Require("equippedItemPanel", equippedItemPanel).Require("itemPanelAnimation", itemPanelAnimation);
    fields.Add("emptyListHint", emptyListHint).Add("evenRowColor", evenRowColor).Add("oddRowColor", oddRowColor);
}

void EquipmentPanel::Inject(Container& container) {
    container.Fill(_contexts, _componentCache);
    _objectPoolService = &container.Resolve<IObjectPoolService>("UI");
}

void EquipmentPanel::ScrollToPosition(float y) {
    // Otherwise a scroll still gliding could carry the list away from the new position.
    if (auto* view = panelsContainer->object().FindInParents<ScrollView>()) view->StopMovement();
    panelsContainer->setAnchoredPosition({panelsContainer->anchoredPosition().x, y});
}

void EquipmentPanel::OnEquipment(GameEntity* /*entity*/, const std::vector<EntityRef>& items) {
    std::vector<GameEntity*> list = BestFirst(items, openTab().type);
    const auto equipped = std::ranges::find_if(list, &GameEntity::isEquipped);
    // Comes before UpdatePanels, which removes the row of a newly equipped item, the place its
    // flight starts from.
    ShowEquipped(equipped == list.end() ? nullptr : *equipped);
    if (equipped != list.end()) list.erase(equipped);
    UpdatePanels(list);
}

EquipmentItemPanel* EquipmentPanel::GetSpawnedPanel(const GameEntity* item) const {
    const auto row = std::ranges::find(_spawnedPanels, item, [](const auto& panel) { return panel->entity(); });
    return row == _spawnedPanels.end() ? nullptr : row->get();
}

void EquipmentPanel::OnFirstUpdate() {
    _weapons.button->button().clicked.Add(*this, [this] { OpenWeaponsTab(); });
    _armors.button->button().clicked.Add(*this, [this] { OpenArmorsTab(); });
    OpenWeaponsTab();
}

void EquipmentPanel::OpenTab(Tab& opened, Tab& closed) {
    opened.button->SetActive(true);
    closed.button->SetActive(false);
    // Read before the next line moves the container that both tabs share.
    closed.scrollPosition = panelsContainer->anchoredPosition().y;
    ScrollToPosition(opened.scrollPosition);
    if (player().hasEquipment()) OnEquipment(&player(), player().equipment().items);
}

void EquipmentPanel::ShowEquipped(GameEntity* item) {
    const EntityRef previous = std::exchange(openTab().equipped, item);
    // There is a flight only when the tab already had another item equipped and the new one still
    // has a row. A first filling, a tab reopened with the same item, or an emptied slot goes
    // straight to FillSlot.
    const EquipmentItemPanel* row = item && previous && previous.get() != item ? GetSpawnedPanel(item) : nullptr;
    if (!row) return FillSlot();
    // The old item stays in the slot during the flight, now without its upgrade gain.
    equippedItemPanel->ShowStat(false);
    itemPanelAnimation->Animate(row->color(), row->transform().position(), *item, [this] { FillSlot(); });
}

// Asks the tab rather than the flight for the item: the other tab may have been opened meanwhile.
void EquipmentPanel::FillSlot() {
    GameEntity* item = openTab().equipped.get();
    equippedItemPanel->object().setActive(item != nullptr);
    if (item) equippedItemPanel->Init(item);
}

void EquipmentPanel::UpdatePanels(const std::vector<GameEntity*>& items) {
    std::erase_if(_spawnedPanels, [&](const Ref<EquipmentItemPanel>& row) {
        if (std::ranges::count(items, row->entity()) > 0) return false;
        // Must come before the row goes back to the pool, or it would stay registered with its old
        // item and the player's coins.
        row->RemoveComponentListeners();
        _objectPoolService->Destroy(row->object());
        return true;
    });

    for (int i = 0; i < std::ssize(items); ++i) {
        EquipmentItemPanel* row = GetSpawnedPanel(items[i]);
        if (!row) row = &SpawnPanel(items[i]);
        // Set for kept rows too, since their place may have changed. _spawnedPanels stays in the
        // order of spawning, and the sibling index gives the order on screen.
        row->SetColor(i % 2 == 0 ? evenRowColor : oddRowColor);
        row->object().setSiblingIndex(i);
    }
    if (emptyListHint) emptyListHint->setActive(items.empty());
    panelsContainer->RebuildLayout();
}

EquipmentItemPanel& EquipmentPanel::SpawnPanel(GameEntity* item) {
    SceneObject& row = _objectPoolService->Create(*equipmentPanelTemplate);
    row.SetParent(&panelsContainer->object());
    // A pooled row may bring a position and scale from its earlier use.
    row.transform().setLocalPosition({});
    row.transform().setLocalScale(Vector3(1));

    EquipmentItemPanel& panel = *_spawnedPanels.emplace_back(_componentCache->GetComponent<EquipmentItemPanel>(row));
    panel.Init(item);
    return panel;
}

}  // namespace Corvane
