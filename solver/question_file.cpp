#include "solver/question_file.h"

#include <memory>
#include <mutex>
#include <string>

#include "toolkit/file_open.h"

QnaList g_questionList;

namespace {

std::mutex g_publishedMutex;
std::shared_ptr<const QnaList> g_published = std::make_shared<const QnaList>();

// Calls visit with each non-empty line of text, whose CR and LF have been turned into NUL. A line
// that starts on the file's last byte is not read.
template <typename Visit>
void ForEachLine(const std::string& text, Visit visit) {
    const size_t end = text.empty() ? 0 : text.size() - 1;
    for (size_t pos = 0; pos < end;) {
        if (text[pos] == '\0') {
            ++pos;
            continue;
        }
        const size_t stop = text.find('\0', pos);
        const size_t length = (stop == std::string::npos ? text.size() : stop) - pos;
        visit(pos, length);
        pos += length + 1;
    }
}

}  // namespace

bool LoadQuestionFile(const char* path, QnaList& list, bool primary) {
    std::string text;
    if (!ReadPlainFile(path, kMaxQuestionFileBytes, text)) return false;
    if (primary) list.clear();

    // CR, LF and NUL all end a line.
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = '\0';
    }
    // Counted first so that the list takes just the room its records need: growing by doubling
    // would leave up to half of it unused.
    size_t lines = 0;
    ForEachLine(text, [&](size_t, size_t) { ++lines; });
    list.reserve(list.size() + lines / 2);

    ui::CString question;
    bool haveQuestion = false;
    const size_t before = list.size();
    ForEachLine(text, [&](size_t pos, size_t length) {
        ui::CString line(text.substr(pos, length));
        if (haveQuestion) {
            qna& record = list.emplace_back();
            record.question = std::move(question);
            record.answer = std::move(line);
        } else {
            question = std::move(line);
        }
        haveQuestion = !haveQuestion;
    });
    return list.size() > before;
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
