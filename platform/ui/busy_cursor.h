// The mouse pointer while a long command runs.
#ifndef QUORRIN_PLATFORM_UI_BUSY_CURSOR_H_
#define QUORRIN_PLATFORM_UI_BUSY_CURSOR_H_

namespace quorrin {

// While one lives, the pointer over every window of the program is the
// busy cursor: the arrow with the hourglass, since the windows still answer
// (a sheet lets events in while it is made). The pointer is restored when
// it goes, however the scope is left. They nest.
class BusyCursor {
 public:
  BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor();
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_BUSY_CURSOR_H_
