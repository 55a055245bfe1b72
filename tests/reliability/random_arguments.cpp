/*
 * Fills a set of VARIANTs with random values for late-bound calls and can tell afterwards whether
 * a call altered them. The constructor makes each argument through one of two makers; both take
 * their values from fill and put the targets of references in one shared deque. When the last
 * argument is made, arguments and targets are copied, and the later check compares bytes with
 * those copies. Every choice is drawn from the caller's generator, so the order of draws decides
 * what a given seed produces.
 */
#include "reliability/random_arguments.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace reliability {

namespace {

// Types a VARIANT holds by value, the invalid ones among them. VT_RECORD is
// left out: without a real IRecordInfo the platform's own copy crashes.
constexpr VARTYPE value_types[] = {
    VT_EMPTY, VT_NULL, VT_I2,   VT_I4,  VT_R4,   VT_R8,  VT_CY,   VT_DATE,  VT_BSTR, VT_DISPATCH,
    VT_ERROR, VT_BOOL, VT_UNKNOWN, VT_DECIMAL, VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8,
    VT_INT,   VT_UINT, VT_VOID, VT_HRESULT, VT_LPWSTR, 0x0FFF,
};

// Types that may stand behind VT_BYREF.
constexpr VARTYPE referenced_types[] = {
    VT_I2,   VT_I4,  VT_R4,  VT_R8,  VT_CY,  VT_DATE, VT_BSTR, VT_DISPATCH, VT_ERROR, VT_BOOL,
    VT_VARIANT, VT_UNKNOWN, VT_DECIMAL, VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT,
};

// The texts reach past the numeric types as well as into them: "32768" is one above the largest
// VT_I2, the long row of nines is beyond 64 bits, and "ace" is no number.
constexpr const wchar_t* texts[] = {
    L"12", L"-1", L"51", L"52", L"ace", L"", L"1e9", L"  7 ", L"&H10", L"32768", L"7.5", L"True",
    L"99999999999999999999999999999999",
};

// Compares bit patterns, not values, so a NaN equals its own copy, which a comparison of doubles
// would deny.
bool same_bytes(const VARIANT& a, const VARIANT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

random_arguments::random_arguments(std::mt19937& random, int count, const std::array<IDispatch*, 2>& objects,
                                   bool plausible)
    : random_(random), objects_(objects), arguments_(count) {
    for (auto& argument : arguments_) plausible ? make_plausible(argument) : make(argument);
    // Copied only after the loop, because making arguments still adds targets to storage_. The
    // copied arguments keep pointing into storage_, not into storage_made_, so an untouched
    // pointer compares equal.
    arguments_made_ = arguments_;
    storage_made_ = storage_;
}

random_arguments::~random_arguments() {
    // Strings and arrays are freed through their own lists and not by clearing the arguments: the
    // copies carry the same pointers, and the objects were stored without AddRef, so a
    // VariantClear would release what is only borrowed.
    for (BSTR text : strings_) SysFreeString(text);
    for (SAFEARRAY* array : arrays_) SafeArrayDestroy(array);
}

bool random_arguments::unchanged() const {
    for (std::size_t i = 0; i < arguments_.size(); ++i)
        if (!same_bytes(arguments_[i], arguments_made_[i])) return false;
    for (std::size_t i = 0; i < storage_.size(); ++i)
        if (!same_bytes(storage_[i], storage_made_[i])) return false;
    return true;
}

std::string random_arguments::types() const {
    std::string text;
    // A blank, 0x, four digits and the terminator take 8 characters; VT_BYREF | VT_I4, for
    // example, prints as " 0x4003".
    char one[16];
    for (const auto& argument : arguments_) {
        std::snprintf(one, sizeof one, " 0x%04X", V_VT(&argument));
        text += one;
    }
    return text;
}

void random_arguments::make(VARIANT& argument) {
    VariantInit(&argument);
    // Of eight equally likely draws, three give a plain value, one an array and four a reference.
    switch (pick(8)) {
    case 0:
    case 1:
    case 2: {
        fill(argument, value_types[pick(std::size(value_types))]);
        return;
    }
    case 3: {
        // Each element type comes up one time in three: the first draw takes VT_VARIANT, and the
        // second splits the remaining two thirds evenly.
        const VARTYPE element = pick(3) == 0 ? VT_VARIANT : pick(2) ? VT_I4 : VT_BSTR;
        SAFEARRAY* array = SafeArrayCreateVector(element, 0, 2);
        arrays_.push_back(array);
        for (LONG i = 0; i < 2; ++i) {
            VARIANT item;
            fill(item, element == VT_VARIANT ? VARTYPE{VT_I2} : element);
            // SafeArrayPutElement takes the address of a VT_I4 or VT_VARIANT element, but for
            // VT_BSTR the string pointer itself. It copies the string, so the array and strings_
            // each free their own.
            void* value = element == VT_VARIANT ? static_cast<void*>(&item)
                          : element == VT_I4    ? static_cast<void*>(&V_I4(&item))
                                                : static_cast<void*>(V_BSTR(&item));
            SafeArrayPutElement(array, &i, value);
        }
        if (pick(2)) {
            V_VT(&argument) = VT_ARRAY | element;
            V_ARRAY(&argument) = array;
        } else {
            // A by-reference array needs the address of a SAFEARRAY pointer. The first bytes of a
            // VARIANT in storage_ serve as that pointer, so a callee that replaces the array is
            // noticed too.
            VARIANT& holder = storage_.emplace_back();
            VariantInit(&holder);
            *reinterpret_cast<SAFEARRAY**>(&holder) = array;
            V_VT(&argument) = VT_BYREF | VT_ARRAY | element;
            V_ARRAYREF(&argument) = reinterpret_cast<SAFEARRAY**>(&holder);
        }
        return;
    }
    default: {
        const VARTYPE type = referenced_types[pick(std::size(referenced_types))];
        VARIANT& target = storage_.emplace_back();
        VariantInit(&target);
        // The VARIANT behind the reference gets a by-value type, so references never nest.
        if (type == VT_VARIANT) {
            fill(target, value_types[pick(std::size(value_types))]);
        } else {
            // A DECIMAL fills the whole VARIANT; every other value is at
            // most the eight bytes of the VARIANT's value field.
            VARIANT value;
            fill(value, type);
            if (type == VT_DECIMAL)
                target = value;
            else
                std::memcpy(&target, &V_I4(&value), sizeof(LONGLONG));
        }
        V_VT(&argument) = VT_BYREF | type;
        // Except for VT_VARIANT and VT_DECIMAL, the target starts with the raw value and not with
        // a type field, so the pointer reads directly as a LONG*, a BSTR* and so on.
        V_BYREF(&argument) = &target;
        return;
    }
    }
}

// Narrows the types but not the values: fill can still give a NaN, a null string or a number that
// wrapped on its way into VT_I2.
void random_arguments::make_plausible(VARIANT& argument) {
    constexpr VARTYPE types[] = {VT_I2, VT_I4, VT_R8, VT_BSTR, VT_BYREF | VT_I2, VT_BYREF | VT_I4,
                                 VT_BYREF | VT_VARIANT};
    const VARTYPE type = types[pick(std::size(types))];
    if (!(type & VT_BYREF)) {
        fill(argument, type);
        return;
    }
    VARIANT& target = storage_.emplace_back();
    VARIANT value;
    fill(value, type == (VT_BYREF | VT_VARIANT) ? VARTYPE{VT_I4} : VARTYPE(type & ~VT_BYREF));
    if (type == (VT_BYREF | VT_VARIANT))
        target = value;
    else
        std::memcpy(&target, &V_I4(&value), sizeof(LONGLONG));
    V_VT(&argument) = type;
    V_BYREF(&argument) = &target;
}

void random_arguments::fill(VARIANT& target, VARTYPE type) {
    VariantInit(&target);
    std::uniform_int_distribution<long> small(-3, 60);
    std::uniform_int_distribution<long> wide(std::numeric_limits<long>::min(),
                                             std::numeric_limits<long>::max());
    // Two draws in three lie between -3 and 60, in and closely around the card indexes; the rest
    // spread over the whole range of long.
    const long number = pick(3) ? small(random_) : wide(random_);
    const double doubles[] = {static_cast<double>(number), number + 0.5, 1e300, -1e-300,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    const double real = doubles[pick(std::size(doubles))];
    switch (type) {
    // The narrow integer types keep just the low bits, so 40000 becomes -25536 here and -1 becomes
    // 255 as VT_UI1.
    case VT_I2: V_I2(&target) = static_cast<SHORT>(number); break;
    case VT_I4: V_I4(&target) = number; break;
    case VT_INT: V_INT(&target) = number; break;
    case VT_R4: V_R4(&target) = static_cast<float>(real); break;
    case VT_R8: V_R8(&target) = real; break;
    case VT_DATE: V_DATE(&target) = real; break;
    // A CY counts ten-thousandths, so 7 is stored as 70000. Widening before the multiplication
    // keeps large numbers from overflowing.
    case VT_CY: V_CY(&target).int64 = static_cast<LONGLONG>(number) * 10000; break;
    case VT_BSTR: {
        // The extra choice, 0, is the null BSTR, so the texts are shifted by one.
        const int choice = pick(std::size(texts) + 1);
        V_BSTR(&target) = choice == 0 ? nullptr : strings_.emplace_back(SysAllocString(texts[choice - 1]));
        break;
    }
    case VT_DISPATCH: V_DISPATCH(&target) = pick(3) == 0 ? nullptr : objects_[pick(2)]; break;
    case VT_UNKNOWN: V_UNKNOWN(&target) = pick(3) == 0 ? nullptr : objects_[pick(2)]; break;
    case VT_ERROR: V_ERROR(&target) = pick(2) ? DISP_E_PARAMNOTFOUND : static_cast<SCODE>(number); break;
    case VT_BOOL: V_BOOL(&target) = pick(2) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_DECIMAL: VarDecFromI4(number, &V_DECIMAL(&target)); break;
    case VT_I1: V_I1(&target) = static_cast<CHAR>(number); break;
    case VT_UI1: V_UI1(&target) = static_cast<BYTE>(number); break;
    case VT_UI2: V_UI2(&target) = static_cast<USHORT>(number); break;
    case VT_UI4: V_UI4(&target) = static_cast<ULONG>(number); break;
    case VT_UINT: V_UINT(&target) = static_cast<UINT>(number); break;
    // The shift of 0 to 32 bits reaches values no 32-bit type holds: 3 shifted by 32 is
    // 12884901888. Even the largest long still fits after the full shift.
    case VT_I8: V_I8(&target) = static_cast<LONGLONG>(number) << pick(33); break;
    case VT_UI8: V_UI8(&target) = static_cast<ULONGLONG>(number); break;
    default: break;  // no value, or a type no VARIANT may hold: its bits stay zero
    }
    // Set last because a DECIMAL overlays the whole VARIANT, its type field included; writing the
    // value afterwards could overwrite the type.
    V_VT(&target) = type;
}

}  // namespace reliability
