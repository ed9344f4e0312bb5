// String callbacks of the seven displays of the control display unit.
#pragma once

#include "host/elements.h"

double HOSTCALL LeftDisplayText(StringElement* element);
double HOSTCALL RightDisplayText(StringElement* element);
double HOSTCALL WptNumberText(StringElement* element);
double HOSTCALL NorthFlagText(StringElement* element);
double HOSTCALL SouthFlagText(StringElement* element);
double HOSTCALL WestFlagText(StringElement* element);
double HOSTCALL EastFlagText(StringElement* element);
