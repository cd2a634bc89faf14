#pragma once

#include "common/storage/storage_service.h"
#include "engine/injection/container.h"
#include "entity_model/entities.h"

namespace Corvane {

/// A reactive system that writes to the save store.
class StoringSystem : public GameReactiveSystem {
public:
    void Inject(Container& container) override { container.Fill(_storageService); }

protected:
    using GameReactiveSystem::GameReactiveSystem;

    IStorageService* _storageService = nullptr;
};

}  // namespace Corvane
