/*
 * Checks key sampling, showing and hiding, and direction angles on their own, then loads small
 * scenes and advances them with Run to check animations, fades, return motion, quakes and
 * sub-scenes. Frame times passed to Update are in hundredths of a second, so 50 means half a
 * second, and the expected positions and durations follow from that. Many checks stop just before
 * and just after the moment a motion or fade should end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/SceneTestSupport.h"

using namespace Engine;

namespace {

// Channels are numbered x 0, y 1, sx 2, a 3, t 4, f 5, sy 6, and time is in seconds, not in the
// frames that descriptions use.
AnimationKey Key(int channel, float time, float value, bool ease = false) {
  AnimationKey k;
  k.channel = channel;
  k.time = time;
  k.value = value;
  k.ease = ease;
  return k;
}

// When sampled is false, no pair of keys encloses the time and value is not used.
struct SampleRow {
  const char* what;
  std::vector<AnimationKey> keys;
  int channel;
  float time;
  bool sampled;
  float value;
};

}  // namespace

// Sampling needs two neighbouring keys of one channel that enclose the time, both ends included; a
// single key gives nothing. In the second segment, time 2 lies halfway between 1 and 3, so 100 +
// 200 / 2 = 200. Easing follows a cosine: a quarter of the way gives 100 * (1 - cos 45°) / 2 =
// 14.64 instead of 25. Two keys at one time give the first value, without dividing by the zero
// span.
TEST(KelObjectSampling, Table) {
  const std::vector<SampleRow> rows = {
      {"linear middle", {Key(0, 0, 0), Key(0, 1, 100)}, 0, 0.25f, true, 25},
      {"eased half", {Key(0, 0, 0, true), Key(0, 1, 100, true)}, 0, 0.5f, true, 50},
      {"eased quarter", {Key(0, 0, 0, true), Key(0, 1, 100, true)}, 0, 0.25f, true, 14.644661f},
      {"at the first key", {Key(0, 0, 10), Key(0, 1, 100)}, 0, 0, true, 10},
      {"at the last key", {Key(0, 0, 10), Key(0, 1, 100)}, 0, 1, true, 100},
      {"before the first key", {Key(0, 0.5f, 10), Key(0, 1, 100)}, 0, 0.25f, false, 0},
      {"after the last key", {Key(0, 0, 10), Key(0, 1, 100)}, 0, 1.5f, false, 0},
      {"one key", {Key(4, 0, 10)}, 4, 0, false, 0},
      {"other channel", {Key(0, 0, 10), Key(0, 1, 100)}, 1, 0.5f, false, 0},
      {"second segment", {Key(0, 0, 0), Key(0, 1, 100), Key(0, 3, 300)}, 0, 2, true, 200},
      // The last x key and the first y key are no pair.
      {"across channels", {Key(0, 0, 0), Key(0, 1, 100), Key(1, 2, 50), Key(1, 3, 60)}, 0, 1.5f, false, 0},
      {"later channel", {Key(0, 0, 0), Key(0, 1, 100), Key(1, 2, 50), Key(1, 3, 60)}, 1, 2.5f, true, 55},
      {"negative values", {Key(5, 0, -3), Key(5, 1, -1)}, 5, 0.5f, true, -2},
      {"keys at one time", {Key(0, 1, 10), Key(0, 1, 20)}, 0, 1, true, 10},
  };
  KelObject object(nullptr);
  for (const SampleRow& row : rows) {
    SCOPED_TRACE(row.what);
    ObjectAnimation animation;
    animation.keys = row.keys;
    animation.time = row.time;
    float value = -12345;
    EXPECT_EQ(object.SampleChannel(animation, row.channel, value), row.sampled);
    // SampleAnimation returns the passed fallback, here -7, when the channel cannot be sampled.
    EXPECT_NEAR(object.SampleAnimation(animation, row.channel, -7), row.sampled ? row.value : -7, 1e-4);
  }
}

TEST(KelObjectVisibility, ShowAndHideWithTheirShadow) {
  KelObject object(nullptr), shadow(nullptr);
  object.shadow = &shadow;
  object.Hide(false);
  EXPECT_TRUE(object.hidden);
  EXPECT_EQ(object.alpha, 0);
  EXPECT_TRUE(shadow.hidden);

  // Show clears hidden at once but leaves alpha at 0, so the object counts as visible while later
  // updates raise its alpha.
  object.Show(true);
  EXPECT_FALSE(object.hidden);
  EXPECT_EQ(object.alpha, 0);  // fades in from nothing
  EXPECT_TRUE(object.state & KelObject::kFadingIn);
  EXPECT_TRUE(shadow.state & KelObject::kFadingIn);

  // Hiding in the middle of a fade-in replaces it; the two fade flags must not be set together, or
  // they would pull alpha both ways.
  object.Hide(true);
  EXPECT_FALSE(object.state & KelObject::kFadingIn);
  EXPECT_TRUE(object.state & KelObject::kFadingOut);
  EXPECT_FALSE(object.hidden);  // the update finishes the fade

  // Nothing to do: already fully shown.
  KelObject shown(nullptr);
  shown.Show(true);
  EXPECT_EQ(shown.state, 0u);
  // invisible is separate from hidden and alpha: Show clears it even though alpha is already 255.
  shown.invisible = true;
  shown.Show(false);
  EXPECT_FALSE(shown.invisible);
  EXPECT_EQ(shown.alpha, 255);
}

// Angles start at 180 for straight up, with y growing downward, and increase clockwise: right 270,
// down 360, left 450. A zero vector has no direction and returns the third argument. The last row
// is just right of straight up and must come out near 180, not a full turn away.
TEST(VectorToAngle, Directions) {
  struct Row {
    float x, y, expected;
  };
  const Row rows[] = {{0, 0, 42},   {0, -5, 180}, {1, 0, 270},  {0, 1, 360},   {-1, 0, 450},
                      {1, -1, 225}, {1, 1, 315},  {-1, 1, 405}, {-1, -1, 495}, {0.001f, -1000, 180.0000573f}};
  for (const Row& r : rows) EXPECT_NEAR(VectorToAngle(r.x, r.y, 42), r.expected, 1e-3) << r.x << "," << r.y;
}

class SceneUpdateTest : public EngineTest::SceneTest {
 protected:
  std::unique_ptr<KelFile> Scene(const std::string& objects) {
    WriteScene("stage", objects);
    return Load("stage");
  }
  // updatedThisFrame is cleared before each call so that it counts as a new frame; a scene already
  // marked as updated is not advanced again.
  void Run(KelFile& scene, int updates, float frameTime) {
    for (int i = 0; i < updates; ++i) {
      scene.updatedThisFrame = false;
      scene.Update(frameTime);
    }
  }
};

TEST_F(SceneUpdateTest, AnimationStopsAtItsEndOrLoops) {
  auto scene = Scene(R"(
    <object><properties name="once"/><frame w="1" h="1"/>
      <animation preset="go"><x><key frame="0">0</key><key frame="48">200</key></x></animation></object>
    <object><properties name="again"/><frame w="1" h="1"/>
      <animation preset="go" loop="1"><x><key frame="0">0</key><key frame="48">200</key></x></animation></object>)");
  for (auto& o : scene->objects) o->animations[0].playing = true;
  // Three quarters of the way from 0 to 200 is 150.
  Run(*scene, 3, 50);  // 1.5 seconds
  EXPECT_FLOAT_EQ(scene->objects[0]->x, 150);
  EXPECT_FLOAT_EQ(scene->objects[1]->x, 150);
  // 1.5 + 0.6 = 2.1 seconds. The plain animation is held at 2, while the looping one restarts at
  // exactly 0 and drops the extra 0.1.
  Run(*scene, 1, 60);  // passes 2 seconds
  EXPECT_FALSE(scene->objects[0]->animations[0].playing);
  EXPECT_FLOAT_EQ(scene->objects[0]->animations[0].time, 2);
  EXPECT_FLOAT_EQ(scene->objects[0]->x, 200);  // the last key's pose stays
  EXPECT_TRUE(scene->objects[1]->animations[0].playing);
  EXPECT_FLOAT_EQ(scene->objects[1]->animations[0].time, 0);
  EXPECT_FLOAT_EQ(scene->objects[1]->x, 0);
  Run(*scene, 1, 50);
  EXPECT_FLOAT_EQ(scene->objects[0]->x, 200);
  EXPECT_FLOAT_EQ(scene->objects[1]->x, 50);
}

TEST_F(SceneUpdateTest, ChannelsWithoutKeysLeaveTheirFieldsAlone) {
  auto scene = Scene(R"(
    <object><properties name="slider" sx="50" a="10" t="200"/><frame w="4" h="4"/><frame w="8" h="8"/>
      <animation preset="go" loop="1"><x><key frame="0">0</key><key frame="24">100</key></x></animation></object>)");
  KelObject& o = *scene->objects[0];
  o.frame = 1;
  o.animations[0].playing = true;
  // 3000 steps of 0.02 seconds pass through the one-second loop many times, so even a tiny change
  // per update to a channel without keys would add up and fail the exact comparisons.
  Run(*scene, 3000, 2);  // a minute
  EXPECT_EQ(o.scale, 50);
  EXPECT_EQ(o.verticalScale, 100);
  EXPECT_TRUE(o.uniformScale);  // still 50 % tall
  EXPECT_EQ(o.angle, -10);
  EXPECT_EQ(o.alpha, 200);
  EXPECT_EQ(o.frame, scene->firstFrame[o.number]);  // no frame keys: the first frame
}

TEST_F(SceneUpdateTest, SampledScaleAngleAndVerticalScale) {
  auto scene = Scene(R"(
    <object><properties name="spinner"/><frame w="4" h="4"/><frame w="8" h="8"/><frame w="9" h="9"/>
      <animation preset="go"><sx><key frame="0">50</key><key frame="24">150</key></sx>
        <a><key frame="0">0</key><key frame="24">90</key></a>
        <f><key frame="0">-1</key><key frame="24">-1</key></f>
        <sy><key frame="0">50</key><key frame="24">70</key></sy></animation></object>)");
  KelObject& o = *scene->objects[0];
  o.animations[0].playing = true;
  // Half a second is the middle of the keys: scale 100, angle 45 negated, vertical scale 60.
  // Vertical keys also end uniform scaling.
  Run(*scene, 1, 50);
  EXPECT_NEAR(o.scale, 100.0001f, 1e-4);
  EXPECT_NEAR(o.angle, -45 + 0.0001f, 1e-4);
  EXPECT_FLOAT_EQ(o.verticalScale, 60);
  EXPECT_FALSE(o.uniformScale);
  // Frame -1 counts from the end of the object's frames.
  EXPECT_EQ(o.frame, scene->firstFrame[o.number] + 2);
}

TEST_F(SceneUpdateTest, FadeDurations) {
  auto scene = Scene(R"(<object><properties name="a"/><frame w="1" h="1"/></object>
                        <object><properties name="b" t="0"/><frame w="1" h="1"/></object>)");
  KelObject& a = *scene->objects[0];
  KelObject& b = *scene->objects[1];
  b.hidden = true;
  a.Hide(true);
  b.Show(true);
  // Default alpha speed 2: fading out takes 0.375 seconds, fading in 0.3.
  Run(*scene, 29, 1);
  EXPECT_FALSE(a.hidden);
  EXPECT_LT(b.alpha, 255);
  EXPECT_FALSE(b.hidden);
  // 31 updates make 0.31 seconds, just past the fade-in time; the 29 before stayed just short of
  // it.
  Run(*scene, 2, 1);
  EXPECT_EQ(b.alpha, 255);
  EXPECT_FALSE(b.state & KelObject::kFadingIn);
  Run(*scene, 6, 1);  // 0.37 seconds
  EXPECT_FALSE(a.hidden);
  EXPECT_GT(a.alpha, 0);
  // The 38th update reaches 0.38 seconds and passes 0.375. Only then does the fade set hidden and
  // clear its flag.
  Run(*scene, 1, 1);
  EXPECT_TRUE(a.hidden);
  EXPECT_EQ(a.alpha, 0);
  EXPECT_FALSE(a.state & KelObject::kFadingOut);

  // Twice the speed, half the time.
  a.alphaSpeed = 4;
  a.Show(true);
  // At speed 4 fading in takes 0.15 seconds, so it is unfinished after 14 updates and done after
  // 16.
  Run(*scene, 14, 1);
  EXPECT_LT(a.alpha, 255);
  Run(*scene, 2, 1);
  EXPECT_EQ(a.alpha, 255);
}

TEST_F(SceneUpdateTest, ReturnMotion) {
  auto scene = Scene(R"(<object><properties name="eased" x="100" y="100"/><frame w="1" h="1"/></object>
                        <object><properties name="steady" x="100" y="100"/><frame w="1" h="1"/></object>)");
  KelObject& eased = *scene->objects[0];
  KelObject& steady = *scene->objects[1];
  eased.x = 200;
  // Home is the described position, 100, and 384 pixels away is exactly one second of travel at
  // constant speed.
  steady.x = 100 + 384;
  eased.state |= KelObject::kReturning;
  steady.state |= KelObject::kReturning;
  steady.constantSpeedReturn = true;
  Run(*scene, 1, 60);
  EXPECT_FLOAT_EQ(eased.x, 100);                     // a step of 2.4 times the distance overshoots: it lands
  EXPECT_NEAR(steady.x, 100 + 384 - 230.4f, 1e-3);   // 384 pixels a second
  EXPECT_TRUE(eased.state & KelObject::kReturning);  // cleared by whoever set it
  Run(*scene, 1, 60);
  // 153.6 pixels were left, less than the 230.4 of one step, so the object lands on its home
  // instead of passing it. Constant speed also clears the flag on arrival.
  EXPECT_FLOAT_EQ(steady.x, 100);
  EXPECT_FALSE(steady.state & KelObject::kReturning);

  // The flag is still set, so moving the object away is enough to have it pulled back: 300 - 0.4 *
  // 200 = 220.
  eased.x = 300;
  Run(*scene, 1, 10);  // 0.1 s: 40 % of the way
  EXPECT_FLOAT_EQ(eased.x, 220);
  EXPECT_FLOAT_EQ(eased.y, 100);
}

TEST_F(SceneUpdateTest, QuakeShakesBothWaysAndSettlesOnItsOrigin) {
  auto scene = Scene("");
  // A fixed seed makes the random offsets repeatable, so the checks for both directions cannot
  // fail by chance from run to run.
  SeedRand(7);
  scene->quakeAmount = 1;
  scene->quakeOriginX = 5;
  scene->quakeOriginY = -3;
  scene->offsetX = 5;
  scene->offsetY = -3;
  bool left = false, right = false;
  float amount = 1;
  for (int i = 0; i < 100 && scene->quakeAmount > 0; ++i) {
    Run(*scene, 1, 1);
    amount = scene->quakeAmount;
    // A new position about 30 times a second, at most ten pixels per second
    // of quake left when it was drawn.
    EXPECT_LE(std::fabs(scene->offsetX - 5), 10 * (amount + 0.04f));
    // The origin is -3, so adding 3 gives the distance from it. The extra 0.04 allows for a
    // position drawn up to a thirtieth of a second earlier, when more of the quake was left.
    EXPECT_LE(std::fabs(scene->offsetY + 3), 10 * (amount + 0.04f));
    left = left || scene->offsetX < 5 - 0.5f;
    right = right || scene->offsetX > 5 + 0.5f;
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
  // Further updates after the quake has run out must leave the scene exactly on its origin, with
  // no leftover offset.
  Run(*scene, 2, 1);
  EXPECT_EQ(scene->quakeAmount, 0);
  EXPECT_EQ(scene->offsetX, 5);
  EXPECT_EQ(scene->offsetY, -3);
}

TEST_F(SceneUpdateTest, SubSceneIsUpdatedOncePerFrame) {
  WriteScene("inset", R"(<object><properties name="wave"/><frame w="1" h="1"/></object>)");
  WriteScript("inset", "class_inset = {} function class_inset._update() inset_updates = (inset_updates or 0) + 1 end");
  auto scene = Scene(R"(<object><properties name="kel_inset1"/><frame w="1" h="1"/></object>
                        <object><properties name="kel_inset2"/><frame w="1" h="1"/></object>)");
  // Both names lead to the scene "inset": the kel_ prefix and the final digit are not part of its
  // name, and the two objects share one instance.
  ASSERT_NE(scene->objects[0]->subScene, nullptr);
  EXPECT_EQ(scene->objects[0]->subScene, scene->objects[1]->subScene);
  scene->objects[0]->subScene->updatedThisFrame = false;
  // One update reaches the shared scene through both objects. The first visit marks it as updated,
  // so the second does not fire _update again.
  scene->Update(1);
  EXPECT_EQ(Eval("inset_updates"), 1);
}
