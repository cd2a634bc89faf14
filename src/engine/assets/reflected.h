#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/injection/injectable.h"

namespace Corvane::Engine {

class ContentNode;
class FieldList;

/// A class with designer data: the base of assets and behaviours. Its constructor only sets defaults.
class Reflected : public Object, public Injectable {
public:
    /// Lists the designer's fields, once, for loading, cloning and editing. Lists the base class's first.
    virtual void Fields(FieldList& /*fields*/) {}

    /// Rejects values that are of the right kind but make no sense, through node.Require.
    /// Runs at start-up, when all content has been read.
    virtual void Validate(const ContentNode& /*node*/) const {}
};

/// A piece of content that lives as long as the application. Its name is its file's name.
class Asset : public Reflected {
public:
    /// A set of designer values, which the configuration editor can open. Pictures, sounds, models, materials,
    /// fonts, animations and templates say false: the editor cannot show them.
    static constexpr bool isConfiguration = true;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Takes the asset's data from its file. The assets that it names may not have been read yet.
    virtual void Read(const ContentNode& node);

    /// True when Read wants to see the file's "base" rather than fields merged with the base's.
    virtual bool appliesItsBase() const { return false; }

    /// Derives what it needs from its fields, when all content has been read and validated.
    virtual void OnLoaded() {}

private:
    std::string _name;
};

}  // namespace Corvane::Engine
