// Planted for the include-direction test: a host reaching into the module's side, by a relative
// and an angle-bracket include, beside the shared records it may include.
#include "../panel/face_table.h"
#include <host/elements.h>
#include "../cdu/keypad.h"
#include <panel/face_lookup.h>
#include "resources/resource_ids.h"
