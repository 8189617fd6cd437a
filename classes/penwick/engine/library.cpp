#include "classes/penwick/engine/library.h"

#include "classes/penwick/engine/renderingengine.h"
#include "host/core/registry.h"

namespace classes {

void register_engine()
{
    host::register_classes<renderingengine>();
}

} // namespace classes
