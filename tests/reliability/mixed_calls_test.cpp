// A million seeded calls of all seven methods, early- and late-bound, with
// good and bad arguments: every answer checked against the rules, and
// nothing may pile up in the process while they run.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "reliability/card_rules.h"
#include "reliability/picture_probe.h"
#include "reliability/process_usage.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"
#include "support/apartment.h"
#include "support/error_info.h"
#include "support/trevalo_dll.h"

namespace reliability {
namespace {

using runtime::com_ptr;
using runtime::unique_bstr;
using runtime::unique_variant;
using testing_support::reference_count;
using trevalo::_clsCards;

// The total includes the warm-up, which leaves 950,000 calls between the two measurements of the
// process.
constexpr int call_count = 1'000'000;
// These run before the baseline is taken, so that memory or handles acquired on first use do not
// count as growth.
constexpr int warm_up_calls = 50'000;
// Several objects with styles of their own take turns, so a style leaking from one object to
// another would give a wrong picture or a wrong refusal.
constexpr int object_count = 3;
// Now and then an object is replaced by a new one, so that creation and
// destruction are part of the mix.
constexpr int calls_per_replacement = 5'000;

// The pictures of one apartment's store, each read once and checked for
// size; every later hand-out must be one of these very objects.
struct store_pictures {
    // Indexed by card number, 0 to 51. The references held here keep the pictures alive for the
    // whole run, so an equal address later really means the same object.
    std::array<com_ptr<IPictureDisp>, 52> faces;
    std::array<std::array<com_ptr<IPictureDisp>, 8>, 3> designs;  // back, top, side

    // Gives a borrowed pointer, with no reference added. The argument must be in range: 0 to 51
    // for a face, 0 to 7 for a design. The methods for back, top and side follow one another, so
    // SetCardTop with design 3 gives `designs[1][3]`.
    IPictureDisp* expected(method m, long argument) const {
        if (m == SetCardImage) return faces[argument].get();
        return designs[m - SetCardBack][argument].get();
    }
};

// Reads all 52 faces, then the three pictures of each of the eight designs. It leaves the object
// on design 7, which the caller must undo. It returns a value, so it can only use EXPECT: the
// ASSERT macros need a void function.
store_pictures read_store(_clsCards& cards) {
    store_pictures store;
    for (short n = 0; n < 52; ++n) {
        EXPECT_EQ(S_OK, cards.SetCardImage(&n, store.faces[n].put()));
        EXPECT_EQ(face_size(n), size_of(store.faces[n].get())) << n;
    }
    for (long design = 0; design < 8; ++design) {
        auto style = static_cast<trevalo::CardStyle>(design);
        // The style comes first because the three picture methods take no design of their own and
        // use the object's current one.
        EXPECT_EQ(S_OK, cards.SetCardStyle(&style));
        EXPECT_EQ(S_OK, cards.SetCardBack(store.designs[0][design].put()));
        EXPECT_EQ(S_OK, cards.SetCardTop(store.designs[1][design].put()));
        EXPECT_EQ(S_OK, cards.SetCardSide(store.designs[2][design].put()));
        EXPECT_EQ(design_size(design_array::back, design), size_of(store.designs[0][design].get()));
        EXPECT_EQ(design_size(design_array::top, design), size_of(store.designs[1][design].get()));
        EXPECT_EQ(design_size(design_array::side, design), size_of(store.designs[2][design].get()));
    }
    return store;
}

// Gives 76 counts, 52 faces and 24 design pictures, in a fixed order. Two such lists can therefore
// be compared picture by picture, and a surplus on one cannot hide a shortage on another.
std::vector<ULONG> picture_references(const store_pictures& store) {
    std::vector<ULONG> counts;
    for (const auto& face : store.faces) counts.push_back(reference_count(face.get()));
    for (const auto& array : store.designs)
        for (const auto& picture : array) counts.push_back(reference_count(picture.get()));
    return counts;
}

// One call: its method, its argument, and whether it goes through Invoke.
struct call {
    method m;
    // Wider than the 16-bit index, so that a late-bound call can also carry numbers that do not
    // fit.
    long argument;
    bool late_bound;
    int form;  // how a late-bound argument is passed
};

// What the rules say a call gets.
struct outcome {
    HRESULT result;
    // Null on success, so it may be read only after the result is known to be a failure.
    const wchar_t* description;  // of a failure
};

// Keeps its own record of each object's design beside the real objects. Every call is predicted
// from that record and then compared, and the record changes only when SetCardStyle succeeds. The
// helpers that check are void functions, as ASSERT requires; a failed one leaves just its helper,
// and the loop in `run` then stops.
class mixed_run {
public:
    // Reading the store leaves the first object on its last design, so that object is set back to
    // design 0. The others are new and match the zeros in `designs_` without a call.
    explicit mixed_run(unsigned seed) : random_(seed) {
        for (auto& object : objects_) object = testing_support::new_cards();
        store_ = read_store(*objects_[0]);
        reset_style(0);
    }

    void run(int calls) {
        // Stops at the first fatal failure, since the record and the objects may no longer agree
        // after it. A second `run` in the same test then makes no calls.
        for (int i = 0; i < calls && !testing::Test::HasFatalFailure(); ++i) {
            // The counter carries on from one `run` to the next, so the full million calls bring
            // 200 replacements.
            if (++made_ % calls_per_replacement == 0) replace(pick(object_count));
            const int target = pick(object_count);
            const call c = next_call();
            if (c.late_bound)
                call_late_bound(target, c);
            else
                call_early_bound(target, c);
        }
    }

    void expect_balanced_references() {
        for (auto& object : objects_) EXPECT_EQ(1u, reference_count(object.get()));
    }
    const store_pictures& store() const { return store_; }

private:
    // The distribution includes both of its ends, hence the `- 1`: pick(3) gives 0, 1 or 2.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void replace(int target) {
        // Any further reference would keep the old object alive after the assignment below, and
        // the leak would go unseen.
        ASSERT_EQ(1u, reference_count(objects_[target].get())) << "only the client holds it";
        objects_[target] = testing_support::new_cards();
        designs_[target] = 0;
    }

    void reset_style(int target) {
        auto style = trevalo::Castle;
        objects_[target]->SetCardStyle(&style);
        designs_[target] = 0;
    }

    // Mostly arguments that make sense, with every kind of wrong one mixed in.
    long next_argument(method m) {
        // Ten equal chances. A style is one of the eight designs in six of them, any 16-bit number
        // in two, and too large or too small for 16 bits in the last two.
        const int kind = pick(10);
        if (m == SetCardStyle) {
            if (kind < 6) return pick(8);
            if (kind < 8) return std::uniform_int_distribution<long>(-32768, 32767)(random_);
            // The lower end is the smallest 32-bit long, written as a subtraction because
            // 0x80000000 would be an unsigned literal.
            return pick(2) ? std::uniform_int_distribution<long>(32768, 0x7FFFFFFF)(random_)
                           : std::uniform_int_distribution<long>(-0x7FFFFFFF - 1, -32769)(random_);
        }
        if (kind < 7) return pick(52);
        if (kind < 9) return std::uniform_int_distribution<long>(-32768, 32767)(random_);
        // About a third of this range still fits in 16 bits, so this chance yields both indexes
        // that are merely no card and ones that must fail to convert.
        return std::uniform_int_distribution<long>(-100000, 100000)(random_);
    }

    call next_call() {
        const auto m = static_cast<method>(pick(method_count));
        // Braces evaluate their parts from left to right, so the random numbers are drawn in a
        // fixed order and the seed repeats the same calls.
        call c{m, next_argument(m), pick(2) == 1, pick(4)};
        // Through the virtual table, or by reference to a 16-bit variable,
        // an index is 16 bits before the call.
        if (takes_index(m) && (!c.late_bound || c.form == 1)) c.argument = static_cast<short>(c.argument);
        // An index of 70000 has become 4464 if the call can only pass 16 bits, so the prediction
        // and the method judge the same number.
        return c;
    }

    // Relies on the order of the enumeration, where the three methods with an index come last.
    static bool takes_index(method m) { return m >= SetCardImage; }

    // Predicts from the recorded design, so it must be asked before a successful SetCardStyle
    // updates the record. An index too wide for 16 bits is not covered here; the late-bound path
    // handles it before asking.
    outcome expected(int target, const call& c) const {
        const long design = designs_[target];
        switch (c.m) {
        case SetCardStyle:
            // Every 16-bit number is accepted as a style, even one without pictures. The refusal
            // then comes from the next call for a back, top or side.
            return fits_in_16_bits(c.argument) ? outcome{S_OK, nullptr} : outcome{overflow, L"Overflow"};
        case SetCardBack:
        case SetCardTop:
        case SetCardSide:
            return has_pictures(design) ? outcome{S_OK, nullptr}
                                        : outcome{subscript_out_of_range, L"Subscript out of range"};
        case SetCardImage:
            return is_card(c.argument) ? outcome{S_OK, nullptr}
                                       : outcome{only_52_cards, only_52_cards_text.data()};
        // The two name methods succeed for any 16-bit index; where there is no name, the text is
        // null instead.
        default: return {S_OK, nullptr};
        }
    }

    // Call this only when success is predicted, because a refused card or design would index past
    // the arrays.
    IPictureDisp* expected_picture(int target, const call& c) const {
        return store_.expected(c.m, c.m == SetCardImage ? c.argument : designs_[target]);
    }

    const wchar_t* expected_name(const call& c) const {
        return c.m == GetCardSuit ? suit_name(c.argument) : rank_name(c.argument);
    }

    void call_early_bound(int target, const call& c) {
        _clsCards& cards = *objects_[target];
        const outcome want = expected(target, c);
        SCOPED_TRACE(testing::Message() << "early-bound method " << c.m << " argument " << c.argument
                                        << " design " << designs_[target]);
        // If the switch missed a method, this value would fail the comparison with the predicted
        // S_OK.
        HRESULT got = E_FAIL;
        auto index = static_cast<short>(c.argument);
        com_ptr<IPictureDisp> picture;
        unique_bstr text;
        switch (c.m) {
        case SetCardStyle: {
            auto style = static_cast<trevalo::CardStyle>(c.argument);
            got = cards.SetCardStyle(&style);
            ASSERT_EQ(c.argument, style) << "only read";
            break;
        }
        case SetCardBack: got = cards.SetCardBack(picture.put()); break;
        case SetCardTop: got = cards.SetCardTop(picture.put()); break;
        case SetCardSide: got = cards.SetCardSide(picture.put()); break;
        case SetCardImage: got = cards.SetCardImage(&index, picture.put()); break;
        case GetCardSuit: got = cards.GetCardSuit(&index, text.put()); break;
        case GetCardValue: got = cards.GetCardValue(&index, text.put()); break;
        }
        if (takes_index(c.m)) {
            ASSERT_EQ(c.argument, index) << "only read";
        }
        ASSERT_EQ(want.result, got);
        if (FAILED(got)) {
            ASSERT_FALSE(picture);
            // Taken straight after the failure, before another call can replace the thread's error
            // information.
            const auto info = testing_support::take_error_info();
            ASSERT_EQ(std::wstring_view(want.description), info.description);
            ASSERT_EQ(source_text, info.source);
        } else if (c.m == GetCardSuit || c.m == GetCardValue) {
            const wchar_t* name = expected_name(c);
            // A missing name must be a null string here, not an empty one. The late-bound check
            // cannot be so strict.
            ASSERT_EQ(name == nullptr, text.get() == nullptr);
            if (name) {
                ASSERT_EQ(std::wstring_view(name), text.view());
            }
        } else if (c.m != SetCardStyle) {
            // Compares addresses, not pixels: each hand-out must be the store's own object.
            ASSERT_EQ(expected_picture(target, c), picture.get());
        }
        // Recorded last, because the checks above judge the call by the design it started with. A
        // refused style leaves the old design in force.
        if (c.m == SetCardStyle && got == S_OK) designs_[target] = c.argument;
    }

    // The forms scripts pass arguments in: by value, by reference to the
    // declared type, by reference to a variant, and as a double.
    static void fill_argument(VARIANT& argument, VARIANT& referenced, long& number, short& small,
                              const call& c, bool is_style) {
        // The variants may point into `number`, `small` and `referenced`, which the caller owns so
        // that they outlive the Invoke. Nothing here owns memory, so nothing needs clearing.
        VariantInit(&argument);
        VariantInit(&referenced);
        switch (c.form) {
        case 0:
            V_VT(&argument) = VT_I4;
            V_I4(&argument) = c.argument;
            break;
        case 1:
            // A reference must match the declared type exactly: 32 bits for the style, 16 bits for
            // an index.
            if (is_style) {
                number = c.argument;
                V_VT(&argument) = VT_BYREF | VT_I4;
                V_I4REF(&argument) = &number;
            } else {
                small = static_cast<short>(c.argument);
                V_VT(&argument) = VT_BYREF | VT_I2;
                V_I2REF(&argument) = &small;
            }
            break;
        case 2:
            V_VT(&referenced) = VT_I4;
            V_I4(&referenced) = c.argument;
            V_VT(&argument) = VT_BYREF | VT_VARIANT;
            V_VARIANTREF(&argument) = &referenced;
            break;
        default:
            V_VT(&argument) = VT_R8;
            // A double holds every 32-bit whole number exactly, so this form loses nothing.
            V_R8(&argument) = c.argument;
            break;
        }
    }

    void call_late_bound(int target, const call& c) {
        IDispatch& dispatch = *objects_[target];
        SCOPED_TRACE(testing::Message() << "late-bound method " << c.m << " argument " << c.argument
                                        << " form " << c.form << " design " << designs_[target]);
        VARIANT argument, referenced;
        long number = 0;
        short small = 0;
        fill_argument(argument, referenced, number, small, c, c.m == SetCardStyle);
        const bool takes_argument = c.m == SetCardStyle || takes_index(c.m);
        // The picture methods take no argument, so the one prepared above is left out and the form
        // makes no difference to them.
        DISPPARAMS params{takes_argument ? &argument : nullptr, nullptr, takes_argument ? 1u : 0u, 0};
        // Scripts that pass no exception record still learn of the failure.
        const bool with_exception = pick(4) != 0;
        EXCEPINFO exception{};
        unique_variant result;
        const HRESULT got = dispatch.Invoke(first_dispid + c.m, IID_NULL, 0, DISPATCH_METHOD, &params,
                                            result.put(), with_exception ? &exception : nullptr, nullptr);
        // The client owns these strings. They are wrapped at once so that an ASSERT leaving early
        // still frees them, and they stay alive while the result is checked below.
        const unique_bstr source(exception.bstrSource), description(exception.bstrDescription),
            help_file(exception.bstrHelpFile);
        if (takes_argument && c.form == 1) {
            ASSERT_EQ(c.argument, c.m == SetCardStyle ? number : small) << "only read";
        }
        if (takes_argument && c.form == 2) {
            ASSERT_EQ(c.argument, V_I4(&referenced)) << "only read";
        }
        // A 16-bit index that arrives as a wider number must convert first.
        if (takes_index(c.m) && !fits_in_16_bits(c.argument)) {
            // For instance 70000 passed as a VT_I4 fails in the conversion and never reaches the
            // method, so the error comes back directly, not as an exception. The referenced 16-bit
            // form was narrowed beforehand and cannot get here.
            ASSERT_EQ(DISP_E_OVERFLOW, got);
            return;
        }
        check_late_bound_result(target, c, got, with_exception ? &exception : nullptr, result.get());
    }

    void check_late_bound_result(int target, const call& c, HRESULT got, const EXCEPINFO* exception,
                                 const VARIANT& result) {
        const outcome want = expected(target, c);
        if (FAILED(want.result)) {
            // Through Invoke a refusal has two layers: this general code as the return value, and
            // the method's own HRESULT in the exception record.
            ASSERT_EQ(DISP_E_EXCEPTION, got);
            // Wine's ITypeInfo::Invoke passes the failed method's null
            // picture on; either way the client receives no object.
            ASSERT_TRUE(V_VT(&result) == VT_EMPTY || (V_VT(&result) == VT_DISPATCH && !V_DISPATCH(&result)))
                << V_VT(&result);
            if (exception) {
                ASSERT_EQ(want.result, exception->scode);
                ASSERT_STREQ(want.description, exception->bstrDescription);
                ASSERT_STREQ(source_text.data(), exception->bstrSource);
            }
            return;
        }
        ASSERT_EQ(S_OK, got);
        if (c.m == SetCardStyle) {
            ASSERT_EQ(VT_EMPTY, V_VT(&result));
            designs_[target] = c.argument;
        } else if (c.m == GetCardSuit || c.m == GetCardValue) {
            ASSERT_EQ(VT_BSTR, V_VT(&result));
            // Wine's ITypeInfo::Invoke copies a null result into an empty
            // string; to automation the two are the same empty text.
            const wchar_t* name = expected_name(c);
            // SysStringLen gives 0 for a null string, so a null and an empty result both compare
            // equal to the empty text.
            ASSERT_EQ(std::wstring_view(name ? name : L""),
                      std::wstring_view(V_BSTR(&result), SysStringLen(V_BSTR(&result))));
        } else {
            ASSERT_EQ(VT_DISPATCH, V_VT(&result));
            // The variant carries an IDispatch pointer, so the stored picture is converted to the
            // same type before the addresses are compared.
            ASSERT_EQ(static_cast<IDispatch*>(expected_picture(target, c)), V_DISPATCH(&result));
        }
    }

    std::mt19937 random_;
    std::array<com_ptr<_clsCards>, object_count> objects_;
    // The last style each object accepted, which may be a number without pictures.
    std::array<long, object_count> designs_{};
    store_pictures store_;
    int made_ = 0;
};

TEST(mixed_calls, answer_by_the_rules_and_leave_nothing_behind) {
    testing_support::apartment apartment;
    // A fixed seed, so a failure comes back at the same call on the next run.
    mixed_run run(20240612);
    // Taken after the store has been read, so its own references are part of the starting counts.
    const auto references_before = picture_references(run.store());
    run.run(warm_up_calls);
    const auto baseline = current_usage();
    const DWORD started = GetTickCount();
    run.run(call_count - warm_up_calls);
    // Unsigned subtraction stays right even if the tick count wraps to zero once in between.
    const DWORD took = GetTickCount() - started;
    const auto after = current_usage();
    testing::Test::RecordProperty("milliseconds", static_cast<int>(took));
    testing::Test::RecordProperty("baseline", testing::PrintToString(baseline));
    testing::Test::RecordProperty("after", testing::PrintToString(after));
    expect_no_growth(baseline, after);
    run.expect_balanced_references();
    // Equal counts show that each picture handed out during the run was also given back.
    EXPECT_EQ(references_before, picture_references(run.store()));
}

}  // namespace
}  // namespace reliability
