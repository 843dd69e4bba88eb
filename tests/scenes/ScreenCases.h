// ScreenCases: the screens every layout is checked on — 16:9, a wide 20:9 phone (whose canvas is
// shorter), a small 16:9 window and a 4:3 tablet (whose canvas is the narrowest and tallest).
#pragma once

namespace rg::testing {

struct ScreenCase {
    const char* name;
    int width, height;
};
inline constexpr ScreenCase kScreens[] = {
    {"16:9", 1920, 1080}, {"20:9", 2400, 1080}, {"small 16:9", 1280, 720}, {"4:3", 1024, 768}};

}  // namespace rg::testing
