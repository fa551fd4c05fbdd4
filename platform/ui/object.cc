/*
 * Keeps each owned list and each owner link in step. Inserting moves a component from its old
 * owner. Removing clears the link and tells the owner. A destructor deletes what it owns before
 * leaving its own owner.
 */
#include "platform/ui/object.h"

#include <algorithm>

namespace quorrin {

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  component->owner_ = this;
  components_.push_back(component);
}

void TComponent::RemoveComponent(TComponent* component) {
  const auto it = std::find(components_.begin(), components_.end(), component);
  // A component this one does not own is left alone, and ComponentRemoved is not called for it.
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
  ComponentRemoved(component);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (TComponent* component : components_) {
    if (component->Name() == name) return component;
  }
  return nullptr;
}

void TComponent::DestroyComponents() {
  // Each destructor takes its component out of the list.
  while (!components_.empty()) delete components_.back();
}

}  // namespace quorrin
