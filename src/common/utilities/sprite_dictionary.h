#pragma once

#include "common/names.h"
#include "engine/render/texture.h"
#include "engine/scene/installers.h"

namespace Corvane::Common {

/// Sprites that code picks by an id.
class SpriteDictionary : public Asset {
public:
    struct Entry {
        std::string id;
        const Sprite* sprite = nullptr;

        void Fields(FieldList& fields);
    };

    void Fields(FieldList& fields) override;

    /// Null for an id that is not listed.
    const Sprite* GetById(std::string_view id) const;

private:
    std::vector<Entry> _list;
};

/// Binds a SpriteDictionary.
class SpriteDictionaryInstaller : public AssetInstaller {
public:
    SpriteDictionary* dictionary = nullptr;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common
