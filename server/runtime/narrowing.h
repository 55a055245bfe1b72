// Narrowing of automation's 32-bit integers to the 16 bits a caller declared.
#pragma once

namespace runtime {

[[noreturn]] void raise_overflow();

// The same value as a signed 16-bit number; outside -32768 to 32767 the
// overflow error. Inline: it stands on the quickest call of the library.
inline short narrow_to_i16(long value) {
    if (value < -32768 || value > 32767) raise_overflow();
    return static_cast<short>(value);
}

}  // namespace runtime
