#pragma once

namespace Corvane {

struct IdComponent;

/// An entity of a context whose entities are numbered.
class IIdEntity {
public:
    virtual IdComponent& id() const = 0;
    virtual bool hasId() const = 0;
    virtual void AddId(int newValue) = 0;
    virtual void ReplaceId(int newValue) = 0;
    virtual void RemoveId() = 0;

protected:
    ~IIdEntity() = default;
};

}  // namespace Corvane
