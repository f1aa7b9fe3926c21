// The game that the simulated browser shows: a list of scenes, what the current one holds,
// how it reacts to the mouse, and how it is drawn on the page. Coordinates are page pixels at
// zoom 1; the page is kPageWidth x kPageHeight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/buttons.h"
#include "sim/geometry.h"
#include "sim/image.h"
#include "sim/pictures.h"
#include "sim/scene.h"

namespace sim {

struct HiddenObject {
    std::string word;  // empty for a glass spot, which the list does not name
    Box box;           // page box; a click inside (or 2 px around) finds it
    bool found = false;
};

struct Difference {
    Box left;   // page box in the left picture, where it is drawn (shift included)
    Box right;  // page box in the right picture
    bool found = false;
};

struct Marker {
    int templateId = 0;
    win::POINT centre{};      // page centre of the marker template
    win::POINT clickPoint{};  // the point the reader derives from the match
    Box hit;                  // page box that accepts the click
};

// The edge mark that lets the reader size the page: template 988, centred 12 px from the
// viewport's right edge, so it is seen at any page width, and 80 px from the top, so it lies
// 520 px above the bottom of a page of the game's height.
win::POINT EdgeMarkCentre(int viewportWidth);

class Game {
  public:
    // A scripted game: the scenes in order of their indices, moving as Scene::next says.
    // An endless game starts a new round at the first scene on kNextRound, with fresh seeds.
    explicit Game(std::vector<Scene> scenes, bool endless = false);
    // The demo: rounds through all fourteen screens, for ever.
    static Game DefaultFlow(std::uint32_t seed = 1);
    static std::vector<Scene> DefaultRound(std::uint32_t seed = 1);

    int SceneIndex() const { return index_; }
    int Round() const { return round_; }
    const Scene& CurrentScene() const { return scenes_[static_cast<size_t>(index_)]; }
    int State() const { return CurrentScene().state; }
    win::POINT Anchor() const { return anchor_; }
    int AnchorTemplate() const { return AnchorTemplateOf(CurrentScene()); }
    std::uint32_t Seed() const;  // the seed of the current scene in this round

    std::vector<ButtonView> Buttons() const;
    std::optional<ButtonView> Button(int flag) const;
    const std::vector<HiddenObject>& Objects() const { return objects_; }
    const std::vector<Difference>& Differences() const { return differences_; }
    const std::vector<Marker>& Markers() const { return markers_; }
    // The words of the list, top line first, and whether each is still to find.
    std::vector<std::string> Words() const;
    bool Complete() const;  // every object or difference of a picture screen found
    int FoundCount() const;
    // The numbers of the end screens; an endless game adds a little every round.
    int Tokens() const { return CurrentScene().tokens + (endless_ ? 2 * round_ : 0); }
    int Score() const { return CurrentScene().score + (endless_ ? 150 * round_ : 0); }
    // State 11: the picture; state 9: the two pictures as drawn.
    Box Picture() const { return picture_; }
    Box LeftPicture() const { return leftPicture_; }
    Box RightPicture() const { return rightPicture_; }
    // The number rectangles of the end screens (states 5 and 12) in the layout shown.
    Box TokensBox() const;
    Box ScoreBox() const;

    // Mouse input in page coordinates. Click answers whether the game reacted.
    void MoveCursor(win::POINT point) { cursor_ = point; }
    void ClearCursor() { cursor_.reset(); }
    std::optional<win::POINT> Cursor() const { return cursor_; }
    bool Click(win::POINT point);
    void GoTo(int sceneIndex);

    // Draws the page into a viewport of any size: the game at its top-left, the edge mark at
    // the viewport's right edge.
    void Render(Image& viewport) const;
    Image Render() const;

  private:
    void Enter();
    void Press(int key);
    void RenderPage(Image& page) const;
    void RenderState(Image& page, const std::vector<ButtonView>& buttons) const;
    void DrawObjectScreen(Image& page) const;
    void DrawDifferenceScreen(Image& page) const;
    void DrawMarkerScreen(Image& page) const;
    void DrawDoorScreen(Image& page) const;
    void DrawEndScreen(Image& page) const;

    std::vector<Scene> scenes_;
    bool endless_;
    int index_ = 0;
    int round_ = 0;
    win::POINT anchor_{};
    std::optional<win::POINT> cursor_;
    std::vector<HiddenObject> objects_;
    std::vector<Difference> differences_;
    std::vector<Marker> markers_;
    Image pictureImage_;
    Image leftImage_;
    Image rightImage_;
    Box picture_;
    Box leftPicture_;
    Box rightPicture_;
};

}  // namespace sim
