/*
 * Runs the simulated game: a list of scenes, the index of the current one, and a round counter.
 * Enter rebuilds everything a scene holds from the scene and a seed that changes every round: the
 * anchor, the hidden objects, the difference pictures and the markers. Click tests buttons first,
 * then hidden objects, then differences, then markers. A button or marker goes through Press,
 * which looks the key up in the scene's next map and calls GoTo, which calls Enter again. Buttons
 * are never stored; each call lays them out afresh from the scene, the anchor, completeness and
 * the cursor.
 */
#include "sim/game.h"

#include <algorithm>

namespace sim {
namespace {

// Size of each of the two pictures on the spot-the-difference screen.
constexpr int kDifferencePictureWidth = 325;
constexpr int kDifferencePictureHeight = 598;

// A 23 x 23 box around the edge mark at the standard page width, which the generated pictures keep
// clear.
Box EdgeMarkBox() {
    return TemplateBox(EdgeMarkCentre(kPageWidth), 23, 23);
}

// Keeps only the boxes that touch the picture and moves them into picture coordinates; a box
// partly outside is moved, not clipped.
std::vector<Box> InPicture(const std::vector<Box>& boxes, const Box& picture) {
    std::vector<Box> out;
    for (const Box& b : boxes) {
        if (b.Intersects(picture)) out.push_back(b.Offset(-picture.left, -picture.top));
    }
    return out;
}

// Marker places on the map of state 8, relative to the anchor: above the continue button and
// clear of the help button's corner, each with room for its label 35 to 42 rows above.
constexpr win::POINT kMapSlots[] = {{-300, -450}, {-120, -420}, {60, -460},   {240, -430},
                                    {-250, -340}, {150, -335},  {-300, -200}, {320, -180}};

// The click point depends on the template: 3 rows below the centre for 177 and 178, 20 left for
// 254, and 10 left and 5 up otherwise. The hit box joins the template's box with a small box
// around that point, so a click at the derived point counts even when it lies outside the
// template.
Marker MakeMarker(int id, win::POINT centre) {
    Marker m;
    m.templateId = id;
    m.centre = centre;
    const Image& image = TemplateImage(id);
    const Box templateBox = TemplateBox(centre, image.width, image.height);
    if (id == 177 || id == 178) {
        m.clickPoint = {centre.x, centre.y + 3};
    } else if (id == 254) {
        m.clickPoint = {centre.x - 20, centre.y};
    } else {
        m.clickPoint = {centre.x - 10, centre.y - 5};
    }
    m.hit = templateBox.Union(Around(m.clickPoint, -4, -4, 4, 4));
    return m;
}

}  // namespace

win::POINT EdgeMarkCentre(int viewportWidth) {
    // A viewport 800 wide puts the mark at (788, 80).
    return {viewportWidth - 12, 80};
}

Game::Game(std::vector<Scene> scenes, bool endless)
    : scenes_(std::move(scenes)), endless_(endless) {
    // An empty list gets one default scene, so CurrentScene always has a scene to return.
    if (scenes_.empty()) scenes_.push_back(Scene{});
    Enter();
}

std::uint32_t Game::Seed() const {
    // The multiplier separates rounds: round 2 adds 15838. Unsigned arithmetic wraps instead of
    // overflowing.
    return CurrentScene().seed + static_cast<std::uint32_t>(round_) * 7919u;
}

std::vector<ButtonView> Game::Buttons() const {
    return LayoutButtons(CurrentScene(), anchor_, Complete(), cursor_);
}

std::optional<ButtonView> Game::Button(int flag) const {
    for (const ButtonView& b : Buttons()) {
        if (b.flag == flag) return b;
    }
    return std::nullopt;
}

std::vector<std::string> Game::Words() const {
    std::vector<std::string> words;
    for (const HiddenObject& o : objects_) {
        if (!o.word.empty()) words.push_back(o.word);
    }
    return words;
}

// An empty list counts as not complete, so a screen with nothing to find never brings up its
// continue button.
bool Game::Complete() const {
    if (State() == 11) {
        return !objects_.empty() && std::all_of(objects_.begin(), objects_.end(),
                                                [](const HiddenObject& o) { return o.found; });
    }
    if (State() == 9) {
        return !differences_.empty() && std::all_of(differences_.begin(), differences_.end(),
                                                    [](const Difference& d) { return d.found; });
    }
    return false;
}

int Game::FoundCount() const {
    if (State() == 9) {
        return static_cast<int>(std::count_if(differences_.begin(), differences_.end(),
                                              [](const Difference& d) { return d.found; }));
    }
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                          [](const HiddenObject& o) { return o.found; }));
}

Box Game::TokensBox() const {
    const win::POINT a = anchor_;
    if (State() == 12 && CurrentScene().numberLayout != 1) return Around(a, 91, -295, 160, -270);
    if (State() == 5 || State() == 12) return Around(a, -181, -147, -108, -124);
    return {};
}

Box Game::ScoreBox() const {
    const win::POINT a = anchor_;
    if (State() == 12 && CurrentScene().numberLayout != 1) return Around(a, 105, -328, 200, -299);
    if (State() == 5 || State() == 12) return Around(a, 99, 190, 237, 217);
    return {};
}

// The order of the loops decides overlaps: a button wins over an object beneath it, and one click
// finds at most one object or difference.
bool Game::Click(win::POINT p) {
    for (const ButtonView& b : Buttons()) {
        if (b.hit.Contains(p.x, p.y)) {
            Press(b.flag);
            return true;
        }
    }
    for (HiddenObject& o : objects_) {
        if (!o.found && o.box.Inflate(2).Contains(p.x, p.y)) {
            o.found = true;
            return true;
        }
    }
    for (Difference& d : differences_) {
        if (!d.found &&
            (d.left.Inflate(2).Contains(p.x, p.y) || d.right.Inflate(2).Contains(p.x, p.y))) {
            d.found = true;
            return true;
        }
    }
    for (const Marker& m : markers_) {
        if (m.hit.Contains(p.x, p.y)) {
            // Every marker presses the same key, so which marker was clicked does not change where
            // the game goes.
            Press(kMarkerClicked);
            return true;
        }
    }
    return false;
}

// A key the scene does not map is ignored.
void Game::Press(int key) {
    const auto target = CurrentScene().next.find(key);
    if (target != CurrentScene().next.end()) GoTo(target->second);
}

void Game::GoTo(int sceneIndex) {
    // Going past the last scene works like kNextRound. A game that is not endless stays where it
    // is, and any other negative index is ignored.
    if (sceneIndex == kNextRound || sceneIndex >= static_cast<int>(scenes_.size())) {
        if (!endless_) return;
        ++round_;
        index_ = 0;
    } else if (sceneIndex >= 0) {
        index_ = sceneIndex;
    } else {
        return;
    }
    Enter();
}

void Game::Enter() {
    const Scene& scene = CurrentScene();
    const win::POINT a = scene.anchor.value_or(DefaultAnchor(scene.state));
    anchor_ = a;
    objects_.clear();
    differences_.clear();
    markers_.clear();
    // Clears the previous screen's boxes and images, so states without pictures draw none.
    picture_ = leftPicture_ = rightPicture_ = {};
    pictureImage_ = leftImage_ = rightImage_ = {};
    if (scene.state == 11) {
        // The picture box is clipped to the page, so an anchor near an edge gives a smaller
        // picture.
        picture_ = Box{a.x + 16, a.y - 50, a.x + 675, a.y + 549}.Intersection(
            {0, 0, kPageWidth - 1, kPageHeight - 1});
        const Box hashed = Around(a, 24, 199, 36, 231);
        const int glassSpots = scene.glassTemplate != 0 ? 2 : 0;
        HiddenObjectPicture picture =
            MakeHiddenObjectPicture(Seed(), picture_.Width(), picture_.Height(), scene.objectCount,
                                    glassSpots, InPicture({hashed, EdgeMarkBox()}, picture_));
        pictureImage_ = std::move(picture.image);
        for (const PictureObject& o : picture.objects) {
            objects_.push_back({o.word, o.box.Offset(picture_.left, picture_.top)});
        }
    } else if (scene.state == 9) {
        // Clamps the left picture's offset to -1 through 3: a leftShift of 5 draws it 3 pixels
        // right.
        const int shift = std::clamp(scene.leftShift, -1, 3);
        leftPicture_ = {a.x + 75 + shift, a.y - 277, a.x + 75 + shift + kDifferencePictureWidth - 1,
                        a.y - 277 + kDifferencePictureHeight - 1};
        rightPicture_ = {a.x + 408, a.y - 277, a.x + 408 + kDifferencePictureWidth - 1,
                         a.y - 277 + kDifferencePictureHeight - 1};
        std::vector<Box> keepClear = InPicture({Around(a, 92, -45, 119, 23)}, leftPicture_);
        for (const Box& b : InPicture({EdgeMarkBox()}, rightPicture_))
            keepClear.push_back(b);
        // Lays the scene out with only button 3, to learn where that button's face falls in the
        // right picture, so that no difference is placed beneath it.
        Scene finished = scene;
        finished.buttons = std::vector<int>{3};
        for (const ButtonView& b : LayoutButtons(finished, a, false, std::nullopt)) {
            for (const Box& box : InPicture({b.face}, rightPicture_))
                keepClear.push_back(box);
        }
        DifferencePair pair =
            MakeDifferencePair(Seed(), kDifferencePictureWidth, kDifferencePictureHeight,
                               scene.differenceCount, keepClear);
        leftImage_ = std::move(pair.left);
        rightImage_ = std::move(pair.right);
        for (const Box& d : pair.differences) {
            differences_.push_back({d.Offset(leftPicture_.left, leftPicture_.top),
                                    d.Offset(rightPicture_.left, rightPicture_.top)});
        }
    } else if (scene.state == 10) {
        const std::vector<int> ids =
            scene.markers.empty() ? std::vector<int>{178, 177, 178} : scene.markers;
        // At most four markers, stacked 55 pixels apart in a column 105 left of the anchor,
        // starting 75 below it.
        for (size_t i = 0; i < ids.size() && i < 4; ++i) {
            markers_.push_back(
                MakeMarker(ids[i], {a.x - 105, a.y + 75 + 55 * static_cast<int>(i)}));
        }
    } else if (scene.state == 8) {
        const std::vector<int> ids =
            scene.markers.empty() ? std::vector<int>{223, 243, 253, 254} : scene.markers;
        std::vector<win::POINT> slots(std::begin(kMapSlots), std::end(kMapSlots));
        // Rotates the places by the seed, so the map changes every round: Seed() % 8 == 3 puts the
        // first marker at {240, -430}.
        std::rotate(slots.begin(), slots.begin() + static_cast<long>(Seed() % slots.size()),
                    slots.end());
        // At most one marker per place, eight in all; extra ids are dropped.
        for (size_t i = 0; i < ids.size() && i < slots.size(); ++i) {
            markers_.push_back(MakeMarker(ids[i], {a.x + slots[i].x, a.y + slots[i].y}));
        }
    }
}

}  // namespace sim
