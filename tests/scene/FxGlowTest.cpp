// The glow contour's outline search and comet, and the roots' mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/CFxGlow.h"
#include "tests/support/FxTestSupport.h"

using namespace Engine;

namespace {

class FxGlowTest : public EngineTest::FxTest {
 protected:
  // An 80 by 80 object at (400, 300) showing an opaque disc of radius 30.
  KelObject* AddDisc() {
    for (int j = 0; j < 80; ++j)
      for (int i = 0; i < 80; ++i) {
        const float dx = i + 0.5f - 40, dy = j + 0.5f - 40;
        Pixels()[(100 + j) * kAtlasSize + 100 + i] = dx * dx + dy * dy <= 900 ? 0xFF80C0F0u : 0x00000000u;
      }
    return AddObject("disc", 400, 300, 100, 100, 80, 80);
  }
  // An object of w by h atlas pixels (the mesh never reads them).
  KelObject* AddPanel(int w, int h) { return AddObject("panel", 500, 400, 0, 0, w, h); }
};

float Length(const ContourPoint& p) { return std::sqrt(static_cast<float>(p.x * p.x + p.y * p.y)); }

}  // namespace

TEST_F(FxGlowTest, ContourOfADiscRunsDownLeftUpRight) {
  KelObject* disc = AddDisc();
  scene->offsetX = 10;
  CFxGlowContour glow(disc);
  ASSERT_EQ(glow.contour.size(), 60u);  // a ray every 6 degrees, each meets the disc
  for (ContourPoint& p : glow.contour) {
    EXPECT_EQ(p.red, 0x80);
    EXPECT_EQ(p.green, 0xC0);
    EXPECT_EQ(p.blue, 0xF0);
    p.x -= 10;  // the scene's offset at the time of building
    EXPECT_GE(Length(p), 26);
    EXPECT_LE(Length(p), 31);
  }
  const ContourPoint& down = glow.contour[0];
  const ContourPoint& left = glow.contour[15];
  const ContourPoint& up = glow.contour[30];
  const ContourPoint& right = glow.contour[45];
  EXPECT_EQ(down.x, 0);
  EXPECT_GT(down.y, 25);
  EXPECT_LT(left.x, -25);
  EXPECT_EQ(left.y, 0);
  EXPECT_LT(up.y, -25);
  EXPECT_GT(right.x, 25);
}

TEST_F(FxGlowTest, StepSetsTheNumberOfRaysAndOnlyPositiveStepsCount) {
  KelObject* disc = AddDisc();
  CFxGlowContour glow(disc);
  struct Row {
    const char* parameter;
    size_t points;
  };
  const Row rows[] = {{"STEP30", 12},  {"step=0", 12}, {"STEP-5", 12}, {"Step 90", 4},
                      {"STEP 0.5", 4}, {"STEP400", 1}, {"STEP7", 52}};
  for (const Row& row : rows) {
    glow.SetParam(row.parameter);
    EXPECT_EQ(glow.contour.size(), row.points) << row.parameter;
  }
}

TEST_F(FxGlowTest, ContourOfAnInvisibleObjectIsEmpty) {
  KelObject* glass = AddObject("glass", 400, 300, 200, 200, 40, 40);
  CFxGlowContour glow(glass);
  EXPECT_TRUE(glow.contour.empty());
  glow.Update(100);
  glow.Draw(g);
  EXPECT_EQ(g.GetDrawMode(), 0);
  EXPECT_FALSE(g.GetColorizeImages());
}

TEST_F(FxGlowTest, CometRunsOnceOrStartsOverWhenContinuous) {
  KelObject* disc = AddDisc();
  CFxGlowContour glow(disc);
  glow.SetParam("SPEED=200");
  EXPECT_FLOAT_EQ(glow.speed, 2);
  glow.Update(40);
  EXPECT_FLOAT_EQ(glow.head, 80);
  glow.Update(40);
  EXPECT_FLOAT_EQ(glow.head, 160);  // run past the end: nothing more is lit
  glow.SetParam("CONTINUOUS");
  EXPECT_TRUE(glow.continuous);
  glow.Update(1);
  EXPECT_FLOAT_EQ(glow.head, 0);
}

// A huge speed runs the head far past the contour, beyond what an int holds.
TEST_F(FxGlowTest, ACometFarPastItsEndLightsNothing) {
  KelObject* disc = AddDisc();
  CFxGlowContour glow(disc);
  ASSERT_EQ(glow.contour.size(), 60u);
  struct Row {
    float head;
    bool lit;
  } rows[] = {{65, true}, {70.5f, false}, {3e9f, false}, {1e30f, false}, {INFINITY, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.head);
    const Color unlit(1, 2, 3, 4);
    g.SetColor(unlit);
    glow.head = row.head;
    glow.Draw(g);
    EXPECT_EQ(g.GetColor() != unlit, row.lit);  // every lit point takes its own colour
  }
}

TEST_F(FxGlowTest, MeshCellsCoverTheObjectWithItsTexture) {
  KelObject* panel = AddPanel(200, 130);
  panel->tint[0] = 10;
  panel->alpha = 200;
  CFxRoots roots(panel);
  roots.SetParam("SCALE0");
  std::vector<TriangleVertex> mesh;
  roots.BuildMesh(mesh);
  ASSERT_EQ(mesh.size(), 3u * 2u * 6u);  // 3 by 2 cells of two triangles
  // The first cell: top-left, top-right, bottom-right, top-left, bottom-right, bottom-left.
  const float cw = 200.0f / 3, left = 500 - 100, top = 400 - 65;
  const float expected[6][2] = {{left, top}, {left + cw, top},      {left + cw, top + 65},
                                {left, top}, {left + cw, top + 65}, {left, top + 65}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(mesh[k].x, expected[k][0], 1e-3) << k;
    EXPECT_NEAR(mesh[k].y, expected[k][1], 1e-3) << k;
  }
  EXPECT_FLOAT_EQ(mesh[0].u, 0);
  EXPECT_FLOAT_EQ(mesh[0].v, 0);
  EXPECT_NEAR(mesh[2].u, 200.0f / 3 / kAtlasSize, 1e-6);
  EXPECT_NEAR(mesh[2].v, 65.0f / kAtlasSize, 1e-6);
  const TriangleVertex& last = mesh.back();  // bottom-left of the last cell
  EXPECT_NEAR(last.x, left + 2 * cw, 1e-3);
  EXPECT_NEAR(last.y, top + 130, 1e-3);
  EXPECT_EQ(mesh[0].color, PackArgb(10, 255, 255, 200));
}

TEST_F(FxGlowTest, EdgeKeepsTheBorderStillAndFadeStopsTheRipple) {
  KelObject* panel = AddPanel(200, 130);
  CFxRoots still(panel);
  still.SetParam("SCALE0");
  std::vector<TriangleVertex> grid, swaying, edged;
  still.BuildMesh(grid);

  CFxRoots roots(panel);
  roots.Update(37);
  roots.BuildMesh(swaying);
  roots.SetParam("EDGE");
  roots.BuildMesh(edged);
  ASSERT_EQ(swaying.size(), grid.size());
  ASSERT_EQ(edged.size(), grid.size());
  int movedInside = 0;
  for (size_t k = 0; k < grid.size(); ++k) {
    const bool border = std::fabs(grid[k].x - 400) < 1e-3 || std::fabs(grid[k].x - 600) < 1e-3 ||
                        std::fabs(grid[k].y - 335) < 1e-3 || std::fabs(grid[k].y - 465) < 1e-3;
    EXPECT_TRUE(std::fabs(swaying[k].x - grid[k].x) > 1e-3 || std::fabs(swaying[k].y - grid[k].y) > 1e-3) << k;
    if (border) {
      EXPECT_FLOAT_EQ(edged[k].x, grid[k].x) << k;
      EXPECT_FLOAT_EQ(edged[k].y, grid[k].y) << k;
    } else {
      movedInside += std::fabs(edged[k].x - grid[k].x) > 1e-3;
    }
    EXPECT_LE(std::fabs(swaying[k].x - grid[k].x), 5.001f);
  }
  EXPECT_GT(movedInside, 0);
  // Shared corners move together: the mesh stays closed.
  EXPECT_FLOAT_EQ(swaying[1].x, swaying[6].x);  // top-right of cell 0, top-left of cell 1
  EXPECT_FLOAT_EQ(swaying[1].y, swaying[6].y);

  CFxRoots fading(panel);
  fading.SetParam("SCALE50");
  fading.SetParam("FADE");
  fading.SetParam("water");
  for (int i = 0; i < 51; ++i) fading.Update(1);
  EXPECT_FLOAT_EQ(fading.amplitude, 0);
  std::vector<TriangleVertex> faded;
  fading.BuildMesh(faded);
  for (size_t k = 0; k < grid.size(); ++k) EXPECT_NEAR(faded[k].x, grid[k].x, 1e-3);
}

TEST_F(FxGlowTest, CellSizeGrowsForLargeObjectsAndIgnoresNonPositiveValues) {
  KelObject* panel = AddPanel(200, 200);
  panel->scale = 1000;
  CFxRoots roots(panel);
  roots.SetParam("SUBDIV0");
  roots.SetParam("SUBDIV-4");
  EXPECT_EQ(roots.cellSize, 64);
  std::vector<TriangleVertex> mesh;
  roots.BuildMesh(mesh);
  EXPECT_EQ(roots.cellSize, 87);  // 2000 / 87 = 22 cells a side, 484 in all
  EXPECT_EQ(mesh.size(), 22u * 22u * 6u);
  panel->scale = 100;
  roots.BuildMesh(mesh);
  EXPECT_EQ(roots.cellSize, 87);  // stays enlarged
  EXPECT_EQ(mesh.size(), 2u * 2u * 6u);

  roots.SetParam("SUBDIV250");
  roots.BuildMesh(mesh);
  EXPECT_TRUE(mesh.empty());  // no larger than one cell: nothing at all
}

TEST_F(FxGlowTest, RootsDrawTheMeshAndGiveTheObjectItsAlphaBack) {
  KelObject* panel = AddPanel(200, 130);
  panel->alpha = 180;
  UploadAtlas();
  CFxRoots roots(panel);
  roots.DrawBefore(g);
  EXPECT_EQ(panel->alpha, 0);  // the picture itself is drawn invisibly
  roots.Draw(g);
  EXPECT_EQ(panel->alpha, 180);
  EXPECT_EQ(g.PendingTriangles(), 12);
  EXPECT_EQ(g.BatchImage(), scene->atlas.get());

  roots.DrawBefore(g);
  roots.DrawAfter(g);  // a drawing that never reached the effect's Draw
  EXPECT_EQ(panel->alpha, 180);
  roots.DrawBefore(g);
  roots.DrawBefore(g);
  roots.Draw(g);
  EXPECT_EQ(panel->alpha, 180);
  // Without a DrawBefore the effect's Draw leaves the alpha alone.
  panel->alpha = 90;
  roots.Draw(g);
  EXPECT_EQ(panel->alpha, 90);
}

TEST_F(FxGlowTest, ContourIsLookedForAtTheFirstDrawingWhenThePicturesCameLater) {
  KelObject* disc = AddDisc();
  std::unique_ptr<Image> atlas = std::move(scene->atlas);
  scene->imagesPending = false;  // nothing to fetch: the test holds the picture
  CFxGlowContour glow(disc);
  EXPECT_TRUE(glow.contour.empty());
  scene->atlas = std::move(atlas);
  glow.Draw(g);
  EXPECT_EQ(glow.contour.size(), 60u);
}
