#include "numeric/x87mode.h"

namespace
{

// Precision control (bits 8-9) and rounding control (bits 10-11).
constexpr std::uint16_t kModeBits = 0x0F00;
// A 64-bit significand (0b11) and rounding to nearest (0b00).
constexpr std::uint16_t kExtendedToNearest = 0x0300;

} // namespace

std::uint16_t x87ControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

void loadX87ControlWord(std::uint16_t word)
{
    // The memory clobber keeps the compiler from moving loads and stores of figures across.
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

void setX87Mode()
{
    loadX87ControlWord(
        static_cast<std::uint16_t>((x87ControlWord() & ~kModeBits) | kExtendedToNearest));
}

bool x87ModeIsSet()
{
    return (x87ControlWord() & kModeBits) == kExtendedToNearest;
}
