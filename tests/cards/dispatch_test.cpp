// clsCards through IDispatch, as late-bound clients and scripts call it.
#include <gtest/gtest.h>

#include <vector>

#include "server/identifiers.h"
#include "server/runtime/strings.h"
#include "server/runtime/variant.h"
#include "support/apartment.h"
#include "support/trevalo_dll.h"

namespace {

using runtime::unique_bstr;
using runtime::unique_variant;

// The tests pass these identifiers straight to Invoke, so they do not depend on name lookup, which
// has its own test below.
constexpr DISPID SetCardStyle = 0x60030000;
constexpr DISPID SetCardImage = 0x60030004;
constexpr DISPID GetCardSuit = 0x60030005;

// Members are built in the order declared: the apartment must exist before the object, and the
// object before its IDispatch is queried. Destruction runs the other way, so both references are
// gone before the apartment is left.
class late_bound : public testing::Test {
protected:
    // Calls `member` as a script does, with `arguments` in their order.
    HRESULT call(DISPID member, std::vector<VARIANT> arguments, VARIANT* result,
                 EXCEPINFO* exception = nullptr, UINT* argument_error = nullptr) {
        // DISPPARAMS holds arguments last first, so {1, 2} is passed as {2, 1}. The VARIANTs are
        // copied bit by bit: strings and referenced variables stay the caller's and must outlive
        // the call.
        std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
        DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
        // Both flags together are what a script sends when it uses the result, because it cannot
        // tell a method from a property.
        return dispatch_->Invoke(member, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                 &params, result, exception, argument_error);
    }

    testing_support::apartment apartment_;
    runtime::com_ptr<trevalo::_clsCards> cards_ = testing_support::new_cards();
    runtime::com_ptr<IDispatch> dispatch_ = cards_.try_query<IDispatch>();
};

// A number of the given type, as a client passes it by value.
VARIANT number(VARTYPE type, double value) {
    VARIANT r;
    // The value starts as a double and is converted in place, so one helper serves every numeric
    // type. It has to fit that type: 40000 works as VT_I4 but not as VT_I2.
    V_VT(&r) = VT_R8;
    V_R8(&r) = value;
    VariantChangeType(&r, &r, 0, type);
    return r;
}
VARIANT of_text(BSTR v) {
    VARIANT r;
    V_VT(&r) = VT_BSTR;
    // The string is borrowed, not copied. Its owner must outlive the VARIANT, which must not be
    // cleared.
    V_BSTR(&r) = v;
    return r;
}
VARIANT by_reference(VARIANT* v) {
    VARIANT r;
    // Points at the caller's VARIANT, which must stay alive while the result is in use.
    V_VT(&r) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&r) = v;
    return r;
}

TEST_F(late_bound, names_map_to_the_dispatch_identifiers_of_the_type_library) {
    const struct {
        const wchar_t* name;
        DISPID id;
    } rows[] = {
        {L"SetCardStyle", 0x60030000}, {L"SetCardBack", 0x60030001},  {L"SetCardTop", 0x60030002},
        {L"SetCardSide", 0x60030003},  {L"SetCardImage", 0x60030004}, {L"GetCardSuit", 0x60030005},
        {L"getcardvalue", 0x60030006},
    };
    // The last row is in lower case, which shows that lookup ignores case.
    for (const auto& row : rows) {
        DISPID id = 0;
        auto name = const_cast<LPOLESTR>(row.name);
        EXPECT_EQ(S_OK, dispatch_->GetIDsOfNames(IID_NULL, &name, 1, 0, &id)) << row.name;
        EXPECT_EQ(row.id, id) << row.name;
    }
    DISPID id = 0;
    auto unknown = const_cast<LPOLESTR>(L"DealCards");
    EXPECT_EQ(DISP_E_UNKNOWNNAME, dispatch_->GetIDsOfNames(IID_NULL, &unknown, 1, 0, &id));
    // The name is unknown as well, so this error shows that the interface identifier is checked
    // before the name is looked up.
    EXPECT_EQ(DISP_E_UNKNOWNINTERFACE, dispatch_->GetIDsOfNames(IID_IUnknown, &unknown, 1, 0, &id));
}

TEST_F(late_bound, an_index_arrives_in_any_form_that_converts_to_16_bits) {
    unique_bstr thirteen = unique_bstr::copy(std::wstring_view(L"13"));
    VARIANT variable = number(VT_I4, 13);
    short short_variable = 13;
    VARIANT short_reference;
    V_VT(&short_reference) = VT_BYREF | VT_I2;
    V_I2REF(&short_reference) = &short_variable;
    // A 16-bit integer needs no conversion; the others need a narrower number, parsed text, or one
    // or more references followed first. All six must select the same card.
    const VARIANT forms[] = {number(VT_I2, 13), number(VT_I4, 13), number(VT_R8, 13.0),
                             of_text(thirteen.get()),
                             by_reference(&variable), short_reference};
    for (const auto& form : forms) {
        SCOPED_TRACE(V_VT(&form));
        // A new holder for each form, so the string returned for one is freed before the next
        // call.
        unique_variant result;
        ASSERT_EQ(S_OK, call(GetCardSuit, {form}, result.put()));
        ASSERT_EQ(VT_BSTR, V_VT(&result.get()));
        EXPECT_STREQ(L"CLUBS", V_BSTR(&result.get()));
    }
    // The server has to convert a copy: converting in place would have turned this VT_I4 into a
    // VT_I2.
    EXPECT_EQ(VT_I4, V_VT(&variable));
    EXPECT_EQ(13, V_I4(&variable)) << "a variable passed by reference is only read";
    EXPECT_EQ(13, short_variable);
}

TEST_F(late_bound, an_argument_that_does_not_convert_fails_with_the_conversion_error) {
    unique_bstr word = unique_bstr::copy(std::wstring_view(L"ace"));
    VARIANT too_large = number(VT_I4, 40000);
    const struct {
        VARIANT argument;
        HRESULT expected;
    } rows[] = {
        {of_text(word.get()), DISP_E_TYPEMISMATCH},
        {number(VT_I4, 40000), DISP_E_OVERFLOW},
        {by_reference(&too_large), DISP_E_OVERFLOW},
        {number(VT_R8, 1e10), DISP_E_OVERFLOW},
    };
    for (const auto& row : rows) {
        unique_variant result;
        // 99 is no valid position here, so the 0 expected below must have been written by Invoke.
        // It is the index of the only argument in the reversed array.
        UINT argument_error = 99;
        EXPECT_EQ(row.expected, call(GetCardSuit, {row.argument}, result.put(), nullptr, &argument_error));
        EXPECT_EQ(0u, argument_error);
        EXPECT_EQ(VT_EMPTY, V_VT(&result.get()));
    }
}

TEST_F(late_bound, SetCardStyle_overflow_arrives_as_an_exception) {
    EXCEPINFO exception{};
    unique_variant result;
    // Unlike the 16-bit index of GetCardSuit, the style parameter is 32 bits wide, so 40000 passes
    // argument conversion and is refused by the method itself. That is why the error is
    // DISP_E_EXCEPTION and not DISP_E_OVERFLOW.
    EXPECT_EQ(DISP_E_EXCEPTION, call(SetCardStyle, {number(VT_I4, 40000)}, result.put(), &exception));
    EXPECT_EQ(static_cast<HRESULT>(0x800A0006), exception.scode);
    EXPECT_STREQ(L"Overflow", exception.bstrDescription);
    EXPECT_STREQ(L"Trevalo.clsCards", exception.bstrSource);
    // Invoke leaves these strings to the caller. SysFreeString accepts null, so the help file can
    // be freed whether or not it was set.
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    EXPECT_EQ(S_OK, call(SetCardStyle, {number(VT_R8, 7.0)}, result.put()));
    EXPECT_EQ(VT_EMPTY, V_VT(&result.get())) << "SetCardStyle returns no value";
}

TEST_F(late_bound, calls_that_do_not_fit_get_the_standard_errors) {
    unique_variant result;
    // One past 0x60030006, the last member's identifier.
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, call(0x60030007, {number(VT_I2, 0)}, result.put()));
    // Identifier 0 asks for the default member, and the interface has none.
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, call(0, {}, result.put()));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, call(GetCardSuit, {}, result.put()));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT,
              call(GetCardSuit, {number(VT_I2, 1), number(VT_I2, 2)}, result.put()));
    EXPECT_EQ(E_INVALIDARG, dispatch_->Invoke(GetCardSuit, IID_NULL, 0, DISPATCH_METHOD, nullptr,
                                              result.put(), nullptr, nullptr));
    // Claims one argument but has no array to hold it.
    DISPPARAMS none{nullptr, nullptr, 1, 0};
    EXPECT_EQ(E_INVALIDARG, dispatch_->Invoke(GetCardSuit, IID_NULL, 0, DISPATCH_METHOD, &none,
                                              result.put(), nullptr, nullptr));
    // An empty argument list would also be a wrong count for GetCardSuit, so the error shows that
    // the interface identifier is checked first.
    DISPPARAMS empty{nullptr, nullptr, 0, 0};
    EXPECT_EQ(DISP_E_UNKNOWNINTERFACE, dispatch_->Invoke(GetCardSuit, IID_IUnknown, 0,
                                                         DISPATCH_METHOD, &empty, result.put(),
                                                         nullptr, nullptr));
}

TEST_F(late_bound, type_information_is_the_interface_description) {
    UINT count = 0;
    EXPECT_EQ(S_OK, dispatch_->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    runtime::com_ptr<ITypeInfo> info;
    ASSERT_EQ(S_OK, dispatch_->GetTypeInfo(0, 0, info.put()));
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attributes));
    EXPECT_EQ(trevalo::IID__clsCards, attributes->guid);
    // The structure belongs to the type information object and must be given back to the one that
    // supplied it.
    info->ReleaseTypeAttr(attributes);
    // With a count of 1, index 0 is the only valid one.
    EXPECT_EQ(DISP_E_BADINDEX, dispatch_->GetTypeInfo(1, 0, info.put()));
    EXPECT_EQ(E_POINTER, dispatch_->GetTypeInfoCount(nullptr));
}

}  // namespace
