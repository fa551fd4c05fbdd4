/*
 * Sets Qt's busy override cursor on construction and pops it on destruction, so nested BusyCursor
 * objects stack and unwind in order.
 */
#include <QCursor>
#include <QGuiApplication>

#include "platform/ui/busy_cursor.h"

namespace quorrin {

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace quorrin
