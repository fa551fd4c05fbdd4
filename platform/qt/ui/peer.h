// The Qt side of a control: the widget that shows it. Tests and the other
// Qt files reach a control's widget through WidgetOf.
#ifndef QUORRIN_PLATFORM_QT_UI_PEER_H_
#define QUORRIN_PLATFORM_QT_UI_PEER_H_

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/ui/control.h"

namespace quorrin {

class QtPeer final : public TControl::Peer {
 public:
  explicit QtPeer(QWidget* widget) : widget_(widget) {}
  // Deletes the widget unless its parent already did.
  ~QtPeer() override { delete widget_.data(); }

  QWidget* widget() const { return widget_.data(); }

 private:
  QPointer<QWidget> widget_;
};

inline std::unique_ptr<TControl::Peer> MakeQtPeer(QWidget* widget) {
  return std::make_unique<QtPeer>(widget);
}

inline QWidget* WidgetOf(const TControl& control) {
  return static_cast<const QtPeer&>(control.peer()).widget();
}

// The widget's own type, as the control that made it knows it.
template <typename W>
W* WidgetOf(const TControl& control) {
  return static_cast<W*>(WidgetOf(control));
}

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_PEER_H_
