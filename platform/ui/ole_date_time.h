// The framework's date-time value and span: a count of days as a double, day 0 being
// 1899-12-30 00:00. Times are on the desktop's wall clock, in UTC; both round to whole seconds
// when they are read or formatted. Values beyond the years 100 to 9999, or not numbers at all,
// format as the empty text.
#pragma once

#include <cmath>

#include "ui/cstring.h"

namespace ui {

class COleDateTimeSpan {
  public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double GetTotalSeconds() const;
    // The parts of the span; negative for a negative span.
    long GetDays() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;
    // %D the days, %H the hours (0 to 23), %M the minutes and %S the seconds, each of at least
    // two digits; %% a percent sign; everything else as written. A negative span starts with '-'.
    CString Format(const char* format) const;

    double m_span = 0;
};

class COleDateTime {
  public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    explicit COleDateTime(double days) : m_dt(days) {}
    // Fields out of their ranges (a day past the end of its month too) give an invalid value,
    // never a later date; it formats as the empty text.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // An invalid value is held as not-a-number.
    DateTimeStatus GetStatus() const { return std::isnan(m_dt) ? invalid : valid; }

    static COleDateTime GetCurrentTime();

    COleDateTimeSpan operator-(const COleDateTime& other) const {
        return COleDateTimeSpan(m_dt - other.m_dt);
    }
    // The fields of strftime.
    CString Format(const char* format) const;

    double m_dt = 0;
};

}  // namespace ui
