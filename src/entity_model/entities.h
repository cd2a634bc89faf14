#pragma once

// All that a system or a view needs of the entity model.
#include "entity_model/contexts/contexts.h"
#include "entity_model/contexts/system_bases.h"
