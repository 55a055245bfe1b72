// Pointers a careless client passes: null for every parameter of every
// entry of the object and its factory, and GetIDsOfNames with null, empty
// and enormous lists of names. Each gets a defined answer; none crashes or
// costs a reference.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reliability/card_rules.h"
#include "server/identifiers.h"
#include "support/apartment.h"
#include "support/trevalo_dll.h"

namespace reliability {
namespace {

using runtime::com_ptr;
using testing_support::reference_count;
using trevalo::_clsCards;

// A result parameter's previous content, which a call overwrites but must
// never release: releasing this one would crash.
IPictureDisp* const stale_picture = reinterpret_cast<IPictureDisp*>(1);
// Being neither null nor a usable string, 1 also exposes a call that returns without writing its
// result, because the check for null then fails.
BSTR const stale_text = reinterpret_cast<BSTR>(1);

// Members are destroyed in reverse order, so the object is released while its apartment still
// exists. Keep `apartment_` declared first.
class hostile_pointers : public testing::Test {
protected:
    testing_support::apartment apartment_;
    com_ptr<_clsCards> cards_ = testing_support::new_cards();
};

// Runs a table of calls against one object. After each row it compares the HRESULT, the result
// variable the row names, and the object's reference count with the count taken before the first
// row.
TEST_F(hostile_pointers, every_null_parameter_gets_a_defined_failure) {
    // The rows with a null result pass this variable's address. Its value is checked again after
    // the loop, so a call that wrote through an input pointer would show.
    short index = 3;
    auto style = trevalo::Fish;
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(L"SetCardImage");
    DISPPARAMS none{};
    // Each row runs one call; `nulled` names the result parameter, if
    // any, that must hold null afterwards.
    enum class result_parameter { none, picture, text };
    // Rows without a result to inspect leave out the last member and get `none` from its default
    // initializer.
    struct row {
        const char* call;
        HRESULT expected;
        // Each row receives the object and both result variables, and uses only what its call
        // needs. That lets calls with different signatures share one table.
        std::function<HRESULT(_clsCards&, IPictureDisp*&, BSTR&)> run;
        result_parameter nulled = result_parameter::none;
    };
    // The lambdas with `[&]` refer to the locals above, so these must live as long as the table.
    // The others capture nothing and pass literal nulls or variables of their own.
    const row rows[] = {
        {"SetCardStyle(null)", E_POINTER, [](auto& c, auto&, auto&) { return c.SetCardStyle(nullptr); }},
        {"SetCardBack(null)", E_POINTER, [](auto& c, auto&, auto&) { return c.SetCardBack(nullptr); }},
        {"SetCardTop(null)", E_POINTER, [](auto& c, auto&, auto&) { return c.SetCardTop(nullptr); }},
        {"SetCardSide(null)", E_POINTER, [](auto& c, auto&, auto&) { return c.SetCardSide(nullptr); }},
        {"SetCardImage(null, result)", E_POINTER,
         [](auto& c, auto& p, auto&) { return c.SetCardImage(nullptr, &p); }, result_parameter::picture},
        {"SetCardImage(index, null)", E_POINTER,
         [&](auto& c, auto&, auto&) { return c.SetCardImage(&index, nullptr); }},
        {"SetCardImage(null, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.SetCardImage(nullptr, nullptr); }},
        {"GetCardSuit(null, result)", E_POINTER,
         [](auto& c, auto&, auto& t) { return c.GetCardSuit(nullptr, &t); }, result_parameter::text},
        {"GetCardSuit(x, null)", E_POINTER,
         [&](auto& c, auto&, auto&) { return c.GetCardSuit(&index, nullptr); }},
        {"GetCardSuit(null, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.GetCardSuit(nullptr, nullptr); }},
        {"GetCardValue(null, result)", E_POINTER,
         [](auto& c, auto&, auto& t) { return c.GetCardValue(nullptr, &t); }, result_parameter::text},
        {"GetCardValue(x, null)", E_POINTER,
         [&](auto& c, auto&, auto&) { return c.GetCardValue(&index, nullptr); }},
        {"GetCardValue(null, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.GetCardValue(nullptr, nullptr); }},
        {"QueryInterface(_clsCards, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.QueryInterface(trevalo::IID__clsCards, nullptr); }},
        {"QueryInterface(ISupportErrorInfo, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.QueryInterface(IID_ISupportErrorInfo, nullptr); }},
        {"QueryInterface(IPersist, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.QueryInterface(IID_IPersist, nullptr); }},
        {"GetTypeInfoCount(null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.GetTypeInfoCount(nullptr); }},
        {"GetTypeInfo(0, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.GetTypeInfo(0, 0, nullptr); }},
        {"GetTypeInfo(1, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.GetTypeInfo(1, 0, nullptr); }},
        {"GetIDsOfNames(null names)", E_POINTER,
         [&](auto& c, auto&, auto&) { return c.GetIDsOfNames(IID_NULL, nullptr, 1, 0, &id); }},
        {"GetIDsOfNames(null ids)", E_POINTER,
         [&](auto& c, auto&, auto&) { return c.GetIDsOfNames(IID_NULL, &name, 1, 0, nullptr); }},
        {"GetIDsOfNames(null, null)", E_POINTER,
         [](auto& c, auto&, auto&) { return c.GetIDsOfNames(IID_NULL, nullptr, 1, 0, nullptr); }},
        {"Invoke(null parameters)", E_INVALIDARG,
         [](auto& c, auto&, auto&) {
             return c.Invoke(0x60030005, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr);
         }},
        {"Invoke(null argument array)", E_INVALIDARG,
         [](auto& c, auto&, auto&) {
             // The members are the arguments, the ids of named arguments, and the two counts. This
             // one announces one argument but has no array to read it from.
             DISPPARAMS missing{nullptr, nullptr, 1, 0};
             return c.Invoke(0x60030005, IID_NULL, 0, DISPATCH_METHOD, &missing, nullptr, nullptr, nullptr);
         }},
        {"Invoke(null names)", E_INVALIDARG,
         [](auto& c, auto&, auto&) {
             // A VT_I2 variant owns no memory, so it needs no VariantClear when the lambda
             // returns.
             VARIANT one;
             V_VT(&one) = VT_I2;
             V_I2(&one) = 1;
             // Here the argument itself is present. What is missing is the array of ids for the
             // one argument counted as named.
             DISPPARAMS unnamed{&one, nullptr, 1, 1};
             return c.Invoke(0x60030005, IID_NULL, 0, DISPATCH_METHOD, &unnamed, nullptr, nullptr, nullptr);
         }},
        {"Invoke(no optional pointers)", S_OK,
         [&](auto& c, auto&, auto&) {
             // The result, exception and argument error pointers may be null in Invoke, so this
             // row must succeed. It guards against an implementation that refuses every null
             // alike. `none` is zeroed, so it counts no arguments.
             return c.Invoke(0x60030001, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
         }},
    };
    // The style is set before references are counted, so the rows all start from the same state of
    // the object.
    ASSERT_EQ(S_OK, cards_->SetCardStyle(&style));
    const ULONG references = reference_count(cards_.get());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.call);
        // Both variables are set afresh for each row. Otherwise the null left by one row would
        // satisfy the check of the next.
        IPictureDisp* picture = stale_picture;
        BSTR text = stale_text;
        EXPECT_EQ(r.expected, r.run(*cards_, picture, text));
        // Only rows that pass the address of a result are checked. In the others the variable
        // keeps its stale value, which is harmless because a plain pointer releases nothing when
        // it goes out of scope.
        if (r.nulled == result_parameter::picture) {
            EXPECT_EQ(nullptr, picture);
        }
        if (r.nulled == result_parameter::text) {
            EXPECT_EQ(nullptr, text);
        }
        // Checked inside the loop, so that a reference gained or lost is reported with the row
        // that caused it.
        EXPECT_EQ(references, reference_count(cards_.get()));
    }
    EXPECT_EQ(3, index);
    EXPECT_EQ(trevalo::Fish, style);
}

// Works on the DLL's exported entry rather than through the fixture: first a refused request, then
// a real factory whose own entries are given null results, and finally the DLL is asked whether it
// is still in use.
TEST(hostile_factory, null_result_pointers_get_E_POINTER) {
    testing_support::apartment apartment;
    using get_class_object = HRESULT STDAPICALLTYPE(REFCLSID, REFIID, void**);
    auto* get = testing_support::trevalo_export<get_class_object>("DllGetClassObject");
    ASSERT_TRUE(get);
    EXPECT_EQ(E_POINTER, get(trevalo::CLSID_clsCards, IID_IClassFactory, nullptr));
    com_ptr<IClassFactory> factory;
    ASSERT_EQ(S_OK, get(trevalo::CLSID_clsCards, IID_IClassFactory, factory.put_void()));
    // Counted once the factory is held, so the two refusals that follow must leave exactly this
    // number.
    const ULONG references = reference_count(factory.get());
    EXPECT_EQ(E_POINTER, factory->CreateInstance(nullptr, trevalo::IID__clsCards, nullptr));
    EXPECT_EQ(E_POINTER, factory->QueryInterface(IID_IClassFactory, nullptr));
    EXPECT_EQ(references, reference_count(factory.get()));
    // The factory is let go before DllCanUnloadNow is asked, so that the answer depends on what
    // the refused calls may have left behind and not on a reference still held here.
    factory.reset();
    using can_unload = HRESULT STDAPICALLTYPE();
    EXPECT_EQ(S_OK, testing_support::trevalo_export<can_unload>("DllCanUnloadNow")())
        << "no object was made behind the refusals";
}

class names : public hostile_pointers {
protected:
    // Looks up all the texts in a single call and returns its HRESULT, with one id for each text
    // in `ids`. The texts are not const because GetIDsOfNames takes pointers to writable
    // characters.
    HRESULT ids_of(std::vector<std::wstring>& texts, std::vector<DISPID>& ids) {
        // These pointers lead into the strings of `texts`, so they hold only while that vector and
        // its strings stay unchanged, which covers the call below.
        std::vector<LPOLESTR> pointers;
        for (auto& text : texts) pointers.push_back(text.data());
        // Any earlier content is replaced by 12345, which is not DISPID_UNKNOWN, so an id the call
        // failed to write stands out in the comparisons.
        ids.assign(texts.size(), 12345);
        return cards_->GetIDsOfNames(IID_NULL, pointers.data(), static_cast<UINT>(pointers.size()), 0,
                                     ids.data());
    }
};

TEST_F(names, empty_and_incomplete_lists_are_refused_without_reading_them) {
    DISPID id = 12345;
    EXPECT_EQ(S_OK, cards_->GetIDsOfNames(IID_NULL, nullptr, 0, 0, nullptr)) << "no names, nothing to do";
    EXPECT_EQ(S_OK, cards_->GetIDsOfNames(IID_NULL, nullptr, 0, 0, &id));
    // With a count of zero the id must not be written, even though a place for it was given.
    EXPECT_EQ(12345, id);
    // The first name is a real method and the second is null, so one good entry does not save the
    // list.
    LPOLESTR with_a_hole[] = {const_cast<LPOLESTR>(L"SetCardImage"), nullptr};
    DISPID two[2] = {};
    EXPECT_EQ(E_POINTER, cards_->GetIDsOfNames(IID_NULL, with_a_hole, 2, 0, two));
    // The count claims over four billion names while `id` has room for one. Code that filled the
    // ids before checking the list would write far past it.
    EXPECT_EQ(E_POINTER, cards_->GetIDsOfNames(IID_NULL, nullptr, 0xFFFFFFFF, 0, &id));
}

// One unknown name is enough to fail the whole call, yet every id must still be filled in: the
// known method's with its number, the other 99,999 with DISPID_UNKNOWN.
TEST_F(names, a_hundred_thousand_unknown_names_map_to_DISPID_UNKNOWN) {
    std::vector<std::wstring> texts;
    texts.push_back(L"SetCardImage");
    for (int n = 1; n < 100'000; ++n) texts.push_back(L"Index" + std::to_wstring(n));
    std::vector<DISPID> ids;
    const ULONG references = reference_count(cards_.get());
    EXPECT_EQ(DISP_E_UNKNOWNNAME, ids_of(texts, ids));
    EXPECT_EQ(first_dispid + SetCardImage, ids[0]) << "the method is found even so";
    EXPECT_EQ(std::vector<DISPID>(ids.size() - 1, DISPID_UNKNOWN),
              std::vector<DISPID>(ids.begin() + 1, ids.end()));

    // The one known name gives way to a single name of 100,000 characters. The list keeps its
    // length, but now nothing in it can be found, so all the ids must be unknown.
    texts[0] = std::wstring(100'000, L'X');
    EXPECT_EQ(DISP_E_UNKNOWNNAME, ids_of(texts, ids));
    EXPECT_EQ(std::vector<DISPID>(ids.size(), DISPID_UNKNOWN), ids);
    EXPECT_EQ(references, reference_count(cards_.get()));
}

// A match must cover the whole name: a blank before or after, a missing last letter or an added
// one makes it unknown. Only the case of the letters is ignored.
TEST_F(names, odd_names_are_unknown_and_case_does_not_matter) {
    const struct {
        std::wstring name;
        HRESULT expected;
        DISPID id;
    } rows[] = {
        {L"", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {L" SetCardImage", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {L"SetCardImage ", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {L"SetCardImag", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {L"SetCardImage\u00E9", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {L"\U0001F0A1", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {L"SETCARDIMAGE", S_OK, first_dispid + SetCardImage},
        {L"getcardsuit", S_OK, first_dispid + GetCardSuit},
        {L"Castle", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
        {L"frmCards", DISP_E_UNKNOWNNAME, DISPID_UNKNOWN},
    };
    // Each name is looked up in a list of its own, so the HRESULT speaks for that name alone.
    for (const auto& r : rows) {
        std::vector<std::wstring> texts{r.name};
        std::vector<DISPID> ids;
        EXPECT_EQ(r.expected, ids_of(texts, ids)) << testing::PrintToString(r.name);
        EXPECT_EQ(r.id, ids[0]) << testing::PrintToString(r.name);
    }
}

}  // namespace
}  // namespace reliability
