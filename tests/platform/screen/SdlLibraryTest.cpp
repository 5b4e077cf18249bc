// SDL2 loaded at run time: the system's library gives every function the platform and the host
// call; a library that is not there, or one that is not SDL, is refused with a message naming what
// is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/screen/SdlLibrary.h"

namespace {

using ::testing::HasSubstr;

TEST(SdlLibrary, TheSystemLibraryHasEveryFunctionCalled) {
    const plat::sdl::Functions* loaded = nullptr;
    ASSERT_NO_THROW(loaded = &plat::sdl::Sdl());
    EXPECT_EQ(&plat::sdl::Sdl(), loaded) << "loaded once";
    // The table's entries are SDL's own: a hint set through one is read back through another.
    ASSERT_TRUE(loaded->SetHint("PLENARO_TEST_HINT", "on"));
    EXPECT_STREQ(loaded->GetHint("PLENARO_TEST_HINT"), "on");
}

TEST(SdlLibrary, AMissingOrForeignLibraryIsRefusedSayingWhatIsMissing) {
    struct Case {
        const char* file;
        const char* says;
    };
    for (Case c :
         {Case{"libplenaro-no-such-library.so.0", "libplenaro-no-such-library.so.0 cannot be loaded"},
          Case{"libz.so.1", "lacks SDL2 functions (SDL_AddEventWatch, SDL_CreateRenderer"}}) {
        SCOPED_TRACE(c.file);
        try {
            plat::sdl::LoadFrom(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("cannot open a window"));
            EXPECT_THAT(e.what(), HasSubstr(c.says));
        }
    }
}

}  // namespace
