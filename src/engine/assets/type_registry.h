#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/reflected.h"

namespace Corvane::Engine {

/// The asset and behaviour classes that content can name, and the kinds of file that become assets.
class TypeRegistry {
public:
    /// Makes the asset for a source file that is not JSON. What the build made from it lies in the baked folder.
    using Importer = std::unique_ptr<Asset> (*)(const std::filesystem::path& source,
                                                const std::filesystem::path& baked);

    /// Content names a class without its namespace.
    template <class T>
    void Add() {
        Add(typeid(T), []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); });
    }

    /// The extension comes with its dot.
    void AddImporter(const std::string& extension, Importer importer) { _importers[extension] = importer; }

    /// Null for a class that was not added.
    std::unique_ptr<Reflected> Create(const std::string& name) const;
    std::unique_ptr<Reflected> Create(const std::type_info& type) const;
    Importer FindImporter(const std::string& extension) const;
    /// Whether a class was added under this name with its namespaces, as "Corvane.PlayerConfig".
    bool HasClass(std::string_view fullName) const { return _fullNames.contains(fullName); }

private:
    using Factory = std::unique_ptr<Reflected> (*)();

    void Add(const std::type_info& type, Factory factory);

    std::unordered_map<std::string, Factory> _byName;
    std::unordered_map<std::type_index, Factory> _byType;
    std::map<std::string, Importer> _importers;
    std::set<std::string, std::less<>> _fullNames;
};

}  // namespace Corvane::Engine
