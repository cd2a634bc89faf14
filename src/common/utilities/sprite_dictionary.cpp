#include "common/utilities/sprite_dictionary.h"

#include "engine/assets/fields.h"

namespace Corvane::Common {

void SpriteDictionary::Entry::Fields(FieldList& fields) { fields.Require("id", id).Require("sprite", sprite); }

void SpriteDictionary::Fields(FieldList& fields) { fields.Add("list", _list); }

const Sprite* SpriteDictionary::GetById(std::string_view id) const {
    const auto entry = std::ranges::find(_list, id, &Entry::id);
    return entry == _list.end() ? nullptr : entry->sprite;
}

void SpriteDictionaryInstaller::Fields(FieldList& fields) { fields.Require("dictionary", dictionary); }

void SpriteDictionaryInstaller::InstallBindings(Container& container) {
    container.Bind<SpriteDictionary>().ToInstance(*dictionary);
}

}  // namespace Corvane::Common
