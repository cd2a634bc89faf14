#include "engine/ecs/component_type.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

template <class Test>
int IndexWhere(std::span<const ComponentType> types, Test test) {
    const auto found = std::ranges::find_if(types, test);
    return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

}  // namespace

int ContextInfo::IndexOfComponentType(const std::type_info& type) const {
    return IndexWhere(componentTypes, [&](const ComponentType& candidate) { return *candidate.id == type; });
}

int ContextInfo::IndexOfComponentType(std::string_view fullName) const {
    return IndexWhere(componentTypes, [&](const ComponentType& candidate) { return candidate.fullName == fullName; });
}

std::vector<int> ContextInfo::IndicesOfComponentTypes(std::span<const std::type_info* const> types) const {
    std::vector<int> indices;
    for (const std::type_info* type : types) indices.push_back(IndexOfComponentType(*type));
    return indices;
}

ComponentCopy::ComponentCopy(const ComponentType& type, const void* component)
    : _type(&type), _values(type.copy(component), type.destroy) {}

bool ComponentCopy::operator==(const ComponentCopy& other) const {
    return *_type->id == *other._type->id && _type->equal(_values.get(), other._values.get());
}

ComponentPool::~ComponentPool() {
    for (void* instance : _instances) _type->destroy(instance);
}

void ComponentPool::Prewarm(int count) {
    if (_type->sharedFlag) return;
    for (int i = 0; i < count; ++i) AddInstance();
}

void* ComponentPool::AddInstance() { return _instances.emplace_back(_type->create()); }

}  // namespace Corvane::Engine
