/*
 * Checks how the start window is fitted to a display, how the string table treats repeated keys,
 * and how the widget manager disposes of flagged widgets.
 */
#include <gtest/gtest.h>

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"

using namespace Engine;

TEST(AppBase, WindowFitsTheDisplay) {
  struct Row {
    int dw, dh;
    // The window keeps its 1366 by 768 shape with at least 50 pixels free on each side: a 1024
    // wide display leaves 924, and 924 * 768 / 1366 gives a height of 519.
    Rect expected;
  } rows[] = {
      {1366, 768, Rect(89, 50, 1189, 668)},
      {1920, 1080, Rect(277, 156, 1366, 768)},
      {1024, 768, Rect(50, 125, 924, 519)},
  };
  for (const Row& r : rows) {
    Rect got = FitWindowToDisplay(1366, 768, r.dw, r.dh);
    EXPECT_EQ(got, r.expected) << r.dw << "x" << r.dh << " -> " << got.x << "," << got.y << " " << got.width
                               << "x" << got.height;
  }
}

TEST(AppBase, StringTableFirstPairWins) {
  AppBase app;
  app.stringTable = {{"A", "1"}, {"A", "2"}};
  app.SetString("A", "3");
  EXPECT_EQ(app.GetString("A"), "3");
  EXPECT_EQ(app.stringTable[1].second, "2");
  EXPECT_EQ(app.GetString("a"), "");  // exact bytes
  app.SetString("B", "x");
  EXPECT_EQ(app.GetString("B"), "x");
  EXPECT_EQ(TheApp, &app);
}

namespace {
struct CountingWidget : Widget {
  explicit CountingWidget(int& deleted) : deleted_(deleted) {}
  ~CountingWidget() override { ++deleted_; }
  int& deleted_;
};
}  // namespace

TEST(AppBase, OneFlaggedWidgetIsRemovedPerUpdate) {
  WidgetManager manager;
  int deleted = 0;
  auto* a = new CountingWidget(deleted);
  auto* b = new CountingWidget(deleted);
  // Lives on the stack, so it is never flagged: Update deletes the widgets it removes, while
  // RemoveWidget only takes them off the list.
  CountingWidget keep(deleted);
  manager.AddWidget(a);
  manager.AddWidget(&keep);
  manager.AddWidget(b);
  a->removeFlag = b->removeFlag = true;
  manager.Update(1);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(manager.Widgets().size(), 2u);
  manager.Update(1);
  EXPECT_EQ(deleted, 2);
  ASSERT_EQ(manager.Widgets().size(), 1u);
  EXPECT_EQ(manager.Widgets()[0], &keep);
  manager.RemoveWidget(&keep);
  manager.RemoveWidget(&keep);  // absent: ignored
  EXPECT_TRUE(manager.Widgets().empty());
}
