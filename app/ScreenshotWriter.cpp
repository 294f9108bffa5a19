/*
 * Saves a picture under a neighbouring temporary name and renames it into place once it is
 * complete.
 */
#include "app/ScreenshotWriter.h"

#include <SDL_image.h>

#include <system_error>

namespace anvil {

Status ScreenshotWriter::Save(SDL_Surface* frame, const std::filesystem::path& file) {
  if (!frame) return Status::Error("no frame to write to " + file.string());
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    return Status::Error("cannot write the screenshot " + file.string() + ": it is a folder");
  }
  // The result is not looked at here: without the folder, the save below fails and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary = file;
  // The suffix goes after the full name, a.png becoming a.png.partial, so the rename stays within
  // one folder.
  temporary += ".partial";
  if (IMG_SavePNG(frame, temporary.string().c_str()) != 0) {
    std::filesystem::remove(temporary, error);
    return Status::Error("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return Status::Error("cannot write the screenshot " + file.string() + ": " + error.message());
  }
  return Status::Ok();
}

}  // namespace anvil
