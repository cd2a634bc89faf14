#pragma once

#include "services/config_editor/runtime_config_editor.h"

namespace Corvane::Common {

/// A button that shows the value and turns it over.
class BoolDrawer : public ITypeDrawer {
public:
    bool IsSupporting(FieldKind kind) const override { return kind == FieldKind::Bool; }
    void Draw(RuntimeConfigEditor& editor, const Field& field) const override;
};

/// A text box for a number.
class PrimitiveDrawer : public ITypeDrawer {
public:
    bool IsSupporting(FieldKind kind) const override { return kind == FieldKind::Int || kind == FieldKind::Float; }
    void Draw(RuntimeConfigEditor& editor, const Field& field) const override;
};

/// A button that opens an asset, a record or a list.
class SerializableObjectDrawer : public ITypeDrawer {
public:
    bool IsSupporting(FieldKind kind) const override {
        return kind == FieldKind::Asset || kind == FieldKind::Composite;
    }
    void Draw(RuntimeConfigEditor& editor, const Field& field) const override;
};

/// A text box for each component.
class VectorDrawer : public ITypeDrawer {
public:
    bool IsSupporting(FieldKind kind) const override {
        return kind == FieldKind::Vector2 || kind == FieldKind::Vector3;
    }
    void Draw(RuntimeConfigEditor& editor, const Field& field) const override;
};

}  // namespace Corvane::Common
