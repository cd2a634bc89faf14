#pragma once

#include "common/names.h"
#include "engine/assets/fields.h"
#include "engine/widgets/ui_rect.h"

namespace Corvane {

/// A layout element with one text and one number, which content sets as "string-attr" and "int-attr".
class ListsInColumnsElement : public Widget {
public:
    std::string stringAttr = "default_value";
    int intAttr = 2;

    void Fields(FieldList& fields) override { fields.Add("string-attr", stringAttr).Add("int-attr", intAttr); }
};

}  // namespace Corvane
