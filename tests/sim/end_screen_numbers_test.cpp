// The numbers of the end screens read back with the reader's own digit reader, in the
// rectangles, colours, font sets and tolerances it uses for them.
#include <gtest/gtest.h>

#include "reader_fixture.h"
#include "sim/game.h"
#include "toolkit/text_recog.h"

namespace {

class EndScreenNumbers : public ReaderTest {
  protected:
    int Read(const sim::Box& rect, int fontSet, win::COLORREF ink, win::COLORREF background,
             int tolerance) {
        TextRecog reader;
        reader.Setup(kGameWindow, 0, 0, fontSet);
        const sim::Box r = rect.Offset(kPageOrigin.x, kPageOrigin.y);
        return ParseDigits(reader.ReadText({r.left, r.top, r.right, r.bottom}, ink, background,
                                           false, tolerance, 1, true));
    }
    // The reader's end-of-game tokens and score: the first layout, else the second.
    std::pair<int, int> ReadEnd(win::POINT a) {
        int tokens = Read(sim::Around(a, -181, -147, -108, -124), 2001, 0x00FFFFFF, 0, 25);
        if (tokens == 0)
            tokens = Read(sim::Around(a, 91, -295, 160, -270), 2004, 0x00FEFEFE, 0, 50);
        int score = Read(sim::Around(a, 99, 190, 237, 217), 2001, 0x00232324, 0x00FFFFFF, 25);
        if (score == 0) score = Read(sim::Around(a, 105, -328, 200, -299), 2004, 0x00FEFEFE, 0, 50);
        return {tokens, score};
    }
};

TEST_F(EndScreenNumbers, TokensAndScoreReadBackInEveryLayout) {
    struct Case {
        int state;
        int layout;
        int anchorTemplate;
        win::POINT anchor;
        int tokens;
        int score;
    };
    const Case cases[] = {
        {5, 1, 0, {181, 147}, 7, 1230},     {5, 1, 0, {593, 172}, 1234567, 908172},
        {12, 2, 998, {181, 328}, 15, 5120}, {12, 2, 231, {504, 382}, 90, 60},
        {12, 1, 996, {300, 350}, 3, 44444}, {12, 2, 997, {340, 350}, 1, 9},
    };
    for (const Case& c : cases) {
        sim::Scene scene;
        scene.state = c.state;
        scene.numberLayout = c.layout;
        scene.anchorTemplate = c.anchorTemplate;
        scene.anchor = c.anchor;
        scene.tokens = c.tokens;
        scene.score = c.score;
        sim::Game game({scene});
        Show(game.Render());
        const auto [tokens, score] = ReadEnd(game.Anchor());
        EXPECT_EQ(tokens, c.tokens) << "state " << c.state << " layout " << c.layout;
        EXPECT_EQ(score, c.score) << "state " << c.state << " layout " << c.layout;
    }
}

}  // namespace
