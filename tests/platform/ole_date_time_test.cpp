/*
 * Checks ui::COleDateTime and ui::COleDateTimeSpan: the current time comes from the virtual
 * desktop's wall clock, values count days from 1899-12-30 with the time as the fraction, and
 * Format renders strftime-like fields. Out-of-range fields and values beyond the supported years
 * make an invalid value that formats as empty text.
 */
#include "ui/ole_date_time.h"

#include <cmath>

#include "platform_fixture.h"

namespace {

using OleDateTimeTest = PlatformTest;

TEST_F(OleDateTimeTest, NowComesFromTheDesktopsWallClock) {
    desktop::Reset(desktop::Settings{.wallClock = 1765540800});  // 2025-12-12 12:00:00
    ui::COleDateTime start = ui::COleDateTime::GetCurrentTime();
    EXPECT_DOUBLE_EQ(start.m_dt, ui::COleDateTime(2025, 12, 12, 12, 0, 0).m_dt);
    EXPECT_EQ(start.Format("%Y-%m-%d %H:%M:%S"), "2025-12-12 12:00:00");
    // Day 0 is 1899-12-30 at midnight.
    EXPECT_DOUBLE_EQ(ui::COleDateTime(1899, 12, 30, 0, 0, 0).m_dt, 0.0);
    // Two days after day 0 plus 18/24 of a day gives 2.75.
    EXPECT_DOUBLE_EQ(ui::COleDateTime(1900, 1, 1, 18, 0, 0).m_dt, 2.75);

    // AdvanceTime takes milliseconds; 3725 s is 1 h 2 min 5 s, which the span formats as 01:02:05.
    desktop::AdvanceTime(3725 * 1000);
    ui::COleDateTimeSpan elapsed = ui::COleDateTime::GetCurrentTime() - start;
    EXPECT_DOUBLE_EQ(elapsed.GetTotalSeconds(), 3725.0);
    EXPECT_EQ(elapsed.Format("%H:%M:%S"), "01:02:05");
}

TEST_F(OleDateTimeTest, SpansFormatAsATimeOfDayThatWrapsAfterADay) {
    struct Case {
        ui::COleDateTimeSpan span;
        const char* format;
        const char* text;
    };
    // One whole day formats %H as 00, since hours wrap each day and %D holds the days. 59.6 s
    // rounds to 60 s and prints as 01:00. A negative span gets a leading minus. NaN and huge spans
    // give empty text.
    const Case cases[] = {
        {ui::COleDateTimeSpan(0, 0, 0, 0), "%H:%M:%S", "00:00:00"},
        {ui::COleDateTimeSpan(0, 23, 59, 59), "%H:%M:%S", "23:59:59"},
        {ui::COleDateTimeSpan(1, 0, 0, 0), "%H:%M:%S", "00:00:00"},
        {ui::COleDateTimeSpan(1, 2, 3, 4), "%D days %H:%M:%S 100%%", "01 days 02:03:04 100%"},
        {ui::COleDateTimeSpan(59.6 / 86400), "%M:%S", "01:00"},  // whole seconds
        {ui::COleDateTimeSpan(-90.0 / 86400), "%H:%M:%S", "-00:01:30"},
        {ui::COleDateTimeSpan(std::nan("")), "%H", ""},
        {ui::COleDateTimeSpan(1e300), "%H", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.Format(c.format), c.text) << c.text;
    // The same text through the date-time value, as a time of day on day 0.
    ui::COleDateTimeSpan late(2, 5, 6, 7);
    // Two days and 5:06:07, read as a date, show only the time of day.
    EXPECT_EQ(ui::COleDateTime(late.m_span).Format("%H:%M:%S"), "05:06:07");
}

// A field out of its range makes the value invalid; it never rolls over into the next month.
TEST_F(OleDateTimeTest, FieldsOutOfRangeGiveAnInvalidValueThatFormatsAsNothing) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* text;  // empty for an invalid value
    };
    // Covers February in a common year, a leap year, 1900, which is not a leap year, and 2000,
    // which is, along with month lengths, time field limits and the supported years 100 through
    // 9999.
    const Case cases[] = {
        {2025, 2, 28, 0, 0, 0, "2025-02-28"},
        {2025, 2, 29, 0, 0, 0, ""},
        {2024, 2, 29, 0, 0, 0, "2024-02-29"},
        {2024, 2, 30, 0, 0, 0, ""},
        {1900, 2, 29, 0, 0, 0, ""},
        {2000, 2, 29, 0, 0, 0, "2000-02-29"},
        {2025, 2, 31, 0, 0, 0, ""},
        {2025, 4, 31, 0, 0, 0, ""},
        {2025, 4, 30, 23, 59, 59, "2025-04-30"},
        {2025, 12, 31, 0, 0, 0, "2025-12-31"},
        {2025, 12, 32, 0, 0, 0, ""},
        {2025, 13, 1, 0, 0, 0, ""},
        {2025, 0, 1, 0, 0, 0, ""},
        {2025, 1, 0, 0, 0, 0, ""},
        {2025, 1, 1, 24, 0, 0, ""},
        {2025, 1, 1, 0, 60, 0, ""},
        {2025, 1, 1, 0, 0, 60, ""},
        {2025, 1, 1, -1, 0, 0, ""},
        {99, 12, 31, 0, 0, 0, ""},
        {100, 1, 1, 0, 0, 0, "100-01-01"},
        {9999, 12, 31, 23, 59, 59, "9999-12-31"},
        {10000, 1, 1, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const ui::COleDateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // An empty expected text marks a case that must be invalid.
        const bool valid = *c.text != '\0';
        EXPECT_EQ(date.GetStatus(), valid ? ui::COleDateTime::valid : ui::COleDateTime::invalid)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.Format("%Y-%m-%d"), c.text) << c.year << "-" << c.month << "-" << c.day;
    }
    // A default-constructed value is valid.
    EXPECT_EQ(ui::COleDateTime().GetStatus(), ui::COleDateTime::valid);
    // 1e9 days lies far beyond 9999-12-31, so the value formats as nothing.
    EXPECT_EQ(ui::COleDateTime(1e9).Format("%Y"), "");
}

}  // namespace
