#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/names.h"
#include "engine/assets/fields.h"
#include "engine/render/tool_gui.h"
#include "engine/scene/installers.h"

namespace Corvane::Common {

class RuntimeConfigEditor;

/// Draws the fields of some kinds.
class ITypeDrawer {
public:
    virtual ~ITypeDrawer() = default;
    virtual bool IsSupporting(FieldKind kind) const = 0;
    /// Draws what follows the field's name in its row.
    virtual void Draw(RuntimeConfigEditor& editor, const Field& field) const = 0;
};

/// The editor's background colours.
class ToolSkin : public Asset {
public:
    Color group;
    Color help;
    Color tooltip;

    void Fields(FieldList& fields) override;
};

/// Lets a tester change configuration assets, in memory, while the game stands still. It is open while it is enabled.
class RuntimeConfigEditor : public ToolWindow {
public:
    struct Tooltip {
        static constexpr float displayTime = 3;

        std::string text;
        double endTime = 0;
    };

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnToolGui() override;

    void Show();
    void Close();
    /// Opens an asset, or a null one, one level deeper.
    void Select(Asset* asset, std::string name);
    /// Opens a record or a list one level deeper.
    void Select(const Field& composite);

    /// A text box that writes every valid number into the value at once.
    template <class Number>
    static void DrawPrimitiveInputField(Number& value, float width);
    void AddTip(Tooltip tip) { _tip = std::move(tip); }
    static float scaleFactor();

protected:
    void OnCreate() override;

private:
    struct Selection {
        std::string name;
        Asset* asset = nullptr;
        FieldList fields;
    };

    void DrawRootButtons();
    void DrawBreadcrumb();
    void DrawObject(const FieldList& fields);
    void DrawTip();

    ToolSkin* _skin = nullptr;
    std::vector<Asset*> _configFies;
    std::vector<ITypeDrawer*> _drawers;
    std::vector<Selection> _path;
    std::optional<Tooltip> _tip;
};

/// Binds the assets that the editor offers, and its drawers.
class RuntimeConfigEditorInstaller : public AssetInstaller {
public:
    std::vector<Asset*> configFiles;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common
