// The real x87 unit as the judge of extended arithmetic (x86 only): each operation run on it
// from a fresh state (FNINIT: 64-bit precision, round to nearest, every exception masked, no
// flag), giving its result and the exception flags of its status word.
#pragma once

#include "extended_cases.h"

namespace x87_oracle {

extended_cases::Outcome Run(extended_cases::Operation operation, const extended_cases::Case& c);

}  // namespace x87_oracle
