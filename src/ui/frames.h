// Framed windows, and putting back the screen that one has covered.
#pragma once

#include <string_view>

#include "ui/console.h"

namespace ostrabel::ui {

/// An empty window. With a title, one that is wide enough also shows the version on its bottom line.
void DrawFrame(Console& console, const Rect& frame, std::string_view title);

void ClearRect(Console& console, const Rect& area);

/// The cells of the screen as they were when this was made.
class SavedScreen {
 public:
  explicit SavedScreen(Console& console) : screen_(console.text()), page_(screen_.page()) {}

  void Restore() const { screen_.page() = page_; }

 private:
  platform::TextScreen& screen_;
  platform::TextPage page_;
};

/// Puts the cells and the cursor back at the end of its scope.
class Overlay {
 public:
  explicit Overlay(Console& console) : screen_(console.text()), saved_(screen_) {}
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  ~Overlay() { screen_ = saved_; }

 private:
  platform::TextScreen& screen_;
  platform::TextScreen saved_;
};

/// Puts the cursor back where it stood, shown or hidden as it was, at the end of its scope.
class CursorKeeper {
 public:
  explicit CursorKeeper(Console& console) : console_(console), saved_(console.text().cursor()) {}
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;
  ~CursorKeeper() {
    console_.GotoXY(saved_.col, saved_.row);
    console_.text().ShowCursor(saved_.visible);
  }

 private:
  Console& console_;
  platform::Cursor saved_;
};

}  // namespace ostrabel::ui
