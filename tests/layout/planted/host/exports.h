// Planted for the include-direction test: a shared record declaring the module's own export.
#pragma once

extern "C" {
extern const int Linkage;
}
