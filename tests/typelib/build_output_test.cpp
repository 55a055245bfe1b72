// What the build hands the DLL: the same bytes from every run of the
// generator, and the resources Trevalo.dll carries.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "server/identifiers.h"
#include "tests/typelib/library_files.h"
#include "tests/typelib/type_info_parts.h"

namespace trevalo::typelib::testing {
namespace {

// The names serve as the generator's arguments, as the files to compare and as the list the
// scratch folder deletes on its way out.
const std::wstring tlb_name = L"Trevalo.tlb";
const std::wstring iid_name = L"iid_clscards.bin";

// A folder of its own for one generator run, removed with what it holds.
class scratch_folder {
public:
    // The process id keeps test programs running side by side apart, the run number the folders
    // within one program.
    explicit scratch_folder(int run) {
        std::wstring temp(MAX_PATH, L'\0');
        // GetTempPathW returns the length without the terminator, so the resize trims the buffer
        // to the path, which already ends in a backslash.
        temp.resize(GetTempPathW(temp.size(), temp.data()));
        path_ = temp + L"trevalo-typelib-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(run) + L"\\";
        // Also throws if the folder exists, so a run never starts among files left by another.
        if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("CreateDirectory failed");
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder() {
        // RemoveDirectoryW removes only empty folders, so both outputs have to be deleted first.
        DeleteFileW((path_ + tlb_name).c_str());
        DeleteFileW((path_ + iid_name).c_str());
        RemoveDirectoryW(path_.c_str());
    }
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

// Runs the generator with the scratch folder as its current directory and bare file names as
// arguments, so the output folder does not appear on the command line.
DWORD run_generator(const std::wstring& folder) {
    const std::wstring program = generator_path();
    // Kept in a local string because CreateProcessW may write to the command line it is given. The
    // quotes hold a program path with spaces together.
    std::wstring command_line = L"\"" + program + L"\" " + tlb_name + L" " + iid_name;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process))
        throw std::runtime_error("cannot start make_typelib");
    CloseHandle(process.hThread);
    // STILL_ACTIVE is not zero, so a generator that has not finished after 60 seconds fails the
    // caller's check for exit code 0.
    DWORD exit_code = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exit_code);
    CloseHandle(process.hProcess);
    return exit_code;
}

ULONGLONG seconds_since_written(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        throw std::runtime_error("cannot read a file time");
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](FILETIME time) {
        return ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart;
    };
    // File times count 100-nanosecond ticks, ten million to the second. The division rounds down:
    // 1.9 seconds count as 1.
    return (ticks(now) - ticks(data.ftLastWriteTime)) / 10'000'000;
}

// The build's copy was written in another folder at least two seconds
// earlier, so a clock reading or an output path in the file would show.
TEST(build_output, generator_writes_the_same_bytes_every_run) {
    const std::wstring built_tlb = generated_path(tlb_name);
    const ULONGLONG age = seconds_since_written(built_tlb);
    // Age 0 waits two seconds and age 1 waits one.
    if (age < 2) Sleep(static_cast<DWORD>(2 - age) * 1000);

    const scratch_folder first(1);
    const scratch_folder second(2);
    ASSERT_EQ(run_generator(first.path()), 0u);
    ASSERT_EQ(run_generator(second.path()), 0u);
    for (const std::wstring& name : {tlb_name, iid_name}) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const std::vector<std::byte> built = read_file(generated_path(name));
        EXPECT_EQ(read_file(first.path() + name), built);
        EXPECT_EQ(read_file(second.path() + name), built);
    }
}

// Type info 0 of the library is the _clsCards interface.
GUID clsCards_interface_guid() {
    const auto library = load_trevalo_library();
    return get_type_attr(get_type_info(library.get(), 0).get())->guid;
}

// Expects 20 bytes: a four-byte little-endian length, then the 16 bytes of the GUID. It is checked
// against both the type library and the constant in the server's header, so the three cannot drift
// apart.
void expect_iid_resource(const std::vector<std::byte>& content) {
    ASSERT_EQ(content.size(), 20u);
    // Reads from the highest byte down, so bytes 10 00 00 00 give 16 whatever the alignment.
    std::uint32_t length = 0;
    for (int index = 3; index >= 0; --index)
        length = length << 8 | std::to_integer<std::uint32_t>(content[index]);
    EXPECT_EQ(length, 16u);
    GUID stored{};
    std::memcpy(&stored, content.data() + 4, sizeof stored);
    EXPECT_EQ(guid_text(stored), guid_text(clsCards_interface_guid()));
    EXPECT_EQ(guid_text(stored), guid_text(IID__clsCards));
}

TEST(build_output, iid_content_repeats_the_interface_identifier) {
    expect_iid_resource(read_file(generated_path(iid_name)));
}

class trevalo_dll_resources : public ::testing::Test {
protected:
    void SetUp() override {
        // Mapped as data only: no code of the DLL runs and its imports are not loaded.
        module_ = LoadLibraryExW(trevalo_dll_path().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        // Google Test calls TearDown even after a fatal failure in SetUp, when the handle is null.
        if (module_) FreeLibrary(module_);
    }

    // Returns a copy, which stays valid after FreeLibrary. A missing resource gives an empty
    // vector, which both tests below reject.
    std::vector<std::byte> resource(const wchar_t* type) const {
        const HRSRC found = FindResourceExW(module_, type, MAKEINTRESOURCEW(1),
                                            MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
        if (!found) return {};
        const auto* data = static_cast<const std::byte*>(LockResource(LoadResource(module_, found)));
        return std::vector<std::byte>(data, data + SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(trevalo_dll_resources, carry_the_generated_type_library) {
    const std::vector<std::byte> carried = resource(L"TYPELIB");
    ASSERT_FALSE(carried.empty()) << "no language-neutral TYPELIB 1";
    EXPECT_EQ(carried, read_file(generated_path(tlb_name)));
}

TEST_F(trevalo_dll_resources, carry_the_interface_identifier) {
    expect_iid_resource(resource(L"_IID_CLSCARDS"));
}

}  // namespace
}  // namespace trevalo::typelib::testing
