/*
 * Saves a tiny surface as a PNG in a temporary folder, which must give a non-empty file, then
 * saves to a name that a folder already holds, which must fail with a message giving the reason.
 */
#include "app/ScreenshotWriter.h"

#include <gtest/gtest.h>

#include "app/SdlDeleter.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

TEST(ScreenshotWriter, WritesThePictureAndRefusesAFolderInItsPlace) {
  const testing::TempDirectory dir;
  const SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_NE(frame, nullptr) << SDL_GetError();

  const Status written = ScreenshotWriter::Save(frame.get(), dir.Path() / "shot.png");
  ASSERT_TRUE(written.ok()) << written.message();
  EXPECT_GT(std::filesystem::file_size(dir.Path() / "shot.png"), 0u);

  std::filesystem::create_directory(dir.Path() / "shots.png");
  const Status onFolder = ScreenshotWriter::Save(frame.get(), dir.Path() / "shots.png");
  ASSERT_FALSE(onFolder.ok());
  EXPECT_NE(onFolder.message().find("shots.png: it is a folder"), std::string::npos)
      << onFolder.message();
  // A refused save must not leave a partial file beside the folder either.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shots.png.partial"));
}

}  // namespace
}  // namespace anvil
