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
    if (!directory) return m_dataLoaded;
    const std::string path = *directory + (primary ? "questionsprimary.txt" : "questions.txt");
    if (primary) {
        LoadQuestionFile(path.c_str(), g_questionList, true);
    } else {
        m_dataLoaded = LoadQuestionFile(path.c_str(), g_questionList, false);
    }
    return m_dataLoaded;
}
