// clsCards as a registered in-process server: Wine's own regsvr32 registers
// Trevalo.dll, then COM finds the class through the registry alone.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "cards/card_interface.h"
#include "server/identifiers.h"
#include "server/runtime/com_ptr.h"
#include "server/runtime/strings.h"
#include "support/apartment.h"
#include "support/trevalo_dll.h"

namespace {

using runtime::com_ptr;

// regsvr32's exit code; -1 when it did not start or did not finish in time.
long run_regsvr32(const std::wstring& dll_path) {
    std::wstring command = L"regsvr32.exe /s \"" + dll_path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    CloseHandle(process.hThread);
    DWORD exit_code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 60'000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &exit_code);
    CloseHandle(process.hProcess);
    return static_cast<long>(exit_code);
}

std::wstring suit_of(trevalo::_clsCards& cards, short index) {
    runtime::unique_bstr suit;
    EXPECT_EQ(S_OK, cards.GetCardSuit(&index, suit.put()));
    return std::wstring(suit.view());
}

class registered : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, run_regsvr32(testing_support::trevalo_dll_path())); }

    testing_support::apartment apartment_;
};

TEST_F(registered, created_through_its_class_identifier) {
    com_ptr<trevalo::_clsCards> cards;
    ASSERT_EQ(S_OK, CoCreateInstance(trevalo::CLSID_clsCards, nullptr, CLSCTX_INPROC_SERVER,
                                     trevalo::IID__clsCards, cards.put_void()));
    EXPECT_EQ(L"HEARTS", suit_of(*cards.get(), 51));
    EXPECT_FALSE(cards.try_query<IClientSecurity>()) << "a proxy within the creating apartment";
    EXPECT_NE(nullptr, GetModuleHandleW(testing_support::trevalo_dll_path().c_str()))
        << "the object does not come from the registered Trevalo.dll";
}

TEST_F(registered, programmatic_identifier_names_the_class) {
    CLSID class_id{};
    ASSERT_EQ(S_OK, CLSIDFromProgID(L"Trevalo.clsCards", &class_id));
    EXPECT_TRUE(IsEqualCLSID(trevalo::CLSID_clsCards, class_id));

    com_ptr<IDispatch> cards;
    ASSERT_EQ(S_OK, CoCreateInstance(class_id, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, cards.put_void()));
}

// An apartment-threaded object created from the multithreaded apartment
// lives in a single-threaded apartment of COM's own; the caller gets a proxy
// that the registered type library marshals.
TEST_F(registered, multithreaded_client_reaches_it_through_a_proxy) {
    HRESULT created = E_FAIL;
    std::wstring suit;
    bool proxied = false;
    std::thread client([&] {
        testing_support::apartment multithreaded(COINIT_MULTITHREADED);
        com_ptr<trevalo::_clsCards> cards;
        created = CoCreateInstance(trevalo::CLSID_clsCards, nullptr, CLSCTX_INPROC_SERVER, trevalo::IID__clsCards,
                                   cards.put_void());
        if (!cards) return;
        suit = suit_of(*cards.get(), 26);
        // Only a proxy answers for the client side of call security.
        proxied = static_cast<bool>(cards.try_query<IClientSecurity>());
    });
    client.join();
    ASSERT_EQ(S_OK, created);
    EXPECT_EQ(L"DIAMONDS", suit);
    EXPECT_TRUE(proxied);
}

}  // namespace
