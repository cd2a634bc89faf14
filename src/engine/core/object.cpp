/*
 * Gives each Object a slot in parallel tables, which a Ref checks to learn whether its target
 * still lives, and spells type names for messages. A slot is reused after its object dies, but its
 * generation has moved on by then.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvane::Engine {

constinit std::vector<std::uint32_t> Object::_generations;
constinit std::vector<Object*> Object::_objects;
constinit std::vector<std::uint32_t> Object::_freeSlots;

namespace {

std::string Demangled(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter; on failure the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return full ? full.get() : type.name();
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangled(type);
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "A::List<B::Item>" gives "List<B::Item>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string FullTypeName(const std::type_info& type) {
    const std::string name = Demangled(type);
    std::string dotted;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool isScope = name.compare(i, 2, "::") == 0;
        dotted += isScope ? '.' : name[i];
        if (isScope) ++i;
    }
    return dotted;
}

Object::Object() {
    static int lastInstanceId = 0;
    _instanceId = ++lastInstanceId;
    if (_freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(_objects.size());
        _objects.emplace_back();
        _generations.push_back(1);
    } else {
        _slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _objects[_slot] = this;
}

Object::~Object() {
    _objects[_slot] = nullptr;
    // Refs to the dead object hold the old number and stay empty even when the slot is taken
    // again.
    ++_generations[_slot];
    _freeSlots.push_back(_slot);
}

}  // namespace Corvane::Engine
