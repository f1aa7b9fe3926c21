// Any file handed to the question loader: the records are whole lines of it, in pairs, and they
// read back the same when written out again.
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/targets.h"
#include "solver/question_file.h"
#include "tests/support/temp_dir.h"

namespace {

bool IsWholeLine(const std::string& line) {
    return !line.empty() && line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

bool SameRecords(const QnaList& a, const QnaList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].question != b[i].question || a[i].answer != b[i].answer) return false;
    }
    return true;
}

QnaList Load(const std::string& path, bool primary, bool& appended) {
    qna earlier;
    earlier.question = "earlier:spotdiff";
    earlier.answer = "(1,2)";
    QnaList list{earlier};
    appended = LoadQuestionFile(path.c_str(), list, primary);
    // A primary load empties the list; a second file's load keeps what came before.
    if (!primary) {
        FUZZ_CHECK(!list.empty() && list.front().question == earlier.question);
        list.erase(list.begin());
    }
    return list;
}

}  // namespace

void FuzzQuestionFile(FuzzBytes input) {
    static const TempDir dir;
    const std::string bytes = AsText(input);
    const std::string path = dir.Write("questions.txt", bytes);

    bool appended = false;
    const QnaList records = Load(path, false, appended);
    FUZZ_CHECK(appended == !records.empty());
    std::string written;
    for (const qna& record : records) {
        FUZZ_CHECK(IsWholeLine(record.question) && IsWholeLine(record.answer));
        FUZZ_CHECK(bytes.find(record.question) != std::string::npos);
        FUZZ_CHECK(bytes.find(record.answer) != std::string::npos);
        written += record.question + "\n" + record.answer + "\n";
    }
    FUZZ_CHECK(written.size() <= bytes.size() + 1);

    bool appendedPrimary = false;
    FUZZ_CHECK(SameRecords(Load(path, true, appendedPrimary), records));
    FUZZ_CHECK(appendedPrimary == appended);

    bool appendedAgain = false;
    FUZZ_CHECK(
        SameRecords(Load(dir.Write("rewritten.txt", written), false, appendedAgain), records));
}
