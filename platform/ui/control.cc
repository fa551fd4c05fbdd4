/*
 * Gives a control its name and takes ownership of its toolkit peer.
 */
#include "platform/ui/control.h"

namespace quorrin {

TControl::TControl(std::string_view name, std::unique_ptr<Peer> peer)
    : TComponent(name), peer_(std::move(peer)) {}

TControl::~TControl() = default;

}  // namespace quorrin
