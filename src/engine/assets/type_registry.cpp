/*
 * Keeps a factory for each added class under both its type and its short name, so that an object
 * can be made from either, and importers by file extension.
 */
#include "engine/assets/type_registry.h"

namespace Corvane::Engine {

void TypeRegistry::Add(const std::type_info& type, Factory factory) {
    // Adding a class again ends here without effect. Without this test first, the repeat would
    // reach the name check below and throw as if two classes shared a name.
    if (!_byType.emplace(type, factory).second) return;
    _fullNames.insert(FullTypeName(type));
    if (!_byName.emplace(TypeName(type), factory).second) {
        throw std::logic_error("Two registered classes are named " + TypeName(type));
    }
}

std::unique_ptr<Reflected> TypeRegistry::Create(const std::string& name) const {
    const auto factory = _byName.find(name);
    return factory == _byName.end() ? nullptr : factory->second();
}

std::unique_ptr<Reflected> TypeRegistry::Create(const std::type_info& type) const {
    const auto factory = _byType.find(type);
    return factory == _byType.end() ? nullptr : factory->second();
}

TypeRegistry::Importer TypeRegistry::FindImporter(const std::string& extension) const {
    const auto importer = _importers.find(extension);
    return importer == _importers.end() ? nullptr : importer->second;
}

}  // namespace Corvane::Engine
