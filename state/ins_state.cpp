#include "state/ins_state.h"

constinit InsState ins_state{};
