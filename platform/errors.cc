/*
 * Gives DivisionByZeroError the user-facing message from the messages table.
 */
#include "platform/errors.h"

#include "platform/messages.h"

namespace quorrin {

DivisionByZeroError::DivisionByZeroError() : Error(messages::kDivisionByZero) {}

}  // namespace quorrin
