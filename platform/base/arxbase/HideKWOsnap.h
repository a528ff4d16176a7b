#pragma once
// The product's object-snap aid (the marker that shows where a pick snaps to
// the product's entities) and the guard that hides it while a command runs.
//
// The aid is shown or hidden for the whole process. CHideKWOsnap hides it when
// made and, when it is destroyed, puts back the state it found, so nested
// guards and early returns leave the aid as the user had it.
class CHideKWOsnap {
 public:
  CHideKWOsnap();
  ~CHideKWOsnap();
  CHideKWOsnap(const CHideKWOsnap&) = delete;
  CHideKWOsnap& operator=(const CHideKWOsnap&) = delete;

  static bool IsOsnapShown();
  // The aid's own switch (the product's settings); shown at start.
  static void ShowOsnap(bool show);

 private:
  bool m_wasShown;
};
