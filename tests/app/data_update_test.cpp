// The refresh job as the dialog starts it: the files beside the program, the server from the
// settings.
#include "app/data_update.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop.h"
#include "support/program_folder.h"

namespace {

using DataUpdateTest = ProgramFolderTest;

// With no settings file, all four paths are joined to the program's folder and the server is the
// default one.
TEST_F(DataUpdateTest, TheFilesLieBesideTheProgram) {
    const std::optional<RefreshJob> job = DataFileUpdateJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->files.currentVersion, dir_.File("version.current.dat"));
    EXPECT_EQ(job->files.newVersion, dir_.File("version.new.dat"));
    EXPECT_EQ(job->files.questions, dir_.File("questions.txt"));
    EXPECT_EQ(job->files.pictures, dir_.File("mps.txt"));
    EXPECT_EQ(job->serverUrl, kDefaultServerUrl);
}

TEST_F(DataUpdateTest, TheSettingsNameTheServer) {
    // The key sits under [UPDATE], is written with ":=" and ends with CRLF, as the settings reader
    // expects.
    dir_.Write("Wenmark.ini", "[UPDATE]\r\nServerUrl:=https://example.test/data\r\n");
    EXPECT_EQ(DataFileUpdateJob()->serverUrl, "https://example.test/data");
}

TEST_F(DataUpdateTest, NoJobWithoutTheProgramsFolder) {
    // Two module paths leave no job: one of over 40000 characters, and one that is a bare file
    // name.
    desktop::SetModulePath("/" + std::string(40000, 'd') + "/Tandry.exe");
    EXPECT_FALSE(DataFileUpdateJob());
    desktop::SetModulePath("Tandry.exe");
    EXPECT_FALSE(DataFileUpdateJob());
}

}  // namespace
