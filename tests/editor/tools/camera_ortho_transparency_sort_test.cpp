#include "editor/tools/camera_ortho_transparency_sort.h"
#include "engine/render/camera.h"
#include "tools_fixture.h"

namespace fq::test {

using CameraSortTest = ToolsFixture;

// From its first frame the camera beside it asks the renderer for sorting along the view; a
// camera without the tool keeps sorting by distance.
TEST_F(CameraSortTest, TheCameraOnItsObjectSortsTransparentThingsAlongTheView) {
    eng::Object& sorted = scene->CreateObject("Sorted");
    eng::Camera& camera = sorted.AddComponent<eng::Camera>();
    sorted.AddComponent<CameraOrthoTransparencySort>();
    eng::Object& plain = scene->CreateObject("Plain");
    eng::Camera& other = plain.AddComponent<eng::Camera>();
    EXPECT_FALSE(camera.MakeView().sortAlongView);
    Frame();
    EXPECT_TRUE(camera.MakeView().sortAlongView);
    EXPECT_FALSE(other.MakeView().sortAlongView);
}

} // namespace fq::test
