/*
 * Loads content in passes over all entries: find the files, create an object for each, read the
 * fields, validate, then announce that loading is done. Because every named asset exists before
 * the first one is read, assets can refer to each other in any order, even in circles. The stage
 * of an entry makes Create and Read run once and exposes the circles that cannot work. Assets
 * defined inside others have no file and pass through the same steps as soon as they are met.
 */
#include "engine/assets/asset_library.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "engine/core/files.h"

namespace Corvane::Engine {
namespace fs = std::filesystem;

namespace {

constexpr int deepestNesting = 100;

// The parser would let the later of two equal keys win without a word.
Json ParseStrictly(const std::string& text, const std::string& file) {
    // One set of keys for each object that is still open. In {"a": {"a": 1}, "a": 2} the inner set
    // is gone when the second outer "a" arrives, so only that one counts as a duplicate.
    std::vector<std::set<std::string>> keys;
    const auto check = [&](int depth, Json::parse_event_t event, Json& value) {
        if (depth > deepestNesting) throw ContentError(file + ": nested too deeply");
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(value.get<std::string>()).second) {
            throw ContentError(fmt::format("{}: {}: the field is given twice", file, value.get<std::string>()));
        }
        return true;
    };
    try {
        return Json::parse(text, check);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with an identifier in square brackets, which is cut off
        // here. A ContentError from the check is no Json::exception and passes through unchanged.
        throw ContentError(fmt::format("{}: broken JSON: {}", file, message.substr(message.find("] ") + 2)));
    }
}

}  // namespace

// The JSON value's destructor is noexcept, but reserves memory, which the checker takes for a throw.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct AssetLibrary::Entry {
    // Creating and Reading mark work under way: meeting one of them again means that an asset is
    // based on itself or needs itself to be read.
    enum class Stage { Found, Creating, Created, Reading, Read };

    std::string name;
    fs::path file;
    ContentSource source;
    std::string path;
    Json json;
    Entry* base = nullptr;
    std::unique_ptr<Asset> asset;
    Stage stage = Stage::Found;
    bool isUsed = false;

    // The node points into this entry, so entries live behind unique_ptr and keep their address
    // while the containers grow.
    ContentNode node() const { return {json, source, path}; }
};

AssetLibrary::AssetLibrary(TypeRegistry types) : _types(std::move(types)) {}

AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::Load(const std::vector<fs::path>& folders, const fs::path& bakedFolder) {
    _bakedFolder = bakedFolder;
    for (const fs::path& folder : folders) Discover(folder);
    for (const auto& [name, entry] : _files) Create(*entry);
    for (const auto& [name, entry] : _files) Read(*entry);
    // Validation waits until here because an object may look at others that were read after it.
    for (const auto& [object, node] : _toValidate) object->Validate(node);
    _toValidate = {};

    for (const auto& [name, entry] : _files) {
        if (!entry->source.isAbstract) _named.push_back(entry->asset.get());
    }
    for (const auto& entry : _inline) {
        if (!entry->source.isAbstract) entry->asset->OnLoaded();
    }
    for (Asset* asset : _named) asset->OnLoaded();
}

void AssetLibrary::Discover(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, error)) {
        const std::string extension = file.path().extension();
        if (file.is_regular_file() && (extension == ".json" || _types.FindImporter(extension))) files.push_back(file);
    }
    if (error) throw ContentError(fmt::format("{}: {}", folder.string(), error.message()));
    std::ranges::sort(files);

    // Starts afresh for each folder: two files of one name clash within a folder, while a later
    // folder replaces the entry of an earlier one.
    std::map<std::string, fs::path> seen;
    for (const fs::path& file : files) {
        const std::string name = file.stem();
        if (const auto [other, isNew] = seen.emplace(name, file); !isNew) {
            throw ContentError(fmt::format("{}: {} has the same name", file.string(), other->second.string()));
        }
        _files[name] = std::make_unique<Entry>(Entry{.name = name, .file = file, .source = {this, file.string()}});
    }
}

void AssetLibrary::Create(Entry& entry) {
    if (entry.stage != Entry::Stage::Found) return;
    entry.stage = Entry::Stage::Creating;
    try {
        if (const TypeRegistry::Importer import = _types.FindImporter(entry.file.extension())) {
            entry.asset = import(entry.file, _bakedFolder);
            entry.asset->setName(entry.name);
            // An imported asset has no JSON fields, so it skips the reading stage.
            entry.stage = Entry::Stage::Read;
            return;
        }
        // An asset defined in place has no file; AddInline has already filled in its JSON.
        if (!entry.file.empty()) entry.json = ParseStrictly(Files::Read(entry.file), entry.source.file);
    } catch (const std::system_error& error) {
        entry.node().Fail(error.what());
    }

    const ContentNode node = entry.node();
    if (const auto base = node.Member("base")) {
        entry.base = &EntryNamedBy(*base);
        // If A is based on B and B on A, creating A starts B, which finds A still in Creating and
        // fails instead of recursing forever.
        if (entry.base->stage == Entry::Stage::Creating) base->Fail("the asset is based on itself");
        Create(*entry.base);
    }
    if (const auto isAbstract = node.Member("abstract")) entry.source.isAbstract = isAbstract->AsBool();

    std::unique_ptr<Reflected> object;
    if (const auto type = node.Member("type")) {
        object = _types.Create(type->AsText());
        if (!dynamic_cast<Asset*>(object.get())) type->Fail(fmt::format("unknown asset type \"{}\"", type->AsText()));
    } else if (entry.base) {
        // The base has been created by now, so its dynamic type is known and serves an asset that
        // gives no type of its own.
        const Asset& baseAsset = *entry.base->asset;
        object = _types.Create(typeid(baseAsset));
    }
    node.Require(object != nullptr, "type", "the field is missing");
    entry.asset.reset(static_cast<Asset*>(object.release()));
    entry.asset->setName(entry.name);
    // These two are used up here and are no fields of the asset. The "base" stays, since Read
    // still needs it.
    entry.json.erase("type");
    entry.json.erase("abstract");
    entry.stage = Entry::Stage::Created;
}

void AssetLibrary::Read(Entry& entry) {
    if (entry.stage != Entry::Stage::Created) return;
    entry.stage = Entry::Stage::Reading;
    if (entry.base && !entry.asset->appliesItsBase()) {
        // The base is read first, so that a mistake in it is reported for its own file.
        ResolveAndRead(*entry.node().Member("base"));
        entry.json.erase("base");
        // The asset's own fields win and objects merge member by member: {"size": {"x": 1, "y":
        // 2}} patched with {"size": {"y": 5}} gives x 1 and y 5. Lists are replaced whole, and a
        // null removes the field. This must come before the asset reads, as its nodes point into
        // the JSON.
        Json merged = entry.base->json;
        merged.merge_patch(entry.json);
        entry.json = std::move(merged);
    }
    entry.asset->Read(entry.node());
    ValidateLater(*entry.asset, entry.node());
    entry.stage = Entry::Stage::Read;
}

AssetLibrary::Entry& AssetLibrary::EntryNamedBy(const ContentNode& node) {
    const auto entry = _files.find(node.AsText());
    if (entry == _files.end()) node.Fail(fmt::format("there is no asset \"{}\"", node.AsText()));
    entry->second->isUsed = true;
    return *entry->second;
}

AssetLibrary::Entry& AssetLibrary::AddInline(const ContentNode& node) {
    Entry& entry = *_inline.emplace_back(std::make_unique<Entry>());
    entry.name = fmt::format("{}.{}", fs::path(node.source().file).stem().string(), node.path());
    // Takes over the owner's abstract flag too, so what an abstract asset defines in place is
    // neither validated nor told that it is loaded, unless it sets "abstract" itself.
    entry.source = node.source();
    entry.path = node.path();
    // A copy, because Create and Read remove and merge fields, which must not change the owner's
    // JSON.
    entry.json = node.json();
    Create(entry);
    Read(entry);
    return entry;
}

// The asset may still be unread on return; callers may keep the reference but should use
// ResolveAndRead when they need its fields.
Asset& AssetLibrary::Resolve(const ContentNode& node) {
    if (node.isObject()) return *AddInline(node).asset;
    const Entry& entry = EntryNamedBy(node);
    if (entry.source.isAbstract) node.Fail(fmt::format("\"{}\" is abstract and only serves as a base", entry.name));
    return *entry.asset;
}

Asset& AssetLibrary::ResolveAndRead(const ContentNode& node) {
    if (node.isObject()) return *AddInline(node).asset;
    Entry& entry = EntryNamedBy(node);
    // Happens when, say, an asset defines one in place that is based on the asset itself: its
    // fields would be needed before they are complete.
    if (entry.stage == Entry::Stage::Reading) node.Fail(fmt::format("\"{}\" contains itself", entry.name));
    Read(entry);
    return *entry.asset;
}

Asset* AssetLibrary::ReadEarly(std::string_view name) {
    Asset* asset = FindNamed(name);
    // FindNamed has found the entry, so the second search cannot miss.
    if (asset) Read(*_files.find(name)->second);
    return asset;
}

void AssetLibrary::ValidateLater(const Reflected& object, const ContentNode& node) {
    // The stored node outlives this call, so it lets go of the finder; naming a scene object
    // through it fails.
    if (!node.source().isAbstract) _toValidate.emplace_back(&object, node.WithFinder(nullptr));
}

Asset* AssetLibrary::FindNamed(std::string_view name) {
    const auto entry = _files.find(name);
    if (entry == _files.end() || entry->second->source.isAbstract) return nullptr;
    entry->second->isUsed = true;
    return entry->second->asset.get();
}

std::vector<std::string> AssetLibrary::UnusedAssets() {
    std::vector<std::string> names;
    // An entry counts as used once a reference, a base or a search by name has reached it, so the
    // answer depends on what has been asked for so far.
    for (const auto& [name, entry] : current()._files) {
        if (!entry->isUsed) names.push_back(name);
    }
    return names;
}

void AssetLibrary::FailMissing(const std::type_info& type, std::string_view name) {
    throw ContentError(fmt::format("The content has no {} named \"{}\"", TypeName(type), name));
}

}  // namespace Corvane::Engine
