// The roots of the window classes: TObject, which every handler receives as
// its Sender, and TComponent, which has a name and an owner. An owner
// destroys what it owns, and a component destroyed early leaves its owner's
// list, so either side may go first.
#ifndef QUORRIN_PLATFORM_UI_OBJECT_H_
#define QUORRIN_PLATFORM_UI_OBJECT_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrin {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A handler: what a click and the like call, with the control they came
// from.
using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
 public:
  explicit TComponent(std::string_view name = {}) : name_(name) {}
  ~TComponent() override;

  const std::string& Name() const { return name_; }

  // Takes ownership: `component` is destroyed with this one, last inserted
  // first.
  void InsertComponent(TComponent* component);
  // Gives a component up without destroying it.
  void RemoveComponent(TComponent* component);
  // An owned component by name, or null.
  TComponent* FindComponent(std::string_view name) const;
  const std::vector<TComponent*>& Components() const { return components_; }

 protected:
  // Destroys every owned component now. Subclasses whose own members must
  // outlive their components call it from their destructor.
  void DestroyComponents();
  // Told when an owned component leaves, by removal or destruction.
  virtual void ComponentRemoved(TComponent* /*component*/) {}

 private:
  std::string name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_OBJECT_H_
