// The question and answer of each record of a list, to compare with what a test expects.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "solver/question_file.h"

using QuestionPair = std::pair<std::string, std::string>;

inline std::vector<QuestionPair> Pairs(const QnaList& list) {
    std::vector<QuestionPair> pairs;
    for (const qna& record : list)
        pairs.emplace_back(record.question, record.answer);
    return pairs;
}
