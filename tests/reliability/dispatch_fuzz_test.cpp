// IDispatch::Invoke with seeded random calls: members, flags, argument
// counts, types and names of every kind, and the optional pointers null or
// not. The object may refuse, but only with the standard answers, and it
// must neither crash, nor change its arguments, nor keep references.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <vector>

#include "reliability/card_rules.h"
#include "reliability/process_usage.h"
#include "reliability/random_arguments.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"
#include "support/apartment.h"
#include "support/trevalo_dll.h"

namespace reliability {
namespace {

using runtime::com_ptr;
using testing_support::reference_count;

// This total includes the warm-up, so 180,000 calls are made between the two usage readings.
constexpr int call_count = 200'000;
constexpr int warm_up_calls = 20'000;

// Every answer Invoke may give a call it cannot carry out.
constexpr HRESULT defined_failures[] = {
    DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT, DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW,
    DISP_E_EXCEPTION,      DISP_E_PARAMNOTFOUND, DISP_E_BADVARTYPE,   DISP_E_UNKNOWNINTERFACE,
    DISP_E_NONAMEDARGS,    DISP_E_PARAMNOTOPTIONAL, E_INVALIDARG,
};

// The errors the seven methods themselves raise.
constexpr HRESULT method_errors[] = {overflow, subscript_out_of_range, only_52_cards};

// What a successful call of `member` hands back.
VARTYPE result_type(DISPID member) {
    // The order of the method enum matters: 0 returns nothing, 1 to 4 return pictures, 5 and 6
    // return text. Numbers outside the seven also get a type here, so the caller must check the
    // range itself.
    const int method = member - first_dispid;
    if (method == SetCardStyle) return VT_EMPTY;
    return method >= GetCardSuit ? VT_BSTR : VT_DISPATCH;
}

bool is_defined_failure(HRESULT result) {
    return std::find(std::begin(defined_failures), std::end(defined_failures), result) !=
           std::end(defined_failures);
}

// Makes random Invoke calls on one target and checks each answer before the next call. All choices
// come from the one generator, so adding, removing or reordering a draw changes every call after
// it. The target and the argument objects are held as plain pointers and references and must
// outlive the fuzzer.
class invoke_fuzzer {
public:
    invoke_fuzzer(IDispatch& target, const std::array<IDispatch*, 2>& arguments_objects)
        : target_(target), objects_(arguments_objects) {}

    // A failed ASSERT only leaves one_call, so the loop has to look for failures itself. A second
    // run goes on with the random sequence where the first stopped, but its call numbers start
    // again at 0.
    void run(int calls) {
        for (int i = 0; i < calls && !testing::Test::HasFailure(); ++i) one_call(i);
    }
    const std::map<HRESULT, int>& outcomes() const { return outcomes_; }

private:
    // Gives 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // Half of the draws name a real method, a quarter a fixed id such as those just before and
    // just after the seven, and a quarter any 32-bit value.
    DISPID next_member() {
        switch (pick(4)) {
        case 0:
        case 1: return first_dispid + pick(method_count);
        case 2: {
            constexpr DISPID neighbours[] = {first_dispid - 1, first_dispid + method_count, 0x60020000,
                                             0x60040000, DISPID_VALUE, DISPID_UNKNOWN, DISPID_PROPERTYPUT,
                                             DISPID_NEWENUM, DISPID_EVALUATE, 0x40000000, 1};
            return neighbours[pick(std::size(neighbours))];
        }
        default: return static_cast<DISPID>(random_());
        }
    }

    WORD next_flags() {
        constexpr WORD flags[] = {
            DISPATCH_METHOD,      DISPATCH_PROPERTYGET,    DISPATCH_METHOD | DISPATCH_PROPERTYGET,
            DISPATCH_PROPERTYPUT, DISPATCH_PROPERTYPUTREF, DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF,
            0,
        };
        // One draw in eight is any 16-bit pattern, with bits that no DISPATCH_ flag uses.
        return pick(8) == 0 ? static_cast<WORD>(random_()) : flags[pick(std::size(flags))];
    }

    // Names may repeat or match no parameter. Case 2 gives -1, 0 or 1, which is DISPID_UNKNOWN or
    // a low position.
    DISPID next_name(UINT position) {
        switch (pick(4)) {
        case 0: return DISPID_PROPERTYPUT;
        case 1: return static_cast<DISPID>(position);
        case 2: return pick(3) - 1;
        default: return static_cast<DISPID>(random_());
        }
    }

    void one_call(int i) {
        // A third are calls as scripts make them, so that good ones are
        // part of the mix.
        const bool plausible = pick(3) == 0;
        // Drawn for wild calls too, though only plausible ones use it: member then comes from
        // next_member and the argument count from pick(5).
        const int method = pick(method_count);
        const DISPID member = plausible ? first_dispid + method : next_member();
        const WORD flags = plausible ? DISPATCH_METHOD | (pick(2) ? DISPATCH_PROPERTYGET : 0) : next_flags();
        // SetCardStyle, SetCardImage and the two getters take one argument, the other three none;
        // the bool serves as the count, 1 or 0.
        const bool takes_argument = method == SetCardStyle || method >= SetCardImage;
        random_arguments arguments(random_, plausible ? takes_argument : pick(5), objects_, plausible);
        std::array<DISPID, 4> names{};
        // Anything from no argument to all of them may be named. The names array has four places
        // because pick(5) asks for at most four arguments.
        const UINT named =
            arguments.count() && !plausible ? static_cast<UINT>(pick(arguments.count() + 1)) : 0;
        for (UINT n = 0; n < named; ++n) names[n] = next_name(n);
        DISPPARAMS params{arguments.data(), named ? names.data() : nullptr, arguments.count(), named};
        const bool with_params = pick(20) != 0, with_result = pick(4) != 0, with_exception = pick(4) != 0,
                   with_argument_error = pick(2) != 0;
        const IID& iid = pick(50) == 0 ? IID_IUnknown : IID_NULL;

        // Read while the arguments are alive, and compared below while they still are, so
        // references they hold themselves count on both sides.
        const std::array<ULONG, 2> references_before = {reference_count(objects_[0]),
                                                        reference_count(objects_[1])};
        runtime::unique_variant result;
        EXCEPINFO exception{};
        // A mark larger than any argument count: if Invoke reports a bad argument without saying
        // which, the check at the end of this method fails.
        UINT argument_error = 0xDEADBEEF;
        const HRESULT got = target_.Invoke(
            member, iid, static_cast<LCID>(pick(2) ? 0 : 0x0409), flags, with_params ? &params : nullptr,
            with_result ? result.put() : nullptr, with_exception ? &exception : nullptr,
            with_argument_error ? &argument_error : nullptr);
        // A server may put off filling in the exception until asked, so this has to run before the
        // strings and scode are read.
        if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
        // The caller owns these strings. Taking them over before the first ASSERT frees them on an
        // early return too; otherwise each exception would leak and show up as growth.
        const runtime::unique_bstr source(exception.bstrSource), description(exception.bstrDescription),
            help_file(exception.bstrHelpFile);
        ++outcomes_[got];

        const std::vector<DISPID> names_given(names.begin(), names.begin() + named);
        SCOPED_TRACE(testing::Message() << "call " << i << ": member 0x" << std::hex << member << " flags 0x"
                                        << flags << " arguments" << arguments.types() << " names "
                                        << testing::PrintToString(names_given) << " outcome 0x" << got);
        ASSERT_TRUE(got == S_OK || is_defined_failure(got));
        ASSERT_TRUE(arguments.unchanged()) << "a call changed its arguments";
        if (got == S_OK && with_result) {
            ASSERT_EQ(result_type(member), V_VT(&result.get()));
        }
        // The result may be the very picture passed in.
        result.clear();
        ASSERT_EQ(references_before[0], reference_count(objects_[0]));
        ASSERT_EQ(references_before[1], reference_count(objects_[1]));
        // Success is allowed for the seven ids alone, so a wild member that happens to be accepted
        // fails here.
        if (got == S_OK) {
            ASSERT_GE(member, first_dispid);
            ASSERT_LT(member, first_dispid + method_count) << "only the seven methods can succeed";
        }
        if (got == DISP_E_EXCEPTION && with_exception) {
            ASSERT_NE(std::end(method_errors), std::find(std::begin(method_errors), std::end(method_errors),
                                                         exception.scode))
                << std::hex << exception.scode;
            ASSERT_TRUE(description.get());
        }
        // Wine's ITypeInfo::Invoke leaves puArgErr as it was when it refuses
        // a named argument that names no parameter.
        if ((got == DISP_E_TYPEMISMATCH || got == DISP_E_PARAMNOTFOUND) && with_argument_error && !named) {
            ASSERT_LT(argument_error, arguments.count()) << "the argument at fault is one of them";
        }
    }

    // The fixed seed repeats the same calls on each run, but how uniform_int_distribution maps the
    // numbers is left to the standard library, so another one may produce other calls.
    std::mt19937 random_{20240613};
    IDispatch& target_;
    std::array<IDispatch*, 2> objects_;
    std::map<HRESULT, int> outcomes_;
};

TEST(dispatch_fuzz, random_calls_get_only_defined_answers_and_leave_nothing_behind) {
    testing_support::apartment apartment;
    auto cards = testing_support::new_cards();
    short index = 5;
    com_ptr<IPictureDisp> picture;
    ASSERT_EQ(S_OK, cards->SetCardImage(&index, picture.put()));
    const ULONG cards_references = reference_count(cards.get());
    const ULONG picture_references = reference_count(picture.get());

    // The target is also one of the argument objects, so calls can hand it a pointer to itself.
    invoke_fuzzer fuzzer(*cards, {cards.get(), picture.get()});
    // Allocations made once, such as the first entries of the outcome map, mostly happen here and
    // stay out of the comparison.
    fuzzer.run(warm_up_calls);
    const auto baseline = current_usage();
    fuzzer.run(call_count - warm_up_calls);
    const auto after = current_usage();

    EXPECT_EQ(cards_references, reference_count(cards.get()));
    EXPECT_EQ(picture_references, reference_count(picture.get()));
    expect_no_growth(baseline, after);
    // Keys are printed as signed decimals: DISP_E_EXCEPTION, 0x80020009, appears as -2147352567.
    for (const auto& [outcome, count] : fuzzer.outcomes())
        RecordProperty(testing::PrintToString(outcome), count);
    // About 66,000 of the calls are plausible, so 1000 is a low bar. With no success at all, at()
    // throws and the test fails that way.
    EXPECT_GT(fuzzer.outcomes().at(S_OK), 1000) << "good calls are part of the mix";
}

}  // namespace
}  // namespace reliability
