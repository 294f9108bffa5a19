/*
 * Builds small scenes, draws them off screen and reads pixels back, to check what tooltips,
 * labels, sliced panels, particles and animated sprites leave on the frame. A scene test writes
 * the pictures it needs, builds the scene in a callback that hands component pointers out to the
 * test, then draws and compares colours at logical coordinates. The pointers are used again
 * between frames, so each drawn frame shows the state set just before it. Plain colours tell the
 * parts of a widget apart. The particle arithmetic is also checked directly, without drawing.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "app/drawers/ParticleDrawer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"

namespace anvil {
namespace {

// The # is already in the markup, so the colour is passed as six bare hex digits.
std::string SolidSvg(const char* hex) {
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)") +
         R"(<rect width="10" height="10" fill="#)" + hex + R"("/></svg>)";
}

class WidgetDrawersTest : public testing::SceneFixture {
 protected:
  // Only exact matches count, so the blended pixels at the edge of a letter are left out and text
  // checks need a low threshold. The right and bottom ends are exclusive and fractions are cut
  // off: a y of 10.5 with a height of 5 covers rows 10 to 14.
  int CountPixels(const SDL_Surface& frame, Rect area, unsigned color) const {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
        if (LogicalPixel(frame, static_cast<float>(x), static_cast<float>(y)) == color) ++count;
      }
    }
    return count;
  }
};

TEST_F(WidgetDrawersTest, TooltipDrawsEachLineInItsStyleAndColumnsAtBothEdges) {
  TooltipBox* box = nullptr;
  Build([&](Scene& built) {
    box = MakeCanvas(built)->CreateChild("Tooltip")->AddComponent<TooltipBox>();
    box->backgroundColor = kBlue;
    // The size of 24 comes back in columnsTop below; change both together.
    box->styles["Danger"] = TooltipStyle{24, kRed, true};
    box->SetTitle("HHHHHH", "Danger");
    box->AddSpacer();
    box->AddColumnLine("<color=#00ff00>LLL</color>", "<color=#00ff00>RRR</color>");
    box->AnchorTo({100, 100, 80, 80});
    box->Show();
  });
  const Rect rect = box->BoxRect();
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, rect.x + 2, rect.y + 2), kBluePixel);
  EXPECT_GT(CountPixels(*frame, {rect.x, rect.y, rect.width * 0.5f, 40}, kRedPixel), 20);
  // Repeats the box's own layout from the top: the padding, one title line of 24 * 1.3 = 31.2
  // pixels, then the spacer. If the box stacks its lines differently, the three strips below miss
  // the columns.
  const float columnsTop = rect.y + box->padding + 24 * 1.3f + box->spacerHeight;
  const Rect leftEdge{rect.x, columnsTop, 60, 24};
  const Rect rightEdge{rect.x + rect.width - 60, columnsTop, 60, 24};
  // Starts 20 pixels inside the left strip and ends 20 before the right one. No green here means
  // the two texts are pushed to opposite edges rather than set side by side.
  const Rect middle{rect.x + 80, columnsTop, rect.width - 160, 24};
  EXPECT_GT(CountPixels(*frame, leftEdge, kGreenPixel), 10);
  EXPECT_GT(CountPixels(*frame, rightEdge, kGreenPixel), 10);
  EXPECT_EQ(CountPixels(*frame, middle, kGreenPixel), 0);
}

TEST_F(WidgetDrawersTest, TooltipPanelGrowsWhenTheRealTextNeedsMoreRoom) {
  TooltipBox* box = nullptr;
  Build([&](Scene& built) {
    box = MakeCanvas(built)->CreateChild("Tooltip")->AddComponent<TooltipBox>();
    box->backgroundColor = kBlue;
    // Wide characters need about twice the room the box's estimate gives them.
    box->AddLine(
        "鍛冶屋の主人が古い炉で鍛えた剣は決して鈍らない。鍛冶屋の主人が古い炉で鍛えた剣。");
    box->AnchorTo({100, 100, 80, 80});
    box->Show();
  });
  // Taken before the first draw, this is the size the box estimated. The pixel checked below lies
  // 10 under that bottom edge, so it is blue only if drawing made the panel taller.
  const Rect laidOut = box->BoxRect();
  const SurfacePtr frame = DrawFrame();
  EXPECT_EQ(LogicalPixel(*frame, laidOut.x + 2, laidOut.y + laidOut.height + 10), kBluePixel);
}

// A long translation on a button is drawn smaller until it fits the button; a plain text is not.
TEST_F(WidgetDrawersTest, AShrinkingLabelFitsItsRectangleAndAPlainOneRunsOver) {
  Text* plain = nullptr;
  Text* shrinking = nullptr;
  Build([&](Scene& built) {
    GameObject* canvas = MakeCanvas(built);
    // Both labels get the same text, font size and 160 by 40 rectangle. They stand 200 pixels
    // apart, so the text running out of the first cannot be taken for the second's.
    for (Text** label : {&plain, &shrinking}) {
      const float y = label == &plain ? 100.0f : 300.0f;
      GameObject* object = MakeImage(canvas, "Label", {100, y, 160, 40}, Color::Black())
                               ->gameObject()
                               .CreateChild("Text");
      object->transform.pivot = {0.0f, 0.0f};
      object->transform.size = {160.0f, 40.0f};
      *label = object->AddComponent<Text>();
      (*label)->fontSize = 22;
      (*label)->alignment = TextAnchor::MiddleLeft;
      (*label)->SetText("Таблицы рекордов и достижений");
    }
    shrinking->shrinkToFit = true;
  });
  const SurfacePtr frame = DrawFrame();
  // The buttons and the frame behind them are black, so text is the only thing that can light a
  // pixel. An area of 160 by 40 is unlit only when all 6400 of its pixels are black.
  const auto lit = [&](Rect area) {
    return CountPixels(*frame, area, 0x000000u) < static_cast<int>(area.width * area.height);
  };
  EXPECT_TRUE(lit({100, 100, 160, 40}));
  // Running over may mean wrapping below the button or passing its right edge; either one will do.
  EXPECT_TRUE(lit({100, 140, 160, 40}) || lit({260, 100, 200, 40})) << "the plain one runs over";
  EXPECT_TRUE(lit({100, 300, 160, 40}));
  EXPECT_FALSE(lit({100, 340, 160, 40})) << "nothing below the button";
  EXPECT_FALSE(lit({260, 300, 200, 40})) << "nothing beyond its right edge";
}

TEST_F(WidgetDrawersTest, SlicedPanelKeepsItsBordersAtAnySize) {
  // A 30×30 panel: red corners, green edges, a blue middle, borders 10 pixels wide.
  content.Write(
      "art/panel.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">)"
      R"(<rect width="30" height="30" fill="#00ff00"/>)"
      R"(<rect x="10" y="10" width="10" height="10" fill="#0000ff"/>)"
      R"(<rect width="10" height="10" fill="#ff0000"/><rect x="20" width="10" height="10" fill="#ff0000"/>)"
      R"(<rect y="20" width="10" height="10" fill="#ff0000"/><rect x="20" y="20" width="10" height="10" fill="#ff0000"/>)"
      R"(</svg>)");
  Image* panel = nullptr;
  Build([&](Scene& built) {
    panel =
        MakeImage(MakeCanvas(built), "Panel", {100, 100, 300, 120}, Color::White(), "art/panel");
    panel->type = Image::Type::Sliced;
    panel->border = {10, 10, 10, 10};
  });
  for (int frame = 0; frame < 2; ++frame) {  // composed on the first frame, reused on the next
    const SurfacePtr drawn = DrawFrame();
    // The panel covers 100 to 400 across and 100 to 220 down, so this point and the next lie
    // within the 10 pixel corners at opposite ends.
    EXPECT_EQ(LogicalPixel(*drawn, 104, 104), kRedPixel);
    EXPECT_EQ(LogicalPixel(*drawn, 395, 215), kRedPixel);
    EXPECT_EQ(LogicalPixel(*drawn, 250, 104), kGreenPixel);
    EXPECT_EQ(LogicalPixel(*drawn, 104, 160), kGreenPixel);
    EXPECT_EQ(LogicalPixel(*drawn, 250, 160), kBluePixel);
    // Tells slicing from plain stretching. Stretched, the picture would grow 10 times across and 4
    // times down, making the red corner 100 by 40 pixels, and this point, 15 pixels in, would be
    // red.
    EXPECT_EQ(LogicalPixel(*drawn, 115, 115), kBluePixel);
  }
  // Faded, it blends with what is behind.
  panel->color.a = 0.5f;
  // Blue at half strength over black is 255 * 0.5 = 127.5 in the lowest byte; the tolerance of 2
  // leaves room for rounding.
  const unsigned half = LogicalPixel(*DrawFrame(), 250, 160);
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
}

// A panel that grows frame by frame is composed anew at every size, while a still panel drawn
// earlier in each frame stays whole: the panels that give way are the ones not drawn lately.
TEST_F(WidgetDrawersTest, APanelGrowingEveryFrameLeavesTheStillPanelsWhole) {
  content.Write("art/panel.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">)"
                R"(<rect width="30" height="30" fill="#ff0000"/></svg>)");
  Image* growing = nullptr;
  Build([&](Scene& built) {
    GameObject* canvas = MakeCanvas(built);
    Image* still = MakeImage(canvas, "Still", {100, 100, 200, 100}, Color::White(), "art/panel");
    still->type = Image::Type::Sliced;
    still->border = {10, 10, 10, 10};
    growing = MakeImage(canvas, "Growing", {400, 100, 200, 10}, Color::White(), "art/panel");
    growing->type = Image::Type::Sliced;
    growing->border = {10, 10, 10, 10};
  });
  for (int frame = 0; frame < 90; ++frame) {
    // Heights run from 10 to 10 + 89 * 4 = 366, so no size comes up twice. The first ones are
    // lower than the two 10 pixel borders together, which must not upset the drawing either.
    growing->gameObject().transform.size.y = 10.0f + static_cast<float>(frame) * 4.0f;
    const SurfacePtr drawn = DrawFrame();
    // Stops at the first bad frame, so the message names the one where the still panel was lost.
    ASSERT_EQ(LogicalPixel(*drawn, 150, 150), kRedPixel) << "frame " << frame;
  }
}

TEST_F(WidgetDrawersTest, ParticlesFollowTheirPlayTimeAlone) {
  const ParticleEffect sparks = ParticleEffect::ForName("sparkEffect");
  // The particles are worked out from the effect and its play time with nothing kept between
  // calls, which is why asking twice for the same moment must give the same offsets.
  const auto early = ParticleDrawer::ParticlesAt(sparks, 0.1f, false);
  EXPECT_EQ(early.size(), static_cast<std::size_t>(sparks.burst));
  const auto again = ParticleDrawer::ParticlesAt(sparks, 0.1f, false);
  ASSERT_EQ(again.size(), early.size());
  // Looks at the fourth particle, so the effect needs a burst of at least four.
  EXPECT_EQ(again[3].offset, early[3].offset);
  EXPECT_TRUE(ParticleDrawer::ParticlesAt(sparks, sparks.lifetime + 0.01f, false).empty());

  const ParticleEffect fire = ParticleEffect::ForName("fireEffect");
  const auto burning = ParticleDrawer::ParticlesAt(fire, 10.0f, true);
  // A looping effect settles where births balance deaths: 20 a second living 1.5 seconds would
  // make 30 at once. Ten seconds must be longer than one lifetime for this to hold, and the
  // tolerance covers particles just born or just gone.
  EXPECT_NEAR(static_cast<float>(burning.size()), fire.rate * fire.lifetime, 2.0f);
  for (const auto& p : burning) {
    EXPECT_GE(p.alpha, 0.0f);
    EXPECT_LE(p.alpha, fire.startAlpha);
  }
  // Fire rises.
  float meanY = 0.0f;
  for (const auto& p : burning) meanY += p.offset.y;
  // Screen y grows downwards, so a negative mean offset is above the source.
  EXPECT_LT(meanY / static_cast<float>(burning.size()), -10.0f);

  // Starts as true so that the unknown name has to clear it; the known name after it then has to
  // set it again.
  bool known = true;
  ParticleEffect::ForName("confetti", &known);
  EXPECT_FALSE(known);
  ParticleEffect::ForName("enchant_Particle_End", &known);
  EXPECT_TRUE(known);
}

TEST_F(WidgetDrawersTest, PlayingEffectsAreDrawnAndStoppedOnesAreNot) {
  content.Write("art/props/fx_ember.svg", SolidSvg("ff0000"));
  ParticleHandle* fire = nullptr;
  Build([&](Scene& built) {
    GameObject* camera = built.CreateObject("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    camera->AddComponent<Camera>();
    fire = built.CreateObject("Furnace")->AddComponent<ParticleHandle>("fireEffect", 1.0f, true);
  });
  fire->Play();
  engine.AdvanceBy(1.0f);
  // Reaches 160 pixels above the centre at 640, 360 but only 40 below it, since the flames go up.
  const Rect around{540, 200, 200, 200};  // the world origin is the screen's centre
  SurfacePtr frame = DrawFrame();
  // Holds the number of pixels still black; fewer than the full 40000 means that something was
  // drawn.
  const int lit = CountPixels(*frame, around, kBlackPixel);
  EXPECT_LT(lit, 200 * 200);
  // No time passes between this and the next frame, so the particles must vanish at once instead
  // of burning out.
  fire->Stop();
  frame = DrawFrame();
  EXPECT_EQ(CountPixels(*frame, around, kBlackPixel), 200 * 200);
}

TEST_F(WidgetDrawersTest, WalkerShowsTheFramesOfItsAnimatorState) {
  // The file names tie frames to states: the sprite's path, then the state in lower case, then a
  // number when there are several frames.
  content.Write("art/hero_idle.svg", SolidSvg("0000ff"));
  content.Write("art/hero_walk_1.svg", SolidSvg("ff0000"));
  content.Write("art/hero_walk_2.svg", SolidSvg("00ff00"));
  Animator* animator = nullptr;
  Build([&](Scene& built) {
    GameObject* camera = built.CreateObject("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    camera->AddComponent<Camera>();
    GameObject* walker = built.CreateObject("Walker");
    walker->transform.size = {100, 100};
    walker->AddComponent<SpriteRenderer>()->sprite = "art/hero";
    animator = walker->AddComponent<Animator>();
    animator->AddState("Idle");
    animator->AddState("Walk");
    animator->AddState("Cheer");
  });
  // Nothing has been played yet, so the state added first is the one shown.
  EXPECT_EQ(LogicalPixel(*DrawFrame(), 640, 360), kBluePixel);
  animator->Play("Walk");
  EXPECT_EQ(LogicalPixel(*DrawFrame(), 640, 360), kRedPixel);
  // The extra 0.01 seconds carries the clock safely past the frame boundary. It stays in the
  // total, so the next step of one whole frame also lands just after a boundary, where the
  // two-frame cycle is back at its first picture.
  engine.AdvanceBy(1.0f / AnimationFrames::kFramesPerSecond + 0.01f);
  EXPECT_EQ(LogicalPixel(*DrawFrame(), 640, 360), kGreenPixel);
  engine.AdvanceBy(1.0f / AnimationFrames::kFramesPerSecond);
  EXPECT_EQ(LogicalPixel(*DrawFrame(), 640, 360), kRedPixel);  // the cycle wraps
  // A state without frames shows the sprite itself, which is missing here: the placeholder.
  animator->Play("Cheer");
  const SurfacePtr frame = DrawFrame();
  // The walker is 100 by 100 around the screen's centre, which gives this area; 0xFF00FF is the
  // placeholder's colour.
  EXPECT_GT(CountPixels(*frame, {590, 310, 100, 100}, 0xFF00FF), 100);
}

}  // namespace
}  // namespace anvil
