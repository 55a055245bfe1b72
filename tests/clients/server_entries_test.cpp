// The in-process server entry points as COM calls them, with Trevalo.dll
// loaded by each test on its own, so that what keeps it in use is what that
// test did.
#include <windows.h>
#include <ocidl.h>

#include <gtest/gtest.h>

#include "cards/card_interface.h"
#include "clients/loaded_module.h"
#include "server/identifiers.h"
#include "server/runtime/com_ptr.h"
#include "support/apartment.h"
#include "support/trevalo_dll.h"

namespace {

using runtime::com_ptr;

using can_unload_now = HRESULT STDAPICALLTYPE();
using get_class_object = HRESULT STDAPICALLTYPE(REFCLSID, REFIID, void**);

// SetUp proves that both exports exist, so the helpers below can call them without a null check.
// Each test keeps its COM pointers in local variables, which are released before the fixture frees
// the DLL; a pointer stored beyond that would call into unmapped code.
class server_entries : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(nullptr, dll_.entry<can_unload_now>("DllCanUnloadNow"));
        ASSERT_NE(nullptr, dll_.entry<get_class_object>("DllGetClassObject"));
    }

    // S_OK means nothing is in use and S_FALSE that something is. Both are success codes, so tests
    // compare the exact value.
    HRESULT can_unload() { return dll_.entry<can_unload_now>("DllCanUnloadNow")(); }

    HRESULT class_object(REFCLSID class_id, REFIID interface_id, void** result) {
        return dll_.entry<get_class_object>("DllGetClassObject")(class_id, interface_id, result);
    }

    // The pointer is null after a failure, so callers assert it before use.
    com_ptr<IClassFactory> factory() {
        com_ptr<IClassFactory> result;
        EXPECT_EQ(S_OK, class_object(trevalo::CLSID_clsCards, IID_IClassFactory, result.put_void()));
        return result;
    }

    // Declared before the DLL so that the apartment outlasts it: the DLL is freed first, then COM
    // is left.
    testing_support::apartment apartment_;
    testing_support::loaded_module dll_{testing_support::trevalo_dll_path()};
};

// A marker that a failing call must overwrite with null.
void* const untouched = reinterpret_cast<void*>(1);

TEST_F(server_entries, only_clsCards_has_a_class_object) {
    // The library's other identifiers name no class.
    const GUID* const not_classes[] = {&trevalo::LIBID_Trevalo, &trevalo::IID__clsCards,
                                       &trevalo::GUID_CardStyle, &GUID_NULL};
    for (const GUID* id : not_classes) {
        // Set again for each identifier, so a null from an earlier pass cannot hide a call that
        // leaves its result alone.
        void* result = untouched;
        EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, class_object(*id, IID_IClassFactory, &result));
        EXPECT_EQ(nullptr, result);
    }
}

TEST_F(server_entries, class_object_answers_for_its_interfaces_only) {
    const struct {
        const IID* interface_id;
        HRESULT expected;
    } cases[] = {
        {&IID_IClassFactory, S_OK},
        {&IID_IUnknown, S_OK},
        {&IID_IDispatch, E_NOINTERFACE},
        {&trevalo::IID__clsCards, E_NOINTERFACE},
    };
    for (const auto& c : cases) {
        // The class object creates cards but is not one itself, so it refuses the card interface
        // and IDispatch. A new pointer for each row releases what the previous one obtained.
        com_ptr<IUnknown> result;
        EXPECT_EQ(c.expected, class_object(trevalo::CLSID_clsCards, *c.interface_id, result.put_void()));
        EXPECT_EQ(c.expected == S_OK, static_cast<bool>(result));
    }
}

TEST_F(server_entries, factory_refuses_aggregation) {
    const auto cards_factory = factory();
    ASSERT_TRUE(cards_factory);
    void* result = untouched;
    // Any non-null outer object will do, so the factory serves as its own. IID_IUnknown is the one
    // interface that may be requested when aggregating, so only the aggregation itself can be the
    // reason for refusal.
    EXPECT_EQ(CLASS_E_NOAGGREGATION, cards_factory->CreateInstance(cards_factory.get(), IID_IUnknown, &result));
    EXPECT_EQ(nullptr, result);
}

TEST_F(server_entries, factory_and_objects_keep_the_module_in_use) {
    // The starting point: with nothing created yet, no count may be held.
    EXPECT_EQ(S_OK, can_unload());
    auto cards_factory = factory();
    ASSERT_TRUE(cards_factory);
    EXPECT_EQ(S_FALSE, can_unload()) << "while the class factory lives";

    com_ptr<trevalo::_clsCards> cards;
    ASSERT_EQ(S_OK, cards_factory->CreateInstance(nullptr, trevalo::IID__clsCards, cards.put_void()));
    // The factory goes first, so the S_FALSE that follows can only come from the object.
    cards_factory.reset();
    EXPECT_EQ(S_FALSE, can_unload()) << "while an object lives";

    cards.reset();
    EXPECT_EQ(S_OK, can_unload());
}

TEST_F(server_entries, server_lock_keeps_the_module_in_use) {
    auto cards_factory = factory();
    ASSERT_TRUE(cards_factory);
    EXPECT_EQ(S_OK, cards_factory->LockServer(TRUE));
    // No factory or object is left now, so only the lock can keep the module in use.
    cards_factory.reset();
    EXPECT_EQ(S_FALSE, can_unload()) << "while the server is locked";

    // The unlock goes through a newly obtained factory, which shows that the lock belongs to the
    // module and not to the factory reference that set it.
    cards_factory = factory();
    ASSERT_TRUE(cards_factory);
    EXPECT_EQ(S_OK, cards_factory->LockServer(FALSE));
    cards_factory.reset();
    EXPECT_EQ(S_OK, can_unload());
}

TEST(server_loading, loading_and_freeing_leave_nothing_behind) {
    const std::wstring path = testing_support::trevalo_dll_path();
    {
        const testing_support::loaded_module dll(path);
        ASSERT_NE(nullptr, dll.get());
    }
    // GetModuleHandleW adds no reference, so asking does not itself keep the DLL loaded.
    EXPECT_EQ(nullptr, GetModuleHandleW(path.c_str())) << "Trevalo.dll stays loaded after FreeLibrary";

    // A second load must work after the first has gone, and must again start with nothing in use.
    const testing_support::loaded_module dll(path);
    ASSERT_NE(nullptr, dll.entry<can_unload_now>("DllCanUnloadNow"));
    EXPECT_EQ(S_OK, dll.entry<can_unload_now>("DllCanUnloadNow")());
}

}  // namespace
