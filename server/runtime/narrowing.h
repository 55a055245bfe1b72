// Narrowing of automation's 32-bit integers to the 16 bits a caller declared.
#pragma once

namespace runtime {

// The same value as a signed 16-bit number; outside -32768 to 32767 the
// overflow error.
short narrow_to_i16(long value);

}  // namespace runtime
