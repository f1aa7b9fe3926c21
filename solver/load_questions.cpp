#include <string>

#include "screen/game_screen.h"
#include "solver/question_file.h"
#include "toolkit/message_wait.h"
#include "toolkit/program_directory.h"

bool GameScreen::LoadQuestions(bool primary) {
    const std::optional<std::string> directory = GetProgramDirectory();
    // The analysis stays blank while the list is being filled.
    m_dataLoaded = false;
    WaitPumpingMessages(200);
    // Without the program's own folder there is no file of ours to read.
    if (!directory) return false;
    const std::string path = *directory + (primary ? "questionsprimary.txt" : "questions.txt");
    const bool appended = LoadQuestionFile(path.c_str(), g_questionList, primary);
    PublishQuestions();
    // Whoever sees the flag set also sees the records published before it.
    const bool loaded = !primary && appended;
    m_dataLoaded.store(loaded, std::memory_order_release);
    return loaded;
}
