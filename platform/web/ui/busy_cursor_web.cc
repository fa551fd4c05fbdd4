#include "platform/ui/busy_cursor.h"
#include "platform/web/ui/dom_web.h"

namespace quorrin {
namespace {

int depth = 0;

// The class sets the progress pointer over the whole page (quorrin.css).
void SetBusy(bool busy) {
  web::Document()["documentElement"]["classList"].call<void>(busy ? "add" : "remove",
                                                             std::string("quorrin-busy"));
}

}  // namespace

BusyCursor::BusyCursor() {
  if (depth++ == 0) SetBusy(true);
}

BusyCursor::~BusyCursor() {
  if (--depth == 0) SetBusy(false);
}

}  // namespace quorrin
