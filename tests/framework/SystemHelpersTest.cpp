#include <gtest/gtest.h>

#include <SDL.h>

#include "framework/SystemHelpers.h"

using namespace Engine;

TEST(SystemHelpers, OnlyWebAddressesOfTheUrlLineAreOpened) {
  struct Row {
    const char* text;
    const char* url;
  } rows[] = {
      {"[InternetShortcut]\r\nURL=https://example.org/survey\r\n", "https://example.org/survey"},
      {"[InternetShortcut]\nurl= http://example.org/a?b=c \n", "http://example.org/a?b=c"},
      {"URL=HTTPS://Example.org/", "HTTPS://Example.org/"},
      {"URL=file:///etc/passwd", ""},
      {"URL=javascript:alert(1)", ""},
      {"URL=https://example.org/a b", ""},
      {"URL=https://example.org/\";rm -rf ~", ""},
      {"[InternetShortcut]\nIconFile=x\n", ""},
      {"", ""},
      {"URL=https://", ""},
      {"URL=ftp://example.org/\nURL=https://example.org/", ""},  // the first URL= line decides
  };
  for (const Row& r : rows) EXPECT_EQ(ParseLinkFile(r.text), r.url) << r.text;
}

TEST(SystemHelpers, CursorShapesByName) {
  EXPECT_EQ(SystemCursorForName("HAND"), SDL_SYSTEM_CURSOR_HAND);
  EXPECT_EQ(SystemCursorForName("finger"), SDL_SYSTEM_CURSOR_HAND);
  EXPECT_EQ(SystemCursorForName("cursor"), SDL_SYSTEM_CURSOR_ARROW);
  EXPECT_EQ(SystemCursorForName("Down"), SDL_SYSTEM_CURSOR_SIZEALL);
  EXPECT_EQ(SystemCursorForName("leftup"), SDL_SYSTEM_CURSOR_SIZENS);
  EXPECT_EQ(SystemCursorForName("talk"), SystemCursorForName("magnify"));
}
