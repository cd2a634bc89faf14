#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/ecs/entity.h"
#include "engine/ecs/matcher.h"
#include "engine/ecs/row_set.h"

namespace Corvane::Engine {

class CollectorBase;

/// The part of a Group that does not depend on the entity class.
class GroupBase {
public:
    explicit GroupBase(const MatchRule& rule) : _rule(rule) {}
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase();

    int count() const { return _count; }
    bool isEmpty() const { return _count == 0; }
    bool Contains(const Entity* entity) const { return _memberRows.Has(entity->_row); }

protected:
    /// A position among the members. While one exists, members keep their places.
    class Cursor {
    public:
        explicit Cursor(const GroupBase& group) : _group(&group), _end(group._members.size()) {
            ++_group->_cursorCount;
            SkipGaps();
        }
        Cursor(const Cursor& other) : _group(other._group), _position(other._position), _end(other._end) {
            ++_group->_cursorCount;
        }
        Cursor& operator=(const Cursor& other) {
            if (this == &other) return *this;
            ++other._group->_cursorCount;
            --_group->_cursorCount;
            _group = other._group;
            _position = other._position;
            _end = other._end;
            return *this;
        }
        ~Cursor() { --_group->_cursorCount; }

        bool isAtEnd() const { return _position == _end; }
        Entity* entity() const { return _group->_members[_position]; }
        void Advance() {
            ++_position;
            SkipGaps();
        }

    private:
        void SkipGaps() {
            while (!isAtEnd() && !entity()) ++_position;
        }

        const GroupBase* _group;
        std::size_t _position = 0;
        std::size_t _end;
    };

    Entity* Single() const;

private:
    friend class CollectorBase;
    friend class ContextBase;
    friend class Entity;

    static constexpr int absent = -1;

    void Resize(int rowCapacity);
    void Update(Entity& entity);
    void Add(Entity& entity);
    void Remove(Entity& entity);
    void CloseGapsIfWorthwhile();

    MatchRule _rule;
    /// In order of entry. One that leaves makes a gap, which is closed later.
    std::vector<Entity*> _members;
    /// By entity row.
    std::vector<int> _positions;
    /// The same, as one bit each, for asking who is a member.
    RowSet _memberRows;
    std::vector<CollectorBase*> _addedCollectors;
    std::vector<CollectorBase*> _removedCollectors;
    int _count = 0;
    mutable int _cursorCount = 0;
};

/// The live set of the entities that match a matcher, in the order in which they came to match. Its context owns it.
/// It may be walked while entities change: the walk skips those that leave before their turn and those that enter.
template <class E>
class Group final : public GroupBase {
public:
    class Iterator {
    public:
        using value_type = E*;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const Group& group) : _cursor(group) {}

        E* operator*() const { return static_cast<E*>(_cursor.entity()); }
        Iterator& operator++() {
            _cursor.Advance();
            return *this;
        }
        void operator++(int) { _cursor.Advance(); }
        bool operator==(std::default_sentinel_t) const { return _cursor.isAtEnd(); }

    private:
        Cursor _cursor;
    };

    using GroupBase::GroupBase;

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// Null when the group is empty; throws when it holds several.
    E* GetSingleEntity() const { return static_cast<E*>(Single()); }

    /// Fills the buffer with the present members, in place of what it held.
    std::vector<E*>& GetEntities(std::vector<E*>& buffer) const {
        buffer.clear();
        for (E* entity : *this) buffer.push_back(entity);
        return buffer;
    }

    std::vector<E*> GetEntities() const {
        std::vector<E*> entities;
        GetEntities(entities);
        return entities;
    }
};

}  // namespace Corvane::Engine
