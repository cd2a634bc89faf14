/*
 * Looks up component classes in a context's table, copies and compares values through the function
 * pointers of their type, and makes pooled instances in growing blocks. A pool's list points to
 * the spare instances while its blocks own the memory, so an instance never moves once made.
 */
#include "engine/ecs/component_type.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

/// The first block of a pool holds this many instances, and each next one twice as many as the last, up to the most.
constexpr int firstBlockInstances = 16;
constexpr int mostBlockInstances = 1024;

int InstancesInBlock(std::size_t blockIndex) {
    // Block 0 holds 16 instances, block 1 holds 32, and 16 << 6 = 1024 reaches the most at block
    // 6. Testing the index first keeps the shift from overflowing for large ones.
    return blockIndex >= 6 ? mostBlockInstances : std::min(firstBlockInstances << blockIndex, mostBlockInstances);
}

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

// Needs a serializable type, whose copy and destroy are not null. Copies of this object share one
// heap value.
ComponentCopy::ComponentCopy(const ComponentType& type, const void* component)
    : _type(&type), _values(type.copy(component), type.destroy) {}

bool ComponentCopy::operator==(const ComponentCopy& other) const {
    // The classes are compared first, since equal casts both pointers to its own class.
    return *_type->id == *other._type->id && _type->equal(_values.get(), other._values.get());
}

ComponentPool::~ComponentPool() {
    // Ends just the instances in the list, while _blocks still holds their memory.
    for (void* instance : _instances) _type->destruct(instance);
}

void ComponentPool::FreeBlock::operator()(std::byte* block) const {
    ::operator delete[](block, std::align_val_t(alignment));
}

void ComponentPool::Prewarm(int count) {
    if (_type->sharedFlag) return;
    for (int i = 0; i < count; ++i) AddInstance();
}

void* ComponentPool::AddInstance() {
    // Emptiness is tested first, because size() - 1 would wrap around without a block.
    if (_blocks.empty() || _madeInLastBlock == InstancesInBlock(_blocks.size() - 1)) AddBlock();
    // sizeof is a multiple of the alignment, so instances side by side are all aligned.
    void* place = _blocks.back().get() + _type->size * static_cast<std::size_t>(_madeInLastBlock);
    _type->construct(place);
    ++_madeInLastBlock;
    return _instances.emplace_back(place);
}

void ComponentPool::AddBlock() {
    const std::size_t bytes = _type->size * static_cast<std::size_t>(InstancesInBlock(_blocks.size()));
    auto* block = static_cast<std::byte*>(::operator new[](bytes, std::align_val_t(_type->alignment)));
    _blocks.emplace_back(block, FreeBlock{_type->alignment});
    _madeInLastBlock = 0;
}

}  // namespace Corvane::Engine
