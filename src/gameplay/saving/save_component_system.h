#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "common/storage/storage_service.h"
#include "engine/injection/container.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Keeps one component stored as an object under a key, for as long as an entity has it, and asks for a write on
/// every change. The JSON library must be able to convert the component.
template <class TEntity, class TComponent>
class SaveComponentSystem final : public ReactiveSystem<TEntity> {
public:
    SaveComponentSystem(Contexts& contexts, Context<TEntity>& context, ComponentMatcher<TEntity> component,
                        std::string saveKey)
        : ReactiveSystem<TEntity>(context, {component.AddedOrRemoved()}),
          _contexts(contexts),
          _componentIndex(component.index),
          _saveKey(std::move(saveKey)) {}

    void Inject(Container& container) override { container.Fill(_storageService); }

    int GetComponentIDX() const { return _componentIndex; }

private:
    void Execute(std::span<TEntity* const> entities) override {
        const auto holder =
            std::ranges::find_if(entities, [this](const TEntity* each) { return each->HasComponent(_componentIndex); });
        if (holder == entities.end()) {
            _storageService->DeleteKey(_saveKey);
        } else {
            _storageService->SetObject(_saveKey, *static_cast<TComponent*>((*holder)->GetComponent(_componentIndex)));
        }
        _contexts.game.setSaveRequest(true);
    }

    Contexts& _contexts;
    int _componentIndex;
    std::string _saveKey;
    IStorageService* _storageService = nullptr;
};

}  // namespace Corvane
