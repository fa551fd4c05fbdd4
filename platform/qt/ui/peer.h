// The Qt side of a control: the widget that shows it. Tests and the other
// Qt files reach a control's widget through WidgetOf.
#ifndef QUORRIN_PLATFORM_QT_UI_PEER_H_
#define QUORRIN_PLATFORM_QT_UI_PEER_H_

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/ui/control.h"

namespace quorrin {

class TControl::Peer {
 public:
  explicit Peer(QWidget* widget) : widget_(widget) {}
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  // Deletes the widget unless its parent already did.
  ~Peer() { delete widget_.data(); }

  QWidget* widget() const { return widget_.data(); }

 private:
  QPointer<QWidget> widget_;
};

inline std::unique_ptr<TControl::Peer> MakePeer(QWidget* widget) {
  return std::make_unique<TControl::Peer>(widget);
}

inline QWidget* WidgetOf(const TControl& control) { return control.peer().widget(); }

// The widget's own type, as the control that made it knows it.
template <typename W>
W* WidgetOf(const TControl& control) {
  return static_cast<W*>(control.peer().widget());
}

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_PEER_H_
