// Reading the question files "questionsprimary.txt" and "questions.txt".
#pragma once

#include <memory>

#include "solver/qna.h"

// Every record of both question files, those of the primary file first. The loader's own list:
// only the thread that loads the files touches it.
extern QnaList g_questionList;

// Hands a copy of g_questionList to the other threads; the loader calls it after every load.
void PublishQuestions();
// The last published copy, never changed once published (empty before the first); any thread.
std::shared_ptr<const QnaList> PublishedQuestions();

// Larger files are refused: a question file of many thousand records is a few hundred
// kilobytes. A record can take eighteen times its bytes in the list (a file of two-byte lines),
// and the list is held twice (the loader's and the published copy), so this also bounds what
// both question files cost in memory.
constexpr long long kMaxQuestionFileBytes = 2LL * 1024 * 1024;

// Appends the file's question/answer pairs to the list, after emptying it when primary is set
// and the file could be read. True when at least one record was appended.
bool LoadQuestionFile(const char* path, QnaList& list, bool primary);
