/*
 * Tests message boxes answered by a responder, the module path that GetModuleFileNameA reports,
 * and rand's per-thread state.
 */
#include <filesystem>
#include <thread>

#include "platform_fixture.h"

namespace {

using ShellTest = PlatformTest;

TEST_F(ShellTest, MessageBoxesAreRecordedAndAnsweredByTheResponder) {
    // With no responder set, every box is answered IDOK.
    EXPECT_EQ(win::MessageBoxA(nullptr, "invalid random input", "bad random", win::MB_OK),
              win::IDOK);
    desktop::SetMessageBoxResponder([](const desktop::MessageBoxCall& call) {
        return call.type == win::MB_YESNO ? win::IDNO : win::IDOK;
    });
    EXPECT_EQ(win::MessageBoxA(nullptr, "Again?", "Quorle", win::MB_YESNO), win::IDNO);
    const auto calls = desktop::MessageBoxes();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "invalid random input");
    EXPECT_EQ(calls[0].caption, "bad random");
    EXPECT_EQ(calls[1].type, win::MB_YESNO);
}

TEST_F(ShellTest, TheModulePathIsTruncatedAsOnThePlatform) {
    desktop::SetModulePath("/tmp/q/Tandry.exe");
    char buffer[64];
    // The return is the copied length, 17 here. In the 8-byte buffer only 7 characters and the
    // terminator fit, and the return is the buffer size, 8.
    EXPECT_EQ(win::GetModuleFileNameA(nullptr, buffer, sizeof(buffer)), 17u);
    EXPECT_STREQ(buffer, "/tmp/q/Tandry.exe");
    char small[8];
    EXPECT_EQ(win::GetModuleFileNameA(win::GetModuleHandleA(nullptr), small, sizeof(small)), 8u);
    EXPECT_STREQ(small, "/tmp/q/");
}

TEST_F(ShellTest, TheModulePathIsTheRealExecutableOfAnyLength) {
    std::string buffer(4096, '#');
    // Without SetModulePath, the path is that of the running executable. A set path over 600
    // characters long comes back whole when the buffer can hold it.
    win::DWORD n = win::GetModuleFileNameA(nullptr, buffer.data(), 4096);
    EXPECT_EQ(buffer.substr(0, n), std::filesystem::read_symlink("/proc/self/exe").string());
    const std::string deep = "/tmp/" + std::string(600, 'd') + "/Tandry.exe";
    desktop::SetModulePath(deep);
    EXPECT_EQ(win::GetModuleFileNameA(nullptr, buffer.data(), 4096), deep.size());
    EXPECT_EQ(buffer.c_str(), deep);
}

TEST_F(ShellTest, EachThreadHasItsOwnRandomSequence) {
    // Seed 1 gives 41, 18467, 6334 and then 26500. A new thread starts from seed 1 on its own, so
    // drawing there leaves the main thread's next value at 26500.
    win::srand(1);
    std::vector<int> first{win::rand(), win::rand(), win::rand()};
    EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334}));
    std::vector<int> worker;
    std::thread([&] {
        worker = {win::rand(), win::rand(), win::rand()};  // starts from seed 1 too
    }).join();
    EXPECT_EQ(worker, first);
    EXPECT_EQ(win::rand(), 26500);  // untouched by the worker
}

}  // namespace
