#include <gtest/gtest.h>

#include "app/CEventListener.h"
#include "framework/Graphics.h"

using namespace Engine;

// A bare listener takes every event and answers the neutral values, so a
// screen with one behaves as if it had no mini-game (and is never skipped).
TEST(CEventListener, BareListenerIsNeutral) {
  CEventListener bare(CEventListener::kBare, nullptr);
  Graphics g;
  bare.Update(1.6f);
  bare.Draw(g);
  bare.UpdateEffect(g);
  bare.DrawOverlay(g);
  bare.MouseMove(1, 2);
  bare.MouseDown(1, 2, 1);
  bare.MouseUp(1, 2, 0);
  bare.MouseDrag(1, 2);
  bare.KeyChar('a');
  bare.KeyDown(270);
  bare.KeyUp(270);
  bare.OnScriptEvent("SKIP", "");
  bare.OnEnter();
  EXPECT_FALSE(bare.HitTest(0, 0));
  EXPECT_FALSE(bare.CanSkip());
  EXPECT_TRUE(bare.IsReady());
  EXPECT_FALSE(bare.Reset());
  EXPECT_FALSE(bare.Skip());
  EXPECT_EQ(bare.GetHelpText(), "");
  EXPECT_EQ(bare.GetPanelOffset(), 0);
  EXPECT_FALSE(bare.IsBelowPanel(700));
  EXPECT_EQ(bare.kind, 0);
  EXPECT_EQ(bare.skipMeter, 0.0f);
  EXPECT_TRUE(bare.name.empty());
}
