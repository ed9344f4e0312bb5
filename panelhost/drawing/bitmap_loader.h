// The bitmaps of a loaded module, by resource id, as pictures.
#pragma once

#include <cstdint>
#include <string>

#include "host/panel_interface.h"
#include "panelhost/drawing/picture.h"

// The bitmap resource `id` of the module; on failure an empty picture and `error` says why.
Picture LoadModuleBitmap(ResourceHandle module, std::uint32_t id, std::string& error);
