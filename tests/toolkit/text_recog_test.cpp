// Reading numbers drawn with the table's own figures, as the callers read them from the tick's
// snapshot, and the developer learning mode.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/toolkit/desktop_fixture.h"
#include "toolkit/debug_log.h"
#include "toolkit/gdi_handles.h"
#include "toolkit/glyph_decoder.h"
#include "toolkit/text_recog.h"

namespace {

struct Colours {
    win::COLORREF ink;
    win::COLORREF background;
    int tolerance;
};

// The readers' three ways of showing numbers.
struct TextLayout {
    int setId;
    Colours colours;
};
const TextLayout kTextLayouts[] = {
    {2001, {0x00232324, 0x00FFFFFF, 25}},
    {2001, {0x00FFFFFF, 0x00000000, 25}},
    {2004, {0x00FEFEFE, 0x00000000, 50}},
};

// Moves every channel of a colour by `delta` towards the middle grey.
win::COLORREF Shifted(win::COLORREF colour, int delta) {
    auto channel = [&](int value) { return value >= 128 ? value - delta : value + delta; };
    return win::RGB(static_cast<win::BYTE>(channel(win::GetRValue(colour))),
                    static_cast<win::BYTE>(channel(win::GetGValue(colour))),
                    static_cast<win::BYTE>(channel(win::GetBValue(colour))));
}

// The rows painted with a margin around them; '#' is ink.
Picture Paint(const std::vector<std::string>& rows, const Colours& colours, int margin) {
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    Picture picture(width + 2 * margin, static_cast<int>(rows.size()) + 2 * margin,
                    colours.background);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < width; ++x) {
            if (rows[y][x] == '#') picture.at(x + margin, y + margin) = colours.ink;
        }
    }
    return picture;
}

// Anti-aliasing the tolerance must keep (ink off by exactly the tolerance) and stray pixels it
// must drop (background pixels one step beyond it).
void AddNoise(Picture& picture, const Colours& colours) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            win::COLORREF& p = picture.at(x, y);
            if (p == colours.ink && (x + y) % 2 == 0) {
                p = Shifted(colours.ink, colours.tolerance);
            } else if (p == colours.background && (x * 7 + y * 3) % 4 == 0) {
                p = Shifted(colours.ink, colours.tolerance + 1);
            }
        }
    }
}

Rect Whole(const Picture& picture) {
    return {0, 0, picture.width - 1, picture.height - 1};
}

class TextRecogTest : public DesktopTest {
  protected:
    // Reads the whole picture as the tick's snapshot of the game window.
    std::string Read(const Picture& picture, int setId, const Colours& colours,
                     bool verticalTrim = true, int step = 1, bool learning = false) {
        const BitmapHandle snapshot(BitmapOf(picture));
        g_windowSnapshot = snapshot.get();
        reader_.Setup(nullptr, 0, 0, setId);
        std::string text = reader_.ReadText(Whole(picture), colours.ink, colours.background,
                                            learning, colours.tolerance, step, verticalTrim);
        g_windowSnapshot = nullptr;
        return text;
    }

    TextRecog reader_;
};

TEST(TextRecogFields, ConstructorInitialisesAndSetupStores) {
    TextRecog reader;
    EXPECT_EQ(reader.Window(), nullptr);
    EXPECT_EQ(reader.AnchorX(), 0);
    EXPECT_EQ(reader.AnchorY(), 0);
    EXPECT_EQ(reader.FontSet(), 2001);
    const auto window = reinterpret_cast<win::HWND>(static_cast<std::uintptr_t>(0x1234));
    reader.Setup(window, 17, -4, 2004);
    EXPECT_EQ(reader.Window(), window);
    EXPECT_EQ(reader.AnchorX(), 17);
    EXPECT_EQ(reader.AnchorY(), -4);
    EXPECT_EQ(reader.FontSet(), 2004);
}

TEST(ParseDigitsTest, DigitsInOrderSignFromTheFirstCharacter) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"1.5", 15},
        {"-12", -12},
        {"1-2", 12},
        {"", 0},
        {"-", 0},
        {"..", 0},
        {"a1b2c3", 123},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDigits(c.text), c.value) << c.text;
}

// Numbers of one to nine digits in every size of every layout, with a blank margin, read back
// exactly, also through the noise the tolerance has to sort out.
TEST_F(TextRecogTest, ReadsNumbersInEveryLayoutAndSize) {
    const char* numbers[] = {"7",      "42",      "305",      "1234",     "98765",
                             "102938", "5647382", "10000009", "123456789"};
    for (const TextLayout& layout : kTextLayouts) {
        for (const int height : FontSizes(layout.setId)) {
            for (const char* number : numbers) {
                SCOPED_TRACE(testing::Message()
                             << layout.setId << " ink " << std::hex << layout.colours.ink
                             << std::dec << " height " << height << ": " << number);
                Picture picture =
                    Paint(GlyphTextRows(layout.setId, height, number), layout.colours, 3);
                EXPECT_EQ(Read(picture, layout.setId, layout.colours), number);
                AddNoise(picture, layout.colours);
                EXPECT_EQ(Read(picture, layout.setId, layout.colours), number);
            }
        }
    }
}

// Every figure of the table, alternates of other heights included, in one line aligned at the
// bottom: the trim gives each glyph its own rows back.
TEST_F(TextRecogTest, ReadsEveryFigureOfTheTable) {
    for (const TextLayout& layout : {kTextLayouts[0], kTextLayouts[2]}) {
        const std::vector<GlyphFigure> figures = DecodeFontSet(layout.setId);
        int height = 0;
        std::string expected;
        for (const GlyphFigure& f : figures) {
            height = std::max(height, f.height);
            expected += f.character;
        }
        std::vector<std::string> rows(height);
        for (const GlyphFigure& f : figures) {
            for (int y = 0; y < height; ++y) {
                const int r = y - (height - f.height);
                rows[y] += r < 0 ? std::string(f.width, '.') : f.rows[r];
            }
        }
        EXPECT_EQ(Read(Paint(rows, layout.colours, 2), layout.setId, layout.colours), expected);
    }
}

TEST_F(TextRecogTest, VerticalTrimDecidesWhetherBlankRowsCount) {
    const Colours colours = kTextLayouts[0].colours;
    const std::vector<std::string> rows = GlyphTextRows(2001, 13, "48");
    // Without a margin above and below there is nothing to trim.
    Picture tight = Paint(rows, colours, 0);
    Picture line(tight.width + 2, tight.height, colours.background);
    line.Paste(tight, 1, 0);
    EXPECT_EQ(Read(line, 2001, colours, false), "48");
    // Blank rows above shift the glyph against every template.
    const Picture margin = Paint(rows, colours, 4);
    EXPECT_EQ(Read(margin, 2001, colours, true), "48");
    EXPECT_EQ(Read(margin, 2001, colours, false), "..");
}

TEST_F(TextRecogTest, GlyphsTouchingTheLineEndsAreNotRead) {
    const Colours colours = kTextLayouts[1].colours;
    std::vector<std::string> rows = GlyphTextRows(2001, 10, "507");
    // Cut off the blank column left of the 5: it starts at the line's edge and is skipped.
    std::vector<std::string> leftCut = rows;
    for (std::string& r : leftCut)
        r.erase(0, 1);
    Picture picture(static_cast<int>(leftCut[0].size()), 10, colours.background);
    picture.Paste(Paint(leftCut, colours, 0), 0, 0);
    EXPECT_EQ(Read(picture, 2001, colours), "07");
    // Cut off the blank column right of the 7: no column closes it, and reading stops.
    std::vector<std::string> rightCut = rows;
    for (std::string& r : rightCut)
        r.pop_back();
    EXPECT_EQ(Read(Paint(rightCut, colours, 0), 2001, colours), "50");
}

TEST_F(TextRecogTest, EmptyLinesUnknownSetsAndOtherSteps) {
    const Colours colours = kTextLayouts[0].colours;
    EXPECT_EQ(Read(Picture(30, 12, colours.background), 2001, colours), "");
    const Picture number = Paint(GlyphTextRows(2001, 12, "2468"), colours, 2);
    EXPECT_EQ(Read(number, 2003, colours), "....");
    EXPECT_EQ(Read(number, 77, colours), "....");
    EXPECT_EQ(Read(number, 2001, colours, true, 0), "2468");
    EXPECT_EQ(Read(number, 2001, colours, true, -40), "2468") << "a negative step acts as 0";
    EXPECT_EQ(ParseDigits(Read(number, 2003, colours)), 0);
}

TEST_F(TextRecogTest, ColumnSearchUsesOnlyTheLineItHas) {
    const Colours colours = kTextLayouts[1].colours;
    DibImage line;
    ToImage(Paint(GlyphTextRows(2001, 9, "11"), colours, 0), line);
    TextRecog reader;
    const int width = line.GetWidth();
    const Rect rect{0, 0, width - 1, 8};
    const int start = reader.NextGlyphStart(line, rect, 0, colours.ink);
    EXPECT_EQ(start, 0);
    const int end = reader.GlyphEnd(line, rect, start + 1, colours.ink);
    EXPECT_EQ(reader.NextGlyphStart(line, rect, end, colours.ink), end + 1);
    // A rectangle larger than the line image reads only the image.
    const Rect larger{0, 0, width + 50, 40};
    EXPECT_EQ(reader.GlyphEnd(line, larger, width - 2, colours.ink), width - 1);
    EXPECT_EQ(reader.NextGlyphStart(line, larger, width - 1, colours.ink), -1);
    const Rect extreme{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    EXPECT_EQ(reader.GlyphEnd(line, extreme, width - 2, colours.ink), width - 1);
    EXPECT_EQ(reader.NextGlyphStart(line, rect, -3, colours.ink), -1);
}

// Reading through a real window: the number is on the window's surface, the tick's snapshot is
// taken from the screen, and the rectangle counts from the window's outer corner.
TEST_F(TextRecogTest, ReadsFromTheGameWindowSnapshot) {
    const Colours colours = kTextLayouts[2].colours;
    Picture page(200, 120, colours.background);
    page.Paste(Paint(GlyphTextRows(2004, 13, "86420"), colours, 0), 61, 40);
    PictureWindow window(300, 200, page);
    const BitmapHandle snapshot = UseSnapshotOf(window.handle());
    TextRecog reader;
    reader.Setup(window.handle(), 100, 60, 2004);
    EXPECT_EQ(ParseDigits(reader.ReadText({55, 35, 150, 60}, colours.ink, colours.background, false,
                                          colours.tolerance, 1, true)),
              86420);
}

class LearningTest : public TextRecogTest {
  protected:
    void SetUp() override {
        TextRecogTest::SetUp();
        desktop::SetModulePath(dir_.File("Tandry.exe"));
    }

    std::vector<std::string> Dumps() const {
        std::vector<std::string> names;
        if (!std::filesystem::is_directory(dir_.path() / "unknown")) return names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path() / "unknown")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<std::string> LogLines() const {
        std::ifstream log(dir_.File("DebugLog.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }

    TempDir dir_;
};

// A filled square: no digit of the table.
std::vector<std::string> Square(int size) {
    std::vector<std::string> rows(size, std::string(".") + std::string(size, '#') + ".");
    return rows;
}

TEST_F(LearningTest, SavesEachNewGlyphOnceAndLogsItsSignature) {
    const Colours colours = kTextLayouts[0].colours;
    const Picture square = Paint(Square(5), colours, 2);
    EXPECT_EQ(Read(square, 2001, colours, true, 1, true), ".");
    // The process's first glyph saved is number 1.
    EXPECT_EQ(Dumps(), std::vector<std::string>{"new_lett_1.bmp"});
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 7), "case 0x");
    const std::string tail = ": return 'new lett 1' ; ,1,5,1,0,1,5,1,0,1,5,1,0,1,5,1,0,1,5,1,0,-1";
    EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail);

    // The same glyph again, even in another line, is neither saved nor counted.
    EXPECT_EQ(Read(square, 2001, colours, true, 1, true), ".");
    EXPECT_EQ(Dumps().size(), 1u);
    EXPECT_EQ(LogLines().size(), 1u);

    // A known digit is not dumped; a new shape takes the next number.
    EXPECT_EQ(Read(Paint(GlyphTextRows(2001, 10, "3"), colours, 2), 2001, colours, true, 1, true),
              "3");
    EXPECT_EQ(Read(Paint(Square(4), colours, 2), 2001, colours, true, 1, true), ".");
    EXPECT_EQ(Dumps(), (std::vector<std::string>{"new_lett_1.bmp", "new_lett_2.bmp"}));
}

// Learning asks for a perfect match: a digit with one stray pixel is read normally but dumped
// in learning mode.
TEST_F(LearningTest, LearningRefusesImperfectMatches) {
    const Colours colours = kTextLayouts[1].colours;
    std::vector<std::string> rows = GlyphTextRows(2001, 13, "0");
    rows[6][rows[6].size() / 2] = '#';
    const Picture picture = Paint(rows, colours, 2);
    EXPECT_EQ(Read(picture, 2001, colours), "0");
    EXPECT_EQ(Read(picture, 2001, colours, true, 1, true), ".");
    EXPECT_EQ(Dumps().size(), 1u);
}

TEST_F(LearningTest, AFailedSaveIsNotRemembered) {
    const Colours colours = kTextLayouts[2].colours;
    const Picture square = Paint(Square(6), colours, 2);
    // A file where the folder should be: nothing can be saved.
    dir_.Write("unknown", "in the way");
    EXPECT_EQ(Read(square, 2004, colours, true, 1, true), ".");
    EXPECT_TRUE(LogLines().empty());
    std::filesystem::remove(dir_.path() / "unknown");
    EXPECT_EQ(Read(square, 2004, colours, true, 1, true), ".");
    EXPECT_EQ(Dumps().size(), 1u) << "the glyph is saved once the folder can be made";
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(LearningTest, DebugLogStartsAfreshAndKeepsLinesWhole) {
    dir_.Write("DebugLog.txt", "left from an earlier run\n");
    AppendDebugLog("first %d", 1);
    AppendDebugLog("%s", std::string(70000, 'x').c_str());
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "first 1");
    EXPECT_EQ(lines[1].size(), 65535u);
}

}  // namespace
