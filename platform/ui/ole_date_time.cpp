/*
 * Converts between civil date-time fields, a day count held as a double, and formatted text.
 * COleDateTime turns fields into days since 1970-01-01 with DaysFromCivil, then shifts them by
 * kUnixEpochDay. Its Format goes back through Unix seconds, gmtime_r and strftime.
 * COleDateTimeSpan reads every part from its total rounded to whole seconds. Both Format methods
 * first pass their value through WholeSeconds, which turns anything non-finite or outside the year
 * range into the empty text.
 */
#include "ui/ole_date_time.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "win/kernel.h"

namespace ui {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr std::int64_t kUnixEpochDay = 25569;  // 1970-01-01
// Years 100 to 9999, the range of the value.
constexpr double kFirstDay = -657434.0;
// Exclusive bound: WholeSeconds rejects a value equal to it.
constexpr double kLastDay = 2958466.0;

// Rounds to the nearest second, so 0.5 days gives 43200 and -0.25 gives -21600; NaN, infinities
// and days out of range give nullopt.
std::optional<std::int64_t> WholeSeconds(double days) {
    if (!std::isfinite(days) || days < kFirstDay || days >= kLastDay) return std::nullopt;
    return std::llround(days * kSecondsPerDay);
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // the end of the counted year.
    year -= month <= 2;
    // Floors the division for negative years, so year -1 gives era -1 rather than 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Counts from March 1: March gives 0, January gives (153*10+2)/5 = 306.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Trace for 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080;
    // 4*146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// Month must be 1 to 12; the constructor checks that before calling.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// Parts are summed, not checked: (1, 12, 0, 0) gives 1.5 days and (0, 36, 0, 0) gives 1.5 as well.
COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(static_cast<double>(days) +
             (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay) {}

double COleDateTimeSpan::GetTotalSeconds() const {
    return std::round(m_span * kSecondsPerDay);
}

long COleDateTimeSpan::GetDays() const {
    return static_cast<long>(GetTotalSeconds() / kSecondsPerDay);
}

int COleDateTimeSpan::GetHours() const {
    // Days truncate toward zero and fmod keeps the sign of the dividend, so -90000 seconds reads
    // as -1 day and -1 hour.
    return static_cast<int>(std::fmod(GetTotalSeconds(), kSecondsPerDay) / 3600.0);
}

int COleDateTimeSpan::GetMinutes() const {
    return static_cast<int>(std::fmod(GetTotalSeconds(), 3600.0) / 60.0);
}

int COleDateTimeSpan::GetSeconds() const {
    return static_cast<int>(std::fmod(GetTotalSeconds(), 60.0));
}

CString COleDateTimeSpan::Format(const char* format) const {
    CString text;
    if (!format || !WholeSeconds(m_span)) return text;
    // Parts come from the magnitude, so each is non-negative and the sign is written once.
    const COleDateTimeSpan magnitude(std::fabs(m_span));
    // A span that rounds to zero seconds, such as -0.000001 days (-0.0864 s), gets no sign.
    if (m_span < 0 && magnitude.GetTotalSeconds() > 0) text += '-';
    for (const char* c = format; *c; ++c) {
        long value;
        // Ordinary characters, and a '%' at the very end, give '\0' and reach default, which
        // copies the character; an unknown directive such as %X is copied as written.
        switch (c[0] == '%' ? c[1] : '\0') {
            case 'D':
                value = magnitude.GetDays();
                break;
            case 'H':
                value = magnitude.GetHours();
                break;
            case 'M':
                value = magnitude.GetMinutes();
                break;
            case 'S':
                value = magnitude.GetSeconds();
                break;
            case '%':
                text += '%';
                ++c;
                continue;
            default:
                text += *c;
                continue;
        }
        char digits[24];
        // Pads to at least two digits; 123 days stay 123.
        std::snprintf(digits, sizeof(digits), "%02ld", value);
        text += digits;
        // Skips the directive letter; the loop's increment skips the '%'.
        ++c;
    }
    return text;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    // Order matters: the month is checked before DaysInMonth indexes its table. 2023-02-29 fails,
    // since that February has 28 days.
    const bool inRange = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                         day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
                         minute < 60 && second >= 0 && second < 60;
    if (!inRange) {
        m_dt = std::nan("");
        return;
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // 1970-01-01 12:00:00 gives 0 + 25569 + 0.5 = 25569.5.
    m_dt = static_cast<double>(days + kUnixEpochDay) +
           (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

COleDateTime COleDateTime::GetCurrentTime() {
    const std::time_t now = win::time(nullptr);
    return COleDateTime(static_cast<double>(kUnixEpochDay) +
                        static_cast<double>(now) / kSecondsPerDay);
}

CString COleDateTime::Format(const char* format) const {
    auto seconds = WholeSeconds(m_dt);
    if (!format || !seconds) return {};
    // 25569.5 days is 2209204800 seconds; minus 25569*86400 = 2209161600 leaves 43200, which is
    // 12:00 on 1970-01-01.
    const std::time_t unixTime =
        static_cast<std::time_t>(*seconds - kUnixEpochDay * static_cast<std::int64_t>(86400));
    std::tm fields{};
    if (!gmtime_r(&unixTime, &fields)) return {};
    // strftime gives 0 both for an empty result and for one that does not fit.
    for (std::size_t size = 64; size <= 65536; size *= 4) {
        std::string buffer(size, '\0');
        std::size_t length = std::strftime(buffer.data(), size, format, &fields);
        // An empty format returns at once; a non-empty one whose output is empty tries every size
        // and ends empty too.
        if (length > 0 || *format == '\0') return CString(buffer.substr(0, length));
    }
    return {};
}

}  // namespace ui
