#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Common::GUI {

/// Has the button on its object open a web address.
class OpenURLButton : public Behaviour {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    std::string _url;
};

}  // namespace Corvane::Common::GUI
