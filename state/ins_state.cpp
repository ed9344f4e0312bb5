// The unit's one state record, at its initial values.
#include "state/ins_state.h"

constinit InsState ins_state{};
