#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvane::Engine {

constinit std::vector<std::uint32_t> Object::_generations;
constinit std::vector<Object*> Object::_objects;
constinit std::vector<std::uint32_t> Object::_freeSlots;

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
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
    ++_generations[_slot];
    _freeSlots.push_back(_slot);
}

}  // namespace Corvane::Engine
