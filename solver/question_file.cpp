#include "solver/question_file.h"

#include <memory>
#include <mutex>
#include <string>

#include "toolkit/file_open.h"

QnaList g_questionList;

namespace {

std::mutex g_publishedMutex;
std::shared_ptr<const QnaList> g_published = std::make_shared<const QnaList>();

}  // namespace

bool LoadQuestionFile(const char* path, QnaList& list, bool primary) {
    std::string text;
    if (!ReadPlainFile(path, kMaxQuestionFileBytes, text)) return false;
    if (primary) list.clear();

    // CR, LF and NUL all end a line; a line that starts on the file's last byte is not read.
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = '\0';
    }
    const size_t end = text.empty() ? 0 : text.size() - 1;
    qna record;
    bool haveQuestion = false;
    bool appended = false;
    size_t pos = 0;
    while (pos < end) {
        if (text[pos] == '\0') {
            ++pos;
            continue;
        }
        const size_t stop = text.find('\0', pos);
        const size_t length = (stop == std::string::npos ? text.size() : stop) - pos;
        ui::CString line(text.substr(pos, length));
        pos += length + 1;
        if (!haveQuestion) {
            record.question = std::move(line);
        } else {
            record.answer = std::move(line);
            list.push_back(record);
            appended = true;
        }
        haveQuestion = !haveQuestion;
    }
    return appended;
}

void PublishQuestions() {
    auto copy = std::make_shared<const QnaList>(g_questionList);
    const std::lock_guard lock(g_publishedMutex);
    g_published = std::move(copy);
}

std::shared_ptr<const QnaList> PublishedQuestions() {
    const std::lock_guard lock(g_publishedMutex);
    return g_published;
}
