#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/assets/type_registry.h"
#include "engine/core/service.h"

namespace Corvane::Engine {

/// All content, read and checked at start-up. An asset file is a JSON object with a "type", or with a "base" that
/// names another asset whose fields it overrides.
class AssetLibrary : public Service<AssetLibrary> {
public:
    explicit AssetLibrary(TypeRegistry types);
    ~AssetLibrary();

    /// Reads every file below the folders; a file of a later folder replaces its namesake. Throws ContentError.
    void Load(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& bakedFolder);

    /// The asset of that name, or null when there is none of that class.
    template <class T = Asset>
    static T* Find(std::string_view name) {
        return dynamic_cast<T*>(current().FindNamed(name));
    }

    /// The asset of that name; throws ContentError when there is none of that class.
    template <class T>
    static T& Get(std::string_view name) {
        T* asset = Find<T>(name);
        if (!asset) FailMissing(typeid(T), name);
        return *asset;
    }

    /// Every asset of a class that has a file of its own, by name.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        for (Asset* asset : current()._named) {
            if (T* match = dynamic_cast<T*>(asset)) found.push_back(match);
        }
        return found;
    }

    /// The names of the assets that no other asset names and that nobody has asked for by name.
    static std::vector<std::string> UnusedAssets();

    static const TypeRegistry& types() { return current()._types; }
    static const std::filesystem::path& bakedFolder() { return current()._bakedFolder; }

    /// For readers of content: the asset that a value names or defines in place.
    Asset& Resolve(const ContentNode& node);
    /// For readers of content: like Resolve, but the asset has been read on return. One that needs itself fails.
    Asset& ResolveAndRead(const ContentNode& node);
    /// For readers of content: the asset of that name, read ahead of its turn, or null.
    Asset* ReadEarly(std::string_view name);
    /// For readers of content: has Validate called when everything is read. The node's value must last until then.
    void ValidateLater(const Reflected& object, const ContentNode& node);

private:
    struct Entry;

    [[noreturn]] static void FailMissing(const std::type_info& type, std::string_view name);
    Asset* FindNamed(std::string_view name);
    void Discover(const std::filesystem::path& folder);
    Entry& EntryNamedBy(const ContentNode& node);
    Entry& AddInline(const ContentNode& node);
    void Create(Entry& entry);
    void Read(Entry& entry);

    TypeRegistry _types;
    std::filesystem::path _bakedFolder;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _files;
    std::vector<std::unique_ptr<Entry>> _inline;
    std::vector<Asset*> _named;
    std::vector<std::pair<const Reflected*, ContentNode>> _toValidate;
};

}  // namespace Corvane::Engine
