// Pictures from the assets folder: a declared size beyond any the game draws
// is refused from the header, before the decoder sees the rest.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/image_file.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// A PNG signature and header declaring w x h, followed by nothing useful.
std::string png_header(uint32_t w, uint32_t h) {
  std::string b("\x89PNG\r\n\x1a\n", 8);
  b += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (uint32_t v : {w, h})
    for (int i = 3; i >= 0; --i) b += static_cast<char>(v >> (8 * i));
  b += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0') + std::string(64, 'z');
  return b;
}

TEST(PictureFiles, ARealPictureLoadsAndHostileOnesAreRefusedWithAReason) {
  std::string err;
  plat::SurfacePtr ok = plat::load_argb(std::string(SHIMAL_ASSETS_DIR) + "/sprites/spr_empty_button.png", &err);
  ASSERT_TRUE(ok) << err;
  EXPECT_EQ(ok->w, 144);

  testing_support::TempDir dir;
  std::ofstream(dir.path() / "huge.png", std::ios::binary) << png_header(30000, 30000);
  std::ofstream(dir.path() / "wide.png", std::ios::binary) << png_header(100000, 1);
  std::ofstream(dir.path() / "text.png") << "not a picture at all";
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.png").c_str(), 0600), 0);
  fs::create_directory(dir.path() / "folder.png");
  const std::pair<const char*, const char*> cases[] = {
      {"huge.png", "30000 x 30000 pixels is larger than the game draws"},
      {"wide.png", "100000 x 1 pixels is larger"},
      {"text.png", "not a PNG picture"},
      {"pipe.png", "is not a regular file"},
      {"folder.png", "is not a regular file"},
      {"missing.png", "does not exist"},
  };
  for (auto [name, reason] : cases) {
    err.clear();
    EXPECT_FALSE(plat::load_argb((dir.path() / name).string(), &err)) << name;
    EXPECT_NE(err.find(reason), std::string::npos) << name << ": " << err;
  }
}

}  // namespace
