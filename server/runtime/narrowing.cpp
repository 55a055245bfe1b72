#include "server/runtime/narrowing.h"

#include <limits>

#include "server/runtime/automation_error.h"

namespace runtime {

short narrow_to_i16(long value) {
    if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        raise(error_overflow);
    return static_cast<short>(value);
}

}  // namespace runtime
