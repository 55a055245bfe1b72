// clsCards through its virtual table: the method frame's contract and
// SetCardStyle.
#include <gtest/gtest.h>

#include "server/identifiers.h"
#include "server/runtime/strings.h"
#include "support/apartment.h"
#include "support/error_info.h"
#include "support/trevalo_dll.h"

namespace {

using runtime::com_ptr;
using trevalo::CardStyle;

// The top bit marks a failure, so FAILED holds for it; below it are facility 10 and code 6.
constexpr HRESULT overflow = 0x800A0006;

using testing_support::take_error_info;

// A picture stand-in whose reference count shows whether a method released
// what the caller left in its result parameter.
class sentinel_picture : public IPictureDisp {
public:
    // Refuses every interface and nulls the output, so a query can never hand out another
    // reference to this object.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Only counts and never deletes, since the object lives on the test's stack; even a count of 0
    // leaves it readable for the checks.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }
    // Starts at 1 for the reference the caller holds. One stray Release by a method would make it
    // 0.
    ULONG references = 1;
};

// The apartment is declared first, so it is entered before the object is created and left after
// the object is released. GoogleTest builds a new fixture for each test, so no style or reference
// count carries over.
class card_object : public testing::Test {
protected:
    testing_support::apartment apartment_;
    com_ptr<trevalo::_clsCards> cards_ = testing_support::new_cards();
};

TEST_F(card_object, SetCardStyle_stores_every_16_bit_value_and_refuses_the_rest) {
    struct row {
        long value;
        HRESULT expected;
    };
    // The rows sit on both sides of the 16-bit limits. 65536 has only zeros in its low 16 bits, so
    // code that cut the value down before checking would take it for 0 and accept it. The last row
    // is written as a subtraction because 2147483648 does not fit a long.
    const row rows[] = {
        {0, S_OK},          {7, S_OK},          {8, S_OK},         {10, S_OK},
        {11, S_OK},         {-1, S_OK},         {-32768, S_OK},    {32767, S_OK},
        {32768, overflow},  {-32769, overflow}, {65536, overflow}, {2147483647, overflow},
        {-2147483647 - 1, overflow},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        auto style = static_cast<CardStyle>(r.value);
        const ULONG before = testing_support::reference_count(cards_.get());
        EXPECT_EQ(r.expected, cards_->SetCardStyle(&style));
        EXPECT_EQ(r.value, style) << "the caller's variable is only read";
        EXPECT_EQ(before, testing_support::reference_count(cards_.get()));
        // COM keeps one error object per thread, so it is read here, before the next row's call
        // can replace it.
        if (r.expected == overflow) {
            const auto info = take_error_info();
            EXPECT_EQ(L"Overflow", info.description);
            EXPECT_EQ(L"Trevalo.clsCards", info.source);
        }
    }
}

TEST_F(card_object, object_answers_ISupportErrorInfo_for_its_interface) {
    auto support = cards_.try_query<ISupportErrorInfo>();
    ASSERT_TRUE(support);
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(trevalo::IID__clsCards));
    // S_FALSE is a success code too, so the exact value must be compared; SUCCEEDED would not tell
    // the two answers apart.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IPersist));
}

TEST_F(card_object, null_pointers_get_E_POINTER) {
    short index = 0;
    // Any non-null value will do, as it is never dereferenced; it only makes the nulling visible.
    BSTR text = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(E_POINTER, cards_->SetCardStyle(nullptr));
    EXPECT_EQ(E_POINTER, cards_->GetCardSuit(nullptr, &text));
    EXPECT_EQ(nullptr, text) << "the result is nulled before the input is read";
    EXPECT_EQ(E_POINTER, cards_->GetCardSuit(&index, nullptr));
    EXPECT_EQ(E_POINTER, cards_->GetCardValue(nullptr, &text));
    EXPECT_EQ(E_POINTER, cards_->GetCardValue(&index, nullptr));
    IPictureDisp* picture = nullptr;
    EXPECT_EQ(E_POINTER, cards_->SetCardImage(nullptr, &picture));
    EXPECT_EQ(E_POINTER, cards_->SetCardImage(&index, nullptr));
    EXPECT_EQ(E_POINTER, cards_->SetCardBack(nullptr));
    EXPECT_EQ(E_POINTER, cards_->SetCardTop(nullptr));
    EXPECT_EQ(E_POINTER, cards_->SetCardSide(nullptr));
    // Checks the error object after the last of the calls above, SetCardSide.
    EXPECT_EQ(L"Invalid pointer", take_error_info().description);
}

TEST_F(card_object, failed_call_nulls_the_result_without_releasing_what_it_held) {
    sentinel_picture sentinel;
    IPictureDisp* picture = &sentinel;
    // One past the last card, index 51, so the call must fail after it has received a usable
    // result pointer.
    short outside_the_deck = 52;
    EXPECT_TRUE(FAILED(cards_->SetCardImage(&outside_the_deck, &picture)));
    EXPECT_EQ(nullptr, picture);
    EXPECT_EQ(1u, sentinel.references);
    EXPECT_EQ(52, outside_the_deck);
}

TEST_F(card_object, every_call_leaves_the_reference_count_as_it_was) {
    const ULONG before = testing_support::reference_count(cards_.get());
    short x = 5;
    BSTR text = nullptr;
    EXPECT_EQ(S_OK, cards_->GetCardSuit(&x, &text));
    // The returned string belongs to the caller and must be freed before the variable is used for
    // the next result.
    SysFreeString(text);
    EXPECT_EQ(S_OK, cards_->GetCardValue(&x, &text));
    SysFreeString(text);
    IPictureDisp* picture = nullptr;
    cards_->SetCardBack(&picture);
    // The result of SetCardBack is not checked, so a picture is released only if one arrived.
    if (picture) picture->Release();
    EXPECT_EQ(before, testing_support::reference_count(cards_.get()));
}

}  // namespace
