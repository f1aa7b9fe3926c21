// Closing the companion's dialog while the start-up refresh is stalled in a download: the
// program ends within a second of real time.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/tandry_app.h"
#include "person.h"
#include "support/test_http_server.h"

CBaseTemplateApp theApp;

namespace {

using namespace std::chrono_literals;

TEST_F(EntryPointTest, ClosingWhileADownloadStallsEndsTheProgramAtOnce) {
    TestHttpServer server;
    server.Serve("/appdata/quorle.version.dat", TestHttpServer::Reply::Stalled("1.1"));
    // Not a first run, so the server is asked; the settings name the local server.
    std::ofstream(dir_.File("version.current.dat")) << "1.0";
    std::ofstream(dir_.File("Wenmark.ini")) << "[UPDATE]\r\nServerUrl:=" << server.Url() << "\r\n";

    // The download holds the desktop's clock still, so the person closes the dialog from a
    // thread of their own as soon as the server was asked.
    std::chrono::steady_clock::time_point closing;
    std::thread closer([&] {
        server.WaitForRequest("/appdata/quorle.version.dat");
        closing = std::chrono::steady_clock::now();
        win::PostMessageA(win::FindWindowA(nullptr, "Quorle Tandry 3.6 - Dozo version"),
                          win::WM_CLOSE, 0, 0);
    });
    Person person(
        {}, [](Person&, CSkinDialog&) { return false; }, 60'000);
    person.Run();
    closer.join();

    EXPECT_FALSE(person.closed);  // closed by the person's thread, not after the time limit
    EXPECT_EQ(person.result(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
    std::ifstream version(dir_.File("version.current.dat"));
    std::string text;
    version >> text;
    EXPECT_EQ(text, "1.0");
}

}  // namespace
