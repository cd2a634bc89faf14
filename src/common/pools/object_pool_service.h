#pragma once

#include <string>
#include <vector>

#include "common/names.h"
#include "engine/scene/template.h"

namespace Corvane::Common {

/// How many objects of one template to make before play.
struct Prewarm {
    Template* template_ = nullptr;
    int count = 0;
    bool changeParentOnDisable = true;

    void Fields(FieldList& fields);
};

struct ManagerPrewarm {
    std::string managerId;
    std::vector<Prewarm> prewarm;

    void Fields(FieldList& fields);
};

/// What each pool service makes at start-up, by the id that it is bound under.
class PrewarmConfig : public Asset {
public:
    std::vector<ManagerPrewarm> managerPrewarms;

    void Fields(FieldList& fields) override;
    /// Null for an id that is not listed.
    const std::vector<Prewarm>* GetPrewarm(std::string_view managerId) const;
};

/// Hands out scene objects by template and takes them back. Each object goes back exactly once.
class IObjectPoolService {
public:
    virtual ~IObjectPoolService() = default;

    virtual SceneObject& Create(const Template& source, const Vector3& position, const Quaternion& rotation) = 0;
    SceneObject& Create(const Template& source) { return Create(source, {}, {}); }
    virtual void Destroy(SceneObject& object) = 0;
    virtual void Prewarm(const Template& source, int count) = 0;
    virtual void Prewarm(const PrewarmConfig& config) = 0;
};

}  // namespace Corvane::Common
