// Reading the question files "questionsprimary.txt" and "questions.txt".
#pragma once

#include "solver/qna.h"

// Every record of both question files, those of the primary file first.
extern QnaList g_questionList;

// Larger files are refused: a question file is a few hundred kilobytes.
constexpr long long kMaxQuestionFileBytes = 64LL * 1024 * 1024;

// Appends the file's question/answer pairs to the list, after emptying it when primary is set
// and the file could be read. True when at least one record was appended.
bool LoadQuestionFile(const char* path, QnaList& list, bool primary);
