// One record of the question files: a question line and the answer line that follows it.
#pragma once

#include <vector>

#include "ui/cstring.h"

class qna {
  public:
    qna() = default;
    qna(const qna&) = default;
    qna& operator=(const qna&) = default;
    // A growing list moves its records instead of copying every text.
    qna(qna&&) noexcept = default;
    qna& operator=(qna&&) noexcept = default;
    virtual ~qna() = default;

    ui::CString answer;
    ui::CString question;
};

using QnaList = std::vector<qna>;
